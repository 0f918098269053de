/*
 * Turns a question into a dialog with a two-line text field and gives the answer back through a
 * coroutine. The result is the typed text after the confirm button and nullopt otherwise.
 */
#include "presentation/features/clients/client_page/client_reason_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"

#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/text_area.h"

#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<QString>> askClientReason(QWidget *context, ClientReasonQuestion question)
{
    // Without a context there is no window to open the dialog on, so the caller gets the same
    // answer as for a cancel.
    if (!context)
        co_return std::nullopt;
    const AppLocalizations l10n = pageTexts(context);
    QPointer<ui::Dialog> dialog = new ui::Dialog(question.title, context->window());
    dialog->setObjectName(u"clientReasonDialog"_s);
    dialog->setIconName(question.icon, question.iconColor);
    dialog->setMessage(question.message);
    auto *reason = new ui::TextArea(question.reasonLabel, 2);
    reason->setObjectName(u"clientReason"_s);
    reason->setHint(question.reasonHint);
    dialog->contentLayout()->addWidget(reason);
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"clientReasonCancel"_s);
    ui::Button *confirm = dialog->addAction(
        question.confirmLabel, ui::Dialog::ActionRole::Primary, QDialog::Accepted);
    confirm->setObjectName(u"clientReasonConfirm"_s);
    if (question.confirmColor.isValid())
        confirm->setContainerColor(question.confirmColor);
    // The field belongs to the dialog's content and is captured as a plain pointer, so its text
    // has to be read while the dialog still exists.
    auto answering = answerOf<std::optional<QString>>(
        dialog.data(), whenAccepted([reason](const QDialog &) { return reason->text(); }));
    co_return co_await std::move(answering);
}
