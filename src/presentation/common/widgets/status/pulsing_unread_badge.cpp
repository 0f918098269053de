/*
 * Draws an unread count either as a pill of its own or as a small badge on an icon, and swells it
 * briefly when the count rises. setCount starts the animation, whose values pass through
 * pulseScale into _scale, and paintEvent applies that scale around the centre before it picks one
 * of the two painters. The pulse changes the painting only: the size hint depends on the form and
 * the count, not on _scale.
 */
#include "presentation/common/widgets/status/pulsing_unread_badge.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/readable_color.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPulseMs = 600;
constexpr qreal kPeak = 1.35;
constexpr qreal kDip = 0.95;
constexpr int kUnreadIconSize = 24;

// Example from the first phase at t = 0.2: progress is 0.2 / 0.4 = 0.5, OutCubic gives 0.875, and
// the scale is 1 + 0.35 * 0.875, about 1.31.
qreal easedBetween(qreal from, qreal to, qreal t, QEasingCurve::Type curve)
{
    return from + (to - from) * QEasingCurve(curve).valueForProgress(t);
}

} // namespace

// The last seen count starts at the given count, so a badge created with unread items does not
// pulse until more arrive.
PulsingUnreadBadge::PulsingUnreadBadge(
    bool pill, int count, const QString &iconName, const QColor &color, QWidget *parent)
    : QWidget(parent)
    , _pill(pill)
    , _count(count)
    , _lastSeen(count)
    , _iconName(iconName)
    , _color(color)
    , _pulse(new QVariantAnimation(this))
{
    setObjectName(u"pulsingUnreadBadge"_s);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    _pulse->setStartValue(0.0);
    _pulse->setEndValue(1.0);
    _pulse->setDuration(kPulseMs);
    connect(_pulse, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _scale = pulseScale(value.toReal());
        update();
    });
}

QString PulsingUnreadBadge::label(int count)
{
    return count < 100 ? QString::number(count) : u"99+"_s;
}

qreal PulsingUnreadBadge::pulseScale(qreal t)
{
    // Both ends give exactly 1, so the badge rests at its normal size once the animation has
    // delivered its last value.
    if (t <= 0 || t >= 1)
        return 1.0;
    if (t < 0.4)
        return easedBetween(1.0, kPeak, t / 0.4, QEasingCurve::OutCubic);
    // Each phase starts at the scale where the one before ended, which keeps the pulse free of
    // jumps.
    if (t < 0.7)
        return easedBetween(kPeak, kDip, (t - 0.4) / 0.3, QEasingCurve::InOutCubic);
    return easedBetween(kDip, 1.0, (t - 0.7) / 0.3, QEasingCurve::OutCubic);
}

void PulsingUnreadBadge::setSolid(bool solid)
{
    _solid = solid;
    update();
}

void PulsingUnreadBadge::setCount(int count)
{
    // The last seen count follows the count down as well: 5 to 2 does not pulse, but 2 to 3 then
    // does.
    const bool grew = count > _lastSeen;
    _lastSeen = count;
    _count = count;
    if (grew) {
        // start() has no effect on a running animation, so it is stopped first to begin the pulse
        // again.
        _pulse->stop();
        _pulse->start();
    }
    // The pill's width follows its label, and a count below 1 shrinks it to nothing.
    updateGeometry();
    update();
}

bool PulsingUnreadBadge::isPulsing() const
{
    return _pulse->state() == QAbstractAnimation::Running;
}

QSize PulsingUnreadBadge::sizeHint() const
{
    if (!_pill)
        return { kUnreadIconSize + 12, kUnreadIconSize + 8 };
    if (_count < 1)
        return { 0, 0 };
    const ui::Theme &t = ui::theme();
    QFont font = t.font(t.text.labelSmall);
    font.setPixelSize(11);
    font.setBold(true);
    return { QFontMetrics(font).horizontalAdvance(label(_count)) + 16, 20 };
}

void PulsingUnreadBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    // Moving the centre to the origin and back makes the scale act around the middle, not the top
    // left corner.
    painter.translate(centre);
    painter.scale(_scale, _scale);
    painter.translate(-centre);
    if (_pill)
        paintPill(painter);
    else
        paintIconBadge(painter);
}

void PulsingUnreadBadge::paintPill(QPainter &painter) const
{
    if (_count < 1)
        return;
    const ui::Theme &t = ui::theme();
    // The tinted look needs a colour of its own; without one the pill is filled with the theme's
    // error colour and has white text, whatever _solid says.
    const bool tinted = _color.isValid() && !_solid;
    QColor fill = _color.isValid() ? _color : t.colors.error;
    if (tinted)
        fill.setAlphaF(0.16);
    const QColor text = tinted ? _color : argb(fixedcolors::kWhite);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 10, 10);
    painter.fillPath(path, fill);
    QFont font = t.font(t.text.labelSmall);
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(text);
    painter.drawText(rect(), Qt::AlignCenter, label(_count));
}

void PulsingUnreadBadge::paintIconBadge(QPainter &painter) const
{
    const ui::Theme &t = ui::theme();
    const QRectF iconBox(0, 8, kUnreadIconSize, kUnreadIconSize);
    ui::paintIcon(painter, iconBox, _iconName, t.colors.onSurfaceVariant);
    if (_count <= 0)
        return;
    const QColor badge = _color.isValid() ? _color : t.colors.error;
    const QColor text = _color.isValid() ? ReadableColor::foreground(badge) : t.colors.onError;
    QFont font = t.font(t.text.labelSmall);
    font.setBold(true);
    const QString shown = label(_count);
    // The minimum width equals the height of 16, so a short label gets a circle with radius 8.
    // Centred on the icon's right edge at 24, that circle runs from 16 to 32.
    const qreal width = qMax(16.0, QFontMetricsF(font).horizontalAdvance(shown) + 8);
    const QRectF pill(iconBox.right() - width / 2, 0, width, 16);
    QPainterPath path;
    path.addRoundedRect(pill, 8, 8);
    painter.fillPath(path, badge);
    painter.setFont(font);
    painter.setPen(text);
    painter.drawText(pill, Qt::AlignCenter, shown);
}
