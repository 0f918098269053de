/*
 * Watches the raw XCB events for the destruction of the main window and then ends the event loop.
 */
#include "host/window_gone_watch.h"

#include <QCoreApplication>
#include <QWidget>

#include <xcb/xproto.h>

#include <cstdio>

WindowGoneWatch::WindowGoneWatch(QWidget &window)
    : _window(window)
{ }

bool WindowGoneWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks an event sent by another client; without it, 145 reads as 17,
    // XCB_DESTROY_NOTIFY.
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
        return false;
    // A window the program destroys itself (one made anew) no longer carries the id it had.
    const auto *destroyed = static_cast<const xcb_destroy_notify_event_t *>(message);
    // internalWinId() reads the id without creating a window, as winId() would.
    if (_window.internalWinId() == 0 || destroyed->window != xcb_window_t(_window.internalWinId()))
        return false;
    std::fputs("[Host] the window system destroyed the window; the run ends\n", stderr);
    QCoreApplication::quit();
    return false;
}
