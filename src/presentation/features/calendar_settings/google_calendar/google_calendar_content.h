#pragma once

#include "state/subscription.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class HolderArea;
struct GoogleCalendarStatus;

namespace ui {
class Button;
}

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The card of the user's Google accounts: each connected account, or the way to connect one.
class GoogleCalendarContent : public QWidget {
    Q_OBJECT
public:
    explicit GoogleCalendarContent(state::Scope &scope, QWidget *parent = nullptr);

private:
    void render();
    QWidget *build(const GoogleCalendarStatus &status);
    ui::Button *connectButton(const QString &label, bool filled);
    void connectAccount();
    void showConnecting();

    state::Scope &_scope;
    HolderArea *_body;
    QWidget *_refresh;
    QList<QPointer<ui::Button>> _connectButtons;
    bool _connecting = false;
    state::Subscription _status;
};
