#pragma once

#include "http/interceptor.h"

#include <QUrl>

namespace testsupport {

/// Sends a client's requests for an outside https address to the scripted server instead,
/// keeping the path, for services the application reaches without the backend.
class ToScriptedServer : public http::Interceptor {
public:
    explicit ToScriptedServer(QUrl server)
        : _server(std::move(server))
    { }

    QCoro::Task<http::RequestStep> onRequest(http::RequestOptions options) override
    {
        QUrl url(options.path);
        url.setScheme(_server.scheme());
        url.setHost(_server.host());
        url.setPort(_server.port());
        options.path = url.toString();
        co_return http::RequestStep::next(std::move(options));
    }

private:
    QUrl _server;
};

} // namespace testsupport
