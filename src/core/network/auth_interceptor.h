#pragma once

#include "core/network/request_context.h"

#include "http/interceptor.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

/// The first step of the shared client: stamps the token and the request context on the way
/// out, and on the way back reacts to 401 (was the session replaced?), 503 (maintenance) and
/// other server failures (automatic tickets). Failures always go on unchanged.
class AuthInterceptor final : public http::Interceptor {
public:
    explicit AuthInterceptor(RequestContext context);

    QCoro::Task<http::RequestStep> onRequest(http::RequestOptions options) override;
    QCoro::Task<http::FailureStep> onError(http::Failure failure) override;

    [[nodiscard]] static bool sameUser(
        const std::optional<QString> &cachedUserId, const std::optional<QString> &storedUserId);
    [[nodiscard]] static bool storedTokenSupersedes(
        const QString &rejectedToken, const std::optional<QString> &storedToken);

private:
    RequestContext _context;
};

/// Options for a request that speaks for `token` instead of the session's (checking the token a
/// browser hand-shake brought back): the session's token is not stamped on it, and its refusal
/// does not count as a refusal of the session.
[[nodiscard]] http::RequestOptions requestWithOwnToken(const QString &token);

/// Every character outside printable ASCII becomes "-", so that any text can travel in a header.
[[nodiscard]] QByteArray headerSafe(const QString &text);

/// Whether a 5xx body is one of the backend's passing faults while it is being deployed.
[[nodiscard]] bool isTransientDeploymentError(const nlohmann::ordered_json &body);
