#pragma once

#include "presentation/common/projects/board_views/board_menu.h"
#include "presentation/common/projects/kanban_filters.h"
#include "presentation/common/settings/screen_view_preferences.h"

#include <QWidget>

class AppLocalizations;
class QHBoxLayout;
class QLabel;
namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class IconButton;
}

/// What the header's buttons show.
struct KanbanHeaderState {
    KanbanFilters filters;
    ProjectViewMode mode = ProjectViewMode::kanban;
    bool filtersShown = false;
    bool operator==(const KanbanHeaderState &) const = default;
};

/// The rows of the view menu: the board, the list and the table, the current one marked.
QList<BoardMenuEntry> viewMenuEntries(ProjectViewMode mode, const AppLocalizations &l10n);

/// The projects page's title bar: the member filter, then on windows 600 wide or wider the WIP
/// limits, cancelled, filters, view and refresh buttons, and on narrower ones the shell's menu
/// button before the title and one "More" menu in place of the five.
class KanbanScreenHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWideFrom = 600;

    explicit KanbanScreenHeader(state::Scope &scope, QWidget *parent = nullptr);

    void setState(const KanbanHeaderState &state);
    /// Lays the buttons out for a window of this width.
    void setWindowWidth(int width);
    [[nodiscard]] bool isWide() const { return _wide; }

signals:
    void wipLimitsRequested();
    void showCancelledToggled();
    void filtersToggled();
    void viewModeChosen(ProjectViewMode mode);
    void refreshRequested();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();
    void addWideButtons(const AppLocalizations &l10n);
    void addMoreMenu();
    ui::IconButton *addButton(const QString &objectName, const QString &icon,
        const QString &tooltip, const QColor &color);
    void openViewMenu(QWidget *anchor);

    state::Scope &_scope;
    KanbanHeaderState _state;
    bool _wide = true;
    QLabel *_title;
    QHBoxLayout *_row;
    QWidget *_leading = nullptr;
    QWidget *_actions = nullptr;
    QHBoxLayout *_actionRow = nullptr;
};
