/*
 * Ties the cards of the project page to their stored names and their translated labels. One table
 * gives the default order and serves the lookups in both directions, so a name written from a card
 * is read back as the same card. Labels come from a separate switch, which has to be extended
 * along with the table.
 */
#include "presentation/common/projects/project_detail_card_id.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/pipeline_project_page.h"

#include <QStringList>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The row order is the default card order. The size is written out: a new card needs a new row and
// a higher count, since a count above the rows would leave an entry with a null name.
const std::array<std::pair<ProjectDetailCardId, const char16_t *>, 11> kProjectCardNames { {
    { ProjectDetailCardId::progressTimeline, u"progressTimeline" },
    { ProjectDetailCardId::notes, u"notes" },
    { ProjectDetailCardId::schedule, u"schedule" },
    { ProjectDetailCardId::phases, u"phases" },
    { ProjectDetailCardId::billing, u"billing" },
    { ProjectDetailCardId::contractsSignOffs, u"contractsSignOffs" },
    { ProjectDetailCardId::checklists, u"checklists" },
    { ProjectDetailCardId::files, u"files" },
    { ProjectDetailCardId::aiVisualizer, u"aiVisualizer" },
    { ProjectDetailCardId::chat, u"chat" },
    { ProjectDetailCardId::companyCam, u"companyCam" },
} };

QString joinedLabels(const QStringList &labels)
{
    return labels.join(u" / "_s);
}

} // namespace

const QList<ProjectDetailCardId> &allProjectDetailCards()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const QList<ProjectDetailCardId> cards = [] {
        QList<ProjectDetailCardId> each;
        for (const auto &[card, name] : kProjectCardNames)
            each.append(card);
        return each;
    }();
    return cards;
}

QString projectDetailCardName(ProjectDetailCardId card)
{
    for (const auto &[each, name] : kProjectCardNames) {
        if (each == card)
            return QString::fromUtf16(name);
    }
    // A value without a row in the table gives a null string.
    return {};
}

std::optional<ProjectDetailCardId> projectDetailCardNamed(const QString &name)
{
    for (const auto &[card, each] : kProjectCardNames) {
        // The comparison is exact: "notes" finds the card, "Notes" finds none.
        if (name == QStringView(each))
            return card;
    }
    return std::nullopt;
}

QString projectDetailCardLabel(const AppLocalizations &l10n, ProjectDetailCardId card)
{
    // There is no default branch, so a compiler can warn when a new card has no label; the return
    // below the switch covers values outside the enumeration.
    switch (card) {
    case ProjectDetailCardId::progressTimeline:
        return joinedLabels(
            { texts::invoiceTypeProgress(l10n), texts::timeline(l10n), texts::emailLog(l10n) });
    case ProjectDetailCardId::notes:
        return texts::notes(l10n);
    case ProjectDetailCardId::schedule:
        return texts::scheduleHeading(l10n);
    case ProjectDetailCardId::phases:
        return texts::phasesTitle(l10n);
    case ProjectDetailCardId::billing:
        return texts::billing(l10n);
    case ProjectDetailCardId::contractsSignOffs:
        return joinedLabels({ texts::contracts(l10n), texts::installSignOff(l10n) });
    case ProjectDetailCardId::checklists:
        return joinedLabels({ texts::projectChecklist(l10n), texts::permGroupTasks(l10n) });
    case ProjectDetailCardId::files:
        return texts::files(l10n);
    case ProjectDetailCardId::aiVisualizer:
        return texts::aiVisualizer(l10n);
    case ProjectDetailCardId::chat:
        return joinedLabels({ texts::teamChat(l10n), texts::clientChat(l10n) });
    case ProjectDetailCardId::companyCam:
        // The integration's name, the same in every language.
        return u"CompanyCam"_s;
    }
    return {};
}
