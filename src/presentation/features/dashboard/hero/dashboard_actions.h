#pragma once

#include "state/subscription.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class IconButton;
}

/// The dashboard's action buttons: show or hide money values, edit the layout, refresh, and the
/// notification bell.
class DashboardActions : public QWidget {
    Q_OBJECT
public:
    DashboardActions(
        state::Scope &scope, std::function<void()> onRefresh, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();

    state::Scope &_scope;
    ui::IconButton *_values;
    ui::IconButton *_layout;
    ui::IconButton *_refresh;
    std::vector<state::Subscription> _watched;
};
