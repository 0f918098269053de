#pragma once

#include <QProcess>
#include <QString>

#include <xcb/xcb.h>

class QImage;
class QRect;

/// An X server of the test's own, on a display number it picks itself: no window manager and no
/// compositing manager, as a bare X session has. Stopped when it goes.
class XvfbDisplay {
public:
    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay &) = delete;
    XvfbDisplay &operator=(const XvfbDisplay &) = delete;

    /// Whether the server runs; a machine without Xvfb has none.
    [[nodiscard]] bool started() const { return !_name.isEmpty(); }
    /// ":N", for DISPLAY.
    [[nodiscard]] const QString &name() const { return _name; }
    /// The test's own connection to it, made on first use.
    xcb_connection_t *connection();
    /// What the screen shows in `area` (screen pixels), read from the server.
    QImage grab(const QRect &area);

private:
    QProcess _server;
    QString _name;
    xcb_connection_t *_connection = nullptr;
};
