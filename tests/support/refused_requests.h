#pragma once

#include "http/interceptor.h"

#include <functional>

namespace testsupport {

/// Fails every request that `refused` picks with `status` and `body` while `refusing`, as a
/// server in trouble would, before it leaves the client; counts the requests it picked.
class RefusedRequests : public http::Interceptor {
public:
    explicit RefusedRequests(std::function<bool(const http::RequestOptions &)> refused)
        : _refused(std::move(refused))
    { }

    QCoro::Task<http::RequestStep> onRequest(http::RequestOptions options) override
    {
        if (_refused(options)) {
            ++asked;
            if (refusing) {
                http::Response answer;
                answer.statusCode = status;
                answer.data = body;
                answer.request = options;
                co_return http::RequestStep::fail(http::Failure(http::FailureKind::BadResponse,
                    QStringLiteral("refused"), options, std::move(answer)));
            }
        }
        co_return http::RequestStep::next(std::move(options));
    }

    bool refusing = true;
    int asked = 0;
    int status = 500;
    /// The answer's body; none leaves the failure's words to the program.
    nlohmann::ordered_json body;

private:
    std::function<bool(const http::RequestOptions &)> _refused;
};

} // namespace testsupport
