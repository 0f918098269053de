#pragma once

#include "data/models/projects/kanban_stage.h"
#include "data/models/projects/project.h"
#include "presentation/common/projects/kanban_grouping.h"
#include "presentation/common/projects/project_selection.h"
#include "presentation/common/projects/project_table_columns_helper.h"

#include "state/subscription.h"
#include "ui/next_turn_call.h"

#include <QList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <vector>

class ProjectSelectionBar;
struct BulkDeleteResult;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Which of the board's flat views shows its projects.
enum class ProjectFlatView { list, table };

/// Moves one card to a stage the way the board does (checks, dialog, request, results).
using ProjectCardMove = std::function<QCoro::Task<>(Project card, KanbanStage target)>;

/// The board's list and table views with their selection: the selection bar, the bottom action
/// bar, moving the selected projects to a stage and deleting them. The views follow the board's
/// grouping (its own optimistic copy while one is held), the user's table columns and whether
/// money is shown. The selection and the table's sort last as long as this view.
class ProjectsBoardViews : public QWidget {
    Q_OBJECT
public:
    explicit ProjectsBoardViews(state::Scope &scope, QWidget *parent = nullptr);
    ~ProjectsBoardViews() override;

    void setView(ProjectFlatView view);
    /// The company's stages, offered by "Move to...".
    void setStages(const QList<KanbanStage> &stages);
    /// How a selected project is moved; without one "Move to..." moves nothing.
    void setCardMove(ProjectCardMove move);

    [[nodiscard]] const ProjectSelection &selection() const { return _selection; }
    [[nodiscard]] const ProjectTableSort &tableSort() const { return _tableSort; }
    /// The cards shown now, all columns joined.
    [[nodiscard]] QList<Project> shownCards() const;

    /// What the selection bar's buttons do, for a bar shown elsewhere (above the board).
    void selectAllShown();
    void deselectAll();
    void closeSelection();

    QCoro::Task<> handleBulkMoveToStage(QString stageId);
    QCoro::Task<> handleBulkAction(QString key);

signals:
    void projectOpened(const Project &project);
    void createRequested();
    void selectionChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void scheduleRender();
    void render();
    [[nodiscard]] QWidget *buildContent(const QList<Project> &cards);
    [[nodiscard]] QWidget *buildTable(const QList<Project> &cards);
    [[nodiscard]] QWidget *buildList(const QList<Project> &cards);
    [[nodiscard]] QWidget *buildEmptyState();
    [[nodiscard]] QWidget *buildBottomActionBar();
    [[nodiscard]] bool may(const QString &permission) const;
    void changeSelection(const std::function<void(ProjectSelection &)> &change);
    void showBulkDeleteOutcome(const BulkDeleteResult &result);

    state::Scope &_scope;
    ProjectFlatView _view = ProjectFlatView::list;
    ProjectSelection _selection;
    ProjectTableSort _tableSort;
    QList<KanbanStage> _stages;
    ProjectCardMove _move;
    ProjectSelectionBar *_selectionBar;
    QVBoxLayout *_layout;
    QWidget *_content = nullptr;
    QWidget *_bottomBar = nullptr;
    ui::NextTurnCall _renderSoon { this, [this] { render(); } };
    bool _renderWhenShown = false;
    std::vector<state::Subscription> _subscriptions;
};
