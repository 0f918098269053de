/*
 * Draws a checkable icon button whose outline, fill and icon colour are worked out from its state
 * on each paint.
 */
#include "presentation/common/widgets/colors/tinted_icon_tile.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QPainter>

TintedIconTile::TintedIconTile(QString glyph, QWidget *parent)
    : QAbstractButton(parent)
    , _glyph(std::move(glyph))
{
    setCheckable(true);
    setFixedSize(40, 40);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void TintedIconTile::setTint(const QColor &tint)
{
    _tint = tint;
    update();
}

void TintedIconTile::paintEvent(QPaintEvent *)
{
    const auto &colors = ui::theme().colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half of the widest pen, 2, lies outside the box, so an inset of 1 keeps it inside the
    // widget. 40 leaves a box of 38, and 9 more a side leaves 20 for the icon.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    QColor fill = _tint;
    fill.setAlphaF(0.2);
    // Checked wins over focus, so a checked tile looks the same with or without it.
    painter.setPen(isChecked() ? QPen(_tint, 2)
            : hasFocus()       ? QPen(colors.primary, 2)
                               : QPen(colors.outlineVariant, 1));
    painter.setBrush(isChecked() ? QBrush(fill) : QBrush(Qt::NoBrush));
    painter.drawRoundedRect(box, 8, 8);
    ui::paintIcon(
        painter, box.adjusted(9, 9, -9, -9), _glyph, isChecked() ? _tint : colors.onSurfaceVariant);
}
