/*
 * Checks the words and colours that stand for a task's due date, priority and status. The helpers
 * take the task or value, the language and, for dates, the current time as arguments, so no window
 * or server is involved. Tables of cases cover the values, and small separate tests cover a
 * missing date, unknown names and other languages.
 */
#include "presentation/common/tasks/task_display.h"
#include "presentation/common/tasks/task_sheet_meta.h"

#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace taskdisplaytest {

// Noon of a Saturday, local time: every case counts from the start of this day.
const QDateTime kNow(QDate(2026, 12, 19), QTime(12, 0));

// One row gives the short and the long text for the same date, with a single tone that both have
// to share.
struct DueCase {
    const char *name;
    const char *due; // local time, as the backend sends a due date
    TaskStatus status;
    const char *compact;
    const char *full;
    TaskDateTone tone;
};

class TaskDueText : public testing::TestWithParam<DueCase> { };

TEST_P(TaskDueText, CountsWholeDaysFromTheStartOfToday)
{
    const DueCase &c = GetParam();
    Task task;
    task.status = c.status;
    task.dueDate = DateTime::parse(QString::fromLatin1(c.due));
    const AppLocalizations l10n(u"en"_s);
    const auto compact = compactDueText(task, kNow, l10n);
    const auto full = fullDueText(task, kNow, l10n);
    // Both results are optional, so this has to stop the test before they are dereferenced below.
    ASSERT_TRUE(compact && full);
    EXPECT_EQ(compact->text, QString::fromUtf8(c.compact));
    EXPECT_EQ(full->text, QString::fromUtf8(c.full));
    EXPECT_EQ(compact->tone, c.tone);
    EXPECT_EQ(full->tone, c.tone);
}

// The day count is the due time less midnight of December 19, in whole days: December 16 gives -3
// and reads "3d overdue", while 18:00 on the 19th gives 0 and reads "Today". The tone is Soon from
// 0 to 2 days and turns Muted at 3. A completed task shows its bare date, even when that date is
// past.
INSTANTIATE_TEST_SUITE_P(Days, TaskDueText,
    testing::Values(DueCase { "threeDaysLate", "2026-12-16", TaskStatus::Pending, "3d overdue",
                        "Dec 16 (3d overdue)", TaskDateTone::Overdue },
        DueCase { "snoozedYesterdayIsStillLate", "2026-12-18", TaskStatus::Snoozed, "1d overdue",
            "Dec 18 (1d overdue)", TaskDateTone::Overdue },
        // Yesterday afternoon is less than a whole day before midnight: truncated to today.
        DueCase { "yesterdayAfternoon", "2026-12-18T15:00:00", TaskStatus::Pending, "Today",
            "Today!", TaskDateTone::Soon },
        DueCase { "laterToday", "2026-12-19T18:00:00", TaskStatus::InProgress, "Today", "Today!",
            TaskDateTone::Soon },
        DueCase { "tomorrow", "2026-12-20", TaskStatus::Pending, "1d", "Dec 20 (1d)",
            TaskDateTone::Soon },
        DueCase { "inTwoDays", "2026-12-21", TaskStatus::Pending, "2d", "Dec 21 (2d)",
            TaskDateTone::Soon },
        DueCase { "inThreeDays", "2026-12-22", TaskStatus::Pending, "3d", "Dec 22 (3d)",
            TaskDateTone::Muted },
        DueCase { "completedLateShowsTheDate", "2026-12-10", TaskStatus::Completed, "Dec 10",
            "Dec 10", TaskDateTone::Muted }),
    [](const auto &info) { return std::string(info.param.name); });

// Without a due date there is no text at all, rather than an empty one.
TEST(TaskDueTextWithoutDate, GivesNoChip)
{
    const AppLocalizations l10n(u"en"_s);
    EXPECT_FALSE(compactDueText(Task {}, kNow, l10n));
    EXPECT_FALSE(fullDueText(Task {}, kNow, l10n));
}

TEST(TaskDueTextLanguage, TakesTheOverdueWordInLowerCase)
{
    Task task;
    task.dueDate = DateTime::parse(u"2026-12-17");
    // December 17 lies two days before the fixed current day, so the count is 2 and only the word
    // after it changes with the language.
    EXPECT_EQ(
        compactDueText(task, kNow, AppLocalizations(u"pt"_s, u"BR"_s))->text, u"2d vencido"_s);
}

struct PriorityCase {
    const char *name;
    TaskPriority priority;
    QRgb color;
    // Portuguese is used so that a label that ignored the language passed in would fail.
    const char *menuLabel; // in Portuguese
};

class TaskPriorityLook : public testing::TestWithParam<PriorityCase> { };

TEST_P(TaskPriorityLook, HasItsColourAndWord)
{
    const PriorityCase &c = GetParam();
    EXPECT_EQ(taskPriorityColor(c.priority), c.color);
    EXPECT_EQ(taskPriorityLocalizedLabel(c.priority, AppLocalizations(u"pt"_s, u"BR"_s)),
        QString::fromUtf8(c.menuLabel));
    // Turns the priority into its name and back, so the two functions have to agree. A name
    // missing from the reading side would come back as Medium and fail for the other priorities.
    EXPECT_EQ(taskPriorityFromName(taskPriorityName(c.priority)), c.priority);
}

INSTANTIATE_TEST_SUITE_P(Priorities, TaskPriorityLook,
    testing::Values(PriorityCase { "low", TaskPriority::Low, fixedcolors::kGrey500, "Baixa" },
        PriorityCase { "medium", TaskPriority::Medium, fixedcolors::kBlue500, "Média" },
        PriorityCase { "high", TaskPriority::High, fixedcolors::kOrange500, "Alta" },
        PriorityCase { "urgent", TaskPriority::Urgent, fixedcolors::kBrick, "Urgente" }),
    [](const auto &info) { return std::string(info.param.name); });

// Reading a name does not fail: an unknown one and a null string both fall back to Medium.
TEST(TaskPriorityNames, AnUnknownNameReadsAsMedium)
{
    EXPECT_EQ(taskPriorityFromName(u"critical"_s), TaskPriority::Medium);
    EXPECT_EQ(taskPriorityFromName(QString()), TaskPriority::Medium);
}

// `label` is the English word; other languages are covered by the last test.
struct StatusCase {
    const char *name;
    TaskStatus status;
    const char *label;
    QRgb color;
};

class TaskStatusLook : public testing::TestWithParam<StatusCase> { };

TEST_P(TaskStatusLook, HasItsFixedWordAndColour)
{
    EXPECT_EQ(taskStatusLabel(GetParam().status, AppLocalizations(u"en"_s)),
        QString::fromLatin1(GetParam().label));
    EXPECT_EQ(taskStatusColor(GetParam().status), GetParam().color);
}

// Colours are shared with the priorities in places: in progress has the blue of medium, snoozed
// the grey of low, and cancelled the brick of urgent. A colour alone therefore does not tell a
// status from a priority.
INSTANTIATE_TEST_SUITE_P(Statuses, TaskStatusLook,
    testing::Values(
        StatusCase { "pending", TaskStatus::Pending, "Pending", fixedcolors::kAmber500 },
        StatusCase { "inProgress", TaskStatus::InProgress, "In Progress", fixedcolors::kBlue500 },
        StatusCase { "completed", TaskStatus::Completed, "Completed", fixedcolors::kForest },
        StatusCase { "snoozed", TaskStatus::Snoozed, "Snoozed", fixedcolors::kGrey500 },
        StatusCase { "cancelled", TaskStatus::Cancelled, "Cancelled", fixedcolors::kBrick }),
    [](const auto &info) { return std::string(info.param.name); });

// Two languages and two statuses show that the word is looked up in the localizations passed in,
// not fixed to English.
TEST(TaskStatusLook, SpeaksTheWindowsLanguage)
{
    EXPECT_EQ(
        taskStatusLabel(TaskStatus::Pending, AppLocalizations(u"pt"_s, u"BR"_s)), u"Pendente"_s);
    EXPECT_EQ(taskStatusLabel(TaskStatus::InProgress, AppLocalizations(u"es"_s)), u"En curso"_s);
}

} // namespace taskdisplaytest
