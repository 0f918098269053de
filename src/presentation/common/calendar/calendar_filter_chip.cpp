/*
 * Draws a filter chip by hand, sizes it to what it shows and tells a click on its close mark from
 * a click on the chip. The setters store state and ask for a repaint; those that can change the
 * width also ask the layout for a new size. The size hint, the painting and the close mark's area
 * share the same paddings and gaps, so a change to one has to be carried to the others. A helper
 * at the end clears a strip so that its chips can be built anew.
 */
#include "presentation/common/calendar/calendar_filter_chip.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// Half of the 32 pixels left of the height after a one-pixel inset above and below, so the chip's
// ends are half circles.
constexpr qreal kCalendarChipRadius = 16;
constexpr int kCalendarChipHeight = 34;
constexpr int kCalendarChipIcon = 16;
// Smaller than the icon, but centred in a slot of the icon's width, so the label starts at the
// same place with either.
constexpr int kCalendarChipSwatch = 12;
constexpr int kCalendarChipClear = 12;
constexpr int kCalendarChipPadding = 12;
constexpr int kCalendarChipGap = 6;
constexpr qreal kDimmedOpacity = 0.4;
constexpr qreal kActiveTint = 0.16;

} // namespace

CalendarFilterChip::CalendarFilterChip(const QString &label, QWidget *parent)
    : ui::StateButton(parent)
{
    setText(label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void CalendarFilterChip::setIconName(const QString &name)
{
    _iconName = name;
    updateGeometry();
    update();
}

void CalendarFilterChip::setSwatch(const QColor &color)
{
    _swatch = color;
    updateGeometry();
    update();
}

void CalendarFilterChip::setAccent(const QColor &color)
{
    _accent = color;
    update();
}

void CalendarFilterChip::setActive(bool active)
{
    // The width changes here because the close mark shows only on an active chip.
    _active = active;
    updateGeometry();
    update();
}

void CalendarFilterChip::setClearable(bool clearable)
{
    _clearable = clearable;
    updateGeometry();
    update();
}

void CalendarFilterChip::setDimmed(bool dimmed)
{
    _dimmed = dimmed;
    update();
}

QColor CalendarFilterChip::accent() const
{
    // Resolved at each call and not stored, so a chip without its own accent follows the current
    // theme.
    return _accent.value_or(ui::theme().colors.primary);
}

QSize CalendarFilterChip::sizeHint() const
{
    const ui::Theme &theme = ui::theme();
    QFont font = theme.font(theme.text.labelLarge);
    // Measured in bold even while the chip is inactive and drawn lighter, so the label still fits
    // once the chip turns active and the bold face alone never shifts its neighbours.
    font.setBold(true);
    int width = QFontMetrics(font).horizontalAdvance(text()) + 2 * kCalendarChipPadding;
    // A label 60 wide gives 60 + 24 = 84; a swatch or icon makes it 106, and the close mark 124.
    // Swatch and icon share one slot, so having both adds the width once.
    if (_swatch || !_iconName.isEmpty())
        width += kCalendarChipIcon + kCalendarChipGap;
    if (showsClear())
        width += kCalendarChipClear + kCalendarChipGap;
    return { width, kCalendarChipHeight };
}

QRectF CalendarFilterChip::clearArea() const
{
    // The same inset shape as in painting. In a chip 124 by 34 its right edge is 123 and its
    // middle 17, so the mark starts at 123 - 12 - 12 = 99 across and 17 - 6 = 11 down.
    const QRectF shape = QRectF(rect()).adjusted(1, 1, -1, -1);
    return { shape.right() - kCalendarChipPadding - kCalendarChipClear,
        shape.center().y() - kCalendarChipClear / 2.0, qreal(kCalendarChipClear),
        qreal(kCalendarChipClear) };
}

void CalendarFilterChip::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A faded chip keeps its label readable: its border and colour fade.
    const qreal faded = _dimmed ? kDimmedOpacity : 1.0;
    const QRectF shape = QRectF(rect()).adjusted(1, 1, -1, -1);
    const QPainterPath path = ui::roundedPath(shape, kCalendarChipRadius);
    const QColor label = theme.colors.onSurface;
    // The fade reaches only the inactive outline and the swatch; the tint and border of an active
    // chip keep their full strength.
    if (_active) {
        painter.fillPath(path, ui::withAlpha(accent(), kActiveTint));
        painter.setPen(QPen(accent(), 1.5));
    } else {
        painter.setPen(QPen(ui::withAlpha(theme.colors.outlineVariant, faded), 1));
    }
    // Half a pixel further in than the fill, so that the stroke, centred on its path, stays inside
    // the widget.
    painter.drawPath(ui::roundedPath(shape.adjusted(0.5, 0.5, -0.5, -0.5), kCalendarChipRadius));
    ui::paintStateLayer(painter, path, label, stateOpacity());
    qreal x = shape.left() + kCalendarChipPadding;
    // The swatch wins when an icon is set too.
    if (_swatch) {
        const QRectF square(x + (kCalendarChipIcon - kCalendarChipSwatch) / 2.0,
            shape.center().y() - kCalendarChipSwatch / 2.0, kCalendarChipSwatch,
            kCalendarChipSwatch);
        painter.fillPath(ui::roundedPath(square, 3), ui::withAlpha(*_swatch, faded));
        x += kCalendarChipIcon + kCalendarChipGap;
    } else if (!_iconName.isEmpty()) {
        ui::paintIcon(painter,
            QRectF(x, shape.center().y() - kCalendarChipIcon / 2.0, kCalendarChipIcon,
                kCalendarChipIcon),
            _iconName, _active ? accent() : theme.colors.onSurfaceVariant);
        x += kCalendarChipIcon + kCalendarChipGap;
    }
    QFont font = theme.font(theme.text.labelLarge);
    font.setBold(_active);
    painter.setFont(font);
    painter.setPen(label);
    // The label ends one gap before the close mark, so the two never overlap.
    const qreal right = showsClear() ? clearArea().left() - kCalendarChipGap
                                     : shape.right() - kCalendarChipPadding;
    painter.drawText(QRectF(x, shape.top(), right - x, shape.height()),
        Qt::AlignVCenter | Qt::AlignLeft, text());
    if (showsClear())
        ui::paintIcon(painter, clearArea(), u"close"_s, label);
    if (focusVisible())
        ui::paintFocusRing(painter, shape, kCalendarChipRadius, theme);
}

void CalendarFilterChip::mouseReleaseEvent(QMouseEvent *event)
{
    // The close mark does only what it says: the chip's own action stays out.
    if (showsClear() && event->button() == Qt::LeftButton
        && clearArea().adjusted(-6, -6, 6, 6).contains(event->position())) {
        // The base class does not see this release, so no click follows, and the pressed look has
        // to be ended here. The six extra pixels on each side make the 12 pixel mark a 24 pixel
        // target.
        setDown(false);
        emit clearRequested();
        return;
    }
    ui::StateButton::mouseReleaseEvent(event);
}

QHBoxLayout *restartFilterChipRow(QWidget *strip)
{
    // A widget takes a new layout only once the old one is gone; deleting the layout leaves the
    // chips themselves alive.
    delete strip->layout();
    for (QWidget *old : strip->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        old->hide();
        // The old chips stay children until the event loop deletes them; without a name they
        // cannot be found in place of new chips that carry the same one.
        old->setObjectName({});
        old->deleteLater();
    }
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.xs, ui::theme().spacing.lg,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    row->setSpacing(ui::theme().spacing.sm);
    return row;
}
