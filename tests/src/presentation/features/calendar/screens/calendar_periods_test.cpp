#include "presentation/features/calendar/screens/calendar_periods.h"

#include <gtest/gtest.h>

namespace calendarperiodstest {

struct PageCase {
    const char *name;
    CalendarViewMode mode;
    QDate today;
    int page;
    QDate period;
};

// Around page 500 in each mode, across the year's end and the clock changes of spring and
// autumn (dates are calendar dates, so the clocks change nothing).
const PageCase kPageCases[] = {
    { "day today", CalendarViewMode::Day, QDate(2024, 10, 17), 500, QDate(2024, 10, 17) },
    { "day back across a year", CalendarViewMode::Day, QDate(2025, 1, 1), 499,
        QDate(2024, 12, 31) },
    { "day over spring clocks", CalendarViewMode::Day, QDate(2025, 3, 29), 502,
        QDate(2025, 3, 31) },
    { "day over autumn clocks", CalendarViewMode::Day, QDate(2024, 10, 26), 502,
        QDate(2024, 10, 28) },
    { "week holds today", CalendarViewMode::Week, QDate(2024, 10, 17), 500, QDate(2024, 10, 14) },
    { "week on a Sunday", CalendarViewMode::Week, QDate(2024, 10, 20), 500, QDate(2024, 10, 14) },
    { "week on a Monday", CalendarViewMode::Week, QDate(2024, 10, 14), 501, QDate(2024, 10, 21) },
    { "week across the year", CalendarViewMode::Week, QDate(2024, 12, 30), 501, QDate(2025, 1, 6) },
    { "week before", CalendarViewMode::Week, QDate(2025, 1, 2), 499, QDate(2024, 12, 23) },
    { "week over spring clocks", CalendarViewMode::Week, QDate(2025, 3, 26), 501,
        QDate(2025, 3, 31) },
    { "month today", CalendarViewMode::Month, QDate(2024, 10, 31), 500, QDate(2024, 10, 1) },
    { "month into next year", CalendarViewMode::Month, QDate(2024, 11, 30), 502,
        QDate(2025, 1, 1) },
    { "month back a year", CalendarViewMode::Month, QDate(2024, 1, 31), 499, QDate(2023, 12, 1) },
    { "month far back", CalendarViewMode::Month, QDate(2024, 3, 15), 475, QDate(2022, 2, 1) },
    { "first page", CalendarViewMode::Day, QDate(2024, 10, 17), 0, QDate(2023, 6, 5) },
};

TEST(CalendarPeriods, pagesAndPeriodsMatch)
{
    for (const PageCase &entry : kPageCases) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(calendarDateForPage(entry.mode, entry.page, entry.today), entry.period);
        EXPECT_EQ(calendarPageForDate(entry.mode, entry.period, entry.today), entry.page);
    }
}

TEST(CalendarPeriods, anyDayOfAPeriodGivesItsPage)
{
    const QDate today(2024, 12, 31);
    EXPECT_EQ(calendarPageForDate(CalendarViewMode::Week, QDate(2025, 1, 5), today), 500);
    EXPECT_EQ(calendarPageForDate(CalendarViewMode::Week, QDate(2025, 1, 6), today), 501);
    EXPECT_EQ(calendarPageForDate(CalendarViewMode::Month, QDate(2025, 1, 31), today), 501);
    EXPECT_EQ(calendarPageForDate(CalendarViewMode::Month, QDate(2023, 12, 1), today), 488);
}

TEST(CalendarPeriods, rangesCoverWholeWeeks)
{
    struct Case {
        CalendarViewMode mode;
        QDate period;
        CalendarRange range;
    };
    const Case cases[] = {
        { CalendarViewMode::Day, QDate(2024, 2, 29), { QDate(2024, 2, 29), QDate(2024, 2, 29) } },
        { CalendarViewMode::Week, QDate(2024, 12, 30), { QDate(2024, 12, 30), QDate(2025, 1, 5) } },
        // October 2024 starts on a Tuesday and ends on a Thursday.
        { CalendarViewMode::Month, QDate(2024, 10, 1), { QDate(2024, 9, 30), QDate(2024, 11, 3) } },
        // September 2024 starts on a Sunday and ends on a Monday.
        { CalendarViewMode::Month, QDate(2024, 9, 1), { QDate(2024, 8, 26), QDate(2024, 10, 6) } },
    };
    for (const Case &entry : cases)
        EXPECT_EQ(calendarRangeFor(entry.mode, entry.period), entry.range)
            << entry.period.toString(Qt::ISODate).toStdString();
}

TEST(CalendarPeriods, aChangeOfViewKeepsTheFocusedDayElseToday)
{
    // Tuesday 2026-12-29 is today.
    const QDate today(2026, 12, 29);
    const struct {
        const char *name;
        CalendarViewMode mode;
        QDate period;
        QDate focused;
        QDate expected;
    } cases[] = {
        { "a month keeps the day chosen in it", CalendarViewMode::Month, QDate(2026, 12, 1),
            QDate(2026, 12, 17), QDate(2026, 12, 17) },
        { "this week focuses today, not its Monday", CalendarViewMode::Week, QDate(2026, 12, 28),
            QDate(2026, 12, 1), today },
        { "a week keeps its focused Thursday", CalendarViewMode::Week, QDate(2026, 12, 28),
            QDate(2026, 12, 31), QDate(2026, 12, 31) },
        { "another month starts at its first day", CalendarViewMode::Month, QDate(2027, 2, 1),
            QDate(2026, 12, 17), QDate(2027, 2, 1) },
        { "a day is its own", CalendarViewMode::Day, QDate(2026, 12, 30), QDate(2026, 12, 17),
            QDate(2026, 12, 30) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(calendarFocusFor(c.mode, c.period, c.focused, today), c.expected);
    }
}

TEST(CalendarPeriods, viewModeNamesReadBack)
{
    for (const auto mode :
        { CalendarViewMode::Week, CalendarViewMode::Month, CalendarViewMode::Day })
        EXPECT_EQ(calendarViewModeNamed(calendarViewModeName(mode)), mode);
    EXPECT_FALSE(calendarViewModeNamed(QStringLiteral("agenda")));
    EXPECT_FALSE(calendarViewModeNamed(QStringLiteral("Week")));
}

} // namespace calendarperiodstest
