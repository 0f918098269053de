#pragma once

#include "state/subscription.h"

#include <QWidget>

class QLabel;
namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Button;
class Switch;
} // namespace ui

/// The WIP-limits sheet's content: whether the board shows the stages' limits, following the
/// shared filters while open, and the way to the workflow designer where the limits are set.
class WipLimitsSheet : public QWidget {
    Q_OBJECT
public:
    explicit WipLimitsSheet(state::Scope &scope, QWidget *parent = nullptr);

    [[nodiscard]] ui::Switch *enabledSwitch() const { return _switch; }
    [[nodiscard]] ui::Button *configureButton() const { return _configure; }

    /// Opens the sheet over `page` and returns once it is closed; its button closes it and
    /// opens the workflow designer.
    static void show(state::Scope &scope, QWidget *page);

signals:
    void configureRequested();

private:
    state::Scope &_scope;
    ui::Switch *_switch;
    ui::Button *_configure;
    state::Subscription _filters;
};
