/*
 * Waits on a local port for the browser to come back from a sign-in page, answers it with a small
 * HTML page and hands the query to the awaiting coroutine. The caller binds first, so that the
 * port is known, then starts the time limit and awaits finished(). Each connection's bytes are
 * gathered until the request head is complete, then the path and the state value decide the
 * answer. An accepted callback and the timeout both end in finish, where the first outcome wins.
 */
#include "core/services/oauth_callback_listener.h"

#include "core/errors/failure_texts.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/network_and_sign_in.h"

#include <QDebug>
#include <QHostAddress>
#include <QTcpSocket>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Limits what is buffered for a connection whose head has not ended yet: 16384 bytes.
constexpr qsizetype kMaxRequestHead = 16 * 1024;
// How long an answered connection may take to send its page before it is dropped.
constexpr auto kAnswerGrace = 10s;

const QByteArray kCallbackPath = "/callback";

// The page the browser shows once it has brought the sign-in back, in the application's
// language.
struct ResultPage {
    CatalogueMessage heading;
    const char *colour;
    CatalogueMessage text;
};

constexpr ResultPage kSuccessPage { texts::browserSignInDone, "#2e7d32",
    texts::browserSignInDoneHint };
constexpr ResultPage kFailurePage { texts::browserSignInFailed, "#d32f2f",
    texts::browserSignInFailedHint };

QByteArray pageHtml(const ResultPage &page)
{
    const std::optional<AppLocalizations> l10n = AppLocalizations::current();
    // Gives the page's lang attribute: "en" without a current localization, "de" for a language
    // alone, "de-AT" when there is a country code as well.
    const QString language = !l10n      ? u"en"_s
        : l10n->countryCode().isEmpty() ? l10n->languageCode()
                                        : l10n->languageCode() + u'-' + l10n->countryCode();
    return QByteArray(R"(<!DOCTYPE html>
<html lang=")")
        + language.toHtmlEscaped().toUtf8() + R"(">
<head>
<meta charset="utf-8">
<title>Torvanel</title>
<style>
body { margin: 0; min-height: 100vh; display: flex; align-items: center; justify-content: center;
       background: #f5f5f5; font-family: -apple-system, "Segoe UI", Roboto, sans-serif; }
.card { background: #ffffff; padding: 40px 48px; border-radius: 12px; text-align: center;
        box-shadow: 0 2px 12px rgba(0, 0, 0, 0.1); }
h1 { margin: 0 0 12px; color: )"
        + page.colour + R"(; }
p { margin: 0; color: #666666; }
</style>
</head>
<body>
<div class="card"><h1>)"
        + currentText(page.heading).toHtmlEscaped().toUtf8() + "</h1><p>"
        + currentText(page.text).toHtmlEscaped().toUtf8() + "</p></div>\n</body>\n</html>\n";
}

// The query as a browser's form encoding writes it: "+" stands for a space.
QUrlQuery queryOf(const QByteArray &rawQuery)
{
    // Must happen before parsing, because QUrlQuery leaves "+" as it is. "a+b" becomes "a%20b" and
    // decodes to "a b", while an encoded plus, "%2B", is not touched and still decodes to "+".
    QByteArray spaced = rawQuery;
    spaced.replace('+', "%20");
    return QUrlQuery(QString::fromLatin1(spaced));
}

// Compares without stopping at the first difference, so that the time taken tells nothing of
// how much of a guess was right.
bool sameSecret(const QByteArray &given, const QByteArray &expected)
{
    // The loop below indexes both arrays by the length of the first, so the lengths must agree.
    if (given.size() != expected.size())
        return false;
    // Collects every differing bit: equal bytes give 0, while 'a' (0x61) against 'b' (0x62) gives
    // 0x03, which no later OR can clear.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < given.size(); ++i)
        difference |= static_cast<unsigned char>(given.at(i) ^ expected.at(i));
    return difference == 0;
}

// Sends the answer and lets the connection finish on its own, so that the page reaches the
// browser even when the listener is gone by then.
void send(
    QTcpSocket *socket, QByteArrayView status, QByteArrayView contentType, const QByteArray &body)
{
    QByteArray message = "HTTP/1.1 " + status.toByteArray() + "\r\nContent-Type: "
        + contentType.toByteArray() + "\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + body;
    // Without a parent the socket outlives the listener, so from here on it must delete itself: on
    // disconnecting, or when the grace time is over. The timer has the socket as its context and
    // does not fire once that is gone.
    socket->setParent(nullptr);
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(kAnswerGrace, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    socket->write(message);
    // Closes only after the bytes written above have gone out; abort would discard them.
    socket->disconnectFromHost();
}

} // namespace

OAuthCallbackListener::OAuthCallbackListener(
    QByteArray expectedState, std::chrono::milliseconds timeout)
    : _expectedState(std::move(expectedState))
    , _timeout(timeout)
{
    _timer.setSingleShot(true);
    connect(&_timer, &QTimer::timeout, this, [this] { finish({ .timedOut = true }); });
    connect(&_server, &QTcpServer::newConnection, this, &OAuthCallbackListener::acceptConnections);
}

bool OAuthCallbackListener::bind()
{
    // Port 0 lets the system choose a free one, which port() reports afterwards.
    return _server.listen(QHostAddress::LocalHost, 0);
}

void OAuthCallbackListener::startWaiting()
{
    // A callback can be accepted between bind and this call; the wait is then over and needs no
    // timer.
    if (!_outcome)
        _timer.start(_timeout);
}

// Sets no outcome and resumes no waiter; finish does both around its own call to this.
void OAuthCallbackListener::close()
{
    _timer.stop();
    _server.close();
}

void OAuthCallbackListener::acceptConnections()
{
    // One newConnection signal may stand for several pending connections, so the queue is emptied
    // each time.
    while (QTcpSocket *socket = _server.nextPendingConnection()) {
        // The listener owns the connection from here until send releases it.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            _requestHeads.remove(socket);
            socket->deleteLater();
        });
    }
}

void OAuthCallbackListener::readRequest(QTcpSocket *socket)
{
    // The head may arrive in pieces, for example "GET /callb" and then the rest, so the buffer
    // lives in the hash between signals. The reference points into the hash and must not be used
    // after the entry is removed.
    QByteArray &head = _requestHeads[socket];
    head.append(socket->readAll());
    const qsizetype headEnd = head.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        if (head.size() > kMaxRequestHead) {
            _requestHeads.remove(socket);
            socket->abort();
        }
        return;
    }
    // "GET /callback?state=x HTTP/1.1" splits into three parts, the second being the target. The
    // parts are copies, so the buffer can be dropped next.
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    _requestHeads.remove(socket);
    // Ends the listener's own handlers before the answer: later bytes on this connection are not
    // read as another request, and send alone takes care of deleting the socket.
    socket->disconnect(this);
    if (requestLine.size() != 3) {
        send(socket, "400 Bad Request", "text/plain; charset=utf-8", "Bad request");
        return;
    }
    answer(socket, requestLine.at(1));
}

void OAuthCallbackListener::answer(QTcpSocket *socket, const QByteArray &target)
{
    // For "/callback?state=x" the question mark is at index 9, so the path is the first 9
    // characters and the query starts at 10. Only the path is logged, never the query's values.
    const qsizetype queryStart = target.indexOf('?');
    const QByteArray path = queryStart < 0 ? target : target.left(queryStart);
    qDebug().noquote() << u"Localhost OAuth callback received: "_s + QString::fromLatin1(path);
    if (path != kCallbackPath) {
        send(socket, "404 Not Found", "text/plain; charset=utf-8", "Not found");
        return;
    }
    const QUrlQuery query = queryOf(queryStart < 0 ? QByteArray() : target.mid(queryStart + 1));
    const QByteArray state = query.queryItemValue(u"state"_s, QUrl::FullyDecoded).toUtf8();
    if (!sameSecret(state, _expectedState)) {
        qDebug("OAuth callback without this sign-in's state: ignored");
        send(socket, "400 Bad Request", "text/html; charset=utf-8", pageHtml(kFailurePage));
        return;
    }
    // A refusal reported by the sign-in page also ends the wait. The browser gets the failure
    // page, and the awaiting code finds the error in the query.
    const bool failed = query.hasQueryItem(u"error"_s);
    send(socket, "200 OK", "text/html; charset=utf-8",
        pageHtml(failed ? kFailurePage : kSuccessPage));
    finish({ .query = query });
}

void OAuthCallbackListener::finish(Outcome outcome)
{
    // A connection accepted earlier can still deliver a callback after the wait has ended; its
    // outcome is dropped.
    if (_outcome)
        return;
    // Must be set before the waiter resumes, because await_resume reads it. If nobody waits yet,
    // await_ready finds it later and does not suspend.
    _outcome = std::move(outcome);
    close();
    // The exchange empties _waiter, so the coroutine is resumed once at most. The queued call
    // belongs to this object and is dropped if the listener is destroyed first.
    if (const auto waiter = std::exchange(_waiter, {})) {
        QMetaObject::invokeMethod(
            this, [waiter] { waiter.resume(); }, Qt::QueuedConnection);
    }
}
