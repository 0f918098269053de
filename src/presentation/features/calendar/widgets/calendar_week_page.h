#pragma once

#include "presentation/common/calendar/calendar_data_provider.h"
#include "presentation/features/calendar/widgets/calendar_day.h"
#include "presentation/features/calendar/widgets/calendar_filters.h"

#include "state/subscription.h"

#include <QDate>
#include <QWidget>

class CalendarPageFrame;
class QTimer;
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

signals:
    void previousPeriod();
    void nextPeriod();
    void dayOpened(QDate day);

private:
    void connectCanvas();
    void updateTitle();

    state::Container &_scope;
    QDate _weekStart;
    CalendarFilters _filters;
    WeekGridCanvas *_canvas;
    CalendarPageFrame *_frame;
    QTimer *_clock;
    state::Subscription _settings;
};

// The `count` days from `first` out of the calendar's days, with the type filter applied.
[[nodiscard]] QList<CalendarDay> calendarDays(
    const CalendarDays &days, QDate first, int count, const QSet<QString> &typeKeys, QDate today);
