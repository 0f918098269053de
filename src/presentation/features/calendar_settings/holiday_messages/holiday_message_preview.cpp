/*
 * Paints a message on its coloured box in one of two sizes, row or preview. The font is set on the
 * widget itself, so that the size hint, the shortening of the text and the painting measure alike.
 */
#include "presentation/features/calendar_settings/holiday_messages/holiday_message_preview.h"

#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>

HolidayMessagePreview::HolidayMessagePreview(
    QString text, QColor background, QColor foreground, Size size, QWidget *parent)
    : QWidget(parent)
    , _text(std::move(text))
    , _background(std::move(background))
    , _foreground(std::move(foreground))
    , _size(size)
{
    QFont font = ui::theme().font(ui::theme().text.labelLarge);
    font.setWeight(size == Size::preview ? QFont::Bold : QFont::DemiBold);
    setFont(font);
    setSizePolicy(
        size == Size::preview ? QSizePolicy::Expanding : QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QSize HolidayMessagePreview::sizeHint() const
{
    const ui::Spacing &spacing = ui::theme().spacing;
    const QFontMetrics metrics(font());
    const int padding = _size == Size::preview ? spacing.md : spacing.xs;
    // The text is inset by sm on each side when painted; the padding comes on top of that.
    return { metrics.horizontalAdvance(_text) + 2 * (padding + spacing.sm),
        metrics.height() + 2 * padding };
}

QSize HolidayMessagePreview::minimumSizeHint() const
{
    // Narrower than a long message needs, so a layout may squeeze the box; the text is then
    // elided.
    return { ui::theme().spacing.xxl * 2, sizeHint().height() };
}

void HolidayMessagePreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ui::Spacing &spacing = ui::theme().spacing;
    const qreal corner = _size == Size::preview ? spacing.sm : spacing.xs;
    // One pixel is left free all round, so the smoothed border is not cut off at the widget's
    // edge.
    QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (_size == Size::preview) {
        QColor shadow = _background;
        shadow.setAlphaF(0.3);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawRoundedRect(box.translated(0, 1), corner, corner);
        // Raises the lower edge to uncover the shadow. In a widget 30 high the box first runs from
        // 1 to 29 and the shadow from 2 to 30; the box then ends at 28.
        box.adjust(0, 0, 0, -1);
    }
    QColor border = _background;
    border.setAlphaF(0.6);
    painter.setPen(QPen(border, 1));
    painter.setBrush(_background);
    painter.drawRoundedRect(box, corner, corner);
    painter.setPen(_foreground);
    const QRectF inner = box.adjusted(spacing.sm, 0, -spacing.sm, 0);
    const QString shown
        = QFontMetrics(font()).elidedText(_text, Qt::ElideRight, int(inner.width()));
    painter.drawText(inner,
        Qt::AlignVCenter | (_size == Size::preview ? Qt::AlignHCenter : Qt::AlignLeft), shown);
}
