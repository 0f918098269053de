/*
 * Draws an activity type's icon in one of four looks, chosen at construction and fixed from then
 * on. The look decides the cursor, whether the button can be checked, the background and the
 * icon's colour, while show() supplies the icon and colour and asks for a repaint.
 */
#include "presentation/features/calendar_settings/activity_types/activity_type_badge.h"

#include "core/theme/fixed_colors.h"
#include "core/utils/readable_color.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QPainter>

ActivityTypeBadge::ActivityTypeBadge(Look look, int size, QWidget *parent)
    : QAbstractButton(parent)
    , _look(look)
{
    setFixedSize(size, size);
    setCursor(look == Look::tinted ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // Only grid cells hold a checked state, which both iconColor() and paintEvent() read to mark
    // the chosen icon.
    setCheckable(look == Look::gridCell);
}

// Hides QWidget::show() by name; use setVisible(true) to make a badge visible.
void ActivityTypeBadge::show(const QString &icon, const QColor &color)
{
    _icon = icon;
    _color = color;
    update();
}

QColor ActivityTypeBadge::iconColor() const
{
    switch (_look) {
    case Look::tinted:
        return _color;
    case Look::filled:
        // 87 % black on a light colour, white on a dark one.
        return ReadableColor::relativeLuminance(_color) > 0.5
            ? QColor::fromRgba(qRgba(qRed(fixedcolors::kBlack), qGreen(fixedcolors::kBlack),
                qBlue(fixedcolors::kBlack), 0xDE))
            : QColor::fromRgba(fixedcolors::kWhite);
    case Look::plain:
        return QColor::fromRgba(fixedcolors::kWhite);
    case Look::gridCell:
        return isChecked() ? _color : ui::theme().colors.onSurfaceVariant;
    }
    return _color;
}

void ActivityTypeBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The one-pixel margin leaves room for the 1.5-pixel border, which reaches 0.75 beyond the
    // box.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal corner = ui::theme().spacing.sm;
    QColor fill = _color;
    switch (_look) {
    case Look::tinted:
        fill.setAlphaF(0.15);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(box);
        break;
    case Look::filled:
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(box, corner, corner);
        break;
    case Look::plain:
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(box);
        break;
    case Look::gridCell:
        // An unchecked cell gets no background, just its icon.
        if (isChecked()) {
            fill.setAlphaF(0.2);
            painter.setPen(QPen(_color, 1.5));
            painter.setBrush(fill);
            painter.drawRoundedRect(box, corner, corner);
        }
        break;
    }
    // A badge of 44 has a box 42 wide and an inset of 9.24, which leaves about 23.5 for the icon.
    const qreal inset = box.width() * 0.22;
    ui::paintIcon(painter, box.adjusted(inset, inset, -inset, -inset), _icon, iconColor());
}
