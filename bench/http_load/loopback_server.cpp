/*
 * Serves one fixed JSON reply on the loopback address until a request budget or a timer runs out.
 * Each accepted socket feeds onReadyRead, which cuts its bytes into requests and spends the budget
 * that all connections share. The last answer and the timer both lead to stop().
 */
#include "loopback_server.h"

#include <QTcpSocket>
#include <QTimer>

namespace {

// Content-Length must equal the body's byte count: {"ok":true} is 11 bytes. A keep-alive client
// finds the end of the reply by it.
constexpr QByteArrayView kAnswer = "HTTP/1.1 200 OK\r\n"
                                   "Content-Type: application/json\r\n"
                                   "Content-Length: 11\r\n"
                                   "\r\n"
                                   "{\"ok\":true}";

} // namespace

LoopbackServer::LoopbackServer(qint64 maxRequests, std::chrono::milliseconds lifetime)
    : _remaining(maxRequests)
    , _lifetime(lifetime)
{
    connect(&_server, &QTcpServer::newConnection, this, &LoopbackServer::onNewConnection);
}

bool LoopbackServer::listen()
{
    if (!_server.listen(QHostAddress::LocalHost))
        return false;
    QTimer::singleShot(_lifetime, this, &LoopbackServer::stop);
    return true;
}

void LoopbackServer::onNewConnection()
{
    while (QTcpSocket *socket = _server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

// Requests carry no body here, so each one ends at its blank line.
void LoopbackServer::onReadyRead(QTcpSocket *socket)
{
    // A read may end in the middle of a request, so the unfinished tail waits in the socket's own
    // property for the next read.
    QByteArray pending = socket->property("pending").toByteArray() + socket->readAll();
    qsizetype end;
    while ((end = pending.indexOf("\r\n\r\n")) >= 0 && _remaining > 0) {
        pending.remove(0, end + 4);
        socket->write(kAnswer.data(), kAnswer.size());
        // Stopping waits for the event loop, so this handler finishes before stopped() is emitted.
        if (--_remaining == 0)
            QTimer::singleShot(0, this, &LoopbackServer::stop);
    }
    socket->setProperty("pending", pending);
}

void LoopbackServer::stop()
{
    // The timer and the spent budget can both call this; the second call finds the server closed
    // and emits nothing.
    if (!_server.isListening())
        return;
    _server.close();
    emit stopped();
}
