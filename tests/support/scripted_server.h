#pragma once

#include "support/http_message.h"
#include "support/http_request_reader.h"

#include <QHash>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

#include <chrono>
#include <unordered_map>

class QTcpSocket;

namespace testsupport {

/// An HTTP/1.1 server on 127.0.0.1 (a free port) for network tests: it records every request and
/// answers with the replies a test scripted for the request's method and path.
///
/// Replies scripted for one method and path are used in order; the last one keeps answering.
/// A path ending in "*" matches every path that starts with what stands before it; an exact path
/// wins over a pattern. A path scripted with its query ("/items?type=a", in the order the client
/// sends it) wins over the bare path for a request with that query. An unscripted request gets
/// 404 with a JSON message.
class ScriptedServer : public QObject {
    Q_OBJECT

public:
    explicit ScriptedServer(QObject *parent = nullptr);

    [[nodiscard]] quint16 port() const;
    /// The server's address with `path` (and nothing else) appended.
    [[nodiscard]] QUrl url(const QString &path = {}) const;

    void script(const QByteArray &method, const QString &path, ScriptedReply reply);

    [[nodiscard]] const QList<RecordedRequest> &requests() const { return _requests; }
    /// Waits until at least `count` requests have arrived; false on time-out.
    bool waitForRequests(
        qsizetype count, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    /// Forgets the recorded requests (the script stays).
    void clearRequests() { _requests.clear(); }

signals:
    void requestReceived(const testsupport::RecordedRequest &request);

private:
    struct Route {
        QList<ScriptedReply> replies;
        qsizetype used = 0;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    ScriptedReply takeReply(const RecordedRequest &request);
    static void answer(QTcpSocket *socket, const ScriptedReply &reply);

    QTcpServer _server;
    QHash<QString, Route> _routes; // "METHOD path"
    QList<RecordedRequest> _requests;
    std::unordered_map<QTcpSocket *, HttpRequestReader> _readers;
};

} // namespace testsupport
