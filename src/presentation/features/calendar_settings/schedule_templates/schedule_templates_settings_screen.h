#pragma once

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's schedule templates: named runs of activity steps with their offsets.
class ScheduleTemplatesSettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit ScheduleTemplatesSettingsScreen(state::Scope &scope, QWidget *parent = nullptr);

private:
    state::Scope &_scope;
};
