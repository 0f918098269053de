#pragma once

#include "presentation/common/calendar/calendar_data_provider.h"
#include "presentation/features/calendar/widgets/calendar_day.h"
#include "presentation/features/calendar/widgets/calendar_filters.h"

#include "state/subscription.h"

#include <QDate>
#include <QWidget>

class AppLocalizations;
class CalendarPageFrame;
class QTimer;
class TeamDaysOff;
class WeekWindowDots;
class WeekGridCanvas;
namespace state {
class Container;
}

// One week of the calendar: its title bar, and the grid with its day headers and strip, which
// moves activities through the calendar's one reschedule routine.
class CalendarWeekPage : public QWidget {
    Q_OBJECT
public:
    CalendarWeekPage(state::Container &scope, QDate weekStart, CalendarFilters filters,
        bool canManage, QWidget *viewModeButton, QWidget *parent = nullptr);

    [[nodiscard]] WeekGridCanvas *canvas() const { return _canvas; }
    [[nodiscard]] WeekWindowDots *windowDots() const { return _dots; }

signals:
    void previousPeriod();
    void nextPeriod();
    void dayOpened(QDate day);

private:
    void connectCanvas();
    void updateTitle();
    void showDays();
    void showCardFacts();

    state::Container &_scope;
    QDate _weekStart;
    CalendarFilters _filters;
    // Before the frame, which may hand over cached days while it is built.
    CalendarDays _shownDays;
    QList<GoogleCalendarEvent> _googleEvents;
    WeekGridCanvas *_canvas;
    TeamDaysOff *_daysOff;
    CalendarPageFrame *_frame;
    QTimer *_clock;
    WeekWindowDots *_dots = nullptr;
    state::Subscription _settings;
    state::Subscription _google;
    state::Subscription _types;
};

// The `count` days from `first` out of the calendar's days, with the type filter applied.
[[nodiscard]] QList<CalendarDay> calendarDays(
    const CalendarDays &days, QDate first, int count, const QSet<QString> &typeKeys, QDate today);
// The title of the days the week shows: a window of one day names it with its weekday, a wider
// one its first and last days.
[[nodiscard]] QString weekWindowTitle(
    const AppLocalizations &l10n, QDate first, QDate last, int visibleDays);
// Each day with the Google events that start on it and mirror none of its activities.
[[nodiscard]] QList<CalendarDay> withGoogleEvents(
    QList<CalendarDay> days, const QList<GoogleCalendarEvent> &events);
