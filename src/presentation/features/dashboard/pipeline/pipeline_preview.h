#pragma once

#include "presentation/common/projects/board_moves/kanban_move_helper.h"

#include "state/subscription.h"

#include <QWidget>

#include <vector>

class PipelineProjectsList;
class KanbanBoard;
class QLabel;
class QVBoxLayout;
namespace ui {
class IconButton;
class LinearProgress;
} // namespace ui
class PipelineMoreMenu;
class EmptyProjectBoard;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The dashboard's pipeline card: the company's stages with their first few project cards, moved,
/// reordered and deleted as on the projects board, or the empty board's prompt to draw a first
/// kitchen. Everything it shows comes from the shared board state.
class PipelinePreview : public QWidget {
    Q_OBJECT
public:
    explicit PipelinePreview(state::Scope &scope, QWidget *parent = nullptr);
    ~PipelinePreview() override;

    [[nodiscard]] KanbanBoard *board() const { return _board; }
    /// The list of the list mode, while it is shown.
    [[nodiscard]] PipelineProjectsList *list() const { return _list; }
    [[nodiscard]] bool isBusy() const { return _busy; }
    /// Creates a first kitchen project and opens the editor on it; ignored while one runs.
    QCoro::Task<> drawFirstKitchen();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    enum class Shape { hidden, loading, failed, empty, filled };

    void scheduleRender();
    void render();
    [[nodiscard]] Shape currentShape() const;
    void setShape(Shape shape);
    QWidget *buildFilled();
    void renderFilled();
    void paintHeaderIcon();
    void renderPrompt();
    void renderBody();
    void fitBoardHeight();
    void retryLoad();
    void takeKitchenRequest(bool boardHasProjects);
    void startPendingKitchen();
    QCoro::Task<> confirmFirstKitchen();
    void setBusy(bool busy);
    void openProject(const QString &projectId);
    void openNewProject();
    void chooseMenuEntry(const QString &key);
    void showCustomLimitDialog();
    void showProjectContextMenu(const Project &project, const KanbanStage &column, QPoint global);
    void handleContextChoice(const Project &project, const QString &key);
    QCoro::Task<> confirmDeleteProject(Project project);

    state::Scope &_scope;
    KanbanMoveHelper _moves;
    QVBoxLayout *_layout;
    Shape _shape = Shape::hidden;
    QWidget *_content = nullptr;
    EmptyProjectBoard *_emptyBoard = nullptr;
    QVBoxLayout *_promptSlot = nullptr;
    QString _promptKey;
    ui::LinearProgress *_reloading = nullptr;
    QLabel *_icon = nullptr;
    QLabel *_title = nullptr;
    PipelineMoreMenu *_more = nullptr;
    ui::IconButton *_collapse = nullptr;
    QWidget *_search = nullptr;
    QVBoxLayout *_bodySlot = nullptr;
    QWidget *_body = nullptr;
    KanbanBoard *_board = nullptr;
    PipelineProjectsList *_list = nullptr;
    bool _busy = false;
    bool _kitchenPending = false;
    bool _renderQueued = false;
    std::vector<state::Subscription> _watched;
};
