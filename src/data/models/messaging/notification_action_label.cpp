/*
 * Picks the caption of a notification's action chip in two steps: the type selects a row of three
 * translations, then the prefix of the language code selects one text from it. A type without a
 * row ends in an empty text before the language is looked at.
 */
#include "data/models/messaging/notification_action_label.h"

using namespace Qt::StringLiterals;

namespace {

struct ActionLabel {
    QString english;
    QString portuguese;
    QString spanish;
};

std::optional<ActionLabel> actionLabelOf(NotificationType type)
{
    using T = NotificationType;
    switch (type) {
    case T::Message:
        return ActionLabel { u"Reply"_s, u"Responder"_s, u"Responder"_s };
    case T::QuoteFollowUp:
    case T::QuoteStatus:
        return ActionLabel { u"View quote"_s, u"Ver orçamento"_s, u"Ver presupuesto"_s };
    case T::DeadlineReminder:
        return ActionLabel { u"Check deadline"_s, u"Verificar prazo"_s, u"Verificar plazo"_s };
    case T::ActivityReminder:
    case T::ActivityAssigned:
        return ActionLabel { u"View activity"_s, u"Ver atividade"_s, u"Ver actividad"_s };
    case T::CompanyPending:
        return ActionLabel { u"Awaiting approval"_s, u"Aguardando aprovação"_s,
            u"Esperando aprobación"_s };
    case T::MentionInChat:
    case T::ProjectMessage:
    case T::ClientMessage:
        return ActionLabel { u"View message"_s, u"Ver mensagem"_s, u"Ver mensaje"_s };
    case T::MentionInTask:
        return ActionLabel { u"View task"_s, u"Ver tarefa"_s, u"Ver tarea"_s };
    case T::GoogleReviewRequest:
        return ActionLabel { u"Leave review"_s, u"Deixar avaliação"_s, u"Dejar reseña"_s };
    // Types such as Review, System and QuoteAccepted end here and get no label. A new enumerator
    // also lands here until it is given a case.
    default:
        return std::nullopt;
    }
}

} // namespace

QString getActionLabel(NotificationType type, const QString &languageCode)
{
    const std::optional<ActionLabel> label = actionLabelOf(type);
    if (!label)
        return QString();
    // Matching the prefix accepts regional codes, so "pt-BR" gives Portuguese. The match is
    // case-sensitive: "PT" falls through to English, as does an empty code.
    if (languageCode.startsWith(u"pt"))
        return label->portuguese;
    if (languageCode.startsWith(u"es"))
        return label->spanish;
    return label->english;
}
