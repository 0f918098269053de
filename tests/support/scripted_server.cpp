/*
 * Answers HTTP requests from a script, driven wholly by socket signals, so nothing is read or
 * answered unless the thread's event loop runs. Each connection gets its own request reader; bytes
 * that arrive are fed to it, and each request it completes is recorded, announced and then matched
 * to a scripted reply. The reply goes out at once, after a delay, or when its gate lets it go.
 * Routes and recorded requests are shared by all connections.
 */
#include "support/scripted_server.h"

#include "support/wait.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace testsupport {
namespace {

// The upper-cased method and the path make one key, both when scripting and when looking up: "get"
// and "/a" give "GET /a". The path keeps its case.
QString routeKey(const QByteArray &method, const QString &path)
{
    return QString::fromLatin1(method.toUpper()) + u' ' + path;
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 408:
        return "Request Timeout";
    case 409:
        return "Conflict";
    case 422:
        return "Unprocessable Entity";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    default:
        return "Status";
    }
}

} // namespace

ScriptedServer::ScriptedServer(QObject *parent)
    : QObject(parent)
{
    connect(&_server, &QTcpServer::newConnection, this, &ScriptedServer::onNewConnection);
    // Port 0 lets the system choose a free port, so test programs running side by side don't
    // collide; port() tells which one it was.
    const bool listening = _server.listen(QHostAddress::LocalHost, 0);
    Q_ASSERT(listening);
}

quint16 ScriptedServer::port() const
{
    return _server.serverPort();
}

QUrl ScriptedServer::url(const QString &path) const
{
    QUrl url;
    url.setScheme(u"http"_s);
    url.setHost(u"127.0.0.1"_s);
    url.setPort(port());
    // A "?" in the path is encoded as part of it, so a caller that wants a query adds it with
    // setQuery.
    url.setPath(path);
    return url;
}

void ScriptedServer::script(const QByteArray &method, const QString &path, ScriptedReply reply)
{
    _routes[routeKey(method, path)].replies.append(std::move(reply));
}

bool ScriptedServer::waitForRequests(qsizetype count, std::chrono::milliseconds timeout)
{
    return waitUntil([&] { return _requests.size() >= count; }, timeout);
}

void ScriptedServer::onNewConnection()
{
    while (QTcpSocket *socket = _server.nextPendingConnection()) {
        _readers.emplace(socket, HttpRequestReader {});
        // The socket's address is the key, and emplace leaves an existing entry alone, so the old
        // reader must go before a new socket can get the same address.
        connect(socket, &QObject::destroyed, this, [this, socket] { _readers.erase(socket); });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // The signal can come from within abort() while onReadyRead still uses the socket and its
        // reader, so deletion waits for the event loop.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void ScriptedServer::onReadyRead(QTcpSocket *socket)
{
    HttpRequestReader &reader = _readers.at(socket);
    reader.append(socket->readAll());
    while (std::optional<RecordedRequest> request = reader.next()) {
        // Recorded and announced before a reply is chosen: dropped and unscripted requests count
        // too, and a directly connected slot can still script the answer.
        _requests.append(*request);
        emit requestReceived(*request);
        const ScriptedReply reply = takeReply(*request);
        // A gate takes precedence over a delay. The gate may hold the reply longer than the socket
        // lives, hence the QPointer.
        if (reply.gate) {
            reply.gate->hold([socket = QPointer(socket), reply] {
                if (socket)
                    answer(socket, reply);
            });
        } else if (reply.delayMs > 0) {
            QTimer::singleShot(reply.delayMs, socket, [socket, reply] { answer(socket, reply); });
        } else {
            answer(socket, reply);
        }
    }
    if (reader.failed()) {
        answer(socket, ScriptedReply::json(400, { { "message", "malformed request" } }));
        // Unlike abort(), this closes only after the 400 has been written out.
        socket->disconnectFromHost();
    }
}

ScriptedReply ScriptedServer::takeReply(const RecordedRequest &request)
{
    auto route = _routes.end();
    if (!request.query.isEmpty())
        route = _routes.find(routeKey(
            request.method, request.path + u'?' + request.query.toString(QUrl::FullyDecoded)));
    if (route == _routes.end())
        route = _routes.find(routeKey(request.method, request.path));
    if (route == _routes.end()) {
        // The longest matching pattern wins.
        qsizetype longest = -1;
        // The method is part of the prefix, so a pattern can't match another method. Two different
        // prefixes of one key differ in length, so the hash's order never decides.
        for (auto it = _routes.begin(); it != _routes.end(); ++it) {
            const QString &key = it.key();
            if (!key.endsWith(u'*'))
                continue;
            const QString prefix = key.chopped(1);
            if (routeKey(request.method, request.path).startsWith(prefix)
                && prefix.size() > longest) {
                longest = prefix.size();
                route = it;
            }
        }
    }
    if (route == _routes.end() || route->replies.isEmpty())
        return ScriptedReply::json(404, { { "message", "no reply scripted for this request" } });
    // With two replies the index runs 0, 1, 1, and so on.
    const qsizetype index = std::min(route->used, route->replies.size() - 1);
    // Counted before the Authorization check, so a request refused with 401 uses up its turn as
    // well.
    ++route->used;
    const ScriptedReply &reply = route->replies.at(index);
    if (reply.authorization && request.header("Authorization") != *reply.authorization)
        return ScriptedReply::json(401, { { "message", "Unauthenticated." } });
    return reply;
}

void ScriptedServer::answer(QTcpSocket *socket, const ScriptedReply &reply)
{
    // The client may have given up during a delay or behind a gate.
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (reply.dropConnection) {
        socket->abort();
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' '
        + reasonPhrase(reply.status) + "\r\n";
    for (const auto &[name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    // Sent for an empty body too, so the client knows where the answer ends while the connection
    // stays open.
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n";
    socket->write(head + reply.body);
}

} // namespace testsupport
