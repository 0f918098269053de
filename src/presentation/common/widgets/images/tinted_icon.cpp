/*
 * Paints an icon in the middle of a fixed 36 pixel square that carries a faint wash of the icon's
 * own colour.
 */
#include "presentation/common/widgets/images/tinted_icon.h"

#include "ui/icons.h"

#include <QPainter>

namespace {

constexpr int kTintedIconBox = 36;
constexpr qreal kTintedIconWash = 0.1;

} // namespace

TintedIcon::TintedIcon(QString icon, QColor color, int glyph, QWidget *parent)
    : QWidget(parent)
    , _icon(std::move(icon))
    , _color(std::move(color))
    , _glyph(glyph)
{
    setFixedSize(kTintedIconBox, kTintedIconBox);
}

QSize TintedIcon::sizeHint() const
{
    return { kTintedIconBox, kTintedIconBox };
}

void TintedIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor wash = _color;
    // This replaces the alpha of the copy; the icon itself keeps the colour as given.
    wash.setAlphaF(kTintedIconWash);
    painter.setPen(Qt::NoPen);
    painter.setBrush(wash);
    painter.drawRoundedRect(rect(), 8, 8);
    // Centres the glyph: one of 20 leaves (36 - 20) / 2 = 8 on each side.
    const qreal inset = (kTintedIconBox - _glyph) / 2.0;
    ui::paintIcon(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset), _icon, _color);
}
