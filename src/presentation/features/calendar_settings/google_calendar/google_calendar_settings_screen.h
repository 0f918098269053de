#pragma once

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The user's Google Calendar connection: its accounts, the calendars shown and pushed to, and
/// how the calendar is kept in step.
class GoogleCalendarSettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit GoogleCalendarSettingsScreen(state::Scope &scope, QWidget *parent = nullptr);
};
