#pragma once

#include "data/models/projects/kanban_stage.h"
#include "data/models/projects/project.h"
#include "presentation/common/projects/board_moves/kanban_move_helper.h"

#include "state/subscription.h"
#include "ui/next_turn_call.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>
#include <vector>

class KanbanBoardBody;
class KanbanBoardPolling;
class KanbanScreenHeader;
class ProjectsBoardViews;
class ProjectsFlatBody;
class QVBoxLayout;
namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class FloatingActionButton;
}

/// The projects page: the company's pipeline as a board of stage columns, a list or a table,
/// with its summary, search, filters and selection; it refreshes itself every 15 s while open,
/// opens, creates, moves and deletes projects, and sets the board's WIP limits.
class ProjectsKanbanScreen : public QWidget {
    Q_OBJECT
public:
    explicit ProjectsKanbanScreen(state::Scope &scope, QWidget *parent = nullptr);
    ~ProjectsKanbanScreen() override;

    /// Opens the project's page over this one and reloads the board once it closes.
    void openProjectDetail(const Project &project);
    /// Opens the new-project form over this one and reloads the board once it closes.
    void showCreateOptions();
    [[nodiscard]] bool canCreateProject() const;
    /// A card's menu at the pointer, offering the moves from the card's column.
    void showProjectContextMenu(const Project &project, const KanbanStage &column, QPoint global);
    /// Carries out the menu's answer for the card.
    void handleContextChoice(const Project &project, const QString &key);
    /// Asks before deleting the project, then deletes it and says how it went.
    QCoro::Task<> confirmDeleteProject(Project project);
    void showWipLimitsSheet();
    /// Fetches the projects and the stages again, dropping the board's optimistic copy.
    void invalidateKanban();
    void toggleFilters();

    [[nodiscard]] KanbanBoardPolling *polling() const { return _polling; }
    [[nodiscard]] KanbanScreenHeader *header() const { return _header; }
    [[nodiscard]] ui::FloatingActionButton *newProjectButton() const { return _newProject; }
    /// The board mode's body; none in the other modes and while loading or failed.
    [[nodiscard]] KanbanBoardBody *boardBody() const { return _boardBody; }
    [[nodiscard]] ProjectsBoardViews *boardViews() const { return _views; }
    [[nodiscard]] bool filtersShown() const { return _filtersShown; }
    /// The stages that get a column now.
    [[nodiscard]] QList<KanbanStage> visibleStages() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    enum class BodyKind { none, loading, stagesError, groupingError, board, flat };

    void scheduleRender();
    void render();
    void replaceBody(BodyKind kind, const std::exception_ptr &failure);
    [[nodiscard]] QWidget *buildBody(BodyKind kind, const std::exception_ptr &failure);
    [[nodiscard]] KanbanBoardBody *buildBoardBody();
    void updateBoardBody();
    void updateSummary();
    void updateNewProjectButton();
    void placeNewProjectButton();
    void openOnTop(const QString &location);
    [[nodiscard]] bool may(const QString &permission) const;

    state::Scope &_scope;
    KanbanMoveHelper _moves;
    KanbanBoardPolling *_polling;
    KanbanScreenHeader *_header;
    ProjectsBoardViews *_views;
    ui::FloatingActionButton *_newProject;
    QVBoxLayout *_bodyLayout;
    QWidget *_body = nullptr;
    KanbanBoardBody *_boardBody = nullptr;
    ProjectsFlatBody *_flatBody = nullptr;
    BodyKind _kind = BodyKind::none;
    std::exception_ptr _failure;
    bool _bodyFiltersShown = false;
    bool _filtersShown = false;
    ui::NextTurnCall _renderSoon { this, [this] { render(); } };
    /// The card preferences changed since the board last received them.
    bool _cardPreferencesStale = true;
    std::vector<state::Subscription> _subscriptions;
};
