/*
 * Draws a button by hand: a rounded, tinted box with an icon and up to two centred label lines
 * under it. `paintEvent` lays the parts out from the same constants that `sizeHint` adds up, so a
 * part added to one has to be added to the other. Colours and font are read from the current theme
 * at each paint, not stored.
 */
#include "presentation/common/media/avatar_action_tile.h"

#include "core/theme/radius_scale_theme.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QPainter>
#include <QTextLayout>

namespace {

constexpr int kActionTilePadX = 8;
constexpr int kActionTilePadY = 12;
constexpr int kActionTileGap = 4;
constexpr qreal kActionTileRadius = 12;

QFont actionTileLabelFont()
{
    const ui::Theme &theme = ui::theme();
    return theme.font(theme.text.labelSmall);
}

} // namespace

AvatarActionTile::AvatarActionTile(
    const QString &icon, const QString &label, bool destructive, QWidget *parent)
    : QAbstractButton(parent)
    , _icon(icon)
    , _destructive(destructive)
{
    setText(label);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QColor AvatarActionTile::tint() const
{
    const ui::Theme &theme = ui::theme();
    return _destructive ? theme.colors.error : theme.colors.primary;
}

QStringList AvatarActionTile::labelLines(int width) const
{
    const QFontMetrics metrics(actionTileLabelFont());
    QTextLayout layout(text(), actionTileLabelFont());
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The last allowed line takes the whole remaining text, not just what fits, so that
        // `elidedText` sees the overflow and adds the ellipsis; `simplified` turns line breaks in
        // it into spaces.
        if (lines.size() == kLabelLines - 1) {
            lines << metrics.elidedText(
                text().mid(line.textStart()).simplified(), Qt::ElideRight, width);
            break;
        }
        lines << text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// Counts two lines even for a one-line label, so tiles side by side keep equal heights: with a
// line spacing of 16 that is 12 + 24 + 4 + 32 + 12 = 84.
QSize AvatarActionTile::sizeHint() const
{
    const QFontMetrics metrics(actionTileLabelFont());
    return { 120,
        kActionTilePadY + kIconSize + kActionTileGap + kLabelLines * metrics.lineSpacing()
            + kActionTilePadY };
}

void AvatarActionTile::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    const QColor colour = tint();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.5);
    // Half a pixel inwards, so that the 1 px border falls on whole pixels instead of being cut at
    // the edge.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath shape
        = ui::roundedPath(box, kActionTileRadius * RadiusScaleTheme::of(theme));
    painter.fillPath(shape, ui::withAlpha(colour, underMouse() ? 0.1 : 0.05));
    painter.setPen(QPen(ui::withAlpha(colour, 0.3), 1));
    painter.drawPath(shape);
    ui::paintIcon(painter,
        QRectF((width() - kIconSize) / 2.0, kActionTilePadY, kIconSize, kIconSize), _icon, colour);
    const QFont font = actionTileLabelFont();
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(colour);
    int y = kActionTilePadY + kIconSize + kActionTileGap;
    // The same width must serve for breaking and for drawing: a 120 px tile leaves 104 px after
    // the padding.
    for (const QString &line : labelLines(width() - 2 * kActionTilePadX)) {
        painter.drawText(
            QRect(kActionTilePadX, y, width() - 2 * kActionTilePadX, metrics.lineSpacing()),
            Qt::AlignHCenter, line);
        y += metrics.lineSpacing();
    }
}
