#pragma once

#include "presentation/common/projects/kanban_board/kanban_board_rules.h"
#include "presentation/common/projects/kanban_board/kanban_card_delegate.h"

#include "data/models/projects/kanban_stage_ref.h"
#include "l10n/app_localizations.h"
#include "presentation/common/projects/kanban_grouping.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

#include <memory>

class KanbanColumn;
class KanbanDragPreview;
class QHBoxLayout;
class QScrollBar;
class QTimer;
class ScrollableKanbanWrapper;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What the board shows and how.
struct KanbanBoardInputs {
    QList<KanbanStage> stages;
    KanbanColumns projectsByStage;
    bool showEmptyColumns = true;
    bool compact = false;
    std::optional<int> maxProjectsPerColumn;
    bool withViewAll = false;
    bool withAddProject = false;
    bool showWipLimits = false;
    bool revealFilledOnStart = false;
    /// The moment the cards' deadlines are counted from: the user's now.
    DateTime now;
};

/// The pipeline as a row of stage columns. It shows the cards with the moves still pending,
/// takes drops by the stages' transitions and WIP limits, and hands every gesture on through
/// its signals; it never talks to the backend.
class KanbanBoard : public QWidget {
    Q_OBJECT
public:
    explicit KanbanBoard(const AppLocalizations &l10n, QWidget *parent = nullptr);
    ~KanbanBoard() override;

    void setInputs(const KanbanBoardInputs &inputs);
    void setCardPreferences(const KanbanCardPreferences &prefs);
    [[nodiscard]] const KanbanCardPreferences &cardPreferences() const { return _context.prefs; }
    /// The cards' pictures; by default the application's image cache.
    void setPictures(KanbanCardPictures *pictures);
    /// Repaints the cards, as when a picture arrives.
    void repaintCards();
    /// The optimistic copy and the pending moves, in the order they were recorded.
    void setPendingState(const std::optional<OptimisticKanbanState> &optimistic,
        const QList<PendingProjectMove> &pendingMoves);
    /// Follows the application's optimistic board and pending moves.
    void watchPendingState(state::Scope &scope);

    /// The board's horizontal position, for a scroll indicator elsewhere.
    [[nodiscard]] QScrollBar *scrollBar() const;
    /// Hides the scroll bar below the columns, for a page that shows the position with a scroll
    /// indicator of its own; the bar still holds the position.
    void hideOwnScrollBar();
    [[nodiscard]] ScrollableKanbanWrapper *wrapper() const { return _wrapper; }
    [[nodiscard]] QList<KanbanColumn *> columns() const { return _columns; }
    [[nodiscard]] KanbanDragPreview *dragPreview() const { return _preview; }

signals:
    void projectTapped(const Project &project);
    void projectMoveRequested(const Project &project, const KanbanStage &target);
    void projectReorderRequested(const KanbanStageRef &stage, int oldIndex, int newIndex);
    void projectContextMenuRequested(
        const Project &project, const KanbanStage &stage, QPoint globalPos);
    void viewAllRequested();
    void addProjectRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();
    void refreshColumns();
    [[nodiscard]] QList<Project> serverList(const QString &slug) const;
    [[nodiscard]] QList<KanbanStage> shownStages() const;
    KanbanColumn *columnAt(QPoint globalPos) const;
    void connectColumn(KanbanColumn *column);
    void startDrag(KanbanColumn *from, const Project &project, QPoint grab, QPoint globalPos);
    void moveDrag(QPoint globalPos);
    void endDrag(QPoint globalPos);
    void revealFilled();
    void paintNearColumnsAhead();

    // Its own copy: the cards read it while they are measured and painted, long after a
    // caller's texts of the moment are gone.
    const AppLocalizations _l10n;
    KanbanBoardInputs _inputs;
    KanbanCardContext _context;
    std::optional<OptimisticKanbanState> _optimistic;
    QList<PendingProjectMove> _pending;
    QSet<QString> _expanded;
    QWidget *_row;
    QHBoxLayout *_rowLayout;
    ScrollableKanbanWrapper *_wrapper;
    QList<KanbanColumn *> _columns;
    KanbanDragPreview *_preview = nullptr;
    Project _dragged;
    QPoint _grab;
    QTimer *_edgeScroll;
    /// Paints the cards of the columns next to the view ahead, a few at each turn of the loop,
    /// so that a column scrolled into view shows pictures already painted.
    QTimer *_paintAhead;
    int _edgeDirection = 0;
    bool _revealed = false;
};
