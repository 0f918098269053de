/*
 * Turns a DatasourceRequest into a call on the HTTP client, choosing the client's method by the
 * request's verb, and makes the key header that a POST can carry.
 */
#include "data/datasources/datasource_request.h"

#include "http/client.h"

#include <QUuid>

http::Headers idempotencyKeyHeader()
{
    // Without braces the UUID is its plain 36-character text.
    return http::Headers { { "Idempotency-Key",
        QUuid::createUuid().toByteArray(QUuid::WithoutBraces) } };
}

http::RequestOptions idempotentWrite(const http::Headers &key)
{
    http::RequestOptions options;
    options.headers = key;
    return options;
}

QCoro::Task<http::Response> sendDatasourceRequest(
    http::Client &client, const DatasourceRequest &request)
{
    if (request.method == "GET")
        co_return co_await client.get(request.path, request.query);
    if (request.method == "POST")
        co_return co_await client.post(
            request.path, request.body, request.query, idempotentWrite(request.headers));
    if (request.method == "DELETE")
        co_return co_await client.deleteRequest(request.path, request.body, request.query);
    if (request.method == "PATCH")
        co_return co_await client.patch(request.path, request.body, request.query);
    // Whatever matched none of the verbs above goes out as PUT; the comparisons are
    // case-sensitive.
    co_return co_await client.put(request.path, request.body, request.query);
}
