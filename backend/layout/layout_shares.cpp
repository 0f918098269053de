#include "backend/layout/layout_shares.h"

#include "backend/messaging/outbox.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/link_secrets.h"
#include "backend/server/links/link_pages.h"
#include "backend/server/session.h"
#include "backend/server/uploads.h"

#include <QDateTime>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

const char *const kShareSecretKind = "layout-share";
constexpr std::int64_t kSecondsPerDay = 24 * 3600;
const std::int64_t kValidities[] = { 30, 90, 365 };

RecordScope sharesOf(std::int64_t companyId)
{
    return scopeOf(companyId, "layout-shares");
}

std::string shareExpiryText(std::int64_t secondsSinceEpoch)
{
    return toStd(
        QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, QTimeZone::utc()).toString(Qt::ISODate));
}

std::int64_t validityOf(const Json &body)
{
    const auto found = body.find("expires_in_days");
    const std::int64_t days
        = found != body.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
    for (const std::int64_t allowed : kValidities) {
        if (days == allowed)
            return days;
    }
    throw ApiError::validation({ { "expires_in_days", "Choose 30, 90 or 365 days." } });
}

bool isLive(const Json &share)
{
    return !flagOf(share, "revoked")
        && share.value("expires_epoch", std::int64_t(0)) > QDateTime::currentSecsSinceEpoch();
}

// The share as the designer reads it; the scene and the bookkeeping stay inside. The address is
// kept only as its token's hash, so a read answers none: only the write that made it does.
Json shareView(const Json &share)
{
    return Json { { "url", nullptr }, { "expires_at", share["expires_at"] },
        { "view_count", share.value("view_count", 0) },
        { "last_viewed_at", share.value("last_viewed_at", Json()) },
        { "client_response", share.value("client_response", Json()) },
        { "client_name", share.value("client_name", Json()) },
        { "client_note", share.value("client_note", Json()) },
        { "responded_at", share.value("responded_at", Json()) } };
}

// The route's body shape bounds the text: it is kept whole, as cutting its bytes could split a
// letter.
std::optional<std::string> answerText(const Json &body, const char *key)
{
    const auto found = body.find(key);
    if (found == body.end() || found->is_null())
        return std::nullopt;
    if (!found->is_string())
        throw ApiError::validation({ { key, std::string("Give the ") + key + " as text." } });
    return found->get<std::string>();
}

} // namespace

std::optional<Json> LayoutShares::currentShare(std::int64_t companyId, const Json &project)
{
    const auto shares = recordsWhere(
        _records, sharesOf(companyId), "project_id", std::to_string(recordId(project)));
    if (shares.empty() || !isLive(shares.back()))
        return std::nullopt;
    return shares.back();
}

Response LayoutShares::state(
    std::int64_t companyId, const Json &project, const std::optional<QByteArray> &madeToken)
{
    const std::optional<Json> share = currentShare(companyId, project);
    Json client = nullptr;
    if (const auto clientId = idOf(project, "client_id")) {
        if (const auto found = _records.find(scopeOf(companyId, "clients"), *clientId)) {
            client = Json { { "name", found->value("name", Json()) },
                { "email", found->value("email", Json()) },
                { "phone", found->value("phone", Json()) } };
        }
    }
    Json view = share ? shareView(*share) : Json();
    if (share && madeToken)
        view["url"] = toStd(linkOf(*madeToken));
    // The stand-in sends no text messages, so it never offers them.
    return Response::ok(Json { { "share", std::move(view) }, { "client", std::move(client) },
        { "sms_available", false } });
}

Response LayoutShares::publish(std::int64_t companyId, const Json &project, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    const auto scene = body.find("scene");
    if (scene == body.end() || !scene->is_object())
        throw ApiError::validation({ { "scene", "Send the kitchen's scene as an object." } });
    const std::int64_t expiresAt
        = QDateTime::currentSecsSinceEpoch() + validityOf(body) * kSecondsPerDay;
    const Json changes { { "scene", *scene }, { "expires_at", shareExpiryText(expiresAt) },
        { "expires_epoch", expiresAt } };
    if (const std::optional<Json> live = currentShare(companyId, project)) {
        const std::int64_t id = recordId(*live);
        _records.update(sharesOf(companyId), id, changes);
        if (flagOf(body, "new_link")) {
            // A new address for the same share; the one given before stops opening.
            const QByteArray token = newToken();
            storeSecret(companyId, id, token, expiresAt);
            return state(companyId, project, token);
        }
        // The client's link keeps working: the same address shows the new scene.
        auto extend
            = _db.prepare("UPDATE secrets SET expires_at = ? WHERE kind = ? AND record_id = ?");
        extend.bind(1, expiresAt).bind(2, std::string(kShareSecretKind)).bind(3, id).run();
        return state(companyId, project);
    }
    const QByteArray token = newToken();
    Json fields = changes;
    fields["project_id"] = std::to_string(recordId(project));
    fields["view_count"] = 0;
    fields["revoked"] = false;
    const Json stored = _records.insert(sharesOf(companyId), fields);
    storeSecret(companyId, recordId(stored), token, expiresAt);
    return state(companyId, project, token);
}

QString LayoutShares::linkOf(const QByteArray &token) const
{
    return _uploads.publicBase() + u"/share/layout/"_s + QString::fromLatin1(token);
}

void LayoutShares::hashClearLinks()
{
    // A share kept without its end in clear stays ended.
    const auto expiresAt = [](const QByteArray &data) {
        const Json expires = parseStored(data).value("expires_epoch", Json());
        return std::optional(expires.is_number() ? expires.get<std::int64_t>() : std::int64_t(0));
    };
    backend::hashClearLinks(_db, { kShareSecretKind, "layout-shares", "$.url", expiresAt });
}

void LayoutShares::storeSecret(
    std::int64_t companyId, std::int64_t shareId, const QByteArray &token, std::int64_t expiresAt)
{
    storeLinkSecret(_db, kShareSecretKind, companyId, shareId, token, expiresAt);
}

Response LayoutShares::revoke(std::int64_t companyId, const Json &project)
{
    if (const std::optional<Json> live = currentShare(companyId, project)) {
        _records.update(sharesOf(companyId), recordId(*live), Json { { "revoked", true } });
        // The link's own secret ends too, so that no later change of the record revives it.
        auto end
            = _db.prepare("UPDATE secrets SET expires_at = 0 WHERE kind = ? AND record_id = ?");
        end.bind(1, std::string(kShareSecretKind)).bind(2, recordId(*live)).run();
    }
    return Response::ok(Json { { "share", nullptr } });
}

Response LayoutShares::send(std::int64_t companyId, const Json &project, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    const std::string channel = textOf(body, "channel");
    if (channel != "email" && channel != "sms")
        throw ApiError::validation({ { "channel", "Send by email or sms." } });
    const std::optional<Json> share = currentShare(companyId, project);
    if (!share)
        throw ApiError(422, "no_share_link", "Publish the 3D link before sending it.");
    // Only the token's hash is kept, so the designer sends the address they were given, and only
    // the share's current one goes out.
    const QByteArray token = fromStd(textOf(body, "url")).section(u'/', -1).toUtf8();
    if (!opensShare(token, recordId(*share)))
        throw ApiError(422, "share_link_unknown", "Make a new 3D link to send it.");
    if (channel == "sms")
        throw ApiError(422, "sms_unavailable", "Text messages are not set up; nothing was sent.");
    const auto clientId = idOf(project, "client_id");
    const auto client
        = clientId ? _records.find(scopeOf(companyId, "clients"), *clientId) : std::nullopt;
    const std::string email = client ? textOf(*client, "email") : std::string();
    if (email.empty())
        throw ApiError(422, "no_client_email", "The project's client has no e-mail address.");
    _outbox.send(companyId,
        OutgoingMail { .type = "layout_share",
            .recipient = email,
            .subject = "Your kitchen in 3D",
            .body = "Here is your kitchen design in 3D: " + toStd(linkOf(token)),
            .projectId = std::to_string(recordId(project)),
            .clientId = std::to_string(*clientId) });
    return Response::ok(Json { { "to", email } });
}

std::optional<Response> LayoutShares::handleLink(const Request &request, const QStringList &path)
{
    if (path.size() < 3 || path.size() > 4 || path.at(0) != u"share" || path.at(1) != u"layout")
        return std::nullopt;
    const bool answering = path.size() == 4;
    if (answering && path.at(3) != u"response")
        return std::nullopt;
    const Link link = liveLink(path.at(2));
    if (answering) {
        if (request.method != "POST")
            throw ApiError(405, "method_not_allowed", "This method is not allowed.");
        return respond(link, request);
    }
    if (request.method != "GET")
        throw ApiError(405, "method_not_allowed", "This method is not allowed.");
    return open(link);
}

bool LayoutShares::opensShare(const QByteArray &token, std::int64_t shareId)
{
    if (token.isEmpty())
        return false;
    auto find = _db.prepare("SELECT 1 FROM secrets WHERE kind = ? AND record_id = ? AND hash = ?");
    find.bind(1, std::string(kShareSecretKind)).bind(2, shareId).bindBlob(3, tokenHash(token));
    const bool found = find.step();
    find.run();
    return found;
}

LayoutShares::Link LayoutShares::liveLink(const QString &token)
{
    auto find = _db.prepare(
        "SELECT company_id, record_id, expires_at FROM secrets WHERE kind = ? AND hash = ?");
    find.bind(1, std::string(kShareSecretKind)).bindBlob(2, tokenHash(token.toUtf8()));
    if (!find.step())
        throw ApiError(404, "not_found", "This link is not valid.");
    const std::int64_t companyId = find.integer(0);
    const std::int64_t shareId = find.integer(1);
    const std::int64_t secretExpiresAt = find.integer(2);
    find.run();
    const auto share = _records.find(sharesOf(companyId), shareId);
    const LinkReader reader { companyLocale(_db, companyId), companyName(_db, companyId) };
    if (!share)
        throw LinkRefused(404, "not_found", "This link is not valid.", reader);
    if (!isLive(*share) || secretExpiresAt <= QDateTime::currentSecsSinceEpoch())
        throw LinkRefused(410, "link_gone", "This link is no longer active.", reader);
    return { companyId, *share };
}

Response LayoutShares::open(const Link &link)
{
    const Json counted { { "view_count", link.share.value("view_count", 0) + 1 },
        { "last_viewed_at", nowText() } };
    _records.update(sharesOf(link.companyId), recordId(link.share), counted);
    return Response::ok(
        Json { { "scene", link.share["scene"] }, { "expires_at", link.share["expires_at"] },
            { "client_response", link.share.value("client_response", Json()) } });
}

Response LayoutShares::respond(const Link &link, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    const std::string response = textOf(body, "response");
    if (response != "approved" && response != "changes")
        throw ApiError::validation({ { "response", "Answer approved or changes." } });
    const std::optional<std::string> name = answerText(body, "name");
    const std::optional<std::string> note = answerText(body, "note");
    if (!name || name->empty())
        throw ApiError::validation({ { "name", "Give your name." } });
    const Json answer { { "client_response", response }, { "client_name", *name },
        { "client_note", note ? Json(*note) : Json() }, { "responded_at", nowText() } };
    _records.update(sharesOf(link.companyId), recordId(link.share), answer);
    return Response::ok(answer);
}

} // namespace backend
