/*
 * Runs a request through the interceptor chain and the transport. `request` fills in the client's
 * defaults, passes the options through the request hooks, sends them over the shared connection
 * pool, then hands the outcome to `runResponseSteps` or `runErrorSteps`. Each hook's step decides
 * whether the chain goes on, ends with an answer or ends with a failure, and the two runners call
 * each other when an outcome changes kind. The verb methods only fill in options and end up in
 * `request`.
 */
#include "http/client.h"

#include "http/connection_pool.h"
#include "http/failure.h"
#include "http/interceptor.h"
#include "http/transport.h"

namespace http {

namespace {

using Chain = QList<std::shared_ptr<Interceptor>>;

// Used by `compose` when neither the request nor the client sets a check: 200 and 299 pass, 199
// and 300 do not.
bool isSuccessStatus(int status)
{
    return status >= 200 && status < 300;
}

// Declared ahead because the two runners call each other.
QCoro::Task<Response> runErrorSteps(Chain chain, qsizetype from, Failure failure);

// Response hooks from `from` on; a hook's failure may go on to the error hooks after it.
QCoro::Task<Response> runResponseSteps(Chain chain, qsizetype from, Response response)
{
    for (qsizetype i = from; i < chain.size(); ++i) {
        // The response is moved into the hook, so what later hooks see is solely what its step
        // hands back.
        ResponseStep step = co_await chain[i]->onResponse(std::move(response));
        if (auto *next = std::get_if<ResponseStep::Next>(&step.action)) {
            response = std::move(next->response);
        } else if (auto *answer = std::get_if<ResponseStep::Answer>(&step.action)) {
            co_return std::move(answer->response);
        } else {
            auto &fail = std::get<ResponseStep::Fail>(step.action);
            if (!fail.runFollowing)
                throw std::move(fail.failure);
            // Starts after the hook that failed, so it never handles its own failure: in a chain
            // of three, a failure from hook 0 reaches the error hooks of 1 and 2. As the index
            // only grows, switching between the runners must come to an end.
            co_return co_await runErrorSteps(std::move(chain), i + 1, std::move(fail.failure));
        }
    }
    co_return response;
}

// Error hooks from `from` on; the failure left at the end reaches the caller.
QCoro::Task<Response> runErrorSteps(Chain chain, qsizetype from, Failure failure)
{
    for (qsizetype i = from; i < chain.size(); ++i) {
        FailureStep step = co_await chain[i]->onError(std::move(failure));
        if (auto *next = std::get_if<FailureStep::Next>(&step.action)) {
            failure = std::move(next->failure);
        } else if (auto *answer = std::get_if<FailureStep::Answer>(&step.action)) {
            // An answer turns the failure into a success; the later response hooks see it only
            // when the step asks for that.
            if (!answer->runFollowing)
                co_return std::move(answer->response);
            co_return co_await runResponseSteps(
                std::move(chain), i + 1, std::move(answer->response));
        } else {
            throw std::move(std::get<FailureStep::Fail>(step.action).failure);
        }
    }
    // Also reached with no hook left to run: when the last of three hooks fails, `from` is 3 and
    // the failure is thrown unchanged.
    throw failure;
}

} // namespace

Client::Client(BaseOptions options)
    : _options(std::move(options))
    , _connections(std::make_unique<ConnectionPool>())
{ }

Client::~Client() = default;

void Client::addInterceptor(std::shared_ptr<Interceptor> interceptor)
{
    _interceptors.append(std::move(interceptor));
}

// Fills only what is unset, so the request's own values win and composing an already composed
// request again keeps them.
RequestOptions Client::compose(RequestOptions options) const
{
    if (options.method.isEmpty())
        options.method = "GET";
    if (options.baseUrl.isEmpty())
        options.baseUrl = _options.baseUrl;
    if (!options.connectTimeout)
        options.connectTimeout = _options.connectTimeout;
    if (!options.sendTimeout)
        options.sendTimeout = _options.sendTimeout;
    if (!options.receiveTimeout)
        options.receiveTimeout = _options.receiveTimeout;
    if (!options.responseType)
        options.responseType = _options.responseType;
    if (!options.validateStatus)
        options.validateStatus
            = _options.validateStatus ? _options.validateStatus : isSuccessStatus;
    // Client headers are added one by one under names the request lacks; a header set on the
    // request keeps its value.
    for (const auto &[name, value] : _options.headers.fields())
        options.headers.setIfAbsent(name, value);
    return options;
}

QCoro::Task<Response> Client::request(RequestOptions options)
{
    // A snapshot, so an interceptor added meanwhile never sees half of a request.
    const Chain chain = _interceptors;
    // Composed before the first hook, so interceptors see the complete options and what they
    // change is not overwritten by defaults.
    options = compose(std::move(options));
    for (qsizetype i = 0; i < chain.size(); ++i) {
        RequestStep step = co_await chain[i]->onRequest(std::move(options));
        if (auto *next = std::get_if<RequestStep::Next>(&step.action)) {
            options = std::move(next->options);
        } else if (auto *answer = std::get_if<RequestStep::Answer>(&step.action)) {
            if (!answer->runFollowing)
                co_return std::move(answer->response);
            // An answer given before sending continues with the interceptors after this one,
            // whereas a transmitted response starts again at the first.
            co_return co_await runResponseSteps(chain, i + 1, std::move(answer->response));
        } else {
            auto &fail = std::get<RequestStep::Fail>(step.action);
            if (!fail.runFollowing)
                throw std::move(fail.failure);
            co_return co_await runErrorSteps(chain, i + 1, std::move(fail.failure));
        }
    }

    // The outcome is carried out of the `try` because a `catch` block cannot `co_await`. Exactly
    // one of the two is set afterwards; an exception other than `Failure` leaves here without
    // passing the error hooks.
    std::optional<Response> response;
    std::optional<Failure> failure;
    try {
        response = co_await transmit(*_connections, std::move(options));
    } catch (const Failure &caught) {
        failure = caught;
    }
    if (response)
        co_return co_await runResponseSteps(chain, 0, std::move(*response));
    co_return co_await runErrorSteps(chain, 0, std::move(*failure));
}

QCoro::Task<Response> Client::send(
    QByteArray method, QString path, Body body, Query query, RequestOptions options)
{
    // Method, path and body replace whatever `options` held, while the query is added to the
    // entries already there.
    options.method = std::move(method);
    options.path = std::move(path);
    options.body = std::move(body);
    options.query.append(std::move(query));
    return request(std::move(options));
}

QCoro::Task<Response> Client::get(QString path, Query query, RequestOptions options)
{
    return send("GET", std::move(path), {}, std::move(query), std::move(options));
}

QCoro::Task<Response> Client::head(QString path, Query query, RequestOptions options)
{
    return send("HEAD", std::move(path), {}, std::move(query), std::move(options));
}

QCoro::Task<Response> Client::post(QString path, Body body, Query query, RequestOptions options)
{
    return send("POST", std::move(path), std::move(body), std::move(query), std::move(options));
}

QCoro::Task<Response> Client::put(QString path, Body body, Query query, RequestOptions options)
{
    return send("PUT", std::move(path), std::move(body), std::move(query), std::move(options));
}

QCoro::Task<Response> Client::patch(QString path, Body body, Query query, RequestOptions options)
{
    return send("PATCH", std::move(path), std::move(body), std::move(query), std::move(options));
}

QCoro::Task<Response> Client::deleteRequest(
    QString path, Body body, Query query, RequestOptions options)
{
    return send("DELETE", std::move(path), std::move(body), std::move(query), std::move(options));
}

QCoro::Task<Response> Client::download(
    QString urlOrPath, QString filePath, ProgressCallback onReceiveProgress, RequestOptions options)
{
    // The target file and progress callback travel in the options, so a download passes the same
    // chain as any other GET; both replace values already set in `options`.
    options.savePath = std::move(filePath);
    options.onReceiveProgress = std::move(onReceiveProgress);
    return send("GET", std::move(urlOrPath), {}, {}, std::move(options));
}

} // namespace http
