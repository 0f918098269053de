/*
 * Converts between pager pages, dates and the date ranges of the day, week and month views. Pages
 * count periods from kCalendarTodayPage, which stands for the period holding today, and weeks
 * start on Monday throughout.
 */
#include "presentation/features/calendar/screens/calendar_periods.h"

using namespace Qt::StringLiterals;

QString calendarViewModeName(CalendarViewMode mode)
{
    switch (mode) {
    case CalendarViewMode::Week:
        return u"week"_s;
    case CalendarViewMode::Month:
        return u"month"_s;
    case CalendarViewMode::Day:
        return u"day"_s;
    }
    return u"week"_s;
}

// Compares exactly and case-sensitively; an unknown name gives nullopt.
std::optional<CalendarViewMode> calendarViewModeNamed(const QString &name)
{
    for (const CalendarViewMode mode :
        { CalendarViewMode::Week, CalendarViewMode::Month, CalendarViewMode::Day }) {
        if (calendarViewModeName(mode) == name)
            return mode;
    }
    return std::nullopt;
}

QDate calendarWeekStart(QDate date)
{
    // Qt numbers Monday 1 to Sunday 7, so Wednesday the 6th goes back 2 days and Sunday the 10th
    // goes back 6, both to the 4th.
    return date.addDays(1 - date.dayOfWeek());
}

QDate calendarDateForPage(CalendarViewMode mode, int page, QDate today)
{
    const int offset = page - kCalendarTodayPage;
    switch (mode) {
    case CalendarViewMode::Day:
        return today.addDays(offset);
    case CalendarViewMode::Week:
        // The 64-bit factor keeps 7 times a distant offset from overflowing int.
        return calendarWeekStart(today.addDays(7 * qint64(offset)));
    case CalendarViewMode::Month:
        return QDate(today.year(), today.month(), 1).addMonths(offset);
    }
    return today;
}

// Prefers the focused day, then today, then the period's start. In week mode periodDate must be a
// Monday, or no day matches.
QDate calendarFocusFor(CalendarViewMode mode, QDate periodDate, QDate focused, QDate today)
{
    const auto holds = [mode, periodDate](QDate day) {
        if (!day.isValid())
            return false;
        switch (mode) {
        case CalendarViewMode::Week:
            return calendarWeekStart(day) == periodDate;
        case CalendarViewMode::Month:
            return day.year() == periodDate.year() && day.month() == periodDate.month();
        case CalendarViewMode::Day:
            break;
        }
        return day == periodDate;
    };
    if (holds(focused))
        return focused;
    return holds(today) ? today : periodDate;
}

int calendarPageForDate(CalendarViewMode mode, QDate date, QDate today)
{
    switch (mode) {
    case CalendarViewMode::Day:
        return kCalendarTodayPage + int(today.daysTo(date));
    case CalendarViewMode::Week:
        // Mondays are compared because Wednesday to next Monday is 5 days, which divided by 7
        // would give 0 weeks, not 1.
        return kCalendarTodayPage
            + int(calendarWeekStart(today).daysTo(calendarWeekStart(date)) / 7);
    case CalendarViewMode::Month:
        return kCalendarTodayPage + 12 * (date.year() - today.year())
            + (date.month() - today.month());
    }
    return kCalendarTodayPage;
}

CalendarRange calendarRangeFor(CalendarViewMode mode, QDate periodDate)
{
    switch (mode) {
    case CalendarViewMode::Day:
        return { periodDate, periodDate };
    case CalendarViewMode::Week: {
        const QDate monday = calendarWeekStart(periodDate);
        return { monday, monday.addDays(6) };
    }
    // Widened to whole weeks: a month from Friday the 1st to Sunday the 31st starts on the Monday
    // before and ends on the 31st.
    case CalendarViewMode::Month: {
        const QDate first(periodDate.year(), periodDate.month(), 1);
        const QDate last = first.addDays(first.daysInMonth() - 1);
        return { calendarWeekStart(first), calendarWeekStart(last).addDays(6) };
    }
    }
    return { periodDate, periodDate };
}
