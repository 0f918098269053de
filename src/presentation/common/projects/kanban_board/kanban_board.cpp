/*
 * Lays the pipeline's stages out as a scrolling row of columns, fills them with cards and turns
 * drags into move requests. setInputs() stores the server's lists and either rebuilds the columns
 * or refills them; refreshColumns() merges those lists with the optimistic copy and the pending
 * moves. A drag runs from startDrag() through moveDrag() to endDrag() and lives in _preview, which
 * is null while nothing is dragged. A timer without delay paints cards near the view ahead,
 * started again by refreshes and by scrolling.
 */
#include "presentation/common/projects/kanban_board/kanban_board.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/projects/kanban_board/kanban_column.h"
#include "presentation/common/projects/kanban_board/kanban_drag_preview.h"
#include "presentation/common/projects/kanban_board/scrollable_kanban_wrapper.h"
#include "presentation/common/projects/kanban_card/kanban_card_pictures.h"

#include "presentation/common/widgets/images/network_image_cache.h"

#include "state/widgets.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

/// How many cards of the columns next to the view are painted ahead at one turn of the loop: a
/// turn stays well within a frame.
constexpr int kCardsAheadPerTurn = 2;

/// How near the board's edge a dragged card scrolls the board, and by how much per tick.
constexpr int kEdgeZone = 48;
constexpr int kEdgeStep = 24;
constexpr int kEdgeTickMs = 16;

QSet<QString> pendingHere(const KanbanStage &stage, const QList<PendingProjectMove> &moves)
{
    QSet<QString> ids;
    for (const PendingProjectMove &move : moves)
        if (move.toStage.id == stage.id)
            ids.insert(move.projectId);
    return ids;
}

} // namespace

KanbanBoard::KanbanBoard(const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _row(new QWidget)
    , _rowLayout(new QHBoxLayout(_row))
    , _wrapper(nullptr)
    , _edgeScroll(new QTimer(this))
    , _paintAhead(new QTimer(this))
{
    setObjectName(u"kanbanBoard"_s);
    _context.l10n = &_l10n;
    auto *pictures = new KanbanCardPicturesCache(networkImageCache(), this);
    _context.pictures = pictures;
    connect(pictures, &KanbanCardPicturesCache::changed, this, &KanbanBoard::repaintCards);
    _row->setObjectName(u"kanbanBoardRow"_s);
    _rowLayout->setContentsMargins(kKanbanRowPadding, 0, kKanbanRowEndRoom, 0);
    _rowLayout->setSpacing(kKanbanColumnGap);
    _rowLayout->setAlignment(Qt::AlignLeft);
    _wrapper = new ScrollableKanbanWrapper(_row, true, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_wrapper);
    scrollBar()->setObjectName(u"kanbanBoardScrollBar"_s);
    scrollBar()->setStyleSheet(
        u"QScrollBar:horizontal { height: 6px; background: transparent; }"
        "QScrollBar::handle:horizontal { min-width: 48px; border-radius: 3px;"
        " background: %1; }"
        "QScrollBar::handle:horizontal:hover { background: %2; }"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }"_s.arg(
            argb(fixedcolors::kScrollHandleGrey, 60).name(QColor::HexArgb),
            argb(fixedcolors::kScrollHandleGrey, 110).name(QColor::HexArgb)));
    _edgeScroll->setInterval(kEdgeTickMs);
    // _edgeDirection is -1, 0 or 1, so a tick moves the bar by at most 24 pixels to either side;
    // QScrollBar keeps the value within its range at the ends.
    connect(_edgeScroll, &QTimer::timeout, this,
        [this] { scrollBar()->setValue(scrollBar()->value() + _edgeDirection * kEdgeStep); });
    // A single shot with no delay fires once the window system's waiting events are handled, so
    // painting ahead gives way to input.
    _paintAhead->setSingleShot(true);
    _paintAhead->setInterval(0);
    connect(_paintAhead, &QTimer::timeout, this, &KanbanBoard::paintNearColumnsAhead);
    connect(scrollBar(), &QScrollBar::valueChanged, _paintAhead, qOverload<>(&QTimer::start));
}

KanbanBoard::~KanbanBoard() = default;

QScrollBar *KanbanBoard::scrollBar() const
{
    return _wrapper->scrollBar();
}

void KanbanBoard::hideOwnScrollBar()
{
    _wrapper->scrollArea()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void KanbanBoard::setInputs(const KanbanBoardInputs &inputs)
{
    // Compared before _inputs is overwritten. These options go into a column's setup when it is
    // constructed, so a change in one of them needs new columns, while new cards alone need just a
    // refill. Without columns, as on the first call, a rebuild is due in any case.
    const bool shapeChanged = inputs.compact != _inputs.compact
        || inputs.maxProjectsPerColumn != _inputs.maxProjectsPerColumn
        || inputs.withViewAll != _inputs.withViewAll
        || inputs.withAddProject != _inputs.withAddProject || _columns.isEmpty();
    _inputs = inputs;
    _context.compact = inputs.compact;
    _context.now = inputs.now;
    // shownStages() already reads the new inputs here. With empty columns hidden, a stage that
    // gains its first card changes the count: three shown stages against two existing columns lead
    // to a rebuild.
    if (shapeChanged || shownStages().size() != _columns.size())
        rebuild();
    else
        refreshColumns();
}

void KanbanBoard::setCardPreferences(const KanbanCardPreferences &prefs)
{
    _context.prefs = prefs;
    for (KanbanColumn *column : _columns)
        column->remeasureCards();
    refreshColumns();
}

void KanbanBoard::setPictures(KanbanCardPictures *pictures)
{
    _context.pictures = pictures;
    repaintCards();
}

void KanbanBoard::repaintCards()
{
    for (KanbanColumn *column : _columns)
        column->refreshCards();
}

void KanbanBoard::setPendingState(const std::optional<OptimisticKanbanState> &optimistic,
    const QList<PendingProjectMove> &pendingMoves)
{
    _optimistic = optimistic;
    _pending = pendingMoves;
    refreshColumns();
}

void KanbanBoard::watchPendingState(state::Scope &scope)
{
    // Both watches end with the board. The two sources report separately, so each callback passes
    // the other one's last known value along; otherwise a change in one would wipe the other.
    state::keepUntilDestroyed(this,
        state::watch(scope, optimisticKanbanProvider, this,
            [this](const std::optional<OptimisticKanbanState> &optimistic) {
                setPendingState(optimistic, _pending);
            }));
    state::keepUntilDestroyed(this,
        state::watch(scope, pendingKanbanMovesProvider, this,
            [this](const QHash<QString, PendingProjectMove> &moves) {
                setPendingState(_optimistic, moves.values());
            }));
}

QList<Project> KanbanBoard::serverList(const QString &slug) const
{
    for (const auto &[key, projects] : _inputs.projectsByStage)
        if (key == slug)
            return projects;
    return {};
}

// Emptiness is judged by the server's lists alone, so a pending move neither adds nor removes a
// column, and setPendingState() can refill the existing ones without a rebuild.
QList<KanbanStage> KanbanBoard::shownStages() const
{
    QList<KanbanStage> shown;
    for (const KanbanStage &stage : _inputs.stages)
        if (_inputs.showEmptyColumns || !serverList(stage.slug).isEmpty())
            shown << stage;
    return shown;
}

void KanbanBoard::rebuild()
{
    // The columns are deleted at once, so the list is cleared before anything can walk it again.
    // What the user expanded survives, as it is kept by slug in _expanded and not in the column.
    qDeleteAll(_columns);
    _columns.clear();
    for (const KanbanStage &stage : shownStages()) {
        KanbanColumn::Setup setup { .compact = _inputs.compact,
            .withAdd = _inputs.withAddProject && stage.isDefault,
            .withExpandToggle = _inputs.compact,
            .withViewAll = _inputs.withViewAll,
            .maxProjects = _inputs.maxProjectsPerColumn };
        auto *column = new KanbanColumn(_context, _l10n, setup, _row);
        column->setObjectName(u"kanbanColumn_"_s + stage.slug);
        _rowLayout->addWidget(column, 0, _inputs.compact ? Qt::AlignTop : Qt::Alignment());
        connectColumn(column);
        _columns << column;
    }
    refreshColumns();
}

// With a reach of 342, a scroll value of 684 and a viewport 1000 wide, the span runs from 342 to
// 2026 on the row: the columns in view and a neighbour on either side.
void KanbanBoard::paintNearColumnsAhead()
{
    // The view's span on the row, widened by a column on each side.
    const int reach = kKanbanColumnWidth + kKanbanColumnGap;
    const int left = scrollBar()->value() - reach;
    const int right = scrollBar()->value() + _wrapper->scrollArea()->viewport()->width() + reach;
    int cards = kCardsAheadPerTurn;
    for (KanbanColumn *column : _columns) {
        if (column->geometry().right() < left || column->geometry().left() > right)
            continue;
        // The columns share the budget of two: if the first uses one, one is left for the next.
        // When some of it remains after the last column, the timer stays off until a scroll or a
        // refresh.
        cards -= column->paintCardsAhead(cards);
        if (cards == 0) {
            // Some may be left: the next turn goes on.
            _paintAhead->start();
            return;
        }
    }
}

void KanbanBoard::refreshColumns()
{
    const QList<KanbanStage> stages = shownStages();
    // Columns and stages are matched by position. Both bounds are checked because pending state
    // may arrive while there are no columns yet.
    for (int i = 0; i < _columns.size() && i < stages.size(); ++i) {
        const KanbanStage &stage = stages[i];
        const QList<Project> cards
            = kanbanEffectiveProjects(stage, serverList(stage.slug), _optimistic, _pending);
        _columns[i]->setCards(stage, cards, pendingHere(stage, _pending), _inputs.showWipLimits,
            _expanded.contains(stage.slug));
    }
    _paintAhead->start();
}

void KanbanBoard::connectColumn(KanbanColumn *column)
{
    connect(column, &KanbanColumn::cardTapped, this, &KanbanBoard::projectTapped);
    // The lambdas ask the column for its stage when the signal arrives, since a refresh may have
    // set another one after the column was connected.
    connect(column, &KanbanColumn::contextMenuRequested, this,
        [this, column](const Project &project, QPoint pos) {
            emit projectContextMenuRequested(project, column->stage(), pos);
        });
    connect(column, &KanbanColumn::reorderRequested, this, [this, column](int from, int to) {
        emit projectReorderRequested(KanbanStageRef::of(column->stage()), from, to);
    });
    connect(column, &KanbanColumn::cardLifted, this,
        [this, column](const Project &project, QPoint grab, QPoint pos) {
            startDrag(column, project, grab, pos);
        });
    connect(column, &KanbanColumn::cardDragged, this, &KanbanBoard::moveDrag);
    connect(column, &KanbanColumn::cardDropped, this, &KanbanBoard::endDrag);
    connect(column, &KanbanColumn::expandToggled, this, [this, column] {
        const QString slug = column->stage().slug;
        if (!_expanded.remove(slug))
            _expanded.insert(slug);
        refreshColumns();
    });
    connect(column, &KanbanColumn::viewAllRequested, this, &KanbanBoard::viewAllRequested);
    connect(column, &KanbanColumn::addRequested, this, &KanbanBoard::addProjectRequested);
    connect(column, &KanbanColumn::retryRequested, this, [this](const QString &url) {
        if (_context.pictures)
            _context.pictures->retry(url);
    });
}

KanbanColumn *KanbanBoard::columnAt(QPoint globalPos) const
{
    for (KanbanColumn *column : _columns)
        if (column->rect().contains(column->mapFromGlobal(globalPos)))
            return column;
    return nullptr;
}

void KanbanBoard::startDrag(
    KanbanColumn *from, const Project &project, QPoint grab, QPoint globalPos)
{
    _dragged = project;
    _grab = grab;
    delete _preview;
    _preview = new KanbanDragPreview(project, from->stage(), _inputs.stages, _l10n, this);
    _preview->show();
    _preview->raise();
    moveDrag(globalPos);
}

void KanbanBoard::moveDrag(QPoint globalPos)
{
    if (!_preview)
        return;
    // With the pointer at (400, 200) on the board and the card grabbed at (30, 20), the preview
    // stands at (362, 174).
    _preview->move(mapFromGlobal(globalPos) - _grab - QPoint(8, 6));
    KanbanColumn *hovered = columnAt(globalPos);
    for (KanbanColumn *column : _columns) {
        if (column != hovered) {
            column->setDropLook(KanbanColumn::DropLook::None);
            continue;
        }
        const bool accept
            = kanbanWillAccept(_dragged, column->stage(), _inputs.stages, column->wip().atLimit);
        column->setDropLook(
            accept ? KanbanColumn::DropLook::Accept : KanbanColumn::DropLook::Refuse);
    }
    const int x = mapFromGlobal(globalPos).x();
    // On a board 1000 wide, x = 30 gives -1, x = 960 gives 1 and x = 952 still gives 0. The timer
    // goes on scrolling while the pointer rests in the zone without further moves.
    _edgeDirection = x < kEdgeZone ? -1 : x > width() - kEdgeZone ? 1 : 0;
    if (_edgeDirection != 0 && !_edgeScroll->isActive())
        _edgeScroll->start();
    else if (_edgeDirection == 0)
        _edgeScroll->stop();
}

void KanbanBoard::endDrag(QPoint globalPos)
{
    _edgeScroll->stop();
    if (!_preview)
        return;
    KanbanColumn *target = columnAt(globalPos);
    for (KanbanColumn *column : _columns)
        column->setDropLook(KanbanColumn::DropLook::None);
    delete _preview;
    _preview = nullptr;
    // The rule is asked again at the drop, as limits or stages may have changed since the last
    // move. The card is not moved here; the columns change when new inputs or pending state come
    // in.
    if (target
        && kanbanWillAccept(_dragged, target->stage(), _inputs.stages, target->wip().atLimit))
        emit projectMoveRequested(_dragged, target->stage());
}

void KanbanBoard::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The flag is set once a reveal is scheduled, so showing the board again later keeps the
    // user's position. The reveal waits for a later turn of the loop, as it needs the viewport's
    // width and the scroll range.
    if (_revealed || !_inputs.revealFilledOnStart)
        return;
    _revealed = true;
    QTimer::singleShot(0, this, &KanbanBoard::revealFilled);
}

void KanbanBoard::revealFilled()
{
    QList<bool> filled;
    for (const KanbanStage &stage : shownStages())
        filled << !serverList(stage.slug).isEmpty();
    const std::optional<qreal> offset
        = kanbanRevealOffset(filled, _wrapper->scrollArea()->viewport()->width());
    if (offset)
        scrollBar()->setValue(std::clamp(int(*offset), 0, scrollBar()->maximum()));
}
