/*
 * Paints a rounded panel, asking its function for the colours at each paint.
 */
#include "presentation/features/quotes/quote_page/quote_rounded_box.h"

#include <QPainter>

namespace {

constexpr qreal kRoundedBoxRadius = 8;

} // namespace

QuoteRoundedBox::QuoteRoundedBox(std::function<Look()> look, QWidget *parent)
    : QWidget(parent)
    , _look(std::move(look))
{ }

void QuoteRoundedBox::paintEvent(QPaintEvent *)
{
    const Look look = _look();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(look.border.isValid() ? QPen(look.border, 1) : QPen(Qt::NoPen));
    painter.setBrush(look.fill);
    // The half-pixel inset keeps the one-pixel border inside the widget: 100 wide, its line runs
    // from 0.5 to 99.5.
    painter.drawRoundedRect(
        QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRoundedBoxRadius, kRoundedBoxRadius);
}
