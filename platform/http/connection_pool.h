#pragma once

#include <QAbstractSocket>
#include <QNetworkProxy>
#include <QObject>
#include <QString>
#include <QUrl>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace http {

class Connection;

/// The host a connection to `origin` dials: for "localhost" the loopback address itself, which
/// no resolver is asked about (a resolver that answered for it would be sent what plain http
/// carries to this machine); any other host as it is named.
[[nodiscard]] QString dialledHost(const QUrl &origin);

/// The one request a connection carries at a time; it hears what happens on the connection.
class ConnectionUser {
public:
    /// The connection is the user's; `ready` is false while it is still being set up.
    virtual void onAcquired(Connection &connection, bool ready) = 0;
    /// The connection is up (for https, once its certificate was checked).
    virtual void onReady() = 0;
    virtual void onReadable() = 0;
    virtual void onWritten(qint64 bytes) = 0;
    /// The connection failed or the server closed it; it is gone once this returns.
    virtual void onClosed(QAbstractSocket::SocketError error, const QString &message) = 0;
    /// The pool went (its client was destroyed): the request is never answered.
    virtual void onAbandoned() = 0;

protected:
    ~ConnectionUser() = default;
};

/// One TCP (or TLS) connection to a server's origin.
class Connection : public QObject {
public:
    Connection(const QUrl &origin, QString key);

    [[nodiscard]] QAbstractSocket &socket() { return *_socket; }
    [[nodiscard]] const QString &key() const { return _key; }
    /// True once it carried an answered request: the server may have closed it meanwhile.
    [[nodiscard]] bool isReused() const { return _answered > 0; }
    [[nodiscard]] bool isReady() const { return _ready; }

    /// Bytes that arrived before the user wanted them; read them first.
    QByteArray takeRead();
    /// The HTTP proxy a plain http connection goes through, which takes each request whole in
    /// absolute form; null when it goes straight to the server (or through a tunnel its socket
    /// opens, as https does).
    [[nodiscard]] const QNetworkProxy *forwardingProxy() const
    {
        return _forwardingProxy ? &*_forwardingProxy : nullptr;
    }

private:
    friend class ConnectionPool;

    void connectTo(const QUrl &origin);
    void onReady();
    void onError(QAbstractSocket::SocketError error);
    /// False when the server closed it or sent something while it was idle.
    bool stillOpen();

    QString _key;
    QAbstractSocket *_socket; // a child: deleted with the connection
    ConnectionUser *_user = nullptr;
    class ConnectionPool *_pool = nullptr;
    bool _ready = false;
    bool _closing = false;
    bool _peerGone = false; // failed or closed by the server; it carries nothing more
    int _answered = 0;
    std::optional<QNetworkProxy> _forwardingProxy;
};

/// Keeps connections per scheme, host and port open between requests, at most
/// `kConnectionsPerOrigin` of them; a request waits in line for one when all are busy.
class ConnectionPool {
public:
    static constexpr int kConnectionsPerOrigin = 6;

    ConnectionPool() = default;
    ~ConnectionPool();
    ConnectionPool(const ConnectionPool &) = delete;
    ConnectionPool &operator=(const ConnectionPool &) = delete;

    /// Gives `user` a connection to the origin of `url`: an idle one or a new one at once, or
    /// the first one that frees up.
    void acquire(const QUrl &url, ConnectionUser &user);
    /// Takes `user` out of the line (it no longer waits for a connection).
    void leave(ConnectionUser &user);
    /// The user is done with `connection`: kept for the next request when `reusable`, closed
    /// otherwise.
    void release(Connection &connection, bool reusable);

private:
    friend class Connection;

    struct Origin {
        QUrl url;
        std::vector<Connection *> connections; // open ones, idle or busy
        std::vector<Connection *> idle;
        std::deque<ConnectionUser *> waiting;
    };

    Origin &originOf(const QUrl &url, const QString &key);
    void give(Origin &origin, ConnectionUser &user, const QString &key);
    void close(Connection &connection);
    void dropIdle(Connection &connection);
    void served(Origin &origin);

    // A map, so that an origin stays where it is while requests to others are added.
    std::map<QString, Origin> _origins;
};

} // namespace http
