#pragma once

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's work hours for each weekday.
class WorkHoursSettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit WorkHoursSettingsScreen(state::Scope &scope, QWidget *parent = nullptr);

private:
    state::Scope &_scope;
};
