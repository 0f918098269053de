/*
 * Answers each request with one prebuilt HTTP response, so a benchmark measures the client and
 * hardly any server work. Bytes gather per socket until a blank line ends a request.
 */
#include "fixed_reply_server.h"

#include <QTcpSocket>

FixedReplyServer::FixedReplyServer(QByteArray body)
    : _answer("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body)
{
    connect(&_server, &QTcpServer::newConnection, this, &FixedReplyServer::onNewConnection);
}

bool FixedReplyServer::listen()
{
    // No port is given, so the system picks a free one; port() is meaningful only after this
    // succeeds.
    return _server.listen(QHostAddress::LocalHost);
}

void FixedReplyServer::onNewConnection()
{
    while (QTcpSocket *socket = _server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // The hash is keyed by pointer, so the entry goes before the socket is deleted and its
            // address can be reused.
            _pending.remove(socket);
            socket->deleteLater();
        });
    }
}

// Requests carry no body here: a blank line ends each one.
void FixedReplyServer::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = _pending[socket];
    buffer += socket->readAll();
    // One read may hold several requests or part of one; an unfinished tail stays buffered for the
    // next read.
    for (qsizetype end = buffer.indexOf("\r\n\r\n"); end >= 0; end = buffer.indexOf("\r\n\r\n")) {
        buffer.remove(0, end + 4);
        socket->write(_answer);
    }
}
