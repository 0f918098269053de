#pragma once

#include "presentation/features/calendar/widgets/calendar_filters.h"

#include "state/subscription.h"

#include <QDate>
#include <QWidget>

class CalendarPageFrame;
class MonthGridCanvas;
namespace state {
class Container;
}

// One month of the calendar: its title bar and the grid of its whole weeks.
class CalendarMonthPage : public QWidget {
    Q_OBJECT
public:
    CalendarMonthPage(state::Container &scope, QDate month, CalendarFilters filters,
        QWidget *viewModeButton, QWidget *parent = nullptr);

    [[nodiscard]] MonthGridCanvas *canvas() const { return _canvas; }

signals:
    void previousPeriod();
    void nextPeriod();
    void dayOpened(QDate day);

private:
    QDate _month;
    CalendarFilters _filters;
    MonthGridCanvas *_canvas;
    CalendarPageFrame *_frame;
    state::Subscription _types;
};
