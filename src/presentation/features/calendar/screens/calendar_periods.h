#pragma once

#include <QDate>
#include <QString>

#include <optional>

// How the calendar screen shows its periods. The names are also the values of the company's
// default view setting.
enum class CalendarViewMode { Week, Month, Day };

[[nodiscard]] QString calendarViewModeName(CalendarViewMode mode);
[[nodiscard]] std::optional<CalendarViewMode> calendarViewModeNamed(const QString &name);

// The calendar's pager shows the period that holds today on this page; page p lies p minus this
// many periods away from it.
inline constexpr int kCalendarTodayPage = 500;

// A period's first and last days, both included.
struct CalendarRange {
    QDate start;
    QDate end;
    bool operator==(const CalendarRange &) const = default;
};

// Weeks run from Monday to Sunday whatever the language.
[[nodiscard]] QDate calendarWeekStart(QDate date);

// The date that stands for a page's period: the day, the week's Monday or the month's first day.
[[nodiscard]] QDate calendarDateForPage(CalendarViewMode mode, int page, QDate today);
// The day a page whose period stands at `periodDate` keeps in focus, the day that a change of
// view opens: the day focused before when the period holds it, else today when it holds today,
// else the period's date.
[[nodiscard]] QDate calendarFocusFor(
    CalendarViewMode mode, QDate periodDate, QDate focused, QDate today);
// The page whose period holds `date`.
[[nodiscard]] int calendarPageForDate(CalendarViewMode mode, QDate date, QDate today);
// The days a period's page loads: a day alone, Monday to Sunday, or the whole weeks that cover
// the month.
[[nodiscard]] CalendarRange calendarRangeFor(CalendarViewMode mode, QDate periodDate);
