#pragma once

#include "http/client.h"
#include "http/interceptor.h"

#include <QList>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <memory>
#include <variant>

namespace testsupport {

/// Keeps every request as the client sends it, before the server decodes its path: the method
/// (GET when empty), the percent-encoded path, the time-outs and a JSON body.
class SentRequestLog : public http::Interceptor {
public:
    struct Sent {
        QByteArray method;
        QString encodedPath;
        std::optional<http::Milliseconds> sendTimeout;
        std::optional<http::Milliseconds> receiveTimeout;
        nlohmann::ordered_json json; // null for a request with no JSON body
    };

    /// A log that `client` feeds from now on.
    static std::shared_ptr<SentRequestLog> attachTo(http::Client &client)
    {
        auto log = std::make_shared<SentRequestLog>();
        client.addInterceptor(log);
        return log;
    }

    QCoro::Task<http::RequestStep> onRequest(http::RequestOptions options) override
    {
        const auto *json = std::get_if<nlohmann::ordered_json>(&options.body);
        sent.append({ options.method.isEmpty() ? QByteArray("GET") : options.method,
            options.uri().path(QUrl::FullyEncoded), options.sendTimeout, options.receiveTimeout,
            json ? *json : nlohmann::ordered_json() });
        co_return http::RequestStep::next(std::move(options));
    }

    QList<Sent> sent;
};

} // namespace testsupport
