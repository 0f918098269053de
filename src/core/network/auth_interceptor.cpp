/*
 * Stamps each outgoing request with the session's token and the context headers, and on a failure
 * starts whatever its status calls for before passing it on. A refused token is compared with the
 * stored one in a coroutine nobody awaits, which either adopts a newer token of the same user or
 * announces that the session is invalid. A request with its own token is marked in its extra
 * options, which both directions read. JSON bodies pass through withoutSecrets before they enter
 * an error report.
 */
#include "core/network/auth_interceptor.h"

#include "core/errors/failure_log.h"
#include "core/network/app_state_tracker.h"
#include "core/network/facility_scope_cache.h"
#include "core/network/locale_header_cache.h"
#include "core/network/maintenance_mode_manager.h"
#include "core/network/position_header_cache.h"
#include "core/network/screen_tracker.h"
#include "core/network/secret_redaction.h"
#include "core/network/timezone_header_cache.h"
#include "core/network/token_invalidation_manager.h"
#include "core/network/unexpected_error_manager.h"
#include "core/storage/secure_storage_service.h"
#include "core/utils/json/json_qstring.h"

#include "http/failure.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array kSessionlessPaths { u"/auth/login", u"/auth/register", u"/auth/social/login" };
constexpr std::array kUnreportedStatuses { 502, 503, 504, 521, 522, 523 };
const QString kOwnTokenKey = QStringLiteral("own_token");

bool hasOwnToken(const http::RequestOptions &options)
{
    // A request without the mark reads as false, so ordinary requests need not set it.
    return options.extra.value(kOwnTokenKey).toBool();
}

QByteArray fixedPoint(double value, int decimals)
{
    // The 'f' format never switches to an exponent: 0.00001234 with 7 decimals gives 0.0000123,
    // where the default format would give 1.234e-05.
    return QByteArray::number(value, 'f', decimals);
}

void stampPosition(http::Headers &headers, const PositionHeaderCache &cache)
{
    const std::optional<HeaderPosition> position = cache.position();
    // Latitude and longitude are sent together or not at all, and the accuracy only beside them.
    if (!position || !position->latitude || !position->longitude)
        return;
    headers.set("X-Latitude", fixedPoint(*position->latitude, 7));
    headers.set("X-Longitude", fixedPoint(*position->longitude, 7));
    if (position->accuracy)
        headers.set("X-Accuracy", fixedPoint(*position->accuracy, 2));
}

void stampIfAbsent(
    http::Headers &headers, const QByteArray &name, const std::optional<QString> &value)
{
    // A header the caller has already set wins, and a null or empty value adds none.
    if (value && !value->isEmpty())
        headers.setIfAbsent(name, value->toUtf8());
}

bool isSessionlessPath(const QString &path)
{
    // Matches anywhere in the path, so /v1/auth/login counts as well. A 401 from these paths
    // leaves the session's token alone.
    return std::ranges::any_of(
        kSessionlessPaths, [&](QStringView auth) { return path.contains(auth); });
}

bool isReportedServerError(int status, const QString &path, const nlohmann::ordered_json &body)
{
    // A 500 is normally reported, while a 503, any path containing /support and a deployment fault
    // are not. The body is searched last, only when the cheaper tests have passed.
    return status >= 500
        && std::ranges::find(kUnreportedStatuses, status) == kUnreportedStatuses.end()
        && !path.contains(u"/support"_s) && !isTransientDeploymentError(body);
}

bool carriesPaymentDetails(const QString &path)
{
    // A gateway's settings are its credentials, under keys of the gateway's own naming.
    return path.contains(u"/payments"_s) || path.contains(u"/charge"_s)
        || path.contains(u"/payment-gateways"_s);
}

std::optional<nlohmann::ordered_json> reportableBody(const http::RequestOptions &request)
{
    const auto *json = std::get_if<nlohmann::ordered_json>(&request.body);
    // A payment path gives no request body at all, as does a body that is not JSON.
    if (!json || carriesPaymentDetails(request.path))
        return std::nullopt;
    return withoutSecrets(*json);
}

UnexpectedErrorContext contextOf(const http::Failure &failure)
{
    // The failure must have a response, since it is dereferenced here unchecked; onError tests
    // that before calling.
    const http::Response &response = *failure.response();
    return {
        .method = QString::fromLatin1(failure.request().method),
        .path = failure.request().path,
        .statusCode = response.statusCode,
        .requestBody = reportableBody(failure.request()),
        .responseBody
        = response.data.is_null() ? std::nullopt : std::optional(withoutSecrets(response.data)),
        .message = failure.message(),
    };
}

// The resolution outlives the failure that started it, and may outlive the client too: it holds
// what it uses.
QCoro::Task<> resolveRejected(std::shared_ptr<SecureStorageService> storage,
    std::shared_ptr<TokenInvalidationManager> tokens, QByteArray authorization, bool expired)
{
    QString rejected = QString::fromUtf8(authorization);
    // The header holds "Bearer abc" while storage holds the bare "abc", so the seven characters of
    // the prefix are removed before the two are compared.
    if (const qsizetype at = rejected.indexOf(u"Bearer "_s); at >= 0)
        rejected.remove(at, 7);
    auto pending = storage->read(u"auth_token"_s);
    const std::optional<QString> stored = co_await std::move(pending);
    if (AuthInterceptor::storedTokenSupersedes(rejected, stored)) {
        auto pending2 = storage->read(u"user_id"_s);
        const std::optional<QString> storedUserId = co_await std::move(pending2);
        // Storage already holds another token. It is adopted only for the user of the running
        // session, so that one user's session never continues with another's token. The refused
        // request is not sent again here.
        if (AuthInterceptor::sameUser(tokens->currentUserId(), storedUserId)) {
            tokens->setToken(stored, storedUserId);
            co_return;
        }
        // The stored token is not known to be this user's: the running session is announced as
        // invalid, but the stored credentials stay.
        tokens->notifyInvalidation(expired);
        co_return;
    }
    // The refused token is the stored one, or none is stored. Both keys are deleted before the
    // notice, so that its listeners no longer find the refused token in storage.
    auto pending3 = storage->deleteKey(u"auth_token"_s);
    co_await std::move(pending3);
    auto pending4 = storage->deleteKey(u"user_id"_s);
    co_await std::move(pending4);
    tokens->notifyInvalidation(expired);
}

// Nobody waits for the resolution: a failure leaves the session as it is until the next refusal.
QCoro::Task<> resolveRejectedOrLog(std::shared_ptr<SecureStorageService> storage,
    std::shared_ptr<TokenInvalidationManager> tokens, QByteArray authorization, bool expired)
{
    try {
        QCoro::Task<> resolving = resolveRejected(
            std::move(storage), std::move(tokens), std::move(authorization), expired);
        co_await std::move(resolving);
    } catch (...) {
        logIgnoredFailure(u"[Auth] resolving a refused token"_s, std::current_exception());
    }
}

} // namespace

QByteArray headerSafe(const QString &text)
{
    QByteArray safe;
    safe.reserve(text.size());
    // Walks code points, not UTF-16 units, so an emoji gives one dash instead of two, and "Café"
    // becomes "Caf-". Line breaks become dashes too and cannot end the header.
    for (const char32_t codePoint : text.toUcs4())
        safe.append(codePoint >= 0x20 && codePoint <= 0x7E ? char(codePoint) : '-');
    return safe;
}

bool isTransientDeploymentError(const nlohmann::ordered_json &body)
{
    QString text;
    if (body.is_object()) {
        const auto message = body.find("message");
        if (message != body.end())
            text = message->is_string() ? message->get<QString>()
                                        : QString::fromStdString(message->dump());
    } else {
        // A body that is not an object is searched whole, as text or in its serialized form.
        text = body.is_string() ? body.get<QString>() : QString::fromStdString(body.dump());
    }
    const auto both
        = [&](const QString &a, const QString &b) { return text.contains(a) && text.contains(b); };
    // Both fragments of a pair must appear: "Permission denied" alone could come from a fault that
    // should be reported.
    return both(u"Permission denied"_s, u"laravel.log"_s)
        || both(u"bootstrap/cache"_s, u"Failed to open stream"_s)
        || both(u"routes-v7.php"_s, u"No such file or directory"_s);
}

AuthInterceptor::AuthInterceptor(RequestContext context)
    : _context(std::move(context))
{ }

QCoro::Task<http::RequestStep> AuthInterceptor::onRequest(http::RequestOptions options)
{
    // Refers into options, so options may be moved only after the last header is stamped.
    http::Headers &headers = options.headers;
    const std::optional<QString> token = _context.tokens->currentToken();
    // set replaces an Authorization already there, so a request with its own token has to be
    // skipped here.
    if (token && !hasOwnToken(options))
        headers.set("Authorization", "Bearer " + token->toUtf8());
    const ScreenTracker &tracker = *_context.screens;
    if (const std::optional<QString> screen = tracker.currentScreen())
        headers.set("X-Screen", headerSafe(*screen));
    if (const std::optional<QString> &route = tracker.currentRoute())
        headers.set("X-Screen-Route", headerSafe(*route));
    headers.set("X-App-State", _context.appState->isForeground() ? "foreground" : "background");
    const std::optional<QString> facility = _context.facilityScope->activeFacilityId();
    if (facility && !facility->isEmpty())
        headers.set("X-Facility-Id", facility->toUtf8());
    stampPosition(headers, *_context.position);
    stampIfAbsent(headers, "Accept-Language", _context.locale->cached());
    stampIfAbsent(headers, "X-Timezone", _context.timezone->timezone());
    co_return http::RequestStep::next(std::move(options));
}

QCoro::Task<http::FailureStep> AuthInterceptor::onError(http::Failure failure)
{
    const std::optional<http::Response> &response = failure.response();
    // Without a response the status is 0, which triggers none of the reactions below.
    const int status = response ? response->statusCode : 0;
    const http::RequestOptions &request = failure.request();
    // Only a refusal of the session's token counts: the request must have carried an Authorization
    // header that was not its own token, and the grace period must be over.
    if (status == 401 && !isSessionlessPath(request.path) && !hasOwnToken(request)
        && request.headers.contains("Authorization") && !_context.tokens->isInGracePeriod()) {
        // The backend names a session past its limits as expired; any other refusal is a
        // session ended elsewhere.
        const nlohmann::ordered_json &body = response->data;
        const bool expired = body.is_object() && body.contains("error_code")
            && body.at("error_code") == "session_expired";
        // Not awaited, so the failure goes on without waiting for storage. A QCoro task starts
        // when called and keeps running after its Task object is dropped.
        resolveRejectedOrLog(
            _context.credentials, _context.tokens, request.headers.value("Authorization"), expired);
    }
    // A 503 only announces maintenance: kUnreportedStatuses keeps it out of the report below.
    if (status == 503)
        _context.maintenance->notifyMaintenance();
    if (response && isReportedServerError(status, request.path, response->data))
        _context.unexpectedErrors->notify(contextOf(failure));
    // The move comes last because response and request refer into failure.
    co_return http::FailureStep::next(std::move(failure));
}

http::RequestOptions requestWithOwnToken(const QString &token)
{
    http::RequestOptions options;
    options.headers.set("Authorization", "Bearer " + token.toUtf8());
    // Without this mark onRequest would overwrite the header with the session's token, and a 401
    // could end the session.
    options.extra.insert(kOwnTokenKey, true);
    return options;
}

bool AuthInterceptor::sameUser(
    const std::optional<QString> &cachedUserId, const std::optional<QString> &storedUserId)
{
    // An unknown or empty current user matches nobody, so two missing ids do not count as the same
    // user.
    return cachedUserId && !cachedUserId->isEmpty() && storedUserId
        && *cachedUserId == *storedUserId;
}

bool AuthInterceptor::storedTokenSupersedes(
    const QString &rejectedToken, const std::optional<QString> &storedToken)
{
    // With "abc" refused, a stored "xyz" supersedes it; a stored "abc", an empty value or none
    // does not. Both tokens are compared without the "Bearer " prefix.
    return storedToken && !storedToken->isEmpty() && *storedToken != rejectedToken;
}
