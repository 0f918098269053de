#pragma once

#include "presentation/common/shell/workspace_tabs_state.h"

#include "state/container.h"
#include "state/subscription.h"

#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class WorkspaceTabChip;

namespace router {
class Router;
}
namespace ui {
class IconButton;
}

/// The bar above the workspace: the main chip, one chip per tab, the maximize toggle and the
/// new-tab menu.
class WorkspaceTabStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 38;

    /// `mainRouter` drives the main workspace; its page names the main chip.
    WorkspaceTabStrip(state::Scope &scope, router::Router *mainRouter, QWidget *parent = nullptr);

    /// Closes the tab at list position `index` once the user confirms.
    void confirmClose(int index);
    /// Asks for a new name of the tab at list position `index`.
    void promptRename(int index);
    /// Opens the menu of the sections that can be opened in a tab.
    void openNewTabMenu();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void render(const WorkspaceTabsState &state);
    void renderMainChip();
    void renderTabChip(WorkspaceTabChip *chip, const WorkspaceTab &tab);
    [[nodiscard]] QString initialName(const WorkspaceTab &tab) const;
    [[nodiscard]] QList<WorkspaceTabSpec> catalog() const;

    state::Scope &_scope;
    QPointer<router::Router> _mainRouter;
    QHBoxLayout *_chips;
    WorkspaceTabChip *_mainChip;
    ui::IconButton *_maximize;
    ui::IconButton *_newTab;
    state::Subscription _tabs;
};
