/*
 * Draws one wall from the front and turns the mouse on it into taps and sideways drags measured in
 * inches. setDrawing() hands over a complete snapshot, and painting and hit testing both build
 * their geometry from its wall and the current widget size, so they agree after a resize. The
 * canvas never alters the document: it emits signals and shows a result once a new drawing
 * arrives. Before the first drawing it paints nothing and finds no box.
 */
#include "presentation/features/layout/editor/elevation_canvas.h"

#include "core/theme/tv_colors.h"
#include "features/layout/domain/layout_planner.h"
#include "features/layout/drawing/elevation_geometry.h"
#include "features/layout/drawing/elevation_painter.h"
#include "presentation/features/layout/editor/plan_canvas.h"

#include "ui/theme.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

ElevationCanvas::ElevationCanvas(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("layoutElevation"));
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::OpenHandCursor);
}

void ElevationCanvas::setDrawing(ElevationDrawing drawing)
{
    setCursor(drawing.dragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
    _drawing = std::move(drawing);
    update();
}

QList<layout::BoxPlacement> ElevationCanvas::wallBoxes() const
{
    QList<layout::BoxPlacement> boxes;
    if (!_drawing)
        return boxes;
    for (const layout::BoxPlacement &box : _drawing->doc.placements()) {
        // The document holds the boxes of other walls too, and without the id test a hit could
        // land on one of those.
        if (box.wallId == _drawing->wall.id && !layout::LayoutPlanner::isFiller(box))
            boxes.append(box);
    }
    return boxes;
}

double ElevationCanvas::inchesAt(QPointF point) const
{
    if (!_drawing)
        return 0;
    const layout::ElevationGeometry geometry(_drawing->wall, size());
    // With the origin at 10 pixels and a scale of 4 pixels per inch, x = 130 gives 30 inches. The
    // result is not clamped: a point left of the origin is negative.
    return (point.x() - geometry.origin().x()) / geometry.scale();
}

std::optional<layout::BoxPlacement> ElevationCanvas::boxAt(QPointF point) const
{
    if (!_drawing)
        return std::nullopt;
    return layout::ElevationGeometry(_drawing->wall, size()).hit(wallBoxes(), point);
}

void ElevationCanvas::paintEvent(QPaintEvent *)
{
    if (!_drawing)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const layout::DrawingInk ink(TvColors::of(ui::theme()));
    paintDrawingFrame(painter, rect(), ink);
    const layout::ElevationPainter elevation(_drawing->doc, _drawing->wall, _drawing->specs, ink,
        { .showWallColor = true,
            .doorColor = _drawing->doorColor,
            .selectedId = _drawing->selectedId });
    elevation.paint(painter, size());
    if (!_drawing->blockedX || !_drawing->selectedId)
        return;
    for (const layout::BoxPlacement &box : _drawing->doc.placements()) {
        if (box.id != *_drawing->selectedId)
            continue;
        // The refused position is drawn after the elevation, so the tint lies over the boxes
        // already there.
        const QRectF refused
            = layout::ElevationGeometry(_drawing->wall, size()).rect(box.at(*_drawing->blockedX));
        QColor fill = ui::theme().colors.error;
        fill.setAlphaF(0.12);
        painter.fillRect(refused, fill);
        painter.setPen(QPen(ui::theme().colors.error, 2));
        painter.drawRect(refused);
    }
}

void ElevationCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    _pressAt = event->position();
    _dragging = false;
}

void ElevationCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (!_pressAt || !(event->buttons() & Qt::LeftButton))
        return;
    if (!_dragging) {
        // Only sideways travel counts. With a drag distance of 10 pixels, a move of 9 can still
        // end as a tap.
        if (std::abs(event->position().x() - _pressAt->x()) < QApplication::startDragDistance())
            return;
        // The press point is tested, not the current one, because the pointer may already have
        // left a narrow box. A miss clears the press, so the rest of that gesture gives neither
        // drag nor tap.
        const std::optional<layout::BoxPlacement> box = boxAt(*_pressAt);
        if (!box) {
            _pressAt.reset();
            return;
        }
        _dragging = true;
        // Pressing at 34 inches on a box that starts at 30 reports an offset of 4, which lets the
        // receiver keep the same spot of the box under the pointer.
        emit dragStarted(box->id, inchesAt(*_pressAt) - box->xIn);
    }
    emit dragMoved(inchesAt(event->position()));
}

void ElevationCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (_dragging) {
        _dragging = false;
        _pressAt.reset();
        emit dragEnded();
        return;
    }
    if (!_pressAt)
        return;
    _pressAt.reset();
    const std::optional<layout::BoxPlacement> box = boxAt(event->position());
    emit tapped(box ? std::optional(box->id) : std::nullopt);
}
