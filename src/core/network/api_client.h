#pragma once

#include "core/network/request_context.h"

#include "http/client.h"

#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QMetaObject>
#include <QString>

#include <memory>
#include <optional>

/// What `ApiClient` remembers of reads; it outlives the client while a read is on its way.
struct ApiClientMemory;
/// A read on its way, which callers of the same read join.
struct ApiClientRead;

/// The shared client as most data sources use it: writes go straight through, and identical
/// reads issued within half a second of each other reach the backend once.
class ApiClient {
public:
    /// Reads the request key's parts from `context` and forgets its reads on its change notices.
    ApiClient(std::shared_ptr<http::Client> client, RequestContext context);
    ~ApiClient();
    ApiClient(const ApiClient &) = delete;
    ApiClient &operator=(const ApiClient &) = delete;

    /// With `options`, a plain GET that neither joins nor is remembered.
    QCoro::Task<http::Response> get(QString path, http::Query query = {},
        std::optional<http::RequestOptions> options = std::nullopt);
    /// The same read, answered with the one decoded answer its waiters share: for large lists
    /// that are only read into records, so that no caller pays for a copy. The memory holds
    /// such an answer only while a reader still holds it, never its half second alone, and its
    /// raw body is let go once decoded: the answer's `data` is what it holds.
    QCoro::Task<std::shared_ptr<const http::Response>> getShared(
        QString path, http::Query query = {});
    QCoro::Task<http::Response> post(QString path, http::Body body = {}, http::Query query = {},
        std::optional<http::RequestOptions> options = std::nullopt,
        std::optional<http::CancelToken> cancelToken = std::nullopt);
    QCoro::Task<http::Response> put(QString path, http::Body body = {}, http::Query query = {},
        std::optional<http::RequestOptions> options = std::nullopt);
    QCoro::Task<http::Response> patch(QString path, http::Body body = {});
    QCoro::Task<http::Response> deleteRequest(
        QString path, http::Body body = {}, http::Query query = {});
    QCoro::Task<http::Response> postFormData(QString path, http::FormData form);
    QCoro::Task<http::Response> download(QString urlOrPath, QString filePath);

    /// What identifies a GET in the memory: path, sorted query, token, facility, language and
    /// time zone, so that one user's or facility's answer never serves another.
    [[nodiscard]] QString requestKey(const QString &path, const http::Query &query) const;

private:
    /// A remembered, joined or new read; a new one is remembered for the memory's span when
    /// `keepForSpan`, else only while one of its readers holds the answer.
    QCoro::Task<std::shared_ptr<const http::Response>> read(
        QString path, http::Query query, bool keepForSpan);
    ApiClientRead startGet(const QString &key, QString path, http::Query query, bool keepForSpan);

    std::shared_ptr<http::Client> _client;
    RequestContext _context;
    std::shared_ptr<ApiClientMemory> _memory;
    QMetaObject::Connection _changes;
};
