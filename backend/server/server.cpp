/*
 * Turns HTTP requests into calls of the Api and its Responses into bytes on the socket.
 * handleRequest checks the path, cuts it into segments, lets a planned fault answer in place of
 * the Api, and otherwise dispatches. Each of these ways out ends in the same respond callback,
 * which writes the answer if the socket still exists and then logs it. The Api is held by
 * reference and must outlive the server.
 */
#include "backend/server/server.h"

#include "backend/server/fault_file.h"

#include "backend/server/json_text.h"
#include "backend/server/path_check.h"
#include "backend/server/token_masking.h"

#include <QElapsedTimer>
#include <QHttpServerRequest>
#include <QPointer>
#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Options:
        return "OPTIONS";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    default:
        return "OTHER";
    }
}

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 303:
        return "See Other";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 409:
        return "Conflict";
    case 413:
        return "Payload Too Large";
    case 422:
        return "Unprocessable Entity";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        // The status line still gets a phrase when a new status is used before it is listed above.
        return "Status";
    }
}

// How a file to save is offered: under the name it was stored with, made safe for the header
// and for the reader's disk. The plain name keeps letters, digits and a few marks of ASCII and
// never starts with a dot; the UTF-8 one (RFC 5987) keeps the rest, less separators, quotes and
// control characters. A name with nothing left is "download".
QByteArray dispositionOf(const QString &fileName)
{
    // Example: `.a"b.pdf` becomes `a_b.pdf`. Characters are replaced before the leading dots and
    // spaces are dropped, and only then is the name tested for being empty.
    QString name;
    for (const QChar c : fileName)
        name += c.category() == QChar::Other_Control || c == u'/' || c == u'\\' || c == u'"' ? u'_'
                                                                                             : c;
    while (name.startsWith(u'.') || name.startsWith(u' '))
        name.remove(0, 1);
    if (name.isEmpty() || name.trimmed().isEmpty())
        return "attachment; filename=\"download\"";
    QByteArray plain;
    for (const QChar c : name) {
        const bool kept
            = c.unicode() < 0x80 && (c.isLetterOrNumber() || QStringView(u" ._()-").contains(c));
        // One underscore for each UTF-16 unit that is not kept: `été.pdf` gives `_t_.pdf` here and
        // `%C3%A9t%C3%A9.pdf` in the second name. A character outside the basic plane gives two.
        plain += kept ? char(c.unicode()) : '_';
    }
    return "attachment; filename=\"" + plain + "\"; filename*=UTF-8''"
        + name.toUtf8().toPercentEncoding();
}

void writeResponse(QTcpSocket *socket, const Response &response, bool close)
{
    const bool raw = !response.rawType.isEmpty();
    // Built before the head, because Content-Length must count the bytes of the UTF-8 body, not
    // its characters.
    const QByteArray body = raw ? response.raw : QByteArray::fromStdString(dumpJson(response.body));
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
        + reason(response.status) + "\r\nContent-Type: "
        + (raw ? response.rawType : QByteArray("application/json; charset=utf-8"))
        + "\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nCache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\n";
    // Raw content is offered as a file to save unless the response says it may be shown; JSON
    // answers get no such header.
    if (raw && !response.shownInline) {
        head += "Content-Disposition: "
            + (response.fileName ? dispositionOf(*response.fileName) : QByteArray("attachment"))
            + "\r\n";
    }
    if (!response.location.isEmpty())
        head += "Location: " + response.location + "\r\n";
    for (const auto &[name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    // Zero means that there is no wait to announce, so the header is left out.
    if (response.retryAfter > 0)
        head += "Retry-After: " + QByteArray::number(response.retryAfter) + "\r\n";
    head += close ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
    socket->write(head + body);
    // Qt sends what is still waiting to be written before it closes the connection, so the answer
    // is not cut off.
    if (close)
        socket->disconnectFromHost();
}

// The path's segments after /api/v1, each decoded; nothing when the path is elsewhere. The
// widgets' pages, which the companies' web sites embed, stand at the origin's /widget/ and are
// answered as /api/v1/widget/ is.
std::optional<QStringList> apiSegments(const QUrl &url)
{
    // Split while still encoded and decoded piece by piece, so an encoded slash stays inside its
    // segment: `/api/v1/files/a%2Fb` gives `files` and `a/b`.
    const QStringList raw = url.path(QUrl::FullyEncoded).split(u'/', Qt::SkipEmptyParts);
    const bool widget = !raw.isEmpty() && raw.at(0) == u"widget";
    if (!widget && (raw.size() < 2 || raw.at(0) != u"api" || raw.at(1) != u"v1"))
        return std::nullopt;
    // A widget path keeps its first word, so `/widget/x` and `/api/v1/widget/x` both give
    // `widget`, `x`. A bare `/api/v1` gives an empty list, which is not the same as nullopt.
    QStringList segments;
    for (qsizetype i = widget ? 0 : 2; i < raw.size(); ++i)
        segments.append(QUrl::fromPercentEncoding(raw.at(i).toUtf8()));
    return segments;
}

} // namespace

// The listener is a child of this object, so Qt deletes it along with the server.
Server::Server(Api &api, ConnectionLimits limits, Log log, QObject *parent)
    : QAbstractHttpServer(parent)
    , _api(api)
    , _listener(new GuardedTcpServer(limits, this))
    , _log(std::move(log))
{ }

quint16 Server::start(const QHostAddress &address, quint16 port)
{
    if (!_listener->listen(address, port))
        return 0;
    // Must follow listen: Qt binds only a server that is already listening.
    bind(_listener);
    return _listener->serverPort();
}

bool Server::handleRequest(const QHttpServerRequest &httpRequest, QTcpSocket *socket)
{
    QElapsedTimer clock;
    clock.start();
    const QByteArray method = methodName(httpRequest.method());
    // Decoded and without the query, so what stands after the question mark does not get into the
    // log line.
    const QString path = httpRequest.url().path();
    const bool close = httpRequest.value("connection").toLower() == "close";
    // Holds copies of all it needs except the server itself, so it can be called after
    // handleRequest has returned. The QPointer turns null if the client's socket is deleted
    // meanwhile; the request is then still logged, with the time up to this call.
    auto respond
        = [this, socket = QPointer(socket), clock, method, path, close](const Response &response) {
              if (socket)
                  writeResponse(socket, response, close);
              _log(QString::fromLatin1(method) + u' ' + maskTokens(path) + u' '
                  + QString::number(response.status) + u' '
                  + QString::number(double(clock.nsecsElapsed()) / 1e6, 'f', 1) + u"ms"_s);
          };

    // Must come before apiSegments, which skips empty parts and would quietly read `/api//v1/x` as
    // `/api/v1/x`.
    if (hasDotOrEmptySegment(httpRequest.url().path(QUrl::FullyEncoded))) {
        respond(
            ApiError(400, "invalid_path", "The path has an empty or a dot segment.").toResponse());
        return true;
    }
    const auto segments = apiSegments(httpRequest.url());
    if (!segments) {
        respond(ApiError::notFound().toResponse());
        return true;
    }
    // Asked for only after the path checks, so a request refused above does not reach takeFault.
    if (const std::optional<Fault> fault = takeFault()) {
        Response failed = ApiError(fault->status, "injected_fault", "The server failed on purpose.")
                              .toResponse();
        failed.retryAfter = fault->retryAfterSeconds.value_or(0);
        respond(failed);
        return true;
    }
    Request request;
    request.method = method;
    request.segments = *segments;
    request.query = httpRequest.query();
    request.headers = httpRequest.headers();
    request.body = httpRequest.body();
    request.peer = httpRequest.remoteAddress().toString().toLatin1();
    _api.dispatch(std::move(request), respond);
    // True on every way out tells the library that the request is dealt with, so it does not call
    // missingHandler for it.
    return true;
}

void Server::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    writeResponse(socket, ApiError::notFound().toResponse(), true);
}

} // namespace backend
