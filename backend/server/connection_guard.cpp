#include "backend/server/connection_guard.h"

#include "backend/server/http_types.h"
#include "backend/server/json_text.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace backend {

namespace {

QByteArray reasonPhrase(int status);

// Follows the request boundaries of one connection by peeking at the bytes that arrive, so
// that a request is judged by its head before the server reads its body.
class RequestWatcher : public QObject {
public:
    RequestWatcher(QTcpSocket *socket, const ConnectionLimits &limits)
        : QObject(socket)
        , _socket(socket)
        , _limits(limits)
    {
        _idle.setSingleShot(true);
        _idle.setInterval(limits.idleTimeoutMs);
        connect(&_idle, &QTimer::timeout, socket, &QTcpSocket::abort);
        connect(socket, &QTcpSocket::bytesWritten, this, [this] { _idle.start(); });
        _idle.start();
    }

    void onReadyRead()
    {
        _idle.start();
        const QByteArray fresh = _socket->peek(_socket->bytesAvailable());
        qsizetype at = 0;
        while (at < fresh.size() && !_refused) {
            if (_bodyLeft > 0) {
                const qsizetype take = qMin<qint64>(_bodyLeft, fresh.size() - at);
                _bodyLeft -= take;
                at += take;
                continue;
            }
            at = readHead(fresh, at);
        }
    }

private:
    qsizetype readHead(const QByteArray &fresh, qsizetype at)
    {
        const qsizetype before = _head.size();
        _head.append(fresh.mid(at));
        const qsizetype end = _head.indexOf("\r\n\r\n");
        if (end < 0) {
            if (_head.size() > _limits.maxHead)
                refuse(431, "header_too_large", "The request head is too large.");
            return fresh.size();
        }
        const qsizetype headEnd = at + end + 4 - before;
        judge(_head.left(end), headEnd);
        _head.clear();
        return headEnd;
    }

    void judge(const QByteArray &head, qsizetype headEnd)
    {
        if (head.size() > _limits.maxHead) {
            refuse(431, "header_too_large", "The request head is too large.");
            return;
        }
        qint64 length = 0;
        bool multipart = false;
        bool expectsContinue = false;
        const QList<QByteArray> lines = head.split('\n');
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray &line = lines.at(i);
            const qsizetype colon = line.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "transfer-encoding" && value.toLower() != "identity") {
                refuse(411, "length_required", "Send the body with a Content-Length.");
                return;
            }
            if (name == "content-length") {
                bool ok = false;
                length = value.toLongLong(&ok);
                if (!ok || length < 0) {
                    refuse(400, "bad_request", "The Content-Length is not a number.");
                    return;
                }
            }
            if (name == "content-type")
                multipart = value.toLower().startsWith("multipart/");
            if (name == "expect")
                expectsContinue = true;
        }
        const qint64 cap = multipart ? _limits.maxMultipartBody : _limits.maxJsonBody;
        if (length > cap) {
            // The body is read and dropped, so that a client still sending it sees the answer.
            refuse(413, "payload_too_large",
                multipart ? "The upload is larger than 50 MB."
                          : "The request body is larger than 10 MB.",
                expectsContinue ? 0 : headEnd + length);
            return;
        }
        _bodyLeft = length;
    }

    // Answers the refusal and takes the connection away from the server, which sees nothing
    // more of it: `discard` more bytes are dropped before the connection is closed.
    void refuse(int status, const QByteArray &code, const QByteArray &message, qint64 discard = 0)
    {
        _refused = true;
        disconnect(_socket, &QTcpSocket::readyRead, nullptr, nullptr);
        if (_socket->isTransactionStarted())
            _socket->commitTransaction();
        if (discard == 0) {
            refuseConnection(_socket, status, code, message);
            return;
        }
        _discardLeft = discard;
        _socket->write(errorReply(status, code, message));
        connect(_socket, &QTcpSocket::readyRead, this, [this] { drop(); });
        drop();
    }

    void drop()
    {
        const qint64 take = qMin(_discardLeft, _socket->bytesAvailable());
        _socket->skip(take);
        _discardLeft -= take;
        if (_discardLeft == 0)
            _socket->disconnectFromHost();
    }

    QTcpSocket *_socket;
    ConnectionLimits _limits;
    QTimer _idle;
    QByteArray _head;
    qint64 _bodyLeft = 0;
    qint64 _discardLeft = 0;
    bool _refused = false;
};

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 400:
        return "Bad Request";
    case 411:
        return "Length Required";
    case 413:
        return "Payload Too Large";
    case 431:
        return "Request Header Fields Too Large";
    case 503:
        return "Service Unavailable";
    default:
        return "Error";
    }
}

} // namespace

QByteArray errorReply(int status, const QByteArray &errorCode, const QByteArray &message)
{
    const QByteArray body = QByteArray::fromStdString(
        dumpJson(errorEnvelope(message.toStdString(), errorCode.toStdString())));
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status)
        + "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n\r\n" + body;
}

void refuseConnection(
    QTcpSocket *socket, int status, const QByteArray &errorCode, const QByteArray &message)
{
    socket->write(errorReply(status, errorCode, message));
    socket->disconnectFromHost();
    // A peer that keeps sending after the answer is cut off.
    QTimer::singleShot(2000, socket, [socket = QPointer(socket)] {
        if (socket)
            socket->abort();
    });
}

GuardedTcpServer::GuardedTcpServer(ConnectionLimits limits, QObject *parent)
    : QTcpServer(parent)
    , _limits(limits)
{ }

void GuardedTcpServer::incomingConnection(qintptr descriptor)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    if (_open >= _limits.maxConnections) {
        refuseConnection(
            socket, 503, "too_many_connections", "The server has too many open connections.");
        return;
    }
    ++_open;
    connect(socket, &QObject::destroyed, this, [this] { --_open; });
    auto *watcher = new RequestWatcher(socket, _limits);
    connect(socket, &QTcpSocket::readyRead, watcher, &RequestWatcher::onReadyRead);
    addPendingConnection(socket);
}

} // namespace backend
