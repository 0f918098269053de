/*
 * Shows a short-lived message bar as a child widget of its host and records it there as the
 * current one. `show` climbs from the given widget to the host, dismisses the bar recorded there,
 * then builds, records, places and raises the new one. The record is a dynamic property of the
 * host, which `current` reads and `dismiss` clears. The timer, both buttons and a replacement all
 * end in `dismiss`, while an event filter on the host places the bar again when the host is
 * resized.
 */
#include "ui/snack_bar.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace ui {
namespace {
const char *const kCurrentProperty = "_ui_snackBar";
const char *const kHostProperty = "_ui_snackBarHost";

// The walk starts at the widget itself, so a host resolves to itself. A widget without a parent is
// a window, so the loop stops before `parentWidget()` could give null.
QWidget *hostOf(QWidget *anywhere)
{
    QWidget *host = anywhere;
    while (!host->isWindow() && !host->property(kHostProperty).toBool())
        host = host->parentWidget();
    return host;
}
} // namespace

void SnackBar::hostWithin(QWidget *host)
{
    host->setProperty(kHostProperty, true);
}

SnackBar *SnackBar::current(QWidget *anywhere)
{
    if (!anywhere)
        return nullptr;
    const QVariant value = hostOf(anywhere)->property(kCurrentProperty);
    // With no record the variant is invalid and yields a null pointer, which `qobject_cast` passes
    // on as null.
    return qobject_cast<SnackBar *>(value.value<QObject *>());
}

SnackBar *SnackBar::show(QWidget *anywhere, const QString &message)
{
    return show(anywhere, message, Options {});
}

SnackBar *SnackBar::show(QWidget *anywhere, const QString &message, const Options &options)
{
    if (!anywhere)
        return nullptr;
    QWidget *host = hostOf(anywhere);
    // This must come before the new bar is recorded, or `current` would find the new bar and
    // dismiss that one.
    if (SnackBar *previous = current(host))
        previous->dismiss();
    auto *bar = new SnackBar(host, message, options);
    host->setProperty(kCurrentProperty, QVariant::fromValue<QObject *>(bar));
    bar->place();
    // The static `show` overloads hide the inherited one, so the base class has to be named.
    bar->QWidget::show();
    bar->raise();
    return bar;
}

SnackBar::SnackBar(QWidget *window, const QString &message, const Options &options)
    : QWidget(window)
    , _message(new QLabel(message))
    , _timer(new QTimer(this))
    , _margins(options.margins)
{
    const Theme &t = theme();
    const SnackBarTheme &s = t.components.snackBar;
    setObjectName(u"snackBar"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    // The caller's colour wins, then the component theme's, then the colour scheme's.
    _background = options.background.isValid() ? options.background
                                               : s.background.value_or(t.colors.inverseSurface);
    _border = s.border.value_or(Qt::transparent);
    const QColor foreground = options.foreground.isValid()
        ? options.foreground
        : s.content.value_or(t.colors.onInverseSurface);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 4, 8, 4);
    layout->setSpacing(t.spacing.md);
    if (!options.iconName.isEmpty()) {
        auto *iconLabel = new QLabel;
        iconLabel->setPixmap(icon(options.iconName, foreground, 20).pixmap(20));
        layout->addWidget(iconLabel);
    }
    _message->setObjectName(u"snackBarMessage"_s);
    // Messages carry what services and users wrote: shown as it stands, never as markup.
    _message->setTextFormat(Qt::PlainText);
    _message->setWordWrap(true);
    _message->setFont(t.font(t.text.bodyMedium));
    _message->setStyleSheet(
        u"color: %1; background: transparent;"_s.arg(foreground.name(QColor::HexArgb)));
    _message->setMinimumHeight(40);
    layout->addWidget(_message, 1);
    if (!options.actionLabel.isEmpty()) {
        auto *action = new Button(options.actionLabel, Button::Variant::Text);
        action->setObjectName(u"snackBarAction"_s);
        // A message takes no keyboard focus: a page's control that goes away hands its focus on
        // within the page, not to the message.
        action->setFocusPolicy(Qt::ClickFocus);
        // A custom foreground also colours the buttons, since the theme's action colour may not
        // stand out on a custom background.
        action->setContentColor(
            options.foreground.isValid() ? foreground : s.action.value_or(t.colors.inversePrimary));
        connect(action, &Button::clicked, this, [this] {
            // Listeners hear of the action before `closed()`.
            emit actionTriggered();
            dismiss();
        });
        layout->addWidget(action);
    }
    if (options.showClose) {
        auto *close = new IconButton(u"close"_s);
        close->setObjectName(u"snackBarClose"_s);
        close->setFocusPolicy(Qt::ClickFocus);
        close->setContentColor(
            options.foreground.isValid() ? foreground : s.closeIcon.value_or(foreground));
        connect(close, &IconButton::clicked, this, &SnackBar::dismiss);
        layout->addWidget(close);
    }
    window->installEventFilter(this);
    _timer->setSingleShot(true);
    connect(_timer, &QTimer::timeout, this, &SnackBar::dismiss);
    // A zero or negative duration leaves the timer stopped.
    if (options.duration.count() > 0)
        _timer->start(options.duration);
}

QString SnackBar::message() const
{
    return _message->text();
}

void SnackBar::setMessage(const QString &message)
{
    _message->setText(message);
    // The new text may wrap to another number of lines, so the height is worked out again; the
    // timer runs on unchanged.
    place();
}

void SnackBar::dismiss()
{
    // The bar lives on until the event loop deletes it, so a second call can still arrive;
    // `closed()` must go out only once.
    if (_closing)
        return;
    _closing = true;
    QWidget *window = parentWidget();
    // Cleared only while it names this bar, and before `closed()`, so that a listener asking for
    // the current bar does not get this one.
    if (window && current(window) == this)
        window->setProperty(kCurrentProperty, QVariant());
    _timer->stop();
    hide();
    emit closed();
    deleteLater();
}

void SnackBar::place()
{
    const SnackBarTheme &s = theme().components.snackBar;
    const QMargins margins = _margins.value_or(s.margins);
    QWidget *window = parentWidget();
    const int available = window->width() - margins.left() - margins.right();
    // In a host 1000 wide with side margins of 16 and a `maxWidth` of 600, 968 is available, the
    // bar takes 600 and starts at x = 200.
    const int width = qMin(s.maxWidth, available);
    const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
    setGeometry(
        (window->width() - width) / 2, window->height() - margins.bottom() - height, width, height);
}

bool SnackBar::eventFilter(QObject *watched, QEvent *event)
{
    // The host already has its new size when this event arrives.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void SnackBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = theme().components.snackBar.radius;
    // The half-pixel inset centres the one-pixel border on whole pixels: a line at 0.5 covers 0 to
    // 1.
    const QPainterPath path = roundedPath(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius);
    painter.fillPath(path, _background);
    if (_border.alpha() > 0) {
        painter.setPen(QPen(_border, 1));
        painter.drawPath(path);
    }
}

} // namespace ui
