/*
 * Accepts loopback connections and answers a request head with the same canned JSON after a timer,
 * counting heads as they arrive. Unfinished input stays on its own socket between reads, while the
 * count is shared by all connections. Everything runs on the event loop of the owning thread, so
 * nothing is answered unless that loop turns.
 */
#include "counting_server.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Content-Length must match the body: 9 characters up to the colon, 15 for the list and 1 for the
// closing brace make 25.
constexpr QByteArrayView kAnswer = "HTTP/1.1 200 OK\r\n"
                                   "Content-Type: application/json\r\n"
                                   "Content-Length: 25\r\n"
                                   "\r\n"
                                   "{\"items\":[1,2,3,4,5,6,7]}";

} // namespace

CountingServer::CountingServer(int answerDelayMs)
    : _answerDelayMs(answerDelayMs)
{
    connect(&_server, &QTcpServer::newConnection, this, &CountingServer::onNewConnection);
}

bool CountingServer::listen()
{
    return _server.listen(QHostAddress::LocalHost);
}

void CountingServer::onNewConnection()
{
    while (QTcpSocket *socket = _server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

// GET requests carry no body, so each one ends at its blank line.
void CountingServer::onReadyRead(QTcpSocket *socket)
{
    // A head may be split over several reads, so the rest of the last read is put in front of the
    // new bytes.
    QByteArray pending = socket->property("pending").toByteArray() + socket->readAll();
    qsizetype end;
    // One read may also hold several heads: two complete ones and a half count as 2 and leave the
    // half pending.
    while ((end = pending.indexOf("\r\n\r\n")) >= 0) {
        pending.remove(0, end + 4);
        ++_requestsSeen;
        // With the socket as context, the timer is dropped if the connection is deleted before the
        // delay ends.
        QTimer::singleShot(_answerDelayMs, socket, [socket = QPointer(socket)] {
            if (socket)
                socket->write(kAnswer.data(), kAnswer.size());
        });
    }
    socket->setProperty("pending", pending);
}
