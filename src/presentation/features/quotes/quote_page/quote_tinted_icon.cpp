/*
 * Paints an icon centred on a faint rounded square of its own colour, at one fixed size.
 */
#include "presentation/features/quotes/quote_page/quote_tinted_icon.h"

#include "ui/icons.h"

#include <QPainter>

namespace {

constexpr int kTintedIconBox = 36;
constexpr int kTintedIconGlyph = 20;
constexpr qreal kTintedIconWash = 0.1;

} // namespace

QuoteTintedIcon::QuoteTintedIcon(QString icon, QColor color, QWidget *parent)
    : QWidget(parent)
    , _icon(std::move(icon))
    , _color(std::move(color))
{
    setFixedSize(kTintedIconBox, kTintedIconBox);
}

QSize QuoteTintedIcon::sizeHint() const
{
    return { kTintedIconBox, kTintedIconBox };
}

void QuoteTintedIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The wash is a copy, so that the glyph below is still painted in the full colour.
    QColor wash = _color;
    wash.setAlphaF(kTintedIconWash);
    painter.setPen(Qt::NoPen);
    painter.setBrush(wash);
    painter.drawRoundedRect(rect(), 8, 8);
    // (36 - 20) / 2 leaves 8 on each side, centring the 20-wide glyph.
    const qreal inset = (kTintedIconBox - kTintedIconGlyph) / 2.0;
    ui::paintIcon(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset), _icon, _color);
}
