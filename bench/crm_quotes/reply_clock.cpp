/*
 * Passes each request, response and failure on unchanged while keeping the counts that tell when
 * traffic has gone quiet.
 */
#include "reply_clock.h"

QCoro::Task<http::RequestStep> ReplyClock::onRequest(http::RequestOptions options)
{
    ++inFlight;
    co_return http::RequestStep::next(std::move(options));
}

QCoro::Task<http::ResponseStep> ReplyClock::onResponse(http::Response response)
{
    arrived();
    co_return http::ResponseStep::next(std::move(response));
}

QCoro::Task<http::FailureStep> ReplyClock::onError(http::Failure failure)
{
    arrived();
    co_return http::FailureStep::next(std::move(failure));
}

void ReplyClock::arrived()
{
    // Failures count as answers too, so a failed request does not stay in flight.
    --inFlight;
    ++answers;
    lastReply = _clock.nsecsElapsed();
}
