#pragma once

#include "data/models/projects/project.h"

#include "state/async_value.h"
#include "state/paged_items.h"
#include "state/subscription.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class FloatingPageButton;
class HolderArea;
class NextPageRow;
class ResponsiveCardGrid;
class QTimer;
class SearchField;
namespace ui {
class IconButton;
}
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The paged list of the company's projects (or one client's, with `clientId`): a search that
/// waits 400 ms after the last keystroke, a status filter, a grid of project tiles that loads
/// further pages near its end and refreshes when pulled down past its top, a context menu per
/// tile (open, edit, move to trash), links to the job map and the trash, and the projects'
/// related settings.
class ProjectsListScreen : public QWidget {
    Q_OBJECT
public:
    ProjectsListScreen(
        state::Scope &scope, std::optional<QString> clientId, QWidget *parent = nullptr);
    ~ProjectsListScreen() override;

    [[nodiscard]] SearchField *searchField() const { return _search; }
    [[nodiscard]] std::optional<QString> statusFilter() const { return _status; }
    /// Chooses a status ("draft", "active", "completed", "cancelled", none for all) and applies
    /// it at once, as the filter menu does.
    void chooseStatus(const std::optional<QString> &status);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] QWidget *buildHeader();
    void applyFilters();
    void refresh();
    void render();
    /// Shows `value` in the grid shown when it only adds to what the grid shows; false when the
    /// grid must be built again.
    bool extendGrid(const state::AsyncValue<state::PagedItems<Project>> &value);
    /// The row under the tiles: the next page loading or failed, and whether pages are left.
    void showNextPage(const state::PagedItems<Project> &projects);
    [[nodiscard]] QWidget *buildGrid(const state::PagedItems<Project> &projects);
    [[nodiscard]] QWidget *buildTile(const Project &project);
    void openStatusMenu();
    void showTileMenu(const Project &project, const QPoint &globalPosition, QWidget *tile);
    void confirmTrash(const Project &project, QWidget *tile);
    void createProject();
    void loadMoreIfNearEnd(int value, int maximum);
    [[nodiscard]] bool may(const QString &permission) const;

    state::Scope &_scope;
    std::optional<QString> _clientId;
    std::optional<QString> _status;
    bool _initialised = false;
    SearchField *_search;
    QTimer *_debounce;
    ui::IconButton *_refresh = nullptr;
    ui::IconButton *_filter = nullptr;
    FloatingPageButton *_add = nullptr;
    HolderArea *_body;
    /// The grid shown, the projects it shows and the list's generation they came from.
    QPointer<ResponsiveCardGrid> _grid;
    QPointer<NextPageRow> _nextPage;
    std::shared_ptr<state::PagedItems<Project>> _shown
        = std::make_shared<state::PagedItems<Project>>();
    quint64 _shownGeneration = 0;
    state::Subscription _projects;
};
