#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

/// An HTTP/1.1 server on 127.0.0.1 that answers every request with one fixed JSON body.
class FixedReplyServer : public QObject {
    Q_OBJECT

public:
    explicit FixedReplyServer(QByteArray body);

    [[nodiscard]] bool listen();
    [[nodiscard]] quint16 port() const { return _server.serverPort(); }

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);

    QByteArray _answer;
    QHash<QTcpSocket *, QByteArray> _pending;
    QTcpServer _server; // last, so that its sockets go while what they use is still there
};
