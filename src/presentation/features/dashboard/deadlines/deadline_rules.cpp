/*
 * Decides which projects count as near their deadline and how a deadline looks as text, colour and
 * icon. The current time is passed in and the results depend on the arguments alone, so the card
 * can choose projects with the first function, turn each deadline into days with the second and
 * pass those to the badge functions.
 */
#include "presentation/features/dashboard/deadlines/deadline_rules.h"

#include "core/theme/fixed_colors.h"
#include "data/models/projects/deadline_reminder.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/settings_home_dashboard.h"
#include "l10n/texts/support_field_workflow_workspace.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDeadlineProjectsShown = 5;
constexpr qint64 kWeekSeconds = 7 * 24 * 3600;

bool closedStage(ProjectStage stage)
{
    return stage == ProjectStage::Completed || stage == ProjectStage::Cancelled
        || stage == ProjectStage::Lost;
}

QString dayCount(qint64 days)
{
    return QString::number(days) + u'd';
}

} // namespace

QList<Project> upcomingDeadlineProjects(const KanbanColumns &columns, const QDateTime &now)
{
    // The limit is 604800 seconds after this very moment, not the end of a day, and a deadline
    // exactly on it is left out.
    const QDateTime limit = now.addSecs(kWeekSeconds);
    QList<Project> kept;
    for (const auto &[stage, projects] : columns) {
        for (const Project &project : projects) {
            if (!closedStage(project.stage) && project.deadline
                && project.deadline->toQDateTime() < limit)
                kept.append(project);
        }
    }
    // Every kept project has a deadline, so the comparison needs no check. Projects with equal
    // deadlines stay in board order, and sorting before the cut makes the five kept the earliest.
    std::stable_sort(kept.begin(), kept.end(), [](const Project &a, const Project &b) {
        return a.deadline->microsecondsSinceEpoch() < b.deadline->microsecondsSinceEpoch();
    });
    return kept.mid(0, kDeadlineProjectsShown);
}

qint64 daysToDeadline(const QDateTime &deadline, const QDateTime &now)
{
    // Counting starts at local midnight, so the hour of viewing doesn't matter. At 15:00 on 10
    // March, a deadline at 09:00 on 11 March is 33 hours from midnight and gives 1.
    const QDateTime today = now.toLocalTime().date().startOfDay();
    // Integer division cuts toward zero: less than a day either way is 0.
    return today.secsTo(deadline.toLocalTime()) / (24 * 3600);
}

DeadlineBadge projectDeadlineBadge(qint64 days, const AppLocalizations &l10n)
{
    if (days < 0)
        return { texts::deadlineDaysOverdue(l10n, int(-days)),
            QColor::fromRgba(fixedcolors::kRed500), u"warning"_s };
    if (days == 0)
        return { texts::today(l10n), QColor::fromRgba(fixedcolors::kOrange500),
            u"calendar_today"_s };
    // The negative and zero cases have returned by now, so this takes 1 and 2; 3 and above turn
    // grey.
    if (days <= 2)
        return { dayCount(days), QColor::fromRgba(fixedcolors::kAmber500), u"calendar_today"_s };
    return { dayCount(days), QColor::fromRgba(fixedcolors::kGrey500), u"calendar_today"_s };
}

DeadlineBadge quoteDeadlineBadge(
    const SummaryQuote &quote, bool followUp, const AppLocalizations &l10n)
{
    if (followUp)
        return { dayCount(quote.daysWithoutResponse.value_or(0)),
            QColor::fromRgba(fixedcolors::kBlue500), u"follow_the_signs"_s };
    // The count may be missing, so each test checks for it first, and an unknown count is not
    // mistaken for today.
    const std::optional<qint64> days = quote.daysUntil;
    if (days && *days < 0)
        return { texts::expired(l10n), QColor::fromRgba(fixedcolors::kRed500), u"request_quote"_s };
    if (days && *days == 0)
        return { texts::today(l10n), QColor::fromRgba(fixedcolors::kOrange500),
            u"request_quote"_s };
    if (days && *days <= 2)
        return { dayCount(*days), QColor::fromRgba(fixedcolors::kAmber500), u"request_quote"_s };
    return { dayCount(days.value_or(0)), QColor::fromRgba(fixedcolors::kGrey500),
        u"request_quote"_s };
}
