#pragma once

#include "backend/server/api.h"
#include "backend/server/connection_guard.h"

#include <QAbstractHttpServer>
#include <QHostAddress>

#include <functional>

namespace backend {

/// The HTTP side: takes requests from the server library, hands those under /api/v1 to the
/// Api, writes the answers and logs one line per request (method, path, status, time).
class Server : public QAbstractHttpServer {
public:
    using Log = std::function<void(const QString &)>;

    Server(Api &api, ConnectionLimits limits, Log log, QObject *parent = nullptr);

    /// Listens on `address`; the port chosen (0 picks a free one), or 0 on failure.
    quint16 start(const QHostAddress &address, quint16 port);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    Api &_api;
    GuardedTcpServer *_listener;
    Log _log;
};

} // namespace backend
