/*
 * Draws the sidebar's own controls: logo, section header, search button and support toggle. They
 * are state buttons that take their display state in the constructor and never change it
 * afterwards, so a different state needs a new widget. Painting reads the theme afresh each time
 * and places content relative to the widget's current size, with the focus ring last. Only the
 * section header animates, turning its arrow from the previous state to the one it was built with.
 */
#include "presentation/features/dashboard/navigation/sidebar_chrome.h"

#include "core/shortcuts/platform_modifiers.h"
#include "presentation/common/widgets/images/torvanel_mark_painter.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"
#include "ui/tooltip.h"

#include <QPainter>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {

// The mark stands complete from 0.7 to 0.85 of its build-up.
constexpr qreal kWholeMark = 0.78;
// A fraction of a full turn: -0.25 * 360 = -90 degrees, which swings a downward arrow
// counter-clockwise to point right.
constexpr qreal kFoldedTurn = -0.25;

} // namespace

SidebarLogo::SidebarLogo(bool square, QWidget *parent)
    : ui::StateButton(parent)
    , _square(square)
{
    setObjectName(square ? u"sidebarLogoSquare"_s : u"sidebarLogo"_s);
    setAccessibleName(u"Torvanel"_s);
    setCursor(Qt::PointingHandCursor);
    // The square mark is the collapsed sidebar's toggle and takes the keyboard; the mark with
    // the name only repeats the dashboard entry, and focus passing on must not land on it.
    if (!square)
        setFocusPolicy(Qt::NoFocus);
}

QSize SidebarLogo::sizeHint() const
{
    return _square ? QSize(40, 40) : QSize(160, 36);
}

void SidebarLogo::paintEvent(QPaintEvent *)
{
    const ui::Theme &t = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = t.colors.onSurface;
    const qreal markHeight = _square ? 26 : 32;
    // Keeps the mark's 39:64 proportions: a height of 26 gives a width of about 15.8, and 32 gives
    // 19.5. The height is a qreal, so the division is not truncated.
    const QSizeF markSize(markHeight * 39 / 64, markHeight);
    const qreal left = _square ? (width() - markSize.width()) / 2 : 4;
    // The shift applies to the mark alone. Without the restore, the name and the focus ring would
    // be displaced by it as well.
    painter.save();
    painter.translate(left, (height() - markHeight) / 2);
    TorvanelMarkPainter(kWholeMark, t.colors.primary).paint(painter, markSize);
    painter.restore();
    if (!_square) {
        painter.setPen(ink);
        painter.setFont(t.font(t.text.titleLarge.withWeight(700)));
        // Beside the 19.5 px mark the name starts at 4 + 19.5 + 10 = 33.5 px.
        painter.drawText(QRectF(left + markSize.width() + 10, 0, width(), height()),
            Qt::AlignVCenter | Qt::AlignLeft, u"Torvanel"_s);
    }
    if (focusVisible())
        ui::paintFocusRing(painter, QRectF(rect()).adjusted(1, 1, -1, -1), 8, t);
}

SidebarSectionHeader::SidebarSectionHeader(const QString &title, bool open, QWidget *parent)
    : ui::StateButton(parent)
    , _title(title)
    , _open(open)
    , _turn(open ? 0.0 : kFoldedTurn)
    , _arrow(new QVariantAnimation(this))
{
    _arrow->setDuration(kArrowMs);
    _arrow->setEasingCurve(QEasingCurve::InOutCubic);
    // Each animation step stores the turn and requests a repaint; the painting code reads only
    // _turn, never the animation.
    connect(_arrow, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _turn = value.toReal();
        update();
    });
    setObjectName(u"sidebarSection:"_s + title);
    setAccessibleName(title);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The header is built already at rest in its new state, so the caller passes in the old one. For a
// section that has just folded, the arrow runs from 0 to -0.25. With equal states there is nothing
// to turn and the arrow stays put.
void SidebarSectionHeader::animateFrom(bool wasOpen)
{
    if (wasOpen == _open)
        return;
    _arrow->stop();
    // Both ends are qreal values. QVariantAnimation interpolates only between values of the same
    // type, so an integer 0 here would break the turn.
    _arrow->setStartValue(wasOpen ? 0.0 : kFoldedTurn);
    _arrow->setEndValue(_open ? 0.0 : kFoldedTurn);
    // Puts the arrow at its old position at once, so that a paint before the first animation step
    // does not flash the final one.
    _turn = _arrow->startValue().toReal();
    _arrow->start();
}

QSize SidebarSectionHeader::sizeHint() const
{
    return { 200, 28 };
}

void SidebarSectionHeader::paintEvent(QPaintEvent *)
{
    const ui::Theme &t = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = ui::withAlpha(t.colors.onSurface, 0.5);
    QFont font = t.font(t.text.labelSmall.withWeight(600));
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    painter.setFont(font);
    painter.setPen(ink);
    // Leaves 32 px on the right for the arrow. In a 248 px wide header the title spans 16 to 216,
    // and the 16 px arrow, centred at 224, begins exactly where it ends. The title is elided with
    // the font it is drawn in, so the letter spacing counts towards its width.
    const QRectF text(16, 0, width() - 48, height());
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
        QFontMetrics(font).elidedText(_title, Qt::ElideRight, int(text.width())));
    painter.save();
    // Moves the origin to the arrow's centre so that it rotates in place; the icon's rectangle is
    // therefore centred on zero.
    painter.translate(width() - 24, height() / 2.0);
    painter.rotate(_turn * 360);
    ui::paintIcon(painter, QRectF(-8, -8, 16, 16), u"keyboard_arrow_down"_s, ink);
    painter.restore();
    // Painted after the restore, in widget coordinates again, and over the title and arrow.
    ui::paintStateLayer(painter, ui::roundedPath(QRectF(rect()).adjusted(4, 0, -4, 0), 6),
        t.colors.onSurface, stateOpacity());
    if (focusVisible())
        ui::paintFocusRing(painter, QRectF(rect()).adjusted(4, 0, -4, 0), 6, t);
}

SidebarSearchButton::SidebarSearchButton(bool collapsed, const QString &hint, QWidget *parent)
    : ui::StateButton(parent)
    , _collapsed(collapsed)
    , _hint(hint)
    , _shortcut(PlatformModifiers::formatShortcut(u"K"_s))
{
    setObjectName(u"sidebarSearch"_s);
    setAccessibleName(hint);
    setCursor(Qt::PointingHandCursor);
    // The collapsed button paints only the icon, so the tooltip supplies the hint and the shortcut
    // that the wide form shows as text.
    if (collapsed)
        ui::Tooltip::attach(this, hint + u"  "_s + _shortcut);
}

QSize SidebarSearchButton::sizeHint() const
{
    return _collapsed ? QSize(46, 40) : QSize(220, 40);
}

void SidebarSearchButton::paintEvent(QPaintEvent *)
{
    const ui::Theme &t = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(8, 4, -8, -4);
    const QPainterPath shape = ui::roundedPath(frame, 10);
    if (_collapsed) {
        ui::paintIcon(painter, QRectF(width() / 2.0 - 11, height() / 2.0 - 11, 22, 22), u"search"_s,
            ui::withAlpha(t.colors.onSurface, 0.6));
    } else {
        painter.fillPath(shape, ui::withAlpha(t.colors.surfaceContainerHighest, 0.5));
        const QColor ink = t.colors.onSurface;
        ui::paintIcon(painter, QRectF(frame.left() + 8, frame.center().y() - 9, 18, 18),
            u"search"_s, ui::withAlpha(ink, 0.6));
        const QFont small = t.font(t.text.labelSmall);
        // The shortcut is measured first because the hint gets only the room it leaves.
        const int shortcutWidth = QFontMetrics(small).horizontalAdvance(_shortcut);
        painter.setFont(small);
        painter.setPen(ui::withAlpha(ink, 0.6));
        painter.drawText(
            QRectF(frame.right() - 8 - shortcutWidth, frame.top(), shortcutWidth, frame.height()),
            Qt::AlignVCenter | Qt::AlignRight, _shortcut);
        const QFont body = t.font(t.text.bodySmall);
        painter.setFont(body);
        painter.setPen(ui::withAlpha(ink, 0.6));
        // The 48 px are 32 before the hint for the icon, an 8 px gap and the 8 px margin after the
        // shortcut. At a width of 220 the frame is 204 px wide, so a 40 px shortcut leaves 204 -
        // 48 - 40 = 116 px: the hint spans 40 to 156 and the shortcut 164 to 204.
        const QRectF text(
            frame.left() + 32, frame.top(), frame.width() - 48 - shortcutWidth, frame.height());
        painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
            QFontMetrics(body).elidedText(_hint, Qt::ElideRight, int(text.width())));
    }
    // When collapsed, no background is filled, so the rounded shape shows only through this layer.
    ui::paintStateLayer(painter, shape, t.colors.onSurface, stateOpacity());
    if (focusVisible())
        ui::paintFocusRing(painter, frame, 10, t);
}

// The tooltip text doubles as the accessible name, as the button has no label of its own.
SidebarSupportIcon::SidebarSupportIcon(bool visible, const QString &tooltip, QWidget *parent)
    : ui::StateButton(parent)
    , _visible(visible)
{
    setObjectName(u"sidebarSupportIcon"_s);
    setAccessibleName(tooltip);
    setCursor(Qt::PointingHandCursor);
    ui::Tooltip::attach(this, tooltip);
}

QSize SidebarSupportIcon::sizeHint() const
{
    return { 46, 40 };
}

void SidebarSupportIcon::paintEvent(QPaintEvent *)
{
    const ui::Theme &t = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF icon(width() / 2.0 - 11, height() / 2.0 - 11, 22, 22);
    // The colour alone tells whether support is shown. fromRgba() honours the alpha byte, so a
    // constant without one would paint nothing.
    ui::paintIcon(painter, icon, u"support_agent"_s,
        QColor::fromRgba(_visible ? kSupportShownBlue : kSupportHiddenGrey));
    // Growing the 22 px icon by 8 px on each side gives a 38 px square, and a radius of half its
    // height makes it a circle. It just fits the 40 px height of the size hint.
    const QRectF frame = icon.adjusted(-8, -8, 8, 8);
    ui::paintStateLayer(
        painter, ui::roundedPath(frame, frame.height() / 2), t.colors.onSurface, stateOpacity());
    if (focusVisible())
        ui::paintFocusRing(painter, frame, frame.height() / 2, t);
}
