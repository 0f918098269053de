/*
 * Keeps printed JSON in step with the screen: a caller waits for exposure, settles, then says a
 * line its reader can act on.
 */
#include "probe_screen.h"

#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace probescreen {

QColor windowColour()
{
    return { 0, 160, 96 };
}

void waitExposed(QWidget &widget)
{
    // The handle is null until the widget has a native window.
    while (!widget.windowHandle() || !widget.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11->connection();
    // The server handles one connection's requests in order, so this reply means earlier drawing
    // requests were processed; the reply is ours to free.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

QJsonArray jsonRect(const QRect &rect)
{
    return { rect.x(), rect.y(), rect.width(), rect.height() };
}

void say(const QJsonObject &line)
{
    std::fputs(QJsonDocument(line).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
    // A piped stdout is block buffered, so an unflushed line could leave the reader waiting.
    std::fflush(stdout);
}

void onEachInputLine(std::function<void()> each)
{
    auto *input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(input, &QSocketNotifier::activated, qApp, [each = std::move(each)] {
        char line[64];
        // Zero is end of input and negative an error; both quit.
        if (::read(STDIN_FILENO, line, sizeof line) <= 0) {
            QCoreApplication::quit();
            return;
        }
        each();
    });
}

} // namespace probescreen
