#pragma once

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's activity types: the built-in ones with their colours, and the company's own
/// with their editor.
class ActivityTypesSettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit ActivityTypesSettingsScreen(state::Scope &scope, QWidget *parent = nullptr);

private:
    state::Scope &_scope;
};
