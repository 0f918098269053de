#pragma once

#include <QObject>
#include <QTcpServer>

#include <chrono>

class QTcpSocket;

/// A keep-alive HTTP server on 127.0.0.1 that answers every request with a small JSON body.
/// It stops by itself after `maxRequests` answers or `lifetime`, whichever comes first.
class LoopbackServer : public QObject {
    Q_OBJECT

public:
    LoopbackServer(qint64 maxRequests, std::chrono::milliseconds lifetime);

    [[nodiscard]] bool listen();
    [[nodiscard]] quint16 port() const { return _server.serverPort(); }

signals:
    void stopped();

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void stop();

    QTcpServer _server;
    qint64 _remaining;
    std::chrono::milliseconds _lifetime;
};
