#pragma once

#include <QByteArray>
#include <QTcpServer>

#include <cstdint>

class QTcpSocket;

namespace backend {

/// The limits that the HTTP server library does not enforce itself.
struct ConnectionLimits {
    int maxConnections = 256;
    qint64 maxJsonBody = 10 * 1024 * 1024;
    qint64 maxMultipartBody = 50 * 1024 * 1024;
    qint64 maxHead = 64 * 1024;
    int idleTimeoutMs = 60'000;
};

/// A listening socket that refuses connections beyond the cap and watches every request's head
/// before the HTTP server reads it: a body over its size cap, a chunked body (whose size is
/// unknown up front), an oversized head or a head that is no HTTP/1.1 (a first line that is no
/// method, target and version, a header line that is no name, colon and value, a line that does
/// not end in CR LF) is answered with an error and the connection closed, so that the server
/// never buffers it nor drops the connection unanswered.
class GuardedTcpServer : public QTcpServer {
public:
    explicit GuardedTcpServer(ConnectionLimits limits, QObject *parent = nullptr);

    [[nodiscard]] int openConnections() const { return _open; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    ConnectionLimits _limits;
    int _open = 0;
};

/// A complete JSON error reply that closes the connection.
QByteArray errorReply(int status, const QByteArray &errorCode, const QByteArray &message);

/// Writes a complete JSON error reply and closes the connection.
void refuseConnection(
    QTcpSocket *socket, int status, const QByteArray &errorCode, const QByteArray &message);

} // namespace backend
