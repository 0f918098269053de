/*
 * Draws a number in the middle of a filled circle, with size, font and colours from the look given
 * at construction. Mouse events pass through to the widget beneath.
 */
#include "presentation/features/quotes/quote_form/quote_number_circle.h"

#include "ui/theme.h"

#include <QPainter>

QuoteNumberCircle::QuoteNumberCircle(int number, Look look, QWidget *parent)
    : QWidget(parent)
    , _number(number)
    , _look(std::move(look))
{
    setFixedSize(_look.diameter, _look.diameter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void QuoteNumberCircle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(_look.fill);
    painter.drawEllipse(QRectF(rect()));
    // The theme gives the font and the look its weight; the pixel size then replaces the theme's
    // own.
    QFont font = ui::theme().font(ui::theme().text.labelSmall.withWeight(_look.weight));
    font.setPixelSize(_look.fontSize);
    painter.setFont(font);
    painter.setPen(_look.text);
    painter.drawText(rect(), Qt::AlignCenter, QString::number(_number));
}
