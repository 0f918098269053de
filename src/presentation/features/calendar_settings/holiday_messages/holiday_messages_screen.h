#pragma once

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The messages the company sends its clients around its holidays.
class HolidayMessagesScreen : public QWidget {
    Q_OBJECT
public:
    explicit HolidayMessagesScreen(state::Scope &scope, QWidget *parent = nullptr);

private:
    state::Scope &_scope;
};
