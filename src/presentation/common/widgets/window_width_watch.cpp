/*
 * Keeps one event filter on the widget and one on its window, and moves the second when the widget
 * lands in another window.
 */
#include "presentation/common/widgets/window_width_watch.h"

#include <QEvent>
#include <QWidget>

WindowWidthWatch::WindowWidthWatch(QWidget *widget, std::function<void(int)> onWidth)
    : QObject(widget)
    , _widget(widget)
    , _onWidth(std::move(onWidth))
{
    _widget->installEventFilter(this);
}

bool WindowWidthWatch::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == _widget
            && (event->type() == QEvent::Show || event->type() == QEvent::ParentChange))
        || (watched == _window && event->type() == QEvent::Resize))
        follow();
    // The base returns false, so the watched objects still receive their events.
    return QObject::eventFilter(watched, event);
}

void WindowWidthWatch::follow()
{
    QWidget *root = _widget->window();
    if (root != _window) {
        if (_window)
            _window->removeEventFilter(this);
        _window = root;
        _window->installEventFilter(this);
    }
    // Runs even when the window is unchanged, so every follow reports a width.
    _onWidth(_window->width());
}
