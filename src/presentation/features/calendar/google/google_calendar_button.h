#pragma once

#include "state/subscription.h"

#include <QWidget>

class QHBoxLayout;
namespace state {
class Container;
}

// The calendar header's Google Calendar button: a small loader while the link's status loads,
// then the connected icon with the account's e-mail, or the not-connected one. A click opens the
// sheet that connects, disconnects or chooses the calendars shown.
class GoogleCalendarButton : public QWidget {
    Q_OBJECT
public:
    explicit GoogleCalendarButton(state::Container &scope, QWidget *parent = nullptr);

    // The same sheet for the status last known, from the narrow header's menu.
    static void showConnectSheet(QWidget *context, state::Container &scope);

private:
    void render();

    state::Container &_scope;
    QHBoxLayout *_row;
    state::Subscription _status;
};
