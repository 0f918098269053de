#pragma once

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The calendar settings of the company or of one of its facilities: holidays, activity durations,
/// install capacity, work hours and scheduling rules, with the calendar pages they lead to.
class CalendarSettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit CalendarSettingsScreen(state::Scope &scope, QWidget *parent = nullptr);

private:
    state::Scope &_scope;
};
