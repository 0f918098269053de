#pragma once

#include "presentation/common/shell/workspace_tabs_state.h"

#include "ui/popup_menu.h"

#include <optional>

/// The menu of the sections that can be opened in a tab; sections already open carry a check
/// mark after their name.
class WorkspaceNewTabMenu : public ui::PopupMenu {
    Q_OBJECT
public:
    WorkspaceNewTabMenu(
        const QList<WorkspaceTabSpec> &catalog, const WorkspaceTabsState &state, QWidget *parent);

    [[nodiscard]] std::optional<WorkspaceTabSpec> specOf(const QAction *action) const;
    /// Room for the check mark after the longest name.
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<WorkspaceTabSpec> _catalog;
};

/// Opens the menu below `anchor` and gives the chosen section, none when dismissed.
std::optional<WorkspaceTabSpec> chooseNewTab(
    QWidget *anchor, const QList<WorkspaceTabSpec> &catalog, const WorkspaceTabsState &state);
