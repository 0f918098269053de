/*
 * Checks the display rules of the reminders pages without opening a window: day headings, grouping
 * by day, the query each tab sends and the reading of a time. Headings and tab queries are tables
 * with one test a row; grouping and times are checked directly. Days are counted from one fixed
 * date, so the results don't depend on when the tests run.
 */
#include "presentation/features/dashboard/reminders/reminder_display.h"
#include "presentation/features/dashboard/reminders/reminder_form_dialog.h"
#include "presentation/features/dashboard/reminders/reminders_tab.h"

#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace reminderdisplaytest {

// The expected heading texts spell out dates worked out from this day, so changing it means
// changing them too.
const QDate kToday(2026, 12, 19);

struct HeadingCase {
    const char *name;
    // Days from kToday, negative for the past.
    int offset;
    const char *text;
    QRgb color;
};

class ReminderDayHeadingCase : public testing::TestWithParam<HeadingCase> { };

TEST_P(ReminderDayHeadingCase, NamesTheDayNextToToday)
{
    const auto heading
        = reminderDayHeading(kToday.addDays(GetParam().offset), kToday, AppLocalizations(u"en"_s));
    EXPECT_EQ(
        heading, (ReminderDayHeading { QString::fromUtf8(GetParam().text), GetParam().color }));
}

// Only the days next to today get a word. An offset of -1 is still a grey Yesterday, while -2
// gives 19 - 2 = 17 December, marked overdue in red. An offset of 5 gives the plain date
// 12/24/2026.
INSTANTIATE_TEST_SUITE_P(Days, ReminderDayHeadingCase,
    testing::Values(HeadingCase { "today", 0, "Today", fixedcolors::kOrange500 },
        HeadingCase { "tomorrow", 1, "Tomorrow", fixedcolors::kBlue500 },
        HeadingCase { "yesterday", -1, "Yesterday", fixedcolors::kGrey500 },
        HeadingCase { "twoDaysAgoIsOverdue", -2, "12/17/2026 (Overdue)", fixedcolors::kRed500 },
        HeadingCase { "later", 5, "12/24/2026", fixedcolors::kGrey700 }),
    [](const auto &info) { return std::string(info.param.name); });

DeadlineReminder on(QDate day, const char *id)
{
    DeadlineReminder reminder;
    reminder.id = QString::fromLatin1(id);
    // Midnight here is local time, so the reminder falls on the given day in the machine's own
    // zone. Qt counts milliseconds, hence the factor of 1000 to reach microseconds.
    reminder.remindDate = DateTime::fromMicrosecondsSinceEpoch(
        QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch() * 1000, false);
    return reminder;
}

TEST(RemindersByDay, PutsDaysInOrderAndKeepsTheOrderWithinADay)
{
    // The input alternates between the 21st and the 19th and starts with the later day, so neither
    // the sorting of days nor the gathering of split days can pass by luck.
    const auto days = groupRemindersByDay({ on(kToday.addDays(2), "a"), on(kToday, "b"),
        on(kToday.addDays(2), "c"), on(kToday, "d") });
    ASSERT_EQ(days.size(), 2);
    EXPECT_EQ(days[0].day, kToday);
    QStringList ids;
    for (const ReminderDay &day : days)
        for (const DeadlineReminder &reminder : day.reminders)
            ids.append(reminder.id);
    // Today's b and d come before a and c of the 21st, each pair in its input order.
    EXPECT_EQ(ids, (QStringList { u"b"_s, u"d"_s, u"a"_s, u"c"_s }));
}

struct FilterCase {
    const char *name;
    RemindersTabKind kind;
    RemindersFilter filter;
};

class RemindersTabQuery : public testing::TestWithParam<FilterCase> { };

TEST_P(RemindersTabQuery, IgnoresWhatTheTabDoesNotFilterBy)
{
    // Every row passes the same status, sent, and type, follow_up; only the tab differs, so any
    // difference in the filter comes from the tab.
    EXPECT_EQ(remindersTabFilter(GetParam().kind, u"sent"_s, u"follow_up"_s), GetParam().filter);
}

// Today and Pending both replace the given status with pending. Today drops the type as well,
// Pending keeps it, and All passes both through.
INSTANTIATE_TEST_SUITE_P(Tabs, RemindersTabQuery,
    testing::Values(
        FilterCase { "todayIgnoresBoth", RemindersTabKind::Today, { u"pending"_s, {} } },
        FilterCase { "pendingIgnoresTheStatus", RemindersTabKind::Pending,
            { u"pending"_s, u"follow_up"_s } },
        FilterCase { "allTakesBoth", RemindersTabKind::All, { u"sent"_s, u"follow_up"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

// Seconds are accepted, as 14:30:00 reads as 14:30. Unreadable text and a missing value both give
// no time rather than midnight.
TEST(ReminderTime, ReadsHoursAndMinutesOrNothing)
{
    EXPECT_EQ(reminderTimeOf(u"09:05"_s), QTime(9, 5));
    EXPECT_EQ(reminderTimeOf(u"14:30:00"_s), QTime(14, 30));
    EXPECT_EQ(reminderTimeOf(u"soon"_s), std::nullopt);
    EXPECT_EQ(reminderTimeOf(std::nullopt), std::nullopt);
}

} // namespace reminderdisplaytest
