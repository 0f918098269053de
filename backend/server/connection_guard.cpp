#include "backend/server/connection_guard.h"

#include "backend/server/http_types.h"
#include "backend/server/json_text.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <utility>

namespace backend {

namespace {

QByteArray reasonPhrase(int status);

// The characters of HTTP's tokens, of which methods and header names are made.
bool isTokenCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0
        || QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(QByteArrayView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isTokenCharacter);
}

// Control characters and blanks end a request target; bytes above ASCII do not.
bool isTargetCharacter(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte != 0x7f;
}

// A method, a target and the version, one blank apart: what the HTTP/1 server can read.
bool isRequestLine(QByteArrayView line)
{
    const qsizetype first = line.indexOf(' ');
    const qsizetype last = line.lastIndexOf(' ');
    if (first <= 0 || last <= first + 1)
        return false;
    const QByteArrayView target = line.sliced(first + 1, last - first - 1);
    const QByteArrayView version = line.sliced(last + 1);
    return isToken(line.first(first))
        && std::all_of(target.begin(), target.end(), isTargetCharacter) && version.size() == 8
        && version.startsWith("HTTP/1.")
        && std::isdigit(static_cast<unsigned char>(version.back())) != 0;
}

// A name, a colon and a value in which tabs are the only control characters.
bool isHeaderField(QByteArrayView line)
{
    const qsizetype colon = line.indexOf(':');
    if (colon < 0 || !isToken(line.first(colon)))
        return false;
    const QByteArrayView value = line.sliced(colon + 1);
    return std::all_of(value.begin(), value.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == '\t' || (byte >= 0x20 && byte != 0x7f);
    });
}

// Follows the request boundaries of one connection by peeking at the bytes that arrive, so
// that a request is judged by its head before the server reads its body. The head is read a
// line at a time as it comes: a line that the server could not read is refused before the
// server sees it, since the server drops such a connection without a word.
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
            at = readHeadLine(fresh, at);
        }
    }

private:
    // Takes the bytes of the head from `at` up to the end of a line, and gives where it stopped.
    qsizetype readHeadLine(const QByteArray &fresh, qsizetype at)
    {
        const qsizetype lineFeed = fresh.indexOf('\n', at);
        const qsizetype end = lineFeed < 0 ? fresh.size() : lineFeed + 1;
        _line.append(QByteArrayView(fresh).sliced(at, end - at));
        _headSize += end - at;
        if (_headSize > _limits.maxHead)
            refuse(431, "header_too_large", "The request head is too large.");
        else if (lineFeed >= 0)
            judgeLine(end);
        return end;
    }

    // `headEnd` is where the line ends among the bytes peeked at.
    void judgeLine(qsizetype headEnd)
    {
        const QByteArray line = std::exchange(_line, {});
        if (!line.endsWith("\r\n")) {
            refuse(400, "bad_request", "A line of the request head does not end in CR LF.");
            return;
        }
        const QByteArrayView text = QByteArrayView(line).chopped(2);
        if (!_requestLineRead) {
            // Some clients end a body with an extra line end, which the next request follows.
            if (!text.isEmpty() && !isRequestLine(text))
                refuse(400, "bad_request",
                    "The request's first line is not a method, a target and HTTP/1.1.");
            _requestLineRead = !text.isEmpty();
            return;
        }
        if (text.isEmpty()) {
            endHead(headEnd);
            return;
        }
        if (!isHeaderField(text)) {
            refuse(400, "bad_request", "A header line is not a name, a colon and a value.");
            return;
        }
        readField(text);
    }

    void readField(QByteArrayView field)
    {
        const qsizetype colon = field.indexOf(':');
        const QByteArray name = field.first(colon).toByteArray().toLower();
        const QByteArray value = field.sliced(colon + 1).trimmed().toByteArray();
        if (name == "transfer-encoding" && value.toLower() != "identity") {
            refuse(411, "length_required", "Send the body with a Content-Length.");
            return;
        }
        if (name == "content-length") {
            bool ok = false;
            _length = value.toLongLong(&ok);
            if (!ok || _length < 0)
                refuse(400, "bad_request", "The Content-Length is not a number.");
        }
        if (name == "content-type")
            _multipart = value.toLower().startsWith("multipart/");
        if (name == "expect")
            _expectsContinue = true;
    }

    void endHead(qsizetype headEnd)
    {
        const qint64 length = std::exchange(_length, 0);
        const bool multipart = std::exchange(_multipart, false);
        const bool expectsContinue = std::exchange(_expectsContinue, false);
        _requestLineRead = false;
        _headSize = 0;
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
    QByteArray _line; // the head's line still arriving
    qint64 _headSize = 0;
    bool _requestLineRead = false;
    qint64 _length = 0;
    bool _multipart = false;
    bool _expectsContinue = false;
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
