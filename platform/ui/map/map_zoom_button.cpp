/*
 * Draws a raised button by hand: a rounded face, a shadow made from the same shape shifted down,
 * and the icon inset by the padding. The size is fixed at construction from the constants the
 * painting also uses, so both change together.
 */
#include "ui/map/map_zoom_button.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace ui {

namespace {

constexpr int kIconSize = 24;
constexpr int kPadding = 8;
constexpr qreal kRadius = 8;
constexpr int kShadow = 2;

} // namespace

MapZoomButton::MapZoomButton(QString iconName, QWidget *parent)
    : QAbstractButton(parent)
    , _iconName(std::move(iconName))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(sizeHint());
}

QSize MapZoomButton::sizeHint() const
{
    const int side = kIconSize + 2 * kPadding;
    // The face is 24 + 2 * 8 = 40 pixels a side and the widget 42, so the shadow, shifted down by
    // 2, still falls inside it.
    return { side + kShadow, side + kShadow };
}

void MapZoomButton::paintEvent(QPaintEvent *)
{
    const Theme &t = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = kIconSize + 2 * kPadding;
    const QRectF face(0, 0, side, side);
    QPainterPath shadow;
    shadow.addRoundedRect(face.translated(0, kShadow), kRadius, kRadius);
    painter.fillPath(shadow, withAlpha(t.colors.shadow, 0.2));
    QPainterPath body;
    body.addRoundedRect(face, kRadius, kRadius);
    painter.fillPath(body, isDown() ? t.colors.surfaceContainerHighest : t.colors.surface);
    paintIcon(painter, face.adjusted(kPadding, kPadding, -kPadding, -kPadding), _iconName,
        t.colors.onSurface);
}

} // namespace ui
