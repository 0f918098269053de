/*
 * Turns the outcome of write requests into notices on a shared ApiMutationEvents. A successful
 * write emits its path first and then one notice for each refused stage move named in the body. A
 * failure emits its path only when isAcceptedQuoteFailure recognises it as a write that took
 * effect. Responses and failures are then passed on unchanged, so later handling still sees them.
 */
#include "core/network/mutation_notice_interceptor.h"

#include "core/network/api_mutation_events.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

bool isRead(const QByteArray &method)
{
    // The comparison is case-sensitive: "get" would count as a write.
    return method == "GET" || method == "HEAD";
}

} // namespace

bool isAcceptedQuoteFailure(const http::Failure &failure)
{
    // Matches "quotes/42/mark-accepted" with or without a leading path such as "/api/", but not
    // "/oldquotes/42/mark-accepted" or a path that goes on after "mark-accepted".
    static const QRegularExpression kMarkAccepted(u"(^|/)quotes/[^/]+/mark-accepted$"_s);
    const std::optional<http::Response> &response = failure.response();
    if (!response || response->statusCode != 422 || failure.request().method != "POST")
        return false;
    if (!kMarkAccepted.match(failure.request().uri().path()).hasMatch())
        return false;
    const nlohmann::ordered_json &body = response->data;
    if (!body.is_object())
        return false;
    const auto code = body.find("error_code");
    const auto accepted = body.find("quote_accepted");
    // Each end() test must come before its iterator is read, and is_boolean() before get<bool>(),
    // which throws on another type.
    return code != body.end() && *code == "supersede_payment_incomplete" && accepted != body.end()
        && accepted->is_boolean() && accepted->get<bool>();
}

MutationNoticeInterceptor::MutationNoticeInterceptor(std::shared_ptr<ApiMutationEvents> events)
    : _events(std::move(events))
{ }

QCoro::Task<http::ResponseStep> MutationNoticeInterceptor::onResponse(http::Response response)
{
    if (!isRead(response.request.method)) {
        _events->emitChange(response.request.path);
        // The moves the company's rules refused for this write's event.
        const nlohmann::ordered_json &body = response.data;
        const auto refused = body.is_object() ? body.find("stage_moves_refused") : body.end();
        if (body.is_object() && refused != body.end() && refused->is_array()) {
            for (const nlohmann::ordered_json &move : *refused) {
                const auto name = move.is_object() ? move.find("stage_name") : move.end();
                if (move.is_object() && name != move.end() && name->is_string())
                    _events->emitStageMoveRefused(QString::fromStdString(name->get<std::string>()));
            }
        }
    }
    co_return http::ResponseStep::next(std::move(response));
}

QCoro::Task<http::FailureStep> MutationNoticeInterceptor::onError(http::Failure failure)
{
    // Other failures publish nothing, as they do not show that data changed.
    if (isAcceptedQuoteFailure(failure))
        _events->emitChange(failure.request().path);
    co_return http::FailureStep::next(std::move(failure));
}
