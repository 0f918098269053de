#pragma once

#include "presentation/common/calendar/calendar_data_provider.h"

#include "state/subscription.h"

#include <QWidget>

#include <functional>

class CalendarPeriodNavBar;
class HolderArea;
class KeptJobsList;
class QScrollArea;
class QStackedLayout;
namespace state {
class Container;
}

// What every calendar page has around its period: the title bar, and the loader or the failure
// with its retry in place of the content until the period's days have come, and under a failure
// the jobs kept on this machine.
class CalendarPageFrame : public QWidget {
    Q_OBJECT
public:
    using DaysShown = std::function<void(const CalendarDays &)>;

    CalendarPageFrame(state::Container &scope, QWidget *content, QWidget *viewModeButton,
        QWidget *parent = nullptr);

    /// Watches the period's days and hands each value to `onDays`, the first one at once when it
    /// is at hand: the page calls it once the members `onDays` reads, the frame among them, are
    /// in place.
    void watchDays(const CalendarDataKey &key, DaysShown onDays);

    [[nodiscard]] CalendarPeriodNavBar *bar() const { return _bar; }

private:
    void render(const state::AsyncValue<CalendarDays> &days);

    state::Container &_scope;
    CalendarPeriodNavBar *_bar;
    QWidget *_content;
    QStackedLayout *_stack;
    HolderArea *_area;
    KeptJobsList *_kept = nullptr;
    QScrollArea *_notYet = nullptr;
    DaysShown _onDays;
    CalendarDataKey _key;
    state::Subscription _read;
    state::Subscription _data;
};
