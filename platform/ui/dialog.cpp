/*
 * Stacks an icon, a title row, a message, the caller's content and a row of actions on one card,
 * and works out where that card sits in the overlay. Colours, fonts and card padding are applied
 * by restyle(), once at construction and again at each theme change. While the dialog is visible,
 * a layout request on the card asks the base class to place the surface again. The top edge last
 * chosen is kept between geometry calls and dropped on hide, so the next opening is centred anew.
 */
#include "ui/dialog.h"

#include "ui/action_row_layout.h"
#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/surface_frame.h"
#include "ui/theme_controller.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui {

// A window 1000 wide gives a maximum of 700. At 700 the share is only 490, so the floor of 560
// holds; at 2000 the share of 1400 is cut to 1120.
DialogConstraints dialogConstraintsFor(qreal windowWidth)
{
    return { 400, int(qBound(560.0, windowWidth * 0.7, 1120.0)) };
}

Dialog::Dialog(const QString &title, QWidget *parent)
    : ModalOverlay(parent)
    , _card(new SurfaceFrame(surface()))
    , _icon(new QLabel)
    , _title(new QLabel(title))
    , _titleRow(new QHBoxLayout)
    , _message(new QLabel)
    , _content(new QVBoxLayout)
    , _actions(new ActionRowLayout)
{
    _card->setObjectName(u"dialogSurface"_s);
    auto *outer = new QVBoxLayout(surface());
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(_card);

    auto *layout = new QVBoxLayout(_card);
    _icon->setVisible(false);
    _icon->setAlignment(Qt::AlignHCenter);
    layout->addWidget(_icon);
    _title->setObjectName(u"dialogTitle"_s);
    _title->setWordWrap(true);
    _titleRow->setContentsMargins(0, 0, 0, 0);
    _titleRow->addWidget(_title, 1);
    layout->addLayout(_titleRow);
    _message->setObjectName(u"dialogMessage"_s);
    _message->setWordWrap(true);
    _message->setVisible(false);
    layout->addWidget(_message);
    layout->addLayout(_content);
    layout->addSpacing(theme().spacing.sm);
    layout->addLayout(_actions);
    // Runs after the card has its layout: restyle() sets padding and spacing only on a layout it
    // finds there.
    restyle();
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this, &Dialog::restyle);
    _card->installEventFilter(this);
}

// Only reacts to the card's layout requests; whether an event goes further is left to the base
// class.
bool Dialog::eventFilter(QObject *watched, QEvent *event)
{
    // Content that comes once the dialog is open (a list read meanwhile, or the failure to read
    // it) would otherwise be squeezed into the room of what the dialog held when it opened.
    if (watched == _card && event->type() == QEvent::LayoutRequest && isVisible())
        placeSurface();
    return ModalOverlay::eventFilter(watched, event);
}

void Dialog::restyle()
{
    const Theme &t = theme();
    const DialogTheme &d = t.components.dialog;
    _card->setColors(
        d.background.value_or(t.colors.surfaceContainerHigh), d.border.value_or(Qt::transparent));
    _card->setRadius(d.radius);
    if (auto *layout = qobject_cast<QVBoxLayout *>(_card->layout())) {
        layout->setContentsMargins(d.padding);
        layout->setSpacing(t.spacing.lg);
    }
    _title->setFont(t.font(t.text.headlineSmall));
    _message->setFont(t.font(t.text.bodyMedium));
    _message->setStyleSheet(u"color: %1;"_s.arg(t.colors.onSurfaceVariant.name()));
}

void Dialog::setIconName(const QString &name, const QColor &color)
{
    const int size = 24;
    _icon->setPixmap(
        icon(name, color.isValid() ? color : theme().colors.secondary, size).pixmap(size));
    // An empty name hides the icon and moves the title back to the left.
    _icon->setVisible(!name.isEmpty());
    _title->setAlignment(name.isEmpty() ? Qt::AlignLeft : Qt::AlignHCenter);
}

void Dialog::setMessage(const QString &message)
{
    _message->setText(message);
    _message->setVisible(!message.isEmpty());
}

void Dialog::setTitleTrailing(QWidget *widget)
{
    _titleRow->addWidget(widget, 0, Qt::AlignVCenter);
}

Button *Dialog::addAction(const QString &label, ActionRole role, int result)
{
    const bool primary = role == ActionRole::Primary || role == ActionRole::Destructive;
    auto *button = new Button(label, primary ? Button::Variant::Filled : Button::Variant::Outlined);
    button->setDestructive(
        role == ActionRole::Destructive || role == ActionRole::DestructiveSecondary);
    _actions->addWidget(button);
    // With a negative result nothing is connected here, so the caller has to act on the clicks of
    // the returned button.
    if (result >= 0)
        connect(button, &Button::clicked, this, [this, result] { done(result); });
    // Of several filled buttons, the one added last ends up as the focus choice.
    if (primary)
        button->setFocus(Qt::OtherFocusReason);
    return button;
}

QRect Dialog::surfaceGeometry(const QSize &overlay) const
{
    const DialogConstraints limits = dialogConstraintsFor(overlay.width());
    const int margin = 24;
    const QSize hint = surface()->sizeHint();
    // The outer qMax keeps the upper limit from falling below the lower one. In an overlay 420
    // wide the margins leave 372, so the limit becomes 400 and the card takes 400, with 10 left at
    // each side instead of 24.
    const int width = qBound(limits.minWidth, hint.width(),
        qMax(limits.minWidth, qMin(limits.maxWidth, overlay.width() - 2 * margin)));
    // Wrapped labels make the height depend on the width just chosen; the plain hint serves when
    // the surface reports no such height.
    const int height = qMin(
        surface()->heightForWidth(width) > 0 ? surface()->heightForWidth(width) : hint.height(),
        overlay.height() - 2 * margin);
    int top = (overlay.height() - height) / 2;
    // Until the dialog is visible the card is simply centred and no top edge is recorded.
    if (!isVisible())
        return { (overlay.width() - width) / 2, top, width, height };
    // A choice that shows or hides a field leaves what stands above it under the pointer: a
    // dialog centred again moved its buttons, and a click meant for Save fell outside and
    // dismissed it. It rises only as far as it must to stay inside the window.
    if (_openTop && _openTop->first == overlay)
        top = qMin(_openTop->second, overlay.height() - margin - height);
    // The overlay size is stored too, so resizing the window centres the card again. In an overlay
    // 800 high, a card of 400 stands at 200; growing to 600 lifts it to 176, and shrinking back
    // leaves it at 176.
    _openTop = std::pair(overlay, top);
    return { (overlay.width() - width) / 2, top, width, height };
}

void Dialog::hideEvent(QHideEvent *event)
{
    _openTop.reset();
    ModalOverlay::hideEvent(event);
}

} // namespace ui
