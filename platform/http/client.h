#pragma once

#include "http/headers.h"
#include "http/request_options.h"
#include "http/response.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace http {

class ConnectionPool;
class Interceptor;

/// What every request of a client starts from.
struct BaseOptions {
    QString baseUrl;
    std::optional<Milliseconds> connectTimeout;
    std::optional<Milliseconds> sendTimeout;
    std::optional<Milliseconds> receiveTimeout;
    Headers headers;
    std::function<bool(int)> validateStatus; // empty: 200 to 299 succeed
    ResponseType responseType = ResponseType::Json;
};

/// An asynchronous HTTP client with a chain of interceptors. Each request passes the
/// interceptors' request hooks in list order, is sent, and its response or failure passes their
/// response or error hooks in list order. Failures are thrown as `http::Failure`.
///
/// The client must outlive its requests; interceptors may hold it to send a request again.
class Client {
public:
    explicit Client(BaseOptions options = {});
    ~Client();
    Client(const Client &) = delete;
    Client &operator=(const Client &) = delete;

    [[nodiscard]] BaseOptions &options() { return _options; }
    [[nodiscard]] const BaseOptions &options() const { return _options; }

    void addInterceptor(std::shared_ptr<Interceptor> interceptor);
    [[nodiscard]] const QList<std::shared_ptr<Interceptor>> &interceptors() const
    {
        return _interceptors;
    }

    /// Sends `options` (method and path included) through the whole chain. A request that
    /// already went through once (a retry's copy) can be given again as it is.
    QCoro::Task<Response> request(RequestOptions options);

    QCoro::Task<Response> get(QString path, Query query = {}, RequestOptions options = {});
    QCoro::Task<Response> head(QString path, Query query = {}, RequestOptions options = {});
    QCoro::Task<Response> post(
        QString path, Body body = {}, Query query = {}, RequestOptions options = {});
    QCoro::Task<Response> put(
        QString path, Body body = {}, Query query = {}, RequestOptions options = {});
    QCoro::Task<Response> patch(
        QString path, Body body = {}, Query query = {}, RequestOptions options = {});
    QCoro::Task<Response> deleteRequest(
        QString path, Body body = {}, Query query = {}, RequestOptions options = {});

    /// GETs `urlOrPath` and writes the body to `filePath`, replacing the file only once the
    /// whole body arrived; the response's body and data stay empty.
    QCoro::Task<Response> download(QString urlOrPath, QString filePath,
        ProgressCallback onReceiveProgress = {}, RequestOptions options = {});

    /// `options` with every unset value taken from the client's options.
    [[nodiscard]] RequestOptions compose(RequestOptions options) const;

private:
    QCoro::Task<Response> send(
        QByteArray method, QString path, Body body, Query query, RequestOptions options);

    BaseOptions _options;
    QList<std::shared_ptr<Interceptor>> _interceptors;
    std::unique_ptr<ConnectionPool> _connections;
};

} // namespace http
