/*
 * Draws one amount of a quote line and remembers how large its text is. Layouts ask for the size,
 * which is measured on the first request and kept until the font changes. Painting reads the theme
 * each time, so no colour is stored.
 */
#include "presentation/features/quotes/quote_page/lines/quote_line_amount.h"

#include "ui/theme.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace {

// Shared by measuring and painting, so that both place the text alike.
constexpr Qt::Alignment kAmountAlignment = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

QuoteLineAmount::QuoteLineAmount(QString text, Look look, QWidget *parent)
    : QWidget(parent)
    , _text(std::move(text))
    , _look(look)
{
    if (_look == Look::Total) {
        QFont bold = font();
        bold.setWeight(QFont::DemiBold);
        setFont(bold);
    }
}

QSize QuoteLineAmount::sizeHint() const
{
    // Measured as a plain label measures one line of text.
    if (!_size)
        _size = fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), kAmountAlignment, _text).size();
    return *_size;
}

void QuoteLineAmount::changeEvent(QEvent *event)
{
    // Emptied before the base class handles the event, because that asks for a new layout, which
    // must measure with the new font.
    if (event->type() == QEvent::FontChange)
        _size.reset();
    QWidget::changeEvent(event);
}

void QuoteLineAmount::paintEvent(QPaintEvent *)
{
    const ui::ColorScheme &colors = ui::theme().colors;
    QPainter painter(this);
    painter.setPen(_look == Look::Muted ? colors.onSurfaceVariant : colors.onSurface);
    painter.drawText(rect(), kAmountAlignment, _text);
}
