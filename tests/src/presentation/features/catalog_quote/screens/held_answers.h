#pragma once

// Holds the answers to one path until the test lets each through, in the order it chooses, so
// that an answer can arrive after a newer request was sent.

#include "http/failure.h"
#include "http/interceptor.h"

#include <QList>
#include <QString>
#include <QUrlQuery>

#include <coroutine>
#include <memory>

namespace catalogquotefixture {

class HeldAnswers : public http::Interceptor {
public:
    /// Holds the answers to requests whose path ends with `path` and, when `queryKey` is given,
    /// whose query names it.
    explicit HeldAnswers(QString path, QString queryKey = {})
        : _path(std::move(path))
        , _queryKey(std::move(queryKey))
    { }

    QCoro::Task<http::ResponseStep> onResponse(http::Response response) override
    {
        if (!holds(response.request))
            co_return http::ResponseStep::next(std::move(response));
        auto held = std::make_shared<Held>();
        held->response = std::move(response);
        _held.append(held);
        auto waiting = Gate { held.get() };
        co_await waiting;
        if (held->refuse) {
            http::Failure failure(http::FailureKind::BadResponse,
                QStringLiteral("held answer refused"), held->response.request, held->response);
            co_return http::ResponseStep::fail(std::move(failure));
        }
        co_return http::ResponseStep::next(std::move(held->response));
    }

    /// Requests whose answers were held so far, let through or not.
    [[nodiscard]] qsizetype count() const { return _held.size(); }
    [[nodiscard]] const http::RequestOptions &request(qsizetype index) const
    {
        return _held.at(index)->response.request;
    }
    /// The query the request was sent with.
    [[nodiscard]] QUrlQuery query(qsizetype index) const { return QUrlQuery(request(index).uri()); }
    /// Lets the answer of request `index` reach the page; `refuse` turns it into a failure.
    void release(qsizetype index, bool refuse = false)
    {
        Held &held = *_held.at(index);
        held.refuse = refuse;
        held.released = true;
        if (auto waiter = std::exchange(held.waiter, {}))
            waiter.resume();
    }

private:
    [[nodiscard]] bool holds(const http::RequestOptions &request) const
    {
        if (!request.path.endsWith(_path))
            return false;
        return _queryKey.isEmpty() || std::ranges::any_of(request.query, [&](const auto &pair) {
            return pair.first == _queryKey;
        });
    }

    struct Held {
        http::Response response;
        bool released = false;
        bool refuse = false;
        std::coroutine_handle<> waiter;
    };
    struct Gate {
        Held *held;
        bool await_ready() const noexcept { return held->released; }
        void await_suspend(std::coroutine_handle<> handle) { held->waiter = handle; }
        void await_resume() const noexcept { }
    };

    QString _path;
    QString _queryKey;
    QList<std::shared_ptr<Held>> _held;
};

} // namespace catalogquotefixture
