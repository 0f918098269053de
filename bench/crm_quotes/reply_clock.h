#pragma once

#include "http/interceptor.h"

#include <QElapsedTimer>

/// Counts the requests in flight and the answers, and stamps the arrival of the last answer.
class ReplyClock final : public http::Interceptor {
public:
    ReplyClock() { _clock.start(); }

    QCoro::Task<http::RequestStep> onRequest(http::RequestOptions options) override;
    QCoro::Task<http::ResponseStep> onResponse(http::Response response) override;
    QCoro::Task<http::FailureStep> onError(http::Failure failure) override;

    [[nodiscard]] qint64 now() const { return _clock.nsecsElapsed(); }

    int inFlight = 0;
    int answers = 0;
    qint64 lastReply = 0;

private:
    void arrived();

    QElapsedTimer _clock;
};
