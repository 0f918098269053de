#pragma once

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The user's calendar feed: the link other calendar programs subscribe to, made, renewed or
/// turned off.
class CalendarFeedScreen : public QWidget {
    Q_OBJECT
public:
    explicit CalendarFeedScreen(state::Scope &scope, QWidget *parent = nullptr);

private:
    state::Scope &_scope;
};
