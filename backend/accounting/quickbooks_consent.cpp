#include "backend/accounting/quickbooks_consent.h"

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

const char *const kConsentStates = "qb.consent_states";
constexpr std::int64_t kConsentStateSeconds = 10 * 60;
const char *const kConsentPageStyle
    = "body{font-family:sans-serif;max-width:32em;margin:3em auto;padding:0 1em}"
      "form{display:inline-block;margin-right:1em}button{font-size:1em;padding:.5em 1.5em}";

ApiError badConsentState()
{
    return ApiError(400, "invalid_state",
        "This sign-in link is used, too old or unknown; start the connection again.");
}

// The way back into the application, as its link handler reads it.
Response consentBackToApplication(const std::string &query)
{
    Response response = htmlPage(
        303, "en", "QuickBooks", kConsentPageStyle, "<p>You can return to Torvanel now.</p>");
    response.location = QByteArray::fromStdString("torvanel://quickbooks?" + query);
    return response;
}

std::string consentStateForm(const char *action, const QString &state, const char *label)
{
    return std::string("<form method=post action=\"") + action + "\"><input type=hidden "
        + "name=state value=\"" + escapeHtml(state.toStdString()) + "\"><button type=submit>"
        + label + "</button></form>";
}

} // namespace

Response QuickBooksConsent::authorizationUrl(std::int64_t companyId, std::int64_t userId)
{
    const QByteArray secret = newToken();
    _records.insert(scopeOf(companyId, kConsentStates),
        Json { { "state_hash", tokenHash(secret).toHex().toStdString() }, { "user_id", userId },
            { "expires_at",
                clockNow()
                    .addSecs(kConsentStateSeconds)
                    .toString(Qt::ISODateWithMs)
                    .toStdString() },
            { "used", false } });
    QUrlQuery query;
    query.addQueryItem(u"state"_s, QString::number(companyId) + u'.' + QString::fromLatin1(secret));
    return Response::ok(Json { { "authorization_url",
        (_origin + u"/api/v1/quickbooks-consent?"_s + query.toString(QUrl::FullyEncoded))
            .toStdString() } });
}

Json QuickBooksConsent::requireState(const QString &state)
{
    const auto companyId = parseId(state.section(u'.', 0, 0));
    const QByteArray secret = state.section(u'.', 1).toLatin1();
    if (!companyId || secret.isEmpty())
        throw badConsentState();
    const auto found = recordsWhere(_records, scopeOf(*companyId, kConsentStates), "state_hash",
        tokenHash(secret).toHex().toStdString());
    if (found.empty() || flagOf(found.front(), "used"))
        throw badConsentState();
    const QDateTime expires = QDateTime::fromString(
        QString::fromStdString(textOf(found.front(), "expires_at")), Qt::ISODateWithMs);
    if (!expires.isValid() || clockNow() >= expires)
        throw badConsentState();
    return found.front();
}

Response QuickBooksConsent::page(const Request &request)
{
    const QString state = request.queryValue(u"state"_s);
    const Json kept = requireState(state);
    const std::string company = companyName(_db, idOf(kept, "company_id").value_or(0));
    const std::string body = "<h1>Connect to QuickBooks</h1><p>" + escapeHtml(company)
        + " asks to reach its QuickBooks company: customers, items, invoices, estimates and "
          "payments.</p>"
        + consentStateForm("quickbooks-consent/allow", state, "Allow")
        + consentStateForm("quickbooks-consent/deny", state, "Deny");
    return htmlPage(200, "en", "Connect to QuickBooks", kConsentPageStyle, body);
}

Response QuickBooksConsent::decide(const Request &request, bool allow)
{
    const QUrlQuery form(QString::fromUtf8(request.body));
    const Json kept = requireState(form.queryItemValue(u"state"_s, QUrl::FullyDecoded));
    const std::int64_t companyId = idOf(kept, "company_id").value_or(0);
    _records.update(scopeOf(companyId, kConsentStates), recordId(kept), Json { { "used", true } });
    if (!allow)
        return consentBackToApplication("quickbooks_error=access_denied");
    // The user who asked may connect the company still.
    const std::int64_t userId = idOf(kept, "user_id").value_or(0);
    const auto membership = membershipOf(_db, userId, companyId);
    if (!membership || isBlockedMember(_db, userId, companyId)
        || !grants(membership->first, membership->second, "integrations.manage_quickbooks"))
        throw ApiError(
            403, "forbidden", "The user who started this connection may not connect it now.");
    const Json connection = _books.connect(companyId, userId);
    return consentBackToApplication(
        "quickbooks_connected=true&realm_id=" + textOf(connection, "realm_id"));
}

} // namespace backend
