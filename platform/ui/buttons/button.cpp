/*
 * Sizes, colours and paints a push button from the current theme. Colours are settled in a fixed
 * order: disabled state, overrides set on the button, destructive colours, the variant's own
 * style, then the colour scheme. Measuring, placing the icon and painting share one label font,
 * icon size and gap, so a change to one must be carried into the others. Setters that can alter
 * the size call updateGeometry() as well as update(), while colour setters only repaint.
 */
#include "ui/buttons/button.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QPainter>

namespace ui {
namespace {

// The icon of a compact button.
constexpr int kCompactIconSize = 16;

const ButtonStyle &styleOf(Button::Variant variant)
{
    const ButtonThemes &b = theme().components.buttons;
    switch (variant) {
    case Button::Variant::Filled:
        return b.filled;
    case Button::Variant::Tonal:
        return b.tonal;
    case Button::Variant::Elevated:
        return b.elevated;
    case Button::Variant::Outlined:
        return b.outlined;
    case Button::Variant::Text:
        return b.text;
    }
    // Reached only by a value outside the enumerators, which then gets the filled style.
    return b.filled;
}

// A cover (a progress indicator) stands instead of the icon while it is visible, and instead of
// the label on a button without icon. Callers turn the button off as they show the cover, which
// repaints it.
bool coverShown(const QWidget *cover)
{
    // Tests isHidden() rather than isVisible(), so a cover counts as shown even while the window
    // around it is not on screen yet.
    return cover && !cover->isHidden();
}

} // namespace

Button::Button(const QString &text, Variant variant, QWidget *parent)
    : StateButton(parent)
    , _variant(variant)
{
    setText(text);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Button::setVariant(Variant variant)
{
    _variant = variant;
    updateGeometry();
    update();
}

void Button::setIconName(const QString &name)
{
    _iconName = name;
    updateGeometry();
    update();
}

void Button::setCompact(bool compact)
{
    _compact = compact;
    // The icon size and gap have just changed, which moves the icon's centre even if the button
    // keeps its size and gets no resize event.
    placeIconCover();
    updateGeometry();
    update();
}

int Button::iconSize() const
{
    return _compact ? kCompactIconSize : theme().components.buttons.iconSize;
}

int Button::iconGap() const
{
    return _compact ? theme().spacing.xs : theme().spacing.sm;
}

QMargins Button::padding() const
{
    const QMargins standard = styleOf(_variant).padding;
    if (!_compact)
        return standard;
    const int side = theme().spacing.sm;
    // Compact mode can only narrow the sides: with a limit of 8, a side padding of 24 becomes 8
    // and one of 4 stays 4. Top and bottom are kept, so the height hint does not change.
    return { qMin(standard.left(), side), standard.top(), qMin(standard.right(), side),
        standard.bottom() };
}

void Button::setDestructive(bool destructive)
{
    _destructive = destructive;
    update();
}

QColor Button::containerColor() const
{
    const ColorScheme &c = theme().colors;
    const ButtonStyle &s = styleOf(_variant);
    // These variants have a container of their own and keep a faint one when disabled; outlined
    // and text buttons stay transparent.
    const bool filledLike = _variant == Variant::Filled || _variant == Variant::Tonal
        || _variant == Variant::Elevated;
    if (!isEnabled())
        return filledLike ? withAlpha(c.onSurface, kDisabledContainerOpacity)
                          : QColor(Qt::transparent);
    // Tested before the destructive colour, so an override also wins on a destructive filled
    // button. Other variants ignore it.
    if (_containerOverride.isValid() && _variant == Variant::Filled)
        return _containerOverride;
    if (_destructive && _variant == Variant::Filled)
        return c.error;
    if (s.background)
        return *s.background;
    switch (_variant) {
    case Variant::Filled:
        return c.primary;
    case Variant::Tonal:
        return c.secondaryContainer;
    case Variant::Elevated:
        return c.surfaceContainerLow;
    case Variant::Outlined:
    case Variant::Text:
        return Qt::transparent;
    }
    return Qt::transparent;
}

void Button::setContainerColor(const QColor &color)
{
    _containerOverride = color;
    update();
}

void Button::setContentColor(const QColor &color)
{
    _contentOverride = color;
    update();
}

QColor Button::contentColor() const
{
    // Unlike the container override, this one applies to every variant, and it wins over the
    // destructive colours. A disabled button skips it and falls through to the faded colour.
    if (_contentOverride.isValid() && isEnabled())
        return _contentOverride;
    const ColorScheme &c = theme().colors;
    const ButtonStyle &s = styleOf(_variant);
    if (!isEnabled())
        return withAlpha(c.onSurface, kDisabledContentOpacity);
    // Only the filled variant gets an error container, so only there does the content need the
    // colour meant to lie on top of it.
    if (_destructive)
        return _variant == Variant::Filled ? c.onError : c.error;
    if (s.foreground)
        return *s.foreground;
    switch (_variant) {
    case Variant::Filled:
        return c.onPrimary;
    case Variant::Tonal:
        return c.onSecondaryContainer;
    case Variant::Elevated:
    case Variant::Outlined:
    case Variant::Text:
        return c.primary;
    }
    return c.primary;
}

QSize Button::sizeHint() const
{
    const Theme &t = theme();
    const ButtonStyle &s = styleOf(_variant);
    const QFontMetrics metrics(t.font(t.text.labelLarge));
    const QMargins margins = padding();
    int width = metrics.horizontalAdvance(text()) + margins.left() + margins.right();
    // Only a named icon adds width. A cover on a button without icon adds none, so showing it does
    // not make the layout shift.
    if (!_iconName.isEmpty())
        width += iconSize() + iconGap();
    const int height = qMax(s.minHeight, metrics.height() + margins.top() + margins.bottom());
    return { width, height };
}

// Where the icon stands: content (icon, gap, text) is centred in the button's shape. A button
// without icon has its cover in the middle, in the label's place.
QRectF Button::iconRect() const
{
    const Theme &t = theme();
    const QRectF shape = QRectF(rect()).adjusted(2, 2, -2, -2);
    const QFontMetrics metrics(t.font(t.text.labelLarge));
    const int side = iconSize();
    if (_iconName.isEmpty() && _iconCover)
        return { shape.center().x() - side / 2.0, shape.center().y() - side / 2.0, qreal(side),
            qreal(side) };
    const int textWidth = metrics.horizontalAdvance(text());
    const int contentWidth
        = textWidth + (_iconName.isEmpty() ? 0 : side + (text().isEmpty() ? 0 : iconGap()));
    // For example, a button 124 wide has its shape from 2 to 122 and its centre at 62. An icon of
    // 18, a gap of 8 and a label of 54 make 80, so the icon starts at 22 and the label at 48,
    // ending at 102.
    const qreal left = shape.center().x() - contentWidth / 2.0;
    return { left, shape.center().y() - side / 2.0, qreal(side), qreal(side) };
}

void Button::setIconCover(QWidget *cover)
{
    _iconCover = cover;
    placeIconCover();
    update();
}

void Button::placeIconCover()
{
    // The pointer is a QPointer, so it is null after the cover is destroyed as well as when none
    // was set.
    if (!_iconCover)
        return;
    const QSize size = _iconCover->sizeHint();
    const QPointF centre = iconRect().center();
    // The cover keeps its own size hint and is centred on the icon's place, so it may be larger or
    // smaller than the icon. The geometry is in this button's coordinates, which is why the cover
    // has to be its child.
    _iconCover->setGeometry(QRect(
        QPoint(qRound(centre.x() - size.width() / 2.0), qRound(centre.y() - size.height() / 2.0)),
        size));
}

void Button::resizeEvent(QResizeEvent *event)
{
    StateButton::resizeEvent(event);
    placeIconCover();
}

void Button::paintEvent(QPaintEvent *)
{
    const Theme &t = theme();
    const ButtonStyle &s = styleOf(_variant);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(2, 2, -2, -2);
    const QPainterPath path = roundedPath(shape, s.radius);
    painter.fillPath(path, containerColor());
    if (_variant == Variant::Outlined) {
        const QColor border = !isEnabled()
            ? withAlpha(t.colors.onSurface, kDisabledContainerOpacity)
            : _destructive ? t.colors.error
                           : s.border.value_or(t.colors.outline);
        painter.setPen(QPen(border, 1));
        // Moving in by half a pixel puts the one pixel pen on pixel centres, which keeps the
        // straight edges sharp and the line inside the filled shape.
        painter.drawPath(roundedPath(shape.adjusted(0.5, 0.5, -0.5, -0.5), s.radius));
    }
    const QColor content = contentColor();
    paintStateLayer(painter, path, s.overlay.value_or(content), stateOpacity());

    const QFont font = t.font(t.text.labelLarge);
    const QFontMetrics metrics(font);
    const int textWidth = metrics.horizontalAdvance(text());
    // The cover replaces the label here, so painting ends early; the focus ring still has to be
    // drawn before leaving.
    if (_iconName.isEmpty() && coverShown(_iconCover)) {
        if (focusVisible())
            paintFocusRing(painter, shape, s.radius, t);
        return;
    }
    qreal x = _iconName.isEmpty() ? shape.center().x() - textWidth / 2.0 : iconRect().left();
    if (!_iconName.isEmpty()) {
        if (!coverShown(_iconCover))
            paintIcon(painter, iconRect(), _iconName, content);
        // The icon's room is skipped even while a cover hides the icon, so the label does not move
        // when the cover comes and goes.
        x += iconSize() + iconGap();
    }
    painter.setFont(font);
    painter.setPen(content);
    // The extra pixel leaves room for the text, as horizontalAdvance() gives a width rounded to a
    // whole number.
    painter.drawText(QRectF(x, shape.top(), textWidth + 1, shape.height()),
        Qt::AlignVCenter | Qt::AlignLeft, text());
    if (focusVisible())
        paintFocusRing(painter, shape, s.radius, t);
}

} // namespace ui
