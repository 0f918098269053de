/*
 * Runs a private Xvfb for a test and reads pixels back from its root window. The constructor
 * starts the server and learns its display number, and a name left empty means that there is no
 * server to use. The connection is opened on the first call that needs it, then shared by the test
 * and the grabs until the destructor closes it.
 */
#include "xvfb_display.h"

#include <QImage>
#include <QRect>

#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

XvfbDisplay::XvfbDisplay()
{
    // With -displayfd 1 the server picks a free display number itself and writes it to its
    // standard output, so tests running side by side do not collide.
    _server.start(u"Xvfb"_s,
        { u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1280x800x24"_s, u"-nolisten"_s,
            u"tcp"_s });
    if (!_server.waitForStarted(10000))
        return;
    QByteArray number;
    // The number may arrive in pieces; only the line feed tells that it is whole. "99\n" gives the
    // name ":99".
    while (!number.contains('\n') && _server.waitForReadyRead(10000))
        number += _server.readAllStandardOutput();
    if (!number.trimmed().isEmpty())
        _name = u":"_s + QString::fromLatin1(number.trimmed());
}

XvfbDisplay::~XvfbDisplay()
{
    if (_connection)
        xcb_disconnect(_connection);
    if (_server.state() != QProcess::NotRunning) {
        _server.terminate();
        if (!_server.waitForFinished(10000))
            _server.kill();
    }
}

xcb_connection_t *XvfbDisplay::connection()
{
    if (!_connection && started())
        _connection = xcb_connect(_name.toLatin1().constData(), nullptr);
    return _connection;
}

QImage XvfbDisplay::grab(const QRect &area)
{
    xcb_connection_t *c = connection();
    if (!c || xcb_connection_has_error(c))
        return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_get_image_reply_t *reply = xcb_get_image_reply(c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<int16_t>(area.x()),
            static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
            static_cast<uint16_t>(area.height()), ~0u),
        nullptr);
    // The server refuses an area that reaches off the screen; no reply then comes, and the caller
    // gets a null image.
    if (!reply)
        return {};
    // A 24-bit screen sends each pixel as four bytes, blue first: Qt's RGB32 on this machine.
    QImage image(area.size(), QImage::Format_RGB32);
    const uint8_t *data = xcb_get_image_data(reply);
    const int length = xcb_get_image_data_length(reply);
    if (length >= area.width() * area.height() * 4) {
        for (int y = 0; y < area.height(); ++y)
            std::memcpy(image.scanLine(y), data + y * area.width() * 4,
                static_cast<size_t>(area.width()) * 4);
    }
    std::free(reply);
    return image;
}
