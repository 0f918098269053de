/*
 * Draws a disc of hues and saturations and turns mouse positions on it into colours. Hue is the
 * angle and saturation the distance from the centre; colorAt() and the painting must share this
 * mapping, or the marker would not land where the user pressed. A pick stores the colour, repaints
 * and emits the signal, while setColor() alone emits nothing.
 */
#include "presentation/common/widgets/colors/color_wheel.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

#include <QConicalGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

ColorWheel::ColorWheel(QWidget *parent)
    : QWidget(parent)
    , _color(argb(fixedcolors::kWhite))
{
    setObjectName(QStringLiteral("colorWheel"));
    setMinimumSize(160, 160);
    setCursor(Qt::CrossCursor);
}

void ColorWheel::setColor(const QColor &color)
{
    _color = color;
    update();
}

qreal ColorWheel::radius() const
{
    return std::min(width(), height()) / 2.0 - 4;
}

QColor ColorWheel::colorAt(const QPointF &point) const
{
    const QPointF offset = point - QRectF(rect()).center();
    const qreal distance = std::hypot(offset.x(), offset.y());
    // Points beyond the rim count as the rim, so a drag may leave the disc. In a 160 by 160 wheel
    // the radius is 76: a point 38 straight above the centre gives saturation 0.5 and hue 90.
    const qreal saturation = std::min(1.0, distance / radius());
    // Screen y grows downwards; hue 0 (red) lies to the right and grows counter-clockwise.
    qreal degrees = std::atan2(-offset.y(), offset.x()) * 180 / std::numbers::pi;
    if (degrees < 0)
        degrees += 360;
    return QColor::fromHsvF(std::fmod(degrees, 360.0) / 360.0, saturation, 1.0);
}

void ColorWheel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const qreal r = radius();
    QConicalGradient hues(centre, 0);
    // The last stop wraps back to hue 0, so the sweep closes in red without a seam.
    for (int step = 0; step <= 12; ++step)
        hues.setColorAt(step / 12.0, QColor::fromHsvF(std::fmod(step / 12.0, 1.0), 1, 1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(hues);
    painter.drawEllipse(centre, r, r);
    QRadialGradient white(centre, r);
    white.setColorAt(0, argb(fixedcolors::kWhite));
    white.setColorAt(1, Qt::transparent);
    painter.setBrush(white);
    painter.drawEllipse(centre, r, r);

    // Greys report hue -1; it is raised to 0, and their saturation of 0 leaves the marker in the
    // centre.
    const qreal hue = std::max<qreal>(0.0, _color.hsvHueF());
    const qreal angle = hue * 2 * std::numbers::pi;
    const QPointF marker
        = centre + QPointF(std::cos(angle), -std::sin(angle)) * _color.hsvSaturationF() * r;
    painter.setBrush(_color);
    painter.setPen(QPen(argb(fixedcolors::kWhite), 2));
    painter.drawEllipse(marker, 7, 7);
    painter.setPen(QPen(argb(fixedcolors::kBlack, 120), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(marker, 8, 8);
}

void ColorWheel::mousePressEvent(QMouseEvent *event)
{
    pick(event->position());
}

void ColorWheel::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        pick(event->position());
}

void ColorWheel::pick(const QPointF &point)
{
    setColor(colorAt(point));
    emit colorPicked(_color);
}
