/*
 * Draws one line of text, reducing the font in proportion when the text is wider than the widget.
 * The stored font stays untouched, so the size recovers when the widget widens.
 */
#include "presentation/common/widgets/labels/fitted_label.h"

#include <QFontMetricsF>
#include <QPainter>

FittedLabel::FittedLabel(QString text, QFont font, QColor color, QWidget *parent)
    : QWidget(parent)
    , _text(std::move(text))
    , _font(std::move(font))
    , _color(std::move(color))
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

qreal FittedLabel::fittedPixelSize() const
{
    const qreal natural = QFontMetricsF(_font).horizontalAdvance(_text);
    // A font set in points reports a pixel size of -1, so its point size is used instead.
    const qreal size = _font.pixelSize() > 0 ? _font.pixelSize() : _font.pointSizeF();
    if (natural <= width() || natural <= 0)
        return size;
    // Text 200 wide at size 20 in a width of 150 gets 20 * 150 / 200 = 15.
    return qMax(1.0, size * width() / natural);
}

QSize FittedLabel::sizeHint() const
{
    const QFontMetricsF metrics(_font);
    return QSize(qCeil(metrics.horizontalAdvance(_text)), qCeil(metrics.height()));
}

QSize FittedLabel::minimumSizeHint() const
{
    return QSize(0, sizeHint().height());
}

void FittedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = _font;
    // Pixel sizes are whole numbers; cutting 15.8 to 15 rather than rounding up helps the text
    // stay within the width.
    if (_font.pixelSize() > 0)
        font.setPixelSize(qMax(1, int(fittedPixelSize())));
    else
        font.setPointSizeF(fittedPixelSize());
    painter.setFont(font);
    painter.setPen(_color.isValid() ? _color : palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, _text);
}
