/*
 * Lets the user place a square over a picture by mouse. The square is stored in picture pixels,
 * and scale() and origin() give the one mapping to widget coordinates that painting, hit testing
 * and dragging share, so zooming or resizing the widget leaves the selection as it was. A press
 * picks the grip, moves apply it and a release clears it. Whatever changes the square or the
 * mapping must also call placeDots(), since the dots are child widgets with positions of their
 * own.
 */
#include "presentation/common/media/image_cropper.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/media/dot_control.h"

#include "ui/theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// In picture pixels, unlike kGripReach, which is in widget pixels and so feels the same at any
// zoom.
constexpr qreal kMinimumSide = 32;
constexpr qreal kGripReach = 18;
constexpr qreal kMaxZoom = 4;

} // namespace

ImageCropper::ImageCropper(QImage picture, QWidget *parent)
    : QWidget(parent)
    , _picture(std::move(picture))
{
    setObjectName(u"imageCropper"_s);
    // The square starts centred at 80% of the shorter side: a 1000 x 800 picture gets 640 pixels,
    // from (180, 80).
    const qreal side = std::min(_picture.width(), _picture.height()) * 0.8;
    _area = QRectF((_picture.width() - side) / 2, (_picture.height() - side) / 2, side, side);
    for (int i = 0; i < 4; ++i)
        _dots.append(new DotControl(ui::theme().colors.primary, this));
}

qreal ImageCropper::scale() const
{
    if (_picture.isNull())
        return 1;
    // The smaller ratio shows the whole picture at zoom 1: 1000 x 800 in a 500 x 500 widget gives
    // 0.5.
    const qreal fit
        = std::min(width() / qreal(_picture.width()), height() / qreal(_picture.height()));
    return fit * _zoom;
}

// Centres the picture. The values turn negative once the zoomed picture is larger than the widget.
QPointF ImageCropper::origin() const
{
    return { (width() - _picture.width() * scale()) / 2,
        (height() - _picture.height() * scale()) / 2 };
}

QRectF ImageCropper::onScreen(const QRectF &area) const
{
    return { origin() + area.topLeft() * scale(), area.size() * scale() };
}

ImageCropper::Grip ImageCropper::gripAt(QPointF position) const
{
    const QRectF box = onScreen(_area);
    const auto near
        = [&](QPointF corner) { return QLineF(corner, position).length() <= kGripReach; };
    // Corners are tested before the inside, because their reach overlaps the box and Move would
    // otherwise win there.
    if (near(box.topLeft()))
        return Grip::TopLeft;
    if (near(box.topRight()))
        return Grip::TopRight;
    if (near(box.bottomLeft()))
        return Grip::BottomLeft;
    if (near(box.bottomRight()))
        return Grip::BottomRight;
    return box.contains(position) ? Grip::Move : Grip::None;
}

void ImageCropper::moveArea(QPointF delta)
{
    // The delta is in picture pixels. Clamping the position rather than the edges keeps the size
    // unchanged at the border.
    QRectF moved = _area.translated(delta);
    moved.moveLeft(std::clamp(moved.left(), 0.0, _picture.width() - moved.width()));
    moved.moveTop(std::clamp(moved.top(), 0.0, _picture.height() - moved.height()));
    _area = moved;
}

void ImageCropper::resizeArea(QPointF corner)
{
    // The corner opposite the one held stays; the area stays square and inside the picture.
    const bool left = _grip == Grip::TopLeft || _grip == Grip::BottomLeft;
    const bool top = _grip == Grip::TopLeft || _grip == Grip::TopRight;
    const QPointF fixed(left ? _area.right() : _area.left(), top ? _area.bottom() : _area.top());
    const qreal roomX = left ? fixed.x() : _picture.width() - fixed.x();
    const qreal roomY = top ? fixed.y() : _picture.height() - fixed.y();
    // The longer distance sets the side. With the top left corner held, the fixed one at (820,
    // 720) and the pointer at (300, 100), the distances are 520 and 620, so the square becomes 620
    // wide from (200, 100).
    qreal side = std::max(std::abs(corner.x() - fixed.x()), std::abs(corner.y() - fixed.y()));
    // The lower bound drops to the room left when that is under 32, as std::clamp needs its bounds
    // in order.
    side = std::clamp(side, std::min(kMinimumSide, std::min(roomX, roomY)), std::min(roomX, roomY));
    _area = QRectF(
        left ? fixed.x() - side : fixed.x(), top ? fixed.y() - side : fixed.y(), side, side);
}

void ImageCropper::placeDots()
{
    const QRectF box = onScreen(_area);
    const QPointF corners[] { box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight() };
    for (int i = 0; i < 4; ++i)
        _dots[i]->move((corners[i] - QPointF(14, 12)).toPoint());
}

void ImageCropper::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), argb(fixedcolors::kBlack));
    painter.drawImage(onScreen(_picture.rect()), _picture);
    const QRectF box = onScreen(_area);
    QPainterPath dimmed;
    dimmed.addRect(rect());
    QPainterPath circle;
    circle.addEllipse(box);
    painter.fillPath(dimmed.subtracted(circle), ui::withAlpha(argb(fixedcolors::kBlack), 0.7));
    painter.setPen(QPen(ui::withAlpha(argb(fixedcolors::kWhite), 0.8), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(box);
}

void ImageCropper::mousePressEvent(QMouseEvent *event)
{
    _grip = gripAt(event->position());
    _last = event->position();
}

void ImageCropper::mouseMoveEvent(QMouseEvent *event)
{
    if (_grip == Grip::None)
        return;
    // A move is relative to the last position, while a resize takes the pointer's absolute place,
    // which needs the origin removed first.
    if (_grip == Grip::Move)
        moveArea((event->position() - _last) / scale());
    else
        resizeArea((event->position() - origin()) / scale());
    _last = event->position();
    placeDots();
    update();
}

void ImageCropper::mouseReleaseEvent(QMouseEvent *)
{
    _grip = Grip::None;
}

void ImageCropper::wheelEvent(QWheelEvent *event)
{
    const qreal factor = event->angleDelta().y() > 0 ? 1.1 : 1 / 1.1;
    _zoom = std::clamp(_zoom * factor, 1.0, kMaxZoom);
    placeDots();
    update();
}

void ImageCropper::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeDots();
}
