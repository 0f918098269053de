/*
 * Turns the mouse events of one column into card gestures and reports them as signals, changing no
 * project itself. A press records the row, then either starts a reorder at once or starts the lift
 * timer. Moves and the release follow whichever of _reorderRow and _liftedRow is set, and
 * endGesture() puts all rows back to -1. The delegate supplies the places of the handle and the
 * retry pill and is told which row is lifted.
 */
#include "presentation/common/projects/kanban_board/kanban_column_view.h"

#include "presentation/common/projects/kanban_board/kanban_card_delegate.h"
#include "presentation/common/projects/kanban_board/kanban_column_model.h"
#include "presentation/common/projects/kanban_board/scrollable_kanban_wrapper.h"

#include "ui/theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

/// A press that travels this far before the lift is a scroll or a slip, not a hold.
constexpr int kSlop = 6;

} // namespace

KanbanColumnView::KanbanColumnView(
    KanbanColumnModel *model, KanbanCardDelegate *delegate, QWidget *parent)
    : QListView(parent)
    , _model(model)
    , _delegate(delegate)
    , _liftTimer(new QTimer(this))
{
    setObjectName(u"kanbanColumnList"_s);
    setModel(model);
    setItemDelegate(delegate);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(24);
    // Long columns are laid out in batches, so the first cards paint before the last are measured.
    // A board lays every column out at once, a batch of each at every turn of the loop: a batch
    // of eight fills a column's height and keeps the turn within a frame.
    setLayoutMode(QListView::Batched);
    setBatchSize(8);
    // One shot for one press: a repeating timer would emit cardLifted again at every interval.
    _liftTimer->setSingleShot(true);
    _liftTimer->setInterval(kLiftDelayMs);
    connect(_liftTimer, &QTimer::timeout, this, &KanbanColumnView::lift);
}

int KanbanColumnView::insertionGap(const QPoint &viewportPos) const
{
    // The gap is counted with the moving card still in the list. With two cards centred at y 50
    // and 150, a pointer at y 100 gives gap 1 and one at y 200 gives gap 2.
    for (int row = 0; row < _model->rowCount(); ++row) {
        const QRect rect = visualRect(_model->index(row));
        if (viewportPos.y() < rect.center().y())
            return row;
    }
    return _model->rowCount();
}

void KanbanColumnView::mousePressEvent(QMouseEvent *event)
{
    // A press on a card focuses the board too, so that the arrow keys reach it.
    for (QWidget *ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget())
        if (auto *wrapper = qobject_cast<ScrollableKanbanWrapper *>(ancestor)) {
            wrapper->setFocus(Qt::MouseFocusReason);
            break;
        }
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    if (!index.isValid()) {
        event->ignore(); // the board's background drag takes it
        return;
    }
    // Recorded before the button is tested, since the release of a right press needs the row for
    // the context menu.
    _pressedRow = index.row();
    _pressPos = pos;
    _pressGlobal = event->globalPosition().toPoint();
    _moved = false;
    if (event->button() != Qt::LeftButton)
        return;
    if (_delegate->hitAreas(_pressedRow).reorderHandle.contains(pos)) {
        // The gap starts at the card's own row, so a release without a move asks for no reorder.
        _reorderRow = _pressedRow;
        _reorderGap = _pressedRow;
        viewport()->update();
        return;
    }
    // A pending card is never lifted; its handle and its retry pill still answer.
    if (!_model->isPending(_pressedRow))
        _liftTimer->start();
}

void KanbanColumnView::lift()
{
    if (_pressedRow < 0)
        return;
    _liftedRow = _pressedRow;
    _delegate->setLiftedRow(_liftedRow);
    viewport()->update();
    // The press point measured from the card's top left corner: a press at (30, 120) on a card at
    // (8, 100) gives (22, 20).
    const QPoint grab = _pressPos - visualRect(_model->index(_liftedRow)).topLeft();
    emit cardLifted(_liftedRow, grab, _pressGlobal);
}

void KanbanColumnView::mouseMoveEvent(QMouseEvent *event)
{
    // Mouse tracking is on, so moves also arrive with no button down; without a pressed row they
    // belong to no gesture.
    if (_pressedRow < 0)
        return;
    const QPoint pos = event->position().toPoint();
    // Once set, this stays set until the next press, so coming back to the start does not make a
    // tap. 3 px right and 3 down is 6 and still a tap; 4 and 3 is 7 and a move.
    if ((pos - _pressPos).manhattanLength() > kSlop)
        _moved = true;
    if (_reorderRow >= 0) {
        _reorderGap = insertionGap(pos);
        viewport()->update();
        return;
    }
    if (_liftedRow >= 0) {
        emit cardDragged(event->globalPosition().toPoint());
        return;
    }
    if (_moved)
        _liftTimer->stop();
}

void KanbanColumnView::mouseReleaseEvent(QMouseEvent *event)
{
    // Copied because endGesture() clears the row. Each branch ends the gesture before it emits, so
    // a slot that changes the model or opens a menu finds no gesture under way.
    const int row = _pressedRow;
    if (row < 0) {
        event->ignore();
        return;
    }
    const QPoint global = event->globalPosition().toPoint();
    if (event->button() == Qt::RightButton) {
        endGesture();
        emit contextMenuRequested(row, global);
        return;
    }
    if (_reorderRow >= 0) {
        const int gap = _reorderGap;
        endGesture();
        // The gaps on both sides of a card leave it in place: for row 2, gaps 2 and 3 are dropped,
        // while gap 4 asks for the place after row 3.
        if (gap != row && gap != row + 1)
            emit reorderRequested(row, gap);
        return;
    }
    if (_liftedRow >= 0) {
        endGesture();
        emit cardDropped(global);
        return;
    }
    const bool tap = !_moved;
    const bool onPill = _delegate->hitAreas(row).retryPill.contains(event->position());
    endGesture();
    if (!tap)
        return;
    if (onPill)
        emit retryRequested(row);
    else if (!_model->isPending(row))
        emit cardTapped(row);
}

void KanbanColumnView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends a double click in place of the second press; treated as a press, it lets two fast
    // clicks count as two.
    mousePressEvent(event);
}

void KanbanColumnView::endGesture()
{
    _liftTimer->stop();
    _pressedRow = -1;
    _reorderRow = -1;
    _reorderGap = -1;
    if (_liftedRow >= 0) {
        _liftedRow = -1;
        _delegate->setLiftedRow(-1);
    }
    viewport()->update();
}

void KanbanColumnView::paintEvent(QPaintEvent *event)
{
    // The cards go first, so that the line lies on top of them.
    QListView::paintEvent(event);
    if (_reorderRow < 0 || _reorderGap < 0)
        return;
    // The line where the card being reordered would land.
    int y = 0;
    // The last gap has no card below it to measure from: with 3 cards, gap 1 uses the top of card
    // 1 and gap 3 the bottom of card 2.
    if (_reorderGap < _model->rowCount())
        y = visualRect(_model->index(_reorderGap)).top() - 4;
    else if (_model->rowCount() > 0)
        y = visualRect(_model->index(_model->rowCount() - 1)).bottom() - 2;
    QPainter painter(viewport());
    painter.fillRect(QRect(4, y, viewport()->width() - 8, 3), ui::theme().colors.primary);
}
