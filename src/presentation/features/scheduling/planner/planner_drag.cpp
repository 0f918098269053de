/*
 * Runs one card drag as a press, move and release sequence over a registered set of columns.
 * Starting puts a picture of the card into its window, moving shifts that picture and updates the
 * hover state of the live columns, and finishing turns the release point into a signal. Starting
 * and finishing both pass through endLook, which removes the picture and restores the card and
 * columns.
 */
#include "presentation/features/scheduling/planner/planner_drag.h"

#include "presentation/features/scheduling/planner/planner_column.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace {

constexpr int kPreviewWidth = 230;
constexpr qreal kLeftBehindOpacity = 0.4;

} // namespace

PlannerDrag::PlannerDrag(QObject *parent)
    : QObject(parent)
{ }

PlannerDrag::~PlannerDrag()
{
    delete _preview;
}

void PlannerDrag::addColumn(PlannerColumn *column)
{
    _columns.append(column);
}

void PlannerDrag::clearColumns()
{
    _columns.clear();
}

void PlannerDrag::start(
    QWidget *card, PlannerDragData payload, Kind kind, int position, QPoint grab, QPoint globalPos)
{
    // Ends an unfinished drag first, so two previews or two faded cards can't exist together.
    endLook();
    _card = card;
    _payload = std::move(payload);
    _kind = kind;
    _position = position;
    // The press point scales with the picture to keep the pointer over the same spot: a card 460
    // wide gives 0.5, so a grab at (100, 40) becomes (50, 20). A zero width keeps the scale at 1
    // and avoids dividing by zero.
    const qreal scale = card->width() > 0 ? qreal(kPreviewWidth) / card->width() : 1;
    _grab = QPoint(int(grab.x() * scale), int(grab.y() * scale));
    QWidget *window = card->window();
    _preview = new QLabel(window);
    _preview->setObjectName(QStringLiteral("plannerDragPreview"));
    _preview->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPixmap picture = card->grab();
    _preview->setPixmap(picture.scaledToWidth(kPreviewWidth, Qt::SmoothTransformation));
    _preview->adjustSize();
    _preview->show();
    _preview->raise();
    // Applied after the grab above, or the preview would be faded too.
    auto *faded = new QGraphicsOpacityEffect(card);
    faded->setOpacity(kLeftBehindOpacity);
    card->setGraphicsEffect(faded);
    move(globalPos);
}

void PlannerDrag::move(QPoint globalPos)
{
    if (!_preview || !_card)
        return;
    _preview->move(_preview->parentWidget()->mapFromGlobal(globalPos) - _grab);
    PlannerColumn *hovered = columnAt(globalPos);
    for (const QPointer<PlannerColumn> &column : std::as_const(_columns)) {
        if (column)
            column->setHovered(column == hovered);
    }
}

void PlannerDrag::finish(QPoint globalPos)
{
    if (!_card)
        return;
    PlannerColumn *target = columnAt(globalPos);
    const PlannerDragData payload = _payload;
    const Kind kind = _kind;
    const int from = _position;
    // This clears the card, so active() is already false when slots receive the signals below.
    endLook();
    if (!target)
        return;
    if (kind == Kind::Reorder) {
        if (payload.fromRouteId && payload.stopId && target->routeId() == payload.fromRouteId)
            emit reordered(
                *payload.fromRouteId, *payload.stopId, from, target->dropIndexAt(globalPos));
        return;
    }
    emit dropped(payload, target->routeId());
}

// Hidden and deleted columns are passed over; where two overlap, the one added first wins.
PlannerColumn *PlannerDrag::columnAt(QPoint globalPos) const
{
    for (const QPointer<PlannerColumn> &column : _columns) {
        if (column && column->isVisible()
            && column->rect().contains(column->mapFromGlobal(globalPos)))
            return column;
    }
    return nullptr;
}

void PlannerDrag::endLook()
{
    delete _preview;
    _preview = nullptr;
    if (_card)
        _card->setGraphicsEffect(nullptr);
    _card = nullptr;
    for (const QPointer<PlannerColumn> &column : std::as_const(_columns)) {
        if (column)
            column->setHovered(false);
    }
}
