#pragma once

#include "presentation/common/projects/board_views/board_menu.h"
#include "presentation/common/projects/kanban_filters.h"
#include "presentation/common/settings/screen_view_preferences.h"

#include <QWidget>

class AppLocalizations;
namespace ui {
class IconButton;
}

/// The rows of the narrow header's menu: the three views, the filters panel, show cancelled,
/// WIP limits and refresh.
QList<BoardMenuEntry> moreMenuEntries(const KanbanFilters &filters, ProjectViewMode mode,
    bool filtersShown, const AppLocalizations &l10n);

/// The "More" button that stands in for the header's buttons on narrow windows; a dot shows
/// while a filter narrows the board or WIP limits are on.
class KanbanMoreMenu : public QWidget {
    Q_OBJECT
public:
    KanbanMoreMenu(const KanbanFilters &filters, ProjectViewMode mode, bool filtersShown,
        QWidget *parent = nullptr);

    [[nodiscard]] ui::IconButton *button() const { return _button; }

signals:
    void viewModeChosen(ProjectViewMode mode);
    void filtersToggled();
    void showCancelledToggled();
    void wipLimitsRequested();
    void refreshRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void openMenu();

    KanbanFilters _filters;
    ProjectViewMode _mode;
    bool _filtersShown;
    ui::IconButton *_button;
};
