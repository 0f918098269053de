/*
 * Draws kanban cards for an item view from kept pictures and follows the pointer over them.
 * paint() looks a card up by a hash, paints it into a pixmap when it is missing, and adds on top
 * what changes: turning rings and the highlight. Measured layouts and heights are kept as well, so
 * forgetSizes() is needed when something outside the keys changes, such as the preferences. Moving
 * parts request frames through askForFrame(), and nextFrame() repaints them until none asks again.
 */
#include "presentation/common/projects/kanban_board/kanban_card_delegate.h"

#include "presentation/common/projects/kanban_board/kanban_column_model.h"

#include "ui/theme.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

KanbanCardHitAreas movedBy(KanbanCardHitAreas areas, const QPointF &offset)
{
    areas.card.translate(offset);
    if (!areas.reorderHandle.isNull())
        areas.reorderHandle.translate(offset);
    if (!areas.retryPill.isNull())
        areas.retryPill.translate(offset);
    if (!areas.loadingBox.isNull())
        areas.loadingBox.translate(offset);
    return areas;
}

/// A pixmap with a margin around the card that keeps its shadow.
QPixmap cardPixmap(const QSize &size, qreal ratio)
{
    // The card is drawn at (4, 2) in the pixmap, which leaves 4 pixels left and right, 2 above and
    // 6 below. A 300 by 100 card at a ratio of 1.5 takes 462 by 162 device pixels.
    QPixmap pixmap((QSizeF(size.width() + 8, size.height() + 8) * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

KanbanCardDelegate::KanbanCardDelegate(const KanbanCardContext &context, QObject *parent)
    : QStyledItemDelegate(parent)
    , _context(context)
    , _frames(new QTimer(this))
{
    _frames->setInterval(kFrameMs);
    connect(_frames, &QTimer::timeout, this, &KanbanCardDelegate::nextFrame);
}

KanbanCardOptions KanbanCardDelegate::optionsFor(const QModelIndex &index) const
{
    return { .compact = _context.compact,
        .showDaysInStage = !_context.compact,
        .showCounts = !_context.compact,
        .isPending = index.data(KanbanColumnModel::PendingRole).toBool(),
        .pendingLoaderApart = true,
        .reorderable = true };
}

void KanbanCardDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    watchView(option.widget);
    // The cast is unchecked: the view must show a KanbanColumnModel directly, without a proxy
    // model between.
    const auto *model = static_cast<const KanbanColumnModel *>(index.model());
    const Project &project = model->project(index.row());
    KanbanCardOptions options = optionsFor(index);
    const KanbanPendingFade::Step veil
        = _fade.step(index.data(KanbanColumnModel::KeyRole).toString(), options.isPending);
    if (veil.running) {
        // The veil is still fading in or out; after that the card is kept as a picture.
        options.isPending = true;
        options.pendingFade = veil.value;
    }
    const QSize size = pictureSize(option.rect);
    const qreal ratio = painter->device()->devicePixelRatioF();
    // The key holds whether a card is pending but not how far its veil has faded. A card in
    // mid-fade is therefore painted afresh and neither looked up nor kept; otherwise one moment of
    // the fade would be shown as the final picture.
    const size_t key = pictureKey(project, options, size, ratio);
    // Scrolling blits the cards already painted instead of laying their texts out again.
    const KanbanPaintedCards::Card *painted = veil.running ? nullptr : _context.painted.find(key);
    KanbanPaintedCards::Card fresh;
    if (!painted) {
        fresh = picture(project, options, size, ratio);
        painted = &fresh;
        if (veil.running) {
            askForFrame(option.rect);
        } else {
            painted = _context.painted.keep(key, std::move(fresh));
        }
    }
    painter->save();
    const bool lifted = index.row() == _liftedRow;
    if (lifted)
        painter->setOpacity(0.3);
    // For a row at (10, 200) the pixmap goes to (6, 198), which puts the card itself at the row's
    // corner; the areas, kept relative to the card, move by (10, 200).
    painter->drawPixmap(QPointF(option.rect.left() - 4, option.rect.top() - 2), painted->pixmap);
    painter->restore();
    const KanbanCardHitAreas areas = movedBy(painted->areas, QPointF(option.rect.topLeft()));
    if (!areas.loadingBox.isNull() && !options.isPending && !lifted)
        turnLoadingRing(*painter, areas);
    if (options.isPending && !lifted)
        turnPendingLoader(*painter, areas.card, options.pendingFade);
    if (!lifted) {
        const KanbanCardHighlight highlight = index.row() == _pressedRow
            ? KanbanCardHighlight::Pressed
            : (index.row() == _hoveredRow ? KanbanCardHighlight::Hovered
                                          : KanbanCardHighlight::None);
        paintKanbanCardHighlight(*painter, areas.card, highlight);
    }
    _areas.insert(index.row(), areas);
}

// True means that a picture was really painted, so a caller can count the work done; a pending
// card or one already kept returns false.
bool KanbanCardDelegate::paintAhead(const QModelIndex &index, const QRect &rect, qreal ratio) const
{
    const auto *model = static_cast<const KanbanColumnModel *>(index.model());
    const Project &project = model->project(index.row());
    const KanbanCardOptions options = optionsFor(index);
    // A pending card is painted with its veil as it comes, a frame at a time.
    if (options.isPending)
        return false;
    const QSize size = pictureSize(rect);
    const size_t key = pictureKey(project, options, size, ratio);
    if (_context.painted.find(key))
        return false;
    _context.painted.keep(key, picture(project, options, size, ratio));
    return true;
}

QSize KanbanCardDelegate::pictureSize(const QRect &row)
{
    // sizeHint() includes the gap in the row's height; it is taken off again here, so the picture
    // covers the card alone.
    return { row.width(), row.height() - ProjectKanbanCard::kGap };
}

size_t KanbanCardDelegate::pictureKey(
    const Project &project, const KanbanCardOptions &options, const QSize &size, qreal ratio)
{
    // Theme, device ratio and size are part of the key, so a change of one of them leads to a new
    // picture by itself. Preferences and texts are not, so the pictures have to be dropped through
    // forgetSizes() when those change.
    return qHashMulti(0, qHash(project), options.isPending, size.width(), size.height(),
        ui::theme().isDark(), ratio);
}

KanbanPaintedCards::Card KanbanCardDelegate::picture(
    const Project &project, const KanbanCardOptions &options, const QSize &size, qreal ratio) const
{
    KanbanPaintedCards::Card card;
    card.pixmap = cardPixmap(size, ratio);
    QPainter cardPainter(&card.pixmap);
    // The fields were decided when the card was measured for the list's layout.
    card.areas
        = ProjectKanbanCard(
            project, _context.prefs, options, *_context.l10n, measured(project, options).layout)
              .paint(cardPainter, QRectF(4, 2, size.width(), size.height()), _context.pictures);
    // The painter has to let go of the pixmap before the card is handed on. The areas then move
    // from pixmap to card coordinates.
    cardPainter.end();
    card.areas = movedBy(card.areas, QPointF(-4, -2));
    return card;
}

const KanbanCardLayout &KanbanCardDelegate::cardLayout(const QModelIndex &index) const
{
    const auto *model = static_cast<const KanbanColumnModel *>(index.model());
    return measured(model->project(index.row()), optionsFor(index)).layout;
}

QSize KanbanCardDelegate::sizeHint(
    const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(option);
    const auto *model = static_cast<const KanbanColumnModel *>(index.model());
    return { _context.cardWidth, measured(model->project(index.row()), optionsFor(index)).height };
}

// The entries belong to the cache, which may let them go when others are inserted. Use the
// reference at once and do not hold it across another measured() or forgetSizes() call.
const KanbanCardDelegate::MeasuredCard &KanbanCardDelegate::measured(
    const Project &project, const KanbanCardOptions &options) const
{
    // The pending veil changes neither the fields nor the height.
    const int width = _context.cardWidth;
    const size_t key = qHashMulti(0, qHash(project), width, _context.compact);
    if (const MeasuredCard *found = _measured.object(key))
        return *found;
    const ProjectKanbanCard card(project, _context.prefs, options, *_context.l10n, _context.now);
    auto *fresh
        = new MeasuredCard { card.layout(), card.heightForWidth(width) + ProjectKanbanCard::kGap };
    // One card costs one of the budget, so the card just measured is never the one let go.
    _measured.insert(key, fresh);
    return *fresh;
}

void KanbanCardDelegate::forgetSizes()
{
    _measured.clear();
    _areas.clear();
    _context.painted.clear();
}

// paint() calls this each time, as it learns the view from the style option; for a view already
// watched it returns early. Mouse tracking is needed for moves without a button held, which drive
// the hover look.
void KanbanCardDelegate::watchView(const QWidget *widget) const
{
    auto *view = qobject_cast<QAbstractItemView *>(const_cast<QWidget *>(widget));
    if (!view || view == _view)
        return;
    if (_view)
        _view->viewport()->removeEventFilter(const_cast<KanbanCardDelegate *>(this));
    _view = view;
    view->viewport()->setMouseTracking(true);
    view->viewport()->installEventFilter(const_cast<KanbanCardDelegate *>(this));
}

bool KanbanCardDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (!_view || watched != _view->viewport())
        return QStyledItemDelegate::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const int row = _view->indexAt(mouse->position().toPoint()).row();
        // While the left button is held the pressed row stays marked even when the pointer leaves
        // it; a move without the button clears the mark.
        setPointerRows(row, mouse->buttons() & Qt::LeftButton ? _pressedRow : -1);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const int row = _view->indexAt(mouse->position().toPoint()).row();
        setPointerRows(row, mouse->button() == Qt::LeftButton ? row : -1);
        break;
    }
    case QEvent::MouseButtonRelease:
        setPointerRows(_hoveredRow, -1);
        break;
    case QEvent::Leave:
        setPointerRows(-1, -1);
        break;
    default:
        break;
    }
    // False lets the view handle the event as usual; the filter just watches.
    return false;
}

void KanbanCardDelegate::setPointerRows(int hovered, int pressed)
{
    if (hovered == _hoveredRow && pressed == _pressedRow)
        return;
    // The rows before and after the change both need a repaint. Moving the hover from row 2 to row
    // 3 gives 2, -1, 3, -1, and the -1 entries, which stand for no row, are skipped.
    const QList<int> touched { _hoveredRow, _pressedRow, hovered, pressed };
    _hoveredRow = hovered;
    _pressedRow = pressed;
    if (!_view)
        return;
    for (const int row : touched)
        if (row >= 0)
            _view->viewport()->update(_view->visualRect(_view->model()->index(row, 0)));
}

void KanbanCardDelegate::askForFrame(const QRect &rect) const
{
    _movingRects << rect;
    if (!_frames->isActive())
        _frames->start();
}

void KanbanCardDelegate::turnLoadingRing(QPainter &painter, const KanbanCardHitAreas &areas) const
{
    if (!_context.pictures)
        return;
    const KanbanThumbnailView view = _context.pictures->thumbnail(areas.loadingUrl);
    if (view.status != KanbanThumbnailView::Status::Loading)
        return;
    // The kept picture of the card holds the ring as it first stood; only the ring is painted
    // again, on the card's colour.
    const QRectF ring = kanbanLoadingRingRect(areas.loadingBox).adjusted(-2, -2, 2, 2);
    painter.fillRect(ring, kanbanCardBackgroundColor(ui::theme()));
    paintKanbanLoadingRing(painter, areas.loadingBox, view);
    askForFrame(ring.toAlignedRect());
}

// The angle comes from the clock, not from a count of frames, so late frames do not slow the ring.
// If a turn took 1000 ms, the time 2250 would give a quarter turn.
void KanbanCardDelegate::turnPendingLoader(QPainter &painter, const QRectF &card, qreal share) const
{
    // The kept picture of a pending card has its veil but no ring; the ring turns on top.
    const qreal turn = qreal(_fade.nowMs() % kPendingTurnMs) / kPendingTurnMs;
    paintKanbanPendingLoader(painter, card, share, turn);
    askForFrame(kanbanPendingLoaderRect(card).adjusted(-2, -2, 2, 2).toAlignedRect());
}

void KanbanCardDelegate::nextFrame()
{
    // A tick that finds no rectangles means that no paint has asked for a frame since the last
    // one, so the timer stops until askForFrame() starts it again.
    if (!_view || _movingRects.isEmpty()) {
        _frames->stop();
        _movingRects.clear();
        return;
    }
    // Each paint of a moving card asks for the next frame again.
    const QList<QRect> rects = std::exchange(_movingRects, {});
    for (const QRect &rect : rects)
        _view->viewport()->update(rect);
}
