#pragma once

#include <QObject>
#include <QTcpServer>

class QTcpSocket;

/// An HTTP server on 127.0.0.1 that answers every request with a small JSON list after a short
/// delay, and counts the requests it saw.
class CountingServer : public QObject {
    Q_OBJECT

public:
    explicit CountingServer(int answerDelayMs);

    [[nodiscard]] bool listen();
    [[nodiscard]] quint16 port() const { return _server.serverPort(); }
    [[nodiscard]] int requestsSeen() const { return _requestsSeen; }

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);

    QTcpServer _server;
    int _answerDelayMs;
    int _requestsSeen = 0;
};
