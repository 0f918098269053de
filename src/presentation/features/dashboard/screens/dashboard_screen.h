#pragma once

#include "state/subscription.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class DashboardActions;
class DashboardCardGrid;
class DashboardHero;
class EmptyState;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QStackedLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
}

/// The home of a signed-in user: the actions bar with the bell, the edit bar while the layout is
/// edited, and the user's cards; the company setup for a user without a company. The refresh
/// button, F5 and a pull at the top fetch everything again.
class DashboardScreen : public QWidget {
    Q_OBJECT
public:
    explicit DashboardScreen(state::Scope &scope, QWidget *parent = nullptr);

    /// Fetches the figures and the pipeline again.
    void refresh();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildPage();
    QWidget *buildEditBar();
    void render();
    void placeActions();
    void placeMenuButton();
    void localize();

    state::Scope &_scope;
    QStackedLayout *_states;
    QWidget *_loader;
    EmptyState *_noCompany;
    QWidget *_page = nullptr;
    QWidget *_topBar = nullptr;
    QHBoxLayout *_topBarRow = nullptr;
    QPointer<QWidget> _menuButton;
    DashboardActions *_actions = nullptr;
    DashboardHero *_hero = nullptr;
    std::optional<bool> _actionsInHero;
    QWidget *_editBar = nullptr;
    QLabel *_editHint = nullptr;
    ui::Button *_resetLayout = nullptr;
    QScrollArea *_scroll = nullptr;
    bool _pipelineRefreshed = false;
    std::vector<state::Subscription> _watched;
};
