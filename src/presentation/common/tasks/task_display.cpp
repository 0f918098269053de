/*
 * Gives the task views one shared source for the colours, symbols, names and texts of priorities,
 * statuses and dates. The due texts are built in steps: taskDueDayDistance() counts the days,
 * compactDueText() or fullDueText() chooses the wording, and distanceTone() gives the tone of days
 * still ahead. The current time comes in as an argument and is not read here.
 */
#include "presentation/common/tasks/task_display.h"

#include "core/theme/fixed_colors.h"
#include "core/utils/icu_text.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/settings_home_dashboard.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kSoonDays = 2;

// Up to 2 days ahead is Soon, 3 and more is Muted. The due texts deal with zero and past days
// themselves before they call this.
TaskDateTone distanceTone(int days)
{
    if (days < 0)
        return TaskDateTone::Overdue;
    return days <= kSoonDays ? TaskDateTone::Soon : TaskDateTone::Muted;
}

} // namespace

QRgb taskPriorityColor(TaskPriority priority)
{
    switch (priority) {
    case TaskPriority::Low:
        return fixedcolors::kGrey500;
    case TaskPriority::Medium:
        return fixedcolors::kBlue500;
    case TaskPriority::High:
        return fixedcolors::kOrange500;
    case TaskPriority::Urgent:
        return fixedcolors::kBrick;
    }
    // Reached only by a value outside the four enumerators, which takes the colour of Medium.
    return fixedcolors::kBlue500;
}

QString taskPriorityIconName(TaskPriority priority)
{
    switch (priority) {
    case TaskPriority::Low:
        return u"arrow_downward"_s;
    case TaskPriority::Medium:
        return u"remove"_s;
    case TaskPriority::High:
        return u"arrow_upward"_s;
    case TaskPriority::Urgent:
        return u"priority_high"_s;
    }
    return u"remove"_s;
}

// The match is exact, including case. Followed by taskPriorityName(), it turns any text into one
// of the known names.
TaskPriority taskPriorityFromName(const QString &name)
{
    for (const auto &entry : kTaskPriorityNames) {
        if (name == QLatin1StringView(entry.wire))
            return entry.value;
    }
    return TaskPriority::Medium;
}

QString taskPriorityName(TaskPriority priority)
{
    for (const auto &entry : kTaskPriorityNames) {
        if (entry.value == priority)
            return QString::fromLatin1(entry.wire);
    }
    return u"medium"_s;
}

QString taskStatusLabel(TaskStatus status, const AppLocalizations &l10n)
{
    switch (status) {
    case TaskStatus::Pending:
        return texts::pending(l10n);
    case TaskStatus::InProgress:
        return texts::taskStatusInProgress(l10n);
    case TaskStatus::Completed:
        return texts::completed(l10n);
    case TaskStatus::Snoozed:
        return texts::taskStatusSnoozed(l10n);
    case TaskStatus::Cancelled:
        return texts::cancelled(l10n);
    }
    // A value outside the enumerators reads as pending, and taskStatusColor() falls back to the
    // same status; keep the two alike.
    return texts::pending(l10n);
}

QRgb taskStatusColor(TaskStatus status)
{
    switch (status) {
    case TaskStatus::Pending:
        return fixedcolors::kAmber500;
    case TaskStatus::InProgress:
        return fixedcolors::kBlue500;
    case TaskStatus::Completed:
        return fixedcolors::kForest;
    case TaskStatus::Snoozed:
        return fixedcolors::kGrey500;
    case TaskStatus::Cancelled:
        return fixedcolors::kBrick;
    }
    return fixedcolors::kAmber500;
}

int taskDueDayDistance(const DateTime &due, const QDateTime &now)
{
    // Counted in calendar days so that a change of summer time does not shorten a day.
    const QDateTime dueLocal = due.toQDateTime().toLocalTime();
    const int days = int(now.toLocalTime().date().daysTo(dueLocal.date()));
    const bool partOfDay = dueLocal.time() != QTime(0, 0);
    // Adding one for a past due time within the day truncates toward zero. If today is the 21st,
    // the 18th at 00:00 gives -3, the 18th at 15:00 gives -2, and the 20th at 15:00 gives 0, which
    // the due texts show as today.
    return days < 0 && partOfDay ? days + 1 : days;
}

std::optional<TaskDueText> compactDueText(
    const Task &task, const QDateTime &now, const AppLocalizations &l10n)
{
    if (!task.dueDate)
        return std::nullopt;
    // Checked before the distance so that a completed task never shows as overdue. The other
    // statuses, cancelled included, go on to the distance.
    if (task.status == TaskStatus::Completed)
        return TaskDueText { taskShortDate(*task.dueDate, l10n), TaskDateTone::Muted };
    const int days = taskDueDayDistance(*task.dueDate, now);
    if (days == 0)
        return TaskDueText { texts::today(l10n), TaskDateTone::Soon };
    // The sign is dropped for display: -3 becomes 3d, followed by the word for overdue in lower
    // case.
    if (days < 0)
        return TaskDueText { u"%1d %2"_s.arg(-days).arg(texts::overdue(l10n).toLower()),
            TaskDateTone::Overdue };
    return TaskDueText { u"%1d"_s.arg(days), distanceTone(days) };
}

// Takes the same steps as compactDueText(), so a task has the same tone in both forms; change them
// together.
std::optional<TaskDueText> fullDueText(
    const Task &task, const QDateTime &now, const AppLocalizations &l10n)
{
    if (!task.dueDate)
        return std::nullopt;
    const QString date = taskShortDate(*task.dueDate, l10n);
    if (task.status == TaskStatus::Completed)
        return TaskDueText { date, TaskDateTone::Muted };
    const int days = taskDueDayDistance(*task.dueDate, now);
    if (days == 0)
        return TaskDueText { texts::today(l10n) + u'!', TaskDateTone::Soon };
    if (days < 0)
        return TaskDueText { u"%1 (%2d %3)"_s.arg(date).arg(-days).arg(
                                 texts::overdue(l10n).toLower()),
            TaskDateTone::Overdue };
    return TaskDueText { u"%1 (%2d)"_s.arg(date).arg(days), distanceTone(days) };
}

// Converts to local time first, so the day shown is the one taskDueDayDistance() counts with.
QString taskShortDate(const DateTime &date, const AppLocalizations &l10n)
{
    return icutext::formatSkeleton(
        l10n.languageCode(), u"MMMd"_s, date.toQDateTime().toLocalTime());
}

// Takes a bare QDate, so no time zone can shift the day; 7 March 2025 gives 2025-03-07.
QString taskWireDate(QDate date)
{
    return date.toString(u"yyyy-MM-dd"_s);
}
