/*
 * Plays the sign-in of an outside service with a one-time state as its only credential.
 * authorizationUrl stores the hash of a new secret and returns the page's address with the secret
 * in it; page shows the two forms, and decide spends the state and then connects or refuses. page
 * and decide both go through requireState, so the same checks hold for looking and for answering.
 * setPublicOrigin must be called before authorizationUrl, which puts the origin in front of the
 * address.
 */
#include "backend/server/service_consent.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/company_documents.h"
#include "backend/server/html_page.h"
#include "backend/server/html_text.h"
#include "backend/server/session.h"

#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr std::int64_t kConsentStateSeconds = 10 * 60;
const char *const kConsentPageStyle
    = "body{font-family:sans-serif;max-width:32em;margin:3em auto;padding:0 1em}"
      "form{display:inline-block;margin-right:1em}button{font-size:1em;padding:.5em 1.5em}";

ApiError badConsentState()
{
    return ApiError(400, "invalid_state",
        "This sign-in link is used, too old or unknown; start the connection again.");
}

// The action is relative: on `/api/v1/x-consent`, `x-consent/allow` leads to
// `/api/v1/x-consent/allow` whatever the origin. Only the state comes from the request and is
// escaped; action and label go in as given.
std::string consentStateForm(const std::string &action, const QString &state, const char *label)
{
    return "<form method=post action=\"" + action + "\"><input type=hidden " + "name=state value=\""
        + escapeHtml(state.toStdString()) + "\"><button type=submit>" + label + "</button></form>";
}

} // namespace

Response ServiceConsent::authorizationUrl(std::int64_t companyId, std::int64_t userId)
{
    const QByteArray secret = newToken();
    _records.insert(scopeOf(companyId, _service.statesCollection),
        Json { { "state_hash", tokenHash(secret).toHex().toStdString() }, { "user_id", userId },
            { "expires_at",
                clockNow()
                    .addSecs(kConsentStateSeconds)
                    .toString(Qt::ISODateWithMs)
                    .toStdString() },
            { "used", false } });
    QUrlQuery query;
    // The company goes in front, as in `7.<secret>`, because the records are kept by company and
    // requireState must know which scope to search before it can look up the hash.
    query.addQueryItem(u"state"_s, QString::number(companyId) + u'.' + QString::fromLatin1(secret));
    return Response::ok(Json { { _service.addressKey,
        (_origin + u"/api/v1/"_s + QString::fromStdString(_service.name) + u"-consent?"_s
            + query.toString(QUrl::FullyEncoded))
            .toStdString() } });
}

Json ServiceConsent::requireState(const QString &state)
{
    // Splits at the first dot. Without a dot the secret is empty and the state is refused. Every
    // refusal here throws the same error, so the reader is not told which check failed.
    const auto companyId = parseId(state.section(u'.', 0, 0));
    const QByteArray secret = state.section(u'.', 1).toLatin1();
    if (!companyId || secret.isEmpty())
        throw badConsentState();
    const auto found = recordsWhere(_records, scopeOf(*companyId, _service.statesCollection),
        "state_hash", tokenHash(secret).toHex().toStdString());
    if (found.empty() || flagOf(found.front(), "used"))
        throw badConsentState();
    const QDateTime expires = QDateTime::fromString(
        QString::fromStdString(textOf(found.front(), "expires_at")), Qt::ISODateWithMs);
    // The end is not included: a state made at 12:00:00 is refused from 12:10:00 on. A stored time
    // that cannot be read counts as late.
    if (!expires.isValid() || clockNow() >= expires)
        throw badConsentState();
    return found.front();
}

Response ServiceConsent::page(const Request &request)
{
    const QString state = request.queryValue(u"state"_s);
    // Looking does not spend the state, so the page can be loaded again until one of its buttons
    // is pressed.
    const Json kept = requireState(state);
    const std::string heading = "Connect to " + _service.title;
    const std::string body = "<h1>" + escapeHtml(heading) + "</h1><p>"
        + escapeHtml(companyName(_db, idOf(kept, "company_id").value_or(0)))
        + escapeHtml(_service.asks) + "</p>"
        + consentStateForm(_service.name + "-consent/allow", state, "Allow")
        + consentStateForm(_service.name + "-consent/deny", state, "Deny");
    return htmlPage(200, "en", heading, kConsentPageStyle, body);
}

Response ServiceConsent::decide(const Request &request, bool allow)
{
    const QUrlQuery form(QString::fromUtf8(request.body));
    const Json kept = requireState(form.queryItemValue(u"state"_s, QUrl::FullyDecoded));
    const std::int64_t companyId = idOf(kept, "company_id").value_or(0);
    // Spent before the answer is acted on, so a denial, a lost right or a failing connect uses it
    // up as well, and a form sent again is refused.
    _records.update(
        scopeOf(companyId, _service.statesCollection), recordId(kept), Json { { "used", true } });
    if (!allow)
        return backToApplication(_service.name + "_error=access_denied");
    // The user who asked may connect the company still.
    const std::int64_t userId = idOf(kept, "user_id").value_or(0);
    const auto membership = membershipOf(_db, userId, companyId);
    // Rights are looked up now and not taken from the time the address was made. A service that
    // names no right still needs a current member; the pointer itself must not be null, since its
    // first character is read.
    if (!membership || isBlockedMember(_db, userId, companyId)
        || (*_service.right != '\0'
            && !grants(membership->first, membership->second, _service.right)))
        throw ApiError(
            403, "forbidden", "The user who started this connection may not connect it now.");
    return backToApplication(_service.connect(companyId, userId));
}

std::vector<Route<OpenCall>> ServiceConsent::routes()
{
    using Row = Route<OpenCall>;
    const QString page = u'/' + QString::fromStdString(_service.name) + u"-consent"_s;
    // The handlers keep a pointer to this object, so it must outlive the rows.
    const auto decision = [this](bool allow) {
        return [this, allow](const OpenCall &call, const PathMatch &) {
            return reply(call.respond, decide(call.request, allow));
        };
    };
    return {
        Row { "GET", page, publicRow(),
            [this](const OpenCall &call, const PathMatch &) {
                return reply(call.respond, this->page(call.request));
            } }
            .answeringAs({ "text/html" }),
        Row { "POST", page + u"/allow"_s, publicRow(), decision(true) }
            .takes(BodyShape::form())
            .answeringAs({ "text/html" }),
        Row { "POST", page + u"/deny"_s, publicRow(), decision(false) }
            .takes(BodyShape::form())
            .answeringAs({ "text/html" }),
    };
}

Response ServiceConsent::backToApplication(const std::string &query) const
{
    // A 303 makes the browser follow with a GET and not repeat the POST. The query is appended as
    // it stands, as in `x_error=access_denied`.
    Response response = htmlPage(
        303, "en", _service.title, kConsentPageStyle, "<p>You can return to Torvanel now.</p>");
    response.location = QByteArray::fromStdString("torvanel://" + _service.returnTo + "?" + query);
    return response;
}

} // namespace backend
