#include "http/connection_pool.h"

#include <QHostAddress>
#include <QNetworkProxyFactory>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>

#if defined(Q_OS_WIN)
#include <winsock2.h>
#else
#include <cerrno>
#include <sys/socket.h>
#endif

using namespace Qt::StringLiterals;

namespace http {

namespace {

// The proxy the application's settings name for requests to `origin` (the system's, where the
// program asked for them): the first one that this transport can use, else none.
QNetworkProxy proxyFor(const QUrl &origin)
{
    for (const QNetworkProxy &proxy :
        QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(origin))) {
        if (proxy.type() == QNetworkProxy::HttpProxy || proxy.type() == QNetworkProxy::Socks5Proxy)
            return proxy;
        if (proxy.type() == QNetworkProxy::NoProxy)
            break;
    }
    return QNetworkProxy(QNetworkProxy::NoProxy);
}

// Whether `origin` is plain http to this machine: "localhost" or a loopback address.
bool onThisMachine(const QUrl &origin)
{
    if (origin.scheme() != u"http"_s)
        return false;
    const QString host = origin.host().toLower();
    const QHostAddress address(host);
    return host == u"localhost"_s || (!address.isNull() && address.isLoopback());
}

QString keyOf(const QUrl &url)
{
    const bool https = url.scheme() == u"https"_s;
    return url.scheme() + u"://"_s + url.host().toLower() + u':'
        + QString::number(url.port(https ? 443 : 80));
}

} // namespace

QString dialledHost(const QUrl &origin)
{
    const QString host = origin.host();
    return host.compare(u"localhost"_s, Qt::CaseInsensitive) == 0
        ? QHostAddress(QHostAddress::LocalHost).toString()
        : host;
}

Connection::Connection(const QUrl &origin, QString key)
    : _key(std::move(key))
{
    if (origin.scheme() == u"https"_s) {
        auto *socket = new QSslSocket(this);
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        // This transport speaks HTTP/1.1 only; a server must not pick another protocol.
        configuration.setAllowedNextProtocols({ QByteArrayLiteral("http/1.1") });
        socket->setSslConfiguration(configuration);
        // Certificate errors are never ignored: the handshake fails and so does the request.
        connect(socket, &QSslSocket::encrypted, this, &Connection::onReady);
        _socket = socket;
    } else {
        _socket = new QTcpSocket(this);
    }
    // Asked once here, so the socket never asks the factory again in its own terms. A tunnel
    // (CONNECT, SOCKS) is the socket's; plain http goes to an HTTP proxy whole instead, but never
    // to this machine: what it carries in clear (a session's token) goes no further than it.
    const QNetworkProxy proxy
        = onThisMachine(origin) ? QNetworkProxy(QNetworkProxy::NoProxy) : proxyFor(origin);
    if (proxy.type() == QNetworkProxy::HttpProxy && origin.scheme() != u"https"_s) {
        _forwardingProxy = proxy;
        _socket->setProxy(QNetworkProxy::NoProxy);
    } else {
        _socket->setProxy(proxy);
    }
    // Requests are small and go out whole: waiting to fill a segment only adds latency.
    connect(_socket, &QAbstractSocket::connected, this,
        [this] { _socket->setSocketOption(QAbstractSocket::LowDelayOption, 1); });
    connect(_socket, &QIODevice::readyRead, this, [this] {
        if (_user)
            _user->onReadable();
        else if (!_closing && _pool)
            _pool->dropIdle(*this); // an idle connection has nothing to say
    });
    connect(_socket, &QIODevice::bytesWritten, this, [this](qint64 bytes) {
        if (_user)
            _user->onWritten(bytes);
    });
    if (origin.scheme() != u"https"_s)
        connect(_socket, &QAbstractSocket::connected, this, &Connection::onReady);
    connect(_socket, &QAbstractSocket::errorOccurred, this, &Connection::onError);
    connect(_socket, &QAbstractSocket::disconnected, this,
        [this] { onError(QAbstractSocket::RemoteHostClosedError); });
}

void Connection::connectTo(const QUrl &origin)
{
    const bool https = origin.scheme() == u"https"_s;
    const quint16 port = quint16(origin.port(https ? 443 : 80));
    // The certificate is checked against the name the origin gives, whatever address is dialled.
    if (https)
        static_cast<QSslSocket *>(_socket)->connectToHostEncrypted(
            dialledHost(origin), port, origin.host());
    else if (_forwardingProxy)
        _socket->connectToHost(_forwardingProxy->hostName(), _forwardingProxy->port());
    else
        _socket->connectToHost(dialledHost(origin), port);
}

QByteArray Connection::takeRead()
{
    return _socket->readAll();
}

void Connection::onReady()
{
    _ready = true;
    if (_user)
        _user->onReady();
}

void Connection::onError(QAbstractSocket::SocketError error)
{
    if (_closing || !_pool)
        return;
    _peerGone = true;
    // What arrived before the close still belongs to the answer.
    if (_user && _socket->bytesAvailable() > 0)
        _user->onReadable();
    if (_closing)
        return;
    ConnectionPool &pool = *_pool;
    ConnectionUser *user = _user;
    const QString message = error == QAbstractSocket::RemoteHostClosedError
        ? u"Connection closed"_s
        : _socket->errorString();
    if (!user) {
        pool.dropIdle(*this);
        return;
    }
    const QString key = _key;
    pool.close(*this);
    user->onClosed(error, message);
    if (auto origin = pool._origins.find(key); origin != pool._origins.end())
        pool.served(origin->second);
}

bool Connection::stillOpen()
{
    if (_closing || _peerGone || _socket->state() != QAbstractSocket::ConnectedState
        || _socket->bytesAvailable() > 0)
        return false;
    // The server may have closed it since the event loop last looked: a peek tells without
    // taking anything. Over TLS the server may send session data of its own while the
    // connection is idle, so only the close counts there.
    const bool tls = qobject_cast<QSslSocket *>(_socket) != nullptr;
    char byte = 0;
#if defined(Q_OS_WIN)
    const int peeked = ::recv(SOCKET(_socket->socketDescriptor()), &byte, 1, MSG_PEEK);
    const bool nothing = peeked < 0 && WSAGetLastError() == WSAEWOULDBLOCK;
#else
    const ssize_t peeked = ::recv(int(_socket->socketDescriptor()), &byte, 1, MSG_PEEK);
    const bool nothing = peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
#endif
    return nothing || (tls && peeked > 0);
}

ConnectionPool::~ConnectionPool()
{
    const auto origins = std::exchange(_origins, {});
    for (const auto &[key, origin] : origins) {
        for (ConnectionUser *user : origin.waiting)
            user->onAbandoned();
        for (Connection *connection : origin.connections) {
            connection->_pool = nullptr;
            if (ConnectionUser *user = std::exchange(connection->_user, nullptr))
                user->onAbandoned();
            connection->_closing = true;
            QObject::disconnect(connection->_socket, nullptr, connection, nullptr);
            connection->_socket->abort();
            connection->deleteLater();
        }
    }
}

ConnectionPool::Origin &ConnectionPool::originOf(const QUrl &url, const QString &key)
{
    auto found = _origins.find(key);
    if (found == _origins.end()) {
        QUrl origin;
        origin.setScheme(url.scheme());
        origin.setHost(url.host());
        origin.setPort(url.port());
        found = _origins.emplace(key, Origin { .url = origin }).first;
    }
    return found->second;
}

void ConnectionPool::acquire(const QUrl &url, ConnectionUser &user)
{
    const QString key = keyOf(url);
    Origin &origin = originOf(url, key);
    if (!origin.waiting.empty()) {
        origin.waiting.push_back(&user);
        return;
    }
    give(origin, user, key);
}

void ConnectionPool::give(Origin &origin, ConnectionUser &user, const QString &key)
{
    while (!origin.idle.empty()) {
        // The oldest idle connection first: requests sent one after another go out over the
        // connections in the order those were opened.
        Connection *connection = origin.idle.front();
        origin.idle.erase(origin.idle.begin());
        if (connection->stillOpen()) {
            connection->_user = &user;
            user.onAcquired(*connection, true);
            return;
        }
        close(*connection);
    }
    if (int(origin.connections.size()) >= kConnectionsPerOrigin) {
        origin.waiting.push_back(&user);
        return;
    }
    auto *connection = new Connection(origin.url, key);
    connection->_pool = this;
    connection->_user = &user;
    origin.connections.push_back(connection);
    user.onAcquired(*connection, false);
    // Set up after the user holds it: a connection can fail at once.
    connection->connectTo(origin.url);
}

void ConnectionPool::leave(ConnectionUser &user)
{
    for (auto &[key, origin] : _origins)
        std::erase(origin.waiting, &user);
}

void ConnectionPool::release(Connection &connection, bool reusable)
{
    connection._user = nullptr;
    auto found = _origins.find(connection._key);
    if (found == _origins.end())
        return;
    Origin &origin = found->second;
    if (!reusable || connection._closing || connection._peerGone
        || connection._socket->state() != QAbstractSocket::ConnectedState) {
        close(connection);
        served(origin);
        return;
    }
    ++connection._answered;
    if (!origin.waiting.empty()) {
        ConnectionUser *next = origin.waiting.front();
        origin.waiting.pop_front();
        connection._user = next;
        next->onAcquired(connection, true);
        return;
    }
    // Kept in the order the connections were opened.
    const auto opened
        = std::find(origin.connections.begin(), origin.connections.end(), &connection);
    const auto later = std::find_if(origin.idle.begin(), origin.idle.end(), [&](Connection *idle) {
        return std::find(origin.connections.begin(), opened, idle) == opened;
    });
    origin.idle.insert(later, &connection);
}

void ConnectionPool::close(Connection &connection)
{
    if (connection._closing)
        return;
    connection._closing = true;
    connection._user = nullptr;
    if (auto found = _origins.find(connection._key); found != _origins.end()) {
        std::erase(found->second.idle, &connection);
        std::erase(found->second.connections, &connection);
    }
    // It may be closing from inside one of its socket's signals.
    QObject::disconnect(connection._socket, nullptr, &connection, nullptr);
    connection._socket->abort();
    connection.deleteLater();
}

void ConnectionPool::dropIdle(Connection &connection)
{
    const QString key = connection._key;
    close(connection);
    if (auto found = _origins.find(key); found != _origins.end())
        served(found->second);
}

// A slot freed: the first request in line gets a connection.
void ConnectionPool::served(Origin &origin)
{
    while (!origin.waiting.empty() && int(origin.connections.size()) < kConnectionsPerOrigin) {
        ConnectionUser *next = origin.waiting.front();
        origin.waiting.pop_front();
        give(origin, *next, keyOf(origin.url));
    }
}

} // namespace http
