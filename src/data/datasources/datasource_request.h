#pragma once

#include "http/request_options.h"
#include "http/response.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>

namespace http {
class Client;
}

// One request of a data source, as the HTTP client sends it.
struct DatasourceRequest {
    QByteArray method;
    QString path;
    http::Body body = {};
    http::Query query = {};
    http::Headers headers = {};
};

/// A new `Idempotency-Key` header for one user action that records money (a payment, a
/// deposit, a refund): made once per action and sent with each try of it, so that the backend
/// records the action once however often it arrives.
http::Headers idempotencyKeyHeader();

/// The same key as request options, for the shared client's writes.
http::RequestOptions idempotentWrite(const http::Headers &key);

// What a request whose reply is not read gives.
struct IgnoredReply { };

inline IgnoredReply ignoreReply(const nlohmann::ordered_json &)
{
    return {};
}

QCoro::Task<http::Response> sendDatasourceRequest(
    http::Client &client, const DatasourceRequest &request);

// Awaits one request of a data source and reads its reply with `read`. Whatever fails on the
// way (a path value that is refused, the transport, the reading) goes to `onFailure`, which
// throws or gives the result that stands in for it. Include from .cpp files only.
template <typename Result, typename Read, typename OnFailure>
QCoro::Task<Result> awaitAndRead(
    std::function<QCoro::Task<nlohmann::ordered_json>()> send, Read read, OnFailure onFailure)
{
    std::exception_ptr failure;
    try {
        const nlohmann::ordered_json body = co_await send();
        co_return read(body);
    } catch (...) {
        failure = std::current_exception();
    }
    co_return onFailure(failure);
}

// Builds and sends one request and reads its reply with `read`. Whatever fails on the way (a
// path value that is refused, the transport, the reading) goes to `onFailure`, which throws or
// gives the result that stands in for it. Include from .cpp files only.
template <typename Result, typename Read, typename OnFailure>
QCoro::Task<Result> requestAndRead(std::shared_ptr<http::Client> client,
    std::function<DatasourceRequest()> build, Read read, OnFailure onFailure)
{
    std::exception_ptr failure;
    try {
        const DatasourceRequest request = build();
        const http::Response response = co_await sendDatasourceRequest(*client, request);
        co_return read(response.data);
    } catch (...) {
        failure = std::current_exception();
    }
    co_return onFailure(failure);
}
