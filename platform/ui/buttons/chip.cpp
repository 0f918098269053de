/*
 * Sizes and paints a chip and handles its delete gesture. The kind given at construction decides
 * whether it can be checked, whether a check mark appears and whether a delete icon is drawn.
 * leadingArea() is the one place shared by the icon, the check mark and a leading widget, while
 * deleteArea() serves both painting and hit testing, so the two cannot drift apart. Checking the
 * chip swaps its colours and may hide the leading widget.
 */
#include "ui/buttons/chip.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace ui {
namespace {
constexpr int kChipIconSize = 18;
}

Chip::Chip(const QString &label, Kind kind, QWidget *parent)
    : StateButton(parent)
    , _kind(kind)
{
    setText(label);
    // Only these two kinds hold a checked state; action and input chips just report clicks.
    setCheckable(kind == Kind::Filter || kind == Kind::Choice);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Chip::setIconName(const QString &name)
{
    _iconName = name;
    updateGeometry();
    update();
}

void Chip::setIconColor(const QColor &color)
{
    _iconColor = color;
    update();
}

void Chip::setLeadingWidget(QWidget *widget)
{
    // The chip owns its leading widget, so the previous one is deleted, which also drops its
    // connection below. The new widget must not be null.
    delete _leading;
    _leading = widget;
    widget->setParent(this);
    // Clicks on the widget pass through to the chip, which would otherwise not react there.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The new widget is the connection's context, so the connection ends with it.
    connect(this, &Chip::toggled, widget, [this] { placeLeading(); });
    // setParent() hides a widget, so this call is also what makes it visible.
    placeLeading();
    updateGeometry();
    update();
}

void Chip::placeLeading()
{
    if (!_leading)
        return;
    // Rounds outwards to whole pixels: in a chip 35 high the area runs from 8.5 to 26.5, so the
    // widget gets 8 to 27.
    _leading->setGeometry(leadingArea().toAlignedRect());
    _leading->setVisible(!showsCheck());
}

bool Chip::showsCheck() const
{
    // A choice chip can be checked too, but it shows that by colour and label weight alone.
    return _kind == Kind::Filter && isChecked() && theme().components.chip.showCheckmark;
}

QColor Chip::containerColor() const
{
    const Theme &t = theme();
    const ChipTheme &c = t.components.chip;
    if (!isEnabled())
        return isChecked() ? withAlpha(t.colors.onSurface, kDisabledContainerOpacity)
                           : QColor(Qt::transparent);
    if (isChecked())
        return c.selectedBackground.value_or(t.colors.secondaryContainer);
    return c.background.value_or(QColor(Qt::transparent));
}

QColor Chip::labelColor() const
{
    const Theme &t = theme();
    const ChipTheme &c = t.components.chip;
    if (!isEnabled())
        return withAlpha(t.colors.onSurface, kDisabledContentOpacity);
    if (isChecked())
        return c.selectedLabel.value_or(t.colors.onSecondaryContainer);
    return c.label.value_or(t.colors.onSurfaceVariant);
}

QSize Chip::sizeHint() const
{
    const Theme &t = theme();
    const ChipTheme &c = t.components.chip;
    // Measured in the selected weight even when unchecked, so that toggling the chip does not
    // change its size hint.
    const QFontMetrics metrics(
        t.font(c.labelStyle.value_or(t.text.labelLarge).withWeight(c.selectedLabelWeight)));
    int width = metrics.horizontalAdvance(text()) + c.padding.left() + c.padding.right() + 16;
    // A filter chip reserves this room even without an icon, so its check mark can appear without
    // widening it.
    if (!_iconName.isEmpty() || _leading || _kind == Kind::Filter)
        width += kChipIconSize + t.spacing.sm;
    if (_kind == Kind::Input)
        width += kChipIconSize + t.spacing.sm;
    // The painted shape is inset by 2 pixels on each side, so the extra 4 gives it the theme's
    // height.
    return { width, c.height + 4 };
}

QRectF Chip::leadingArea() const
{
    const QRectF shape = QRectF(rect()).adjusted(2, 2, -2, -2);
    return { shape.left() + theme().components.chip.padding.left() + 8,
        shape.center().y() - kChipIconSize / 2.0, kChipIconSize, kChipIconSize };
}

QRectF Chip::deleteArea() const
{
    const QRectF shape = QRectF(rect()).adjusted(2, 2, -2, -2);
    return { shape.right() - theme().components.chip.padding.right() - kChipIconSize - 4,
        shape.center().y() - kChipIconSize / 2.0, kChipIconSize, kChipIconSize };
}

void Chip::paintEvent(QPaintEvent *)
{
    const Theme &t = theme();
    const ChipTheme &c = t.components.chip;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(2, 2, -2, -2);
    const QPainterPath path = roundedPath(shape, c.radius);
    painter.fillPath(path, containerColor());
    // A checked chip has no outline and stands out by its fill.
    if (!isChecked()) {
        painter.setPen(QPen(isEnabled() ? c.border.value_or(t.colors.outlineVariant)
                                        : withAlpha(t.colors.onSurface, kDisabledContainerOpacity),
            1));
        painter.drawPath(roundedPath(shape.adjusted(0.5, 0.5, -0.5, -0.5), c.radius));
    }
    const QColor label = labelColor();
    paintStateLayer(painter, path, label, stateOpacity());

    qreal x = leadingArea().left();
    // The check mark comes first, then a leading widget, which paints itself and so leaves the
    // name empty, then the named icon.
    const QString leading = showsCheck() ? u"check"_s : _leading ? QString() : _iconName;
    if (!leading.isEmpty()) {
        const QColor themed = _iconColor.isValid() ? _iconColor : c.icon.value_or(t.colors.primary);
        // The check mark follows the label's colour, and so does any icon on a disabled chip; the
        // chosen icon colour applies otherwise.
        const QColor iconColor = showsCheck() || !isEnabled() ? label : themed;
        paintIcon(painter, leadingArea(), leading, iconColor);
    }
    if (!leading.isEmpty() || _leading) {
        x += kChipIconSize + t.spacing.sm;
    } else if (_kind == Kind::Filter) {
        // With nothing in the reserved room, the label moves by half of it to look centred. With a
        // gap of 8 the room is 26 and the shift 13; once checked, the label moves by the full 26.
        x += (kChipIconSize + t.spacing.sm) / 2.0;
    }
    const TextStyle plain = c.labelStyle.value_or(t.text.labelLarge);
    const TextStyle style = isChecked() ? plain.withWeight(c.selectedLabelWeight) : plain;
    painter.setFont(t.font(style));
    painter.setPen(label);
    painter.drawText(QRectF(x, shape.top(), shape.right() - x, shape.height()),
        Qt::AlignVCenter | Qt::AlignLeft, text());
    if (_kind == Kind::Input)
        paintIcon(painter, deleteArea(), u"close"_s, label);
    if (focusVisible())
        paintFocusRing(painter, shape, c.radius, t);
}

void Chip::mouseReleaseEvent(QMouseEvent *event)
{
    // The hit area reaches 4 pixels past the icon on each side, making a target of 26 by 26.
    if (_kind == Kind::Input && isEnabled() && event->button() == Qt::LeftButton
        && deleteArea().adjusted(-4, -4, 4, 4).contains(event->position())) {
        // The base handler is skipped so that deleting does not also count as a click, which means
        // the pressed state has to be cleared here.
        setDown(false);
        emit deleteRequested();
        return;
    }
    StateButton::mouseReleaseEvent(event);
}

void Chip::resizeEvent(QResizeEvent *event)
{
    StateButton::resizeEvent(event);
    placeLeading();
}

void Chip::keyPressEvent(QKeyEvent *event)
{
    // Other kinds pass these keys on to the base class.
    if (_kind == Kind::Input
        && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)) {
        emit deleteRequested();
        return;
    }
    StateButton::keyPressEvent(event);
}

} // namespace ui
