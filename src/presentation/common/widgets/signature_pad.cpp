/*
 * Collects strokes from mouse, tablet and touch events and draws them. Each input kind comes down
 * to the same three steps: begin starts a stroke, extend adds a point to it, and clearing _drawing
 * ends it. Points are kept in the pad's own coordinates, and paintStrokes draws them both on
 * screen and into the PNG, so the two agree.
 */
#include "presentation/common/widgets/signature_pad.h"

#include "core/theme/fixed_colors.h"

#include <QBuffer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTabletEvent>
#include <QTouchEvent>

namespace {

constexpr qreal kPenWidth = 3;

} // namespace

SignaturePad::SignaturePad(QWidget *parent)
    : QWidget(parent)
    , _ink(QColor::fromRgba(fixedcolors::kBlack))
    , _width(kPenWidth)
{
    // Without this attribute Qt does not deliver touch events to the widget.
    setAttribute(Qt::WA_AcceptTouchEvents);
    setMinimumHeight(200);
    setCursor(Qt::CrossCursor);
}

void SignaturePad::setPen(const QColor &ink, qreal width)
{
    _ink = ink;
    _width = width;
    update();
}

void SignaturePad::clear()
{
    _strokes.clear();
    // Clearing in mid-stroke also ends that stroke: further moves are ignored until the next
    // press.
    _drawing = false;
    update();
    emit changed();
}

QByteArray SignaturePad::toPng() const
{
    if (isEmpty())
        return {};
    // One image pixel per unit of the pad's size, so the points need no scaling. Strokes beyond
    // the edge of a pad that has since shrunk are cut off.
    QImage image(size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it has to be filled before anything is drawn on it.
    image.fill(QColor::fromRgba(fixedcolors::kWhite));
    QPainter painter(&image);
    paintStrokes(painter);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void SignaturePad::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QColor::fromRgba(fixedcolors::kGrey300));
    painter.setBrush(QColor::fromRgba(fixedcolors::kWhite));
    painter.drawRoundedRect(frame, 8, 8);
    paintStrokes(painter);
}

void SignaturePad::paintStrokes(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(_ink, _width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const QPolygonF &stroke : _strokes) {
        // A polyline of one point draws nothing, so a tap is drawn as a point, which the round cap
        // turns into a dot as wide as the pen.
        if (stroke.size() == 1)
            painter.drawPoint(stroke.first());
        else
            painter.drawPolyline(stroke);
    }
}

void SignaturePad::begin(QPointF at)
{
    _strokes.append(QPolygonF { at });
    _drawing = true;
    update();
    emit changed();
}

// Sends no changed signal, as isEmpty cannot alter here: listeners hear of a stroke's start, not
// of its growth.
void SignaturePad::extend(QPointF at)
{
    // A drag with the right button also reaches this method, but begin was not called for it, so
    // its points are dropped.
    if (!_drawing || _strokes.isEmpty())
        return;
    _strokes.last().append(at);
    update();
}

void SignaturePad::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        begin(event->position());
}

void SignaturePad::mouseMoveEvent(QMouseEvent *event)
{
    extend(event->position());
}

void SignaturePad::mouseReleaseEvent(QMouseEvent *)
{
    _drawing = false;
}

void SignaturePad::tabletEvent(QTabletEvent *event)
{
    if (event->type() == QEvent::TabletPress)
        begin(event->position());
    else if (event->type() == QEvent::TabletMove)
        extend(event->position());
    else if (event->type() == QEvent::TabletRelease)
        _drawing = false;
    // Qt turns an unaccepted tablet event into a mouse event, which would feed the same stroke a
    // second time.
    event->accept();
}

bool SignaturePad::event(QEvent *event)
{
    if (event->type() != QEvent::TouchBegin && event->type() != QEvent::TouchUpdate
        && event->type() != QEvent::TouchEnd)
        return QWidget::event(event);
    const auto *touch = static_cast<QTouchEvent *>(event);
    if (touch->points().isEmpty())
        return true;
    // Only the first touch point draws; further fingers add nothing.
    const QPointF at = touch->points().first().position();
    if (event->type() == QEvent::TouchBegin)
        begin(at);
    else if (event->type() == QEvent::TouchUpdate)
        extend(at);
    else
        _drawing = false;
    // Taking TouchBegin is what makes the later updates and the end of the sequence arrive here.
    return true;
}
