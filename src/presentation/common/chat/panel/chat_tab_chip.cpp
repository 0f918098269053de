/*
 * Sizes and paints a pill button from an icon, a label and an unread count. The setters ignore an
 * unchanged value; otherwise they store it and ask for a new layout and a repaint. The size hints
 * and the painting share the same fonts and paddings, so a chip given its full hint has room for
 * its whole label, and a narrower one cuts the label while the badge keeps its width.
 */
#include "presentation/common/chat/panel/chat_tab_chip.h"

#include "presentation/common/widgets/status/pulsing_unread_badge.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kTabChipSidePadding = 10;
constexpr int kTabChipEndPadding = 6;
constexpr int kTabChipIcon = 14;
constexpr int kTabChipIconGap = 4;
constexpr int kTabChipBadgeGap = 5;
constexpr int kTabChipBadgeSidePadding = 5;
constexpr int kTabChipBadgeEndPadding = 1;
constexpr int kTabChipBadgeFontSize = 10;
constexpr qreal kTabChipSelectedFill = 0.12;
constexpr qreal kTabChipSelectedOutline = 0.4;

QFont tabChipBadgeFont()
{
    QFont font = ui::theme().font(ui::theme().text.labelSmall);
    font.setPixelSize(kTabChipBadgeFontSize);
    font.setWeight(QFont::Bold);
    return font;
}

} // namespace

ChatTabChip::ChatTabChip(
    const QString &icon, const QString &label, std::function<QColor()> color, QWidget *parent)
    : ui::StateButton(parent)
    , _icon(icon)
    , _label(label)
    , _color(std::move(color))
{
    setCursor(Qt::PointingHandCursor);
    // Maximum lets the row squeeze the chip below its size hint, where the label is elided, but
    // not stretch it beyond.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    describe();
}

void ChatTabChip::setSelected(bool selected)
{
    if (selected == _selected)
        return;
    _selected = selected;
    // The selected label is bold, so its width, and with it the size hint, can change.
    updateGeometry();
    update();
}

void ChatTabChip::setCount(qint64 count)
{
    if (count == _count)
        return;
    _count = count;
    describe();
    updateGeometry();
    update();
}

QString ChatTabChip::badgeText() const
{
    // The cap comes before the cast, so a count beyond the range of int cannot wrap: 250 becomes
    // 100, which shows as "99+".
    return _count > 0 ? PulsingUnreadBadge::label(static_cast<int>(std::min<qint64>(_count, 100)))
                      : QString();
}

QFont ChatTabChip::labelFont() const
{
    QFont font = ui::theme().font(ui::theme().text.labelMedium);
    font.setWeight(_selected ? QFont::Bold : QFont::Medium);
    return font;
}

// The badge's width with the gap before it, or 0 without a badge. With a font 12 px high and a
// digit 6 px wide, the box is max(14, 6 + 10) = 16 and the result 21.
int ChatTabChip::badgeWidth() const
{
    if (_count <= 0)
        return 0;
    const QFontMetrics metrics(tabChipBadgeFont());
    const int height = metrics.height() + 2 * kTabChipBadgeEndPadding;
    // A single digit still reads as a round dot.
    return kTabChipBadgeGap
        + std::max(height, metrics.horizontalAdvance(badgeText()) + 2 * kTabChipBadgeSidePadding);
}

// The badge's height counts even while there is no badge, so the chip does not grow taller when
// the first unread message arrives.
int ChatTabChip::contentHeight() const
{
    return std::max({ kTabChipIcon, QFontMetrics(labelFont()).height(),
        QFontMetrics(tabChipBadgeFont()).height() + 2 * kTabChipBadgeEndPadding });
}

QSize ChatTabChip::sizeHint() const
{
    const QSize least = minimumSizeHint();
    // A little slack: the label style's letter spacing is not always counted by the advance.
    return { least.width() + QFontMetrics(labelFont()).horizontalAdvance(_label) + 2,
        least.height() };
}

QSize ChatTabChip::minimumSizeHint() const
{
    return { 2 * kTabChipSidePadding + kTabChipIcon + kTabChipIconGap + badgeWidth(),
        contentHeight() + 2 * kTabChipEndPadding };
}

void ChatTabChip::describe()
{
    setAccessibleName(_count > 0 ? _label + QLatin1Char(' ') + badgeText() : _label);
}

void ChatTabChip::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, the 1 px outline falls on whole pixels and stays inside the widget.
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = pill.height() / 2;
    const QPainterPath shape = ui::roundedPath(pill, radius);
    const QColor color = _color();
    const QColor content = _selected ? color : theme.colors.onSurfaceVariant;
    if (_selected)
        painter.fillPath(shape, ui::withAlpha(color, kTabChipSelectedFill));
    ui::paintStateLayer(painter, shape, content, stateOpacity());
    painter.setPen(QPen(
        _selected ? ui::withAlpha(color, kTabChipSelectedOutline) : theme.colors.outlineVariant,
        1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    if (focusVisible())
        ui::paintFocusRing(painter, pill, radius, theme);

    qreal x = kTabChipSidePadding;
    ui::paintIcon(painter, QRectF(x, (height() - kTabChipIcon) / 2.0, kTabChipIcon, kTabChipIcon),
        _icon, content);
    x += kTabChipIcon + kTabChipIconGap;
    const int badge = badgeWidth();
    // What is left for the label: at a width of 120 with a 21 px badge, 120 - 10 - 21 - 28 = 61
    // px. The floor of 0 covers a chip narrower than its fixed parts.
    const qreal labelRoom = std::max<qreal>(0, width() - kTabChipSidePadding - badge - x);
    painter.setPen(content);
    painter.setFont(labelFont());
    const QString label
        = QFontMetrics(labelFont()).elidedText(_label, Qt::ElideRight, int(labelRoom));
    const QRectF labelBox(x, 0, labelRoom, height());
    painter.drawText(labelBox, Qt::AlignLeft | Qt::AlignVCenter, label);
    if (badge == 0)
        return;
    // The badge follows the drawn text, not the right edge. The 2 px match the size hint's slack,
    // and the label's room caps the step so that a cut label cannot push the badge out.
    x += std::min<qreal>(labelRoom, QFontMetrics(labelFont()).horizontalAdvance(label) + 2)
        + kTabChipBadgeGap;
    const QFontMetrics metrics(tabChipBadgeFont());
    const QRectF box(x, (height() - metrics.height()) / 2.0 - kTabChipBadgeEndPadding,
        badge - kTabChipBadgeGap, metrics.height() + 2 * kTabChipBadgeEndPadding);
    painter.fillPath(ui::roundedPath(box, box.height() / 2), color);
    painter.setPen(theme.colors.onPrimary);
    painter.setFont(tabChipBadgeFont());
    painter.drawText(box, Qt::AlignCenter, badgeText());
}
