/*
 * Issues, keeps and withdraws the secrets a company works with: API tokens, webhook signing
 * secrets, payment gateway keys, the mail server's password and portal links. A secret that only
 * has to be recognised goes to the secrets table and is looked up by its hash; one that has to be
 * used again is sealed by _box inside a company document. Tokens and webhooks also have a visible
 * record, so removing one clears both places. Methods that take a bare companyId check no rights
 * themselves; editingCompany, editedCompany and requireGateway do that beforehand.
 */
#include "backend/company/secrets.h"

#include "backend/calendar/calendar_feed.h"
#include "backend/integrations/webhook_deliveries.h"
#include "backend/quotes/sales_support.h"

#include "backend/server/address_checks.h"
#include "backend/server/clock.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/link_secrets.h"
#include "backend/server/links/link_pages.h"
#include "backend/server/session.h"
#include "backend/team/rights.h"
#include "document_figures/document_figures.h"

#include <QDateTime>
#include <QUrl>

#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace backend {

// Stands outside the unnamed namespace because Secrets::gatewayConfig has it in its signature. The
// key is also the last part of the document name, as in "gateways/stripe", so changing a key loses
// sight of what is stored under it.
struct GatewayKind {
    const char *key;
    const char *name;
    // Can add a card fee (surcharge or dual pricing) to card payments.
    bool surcharge;
    // Can take bank payments (ACH) once the provider approves them.
    bool ach;
};

namespace {

// In seconds, the unit that addSecs and issue() take.
constexpr std::int64_t kDay = 24 * 3600;

// One row of a fixed vocabulary. The same table is listed to clients by listOf and checked against
// by known, so what is offered and what is accepted cannot drift apart.
struct Described {
    const char *key;
    const char *description;
};

// A scope added here is at once offered by tokenScopes and accepted by createToken.
const Described kScopes[] = {
    { "clients:read", "Read clients and accounts" },
    { "clients:write", "Create and change clients" },
    { "projects:read", "Read projects" },
    { "projects:write", "Create and change projects" },
    { "quotes:read", "Read quotes" },
    { "quotes:write", "Create and change quotes" },
    { "orders:read", "Read orders" },
    { "invoices:read", "Read invoices and payments" },
    { "calendar:read", "Read the calendar" },
};

// An event added here can be subscribed to at once, but this table only names events; it sends
// none.
const Described kEvents[] = {
    { "client.created", "A client was created" },
    { "project.created", "A project was created" },
    { "project.stage_changed", "A project moved" },
    { "quote.approved", "A quote was approved" },
    { "quote.accepted", "A quote was accepted" },
    { "order.created", "An order was created" },
    { "invoice.created", "An invoice was created" },
    { "payment.received", "A payment was recorded" },
};

// The order counts: companyCardFee falls back on the first active gateway in it, and gatewayList
// answers in it.
const GatewayKind kGateways[] = {
    { "stripe", "Stripe", true, true },
    { "square", "Square", false, false },
    { "paypal", "PayPal", false, false },
    { "helcim", "Helcim", true, false },
    { "finix", "Finix", true, false },
    { "fluidpay", "Fluid Pay", true, true },
    { "quickbooks", "QuickBooks Payments", false, false },
};

// Returns a pointer into the static table, so it stays valid, or null for an unknown key. Callers
// use it to turn away a key before it becomes part of a document name.
const GatewayKind *gatewayKind(const QString &key)
{
    const auto found = std::find_if(std::begin(kGateways), std::end(kGateways),
        [&](const GatewayKind &kind) { return key == QLatin1String(kind.key); });
    return found == std::end(kGateways) ? nullptr : found;
}

// What a reply may tell of a stored credential: its last four characters, when it is long
// enough that they give nothing of it away.
std::string credentialHint(const Json &value)
{
    // A value that is no string counts as empty and shows dots alone. With 12 characters,
    // "abcdefgh1234" gives "••••1234"; with 11, nothing of the text is shown.
    const std::string text = value.is_string() ? value.get<std::string>() : std::string();
    return text.size() >= 12 ? "••••" + text.substr(text.size() - 4) : "••••";
}

// The stand-in reaches no gateway: a test passes by a fixed rule on the keys, so that the
// client's success and failure paths can both be driven. There must be keys, each at least 8
// characters, and Stripe's keys must be of the environment tested (`sk_test_`/`pk_test_` in
// the sandbox, `sk_live_`/`pk_live_` in production).
Json gatewayTestResult(const QString &gateway, const Json &credentials, const std::string &env)
{
    const auto answer = [](bool passed, const std::string &message) {
        return Json { { "is_configured", passed }, { "message", message } };
    };
    // Also catches stored credentials that did not parse: the discarded value testGateway then
    // passes on is not an object.
    if (!credentials.is_object() || credentials.empty())
        return answer(false, "No credentials to test.");
    // Once this loop is through, each value is known to be a string, which the get<std::string>()
    // in the Stripe check below relies on.
    for (const auto &[key, value] : credentials.items()) {
        if (!value.is_string() || value.get<std::string>().size() < 8)
            return answer(false, "The " + key + " is too short.");
    }
    if (gateway == u"stripe"_s) {
        // Any environment other than "production" is tested as the sandbox: secret_key must then
        // start with "sk_test_" and publishable_key with "pk_test_".
        const std::string mode = env == "production" ? "_live_" : "_test_";
        for (const auto &[key, prefix] :
            { std::pair { "secret_key", "sk" }, std::pair { "publishable_key", "pk" } }) {
            // A key that was not given is no failure; one of the two is enough to pass.
            const auto value = credentials.find(key);
            if (value != credentials.end()
                && !value->get<std::string>().starts_with(std::string(prefix) + mode))
                return answer(false, std::string("The ") + key + " is not a " + env + " key.");
        }
    }
    return answer(true, "Credentials accepted by the local check; no gateway was called.");
}

// Reads the clock by itself, apart from issue(). Pass both the same number of seconds, or the
// expiry told in the reply differs from the one that is enforced.
std::string expiryText(std::int64_t seconds)
{
    return QDateTime::currentDateTimeUtc()
        .addSecs(seconds)
        .toString(Qt::ISODateWithMs)
        .toStdString();
}

// Taking the array by reference lets the compiler deduce its length, so a table can grow without a
// count to maintain. A value that is not a string is simply unknown.
template <std::size_t N> bool known(const Described (&table)[N], const Json &value)
{
    return value.is_string()
        && std::any_of(
            std::begin(table), std::end(table), [&](const Described &d) { return value == d.key; });
}

// keyName is what the reply calls the key: the scopes come as "scope", the events as "event", from
// rows of one type.
template <std::size_t N> Json listOf(const Described (&table)[N], const char *keyName)
{
    Json list = Json::array();
    for (const Described &d : table)
        list.push_back(Json { { keyName, d.key }, { "description", d.description } });
    return list;
}

// Records carry their id as text, while the secrets table and the document names go by the number.
// Meant for a record just inserted: std::stoll throws on text that is no number.
std::int64_t idOfRecord(const Json &record)
{
    return std::stoll(record["id"].get<std::string>());
}

} // namespace

// Returns the plain secret, which the caller must pass on now, since lookups go by hash. The
// prefix is part of what is stored, so a holder has to present the whole text.
QByteArray Secrets::issue(const std::string &kind, std::int64_t companyId, std::int64_t recordId,
    std::int64_t seconds, const QByteArray &prefix)
{
    const QByteArray secret = prefix + newToken();
    // Zero or fewer seconds store no expiry at all, which portalClient reads as a link that does
    // not run out.
    storeLinkSecret(_db, kind, companyId, recordId, secret,
        seconds > 0 ? std::optional(QDateTime::currentSecsSinceEpoch() + seconds) : std::nullopt);
    return secret;
}

// Drops all secrets of this kind for the record, and does nothing when there are none. The
// statement does not name a company, so the id must first be matched to one, as requireToken and
// requireWebhook do.
void Secrets::revoke(const std::string &kind, std::int64_t recordId)
{
    auto remove = _db.prepare("DELETE FROM secrets WHERE kind = ? AND record_id = ?");
    remove.bind(1, kind).bind(2, recordId).run();
}

// Works on the company of the session itself. For a company named in the path, editedCompany is
// the counterpart.
std::int64_t Secrets::editingCompany(const Session &session)
{
    const std::int64_t companyId = requireCompany(session);
    requirePermission(session, "company.edit");
    return companyId;
}

Response Secrets::tokenScopes()
{
    return Response::ok(listOf(kScopes, "scope"));
}

// Answers with a single page of up to 1000 records. They hold the name, scopes and state of a
// token, not its secret.
Response Secrets::tokens(std::int64_t companyId)
{
    ListQuery query;
    query.limit = 1000;
    return Response::ok(
        Json(_records.list({ companyId, "api-tokens", std::nullopt }, query).items));
}

// The body is checked in full before anything is written, so a refused request leaves no record.
// The record comes before the secret because the secret is filed under the record's id.
Response Secrets::createToken(std::int64_t companyId, const Request &request)
{
    const RecordScope scope { companyId, "api-tokens", std::nullopt };
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    const auto name = reader.requiredText("name");
    reader.throwIfFailed();
    // Without "permissions" the token is created with no scope. An explicit null is not an array
    // and is refused.
    const Json permissions = body.value("permissions", Json::array());
    if (!permissions.is_array()
        || !std::all_of(permissions.begin(), permissions.end(),
            [](const Json &p) { return known(kScopes, p); })) {
        throw ApiError::validation({ { "permissions", "A permission is not a known scope." } });
    }
    // Missing or null means a token that does not expire. Otherwise 30 days become 30 * 86400 =
    // 2592000 seconds.
    const Json days = body.value("expires_in_days", Json());
    // The integer test stands first, so that a fraction such as 1.5 is refused instead of being
    // cut to 1 by get().
    if (!days.is_null()
        && (!days.is_number_integer() || days.get<std::int64_t>() < 1
            || days.get<std::int64_t>() > 3650)) {
        throw ApiError::validation(
            { { "expires_in_days", "Give a number of days from 1 to 3650." } });
    }
    // A token's lifetime runs on the stand-in's clock, which the public API judges it by.
    const std::optional<QDateTime> expires = days.is_null()
        ? std::nullopt
        : std::optional(clockNow().addSecs(days.get<std::int64_t>() * kDay));
    // The record shows the expiry as text; the secret stored below holds the same moment in
    // seconds. Both derive from the one value, so they agree.
    Json token = _records.insert(scope,
        Json { { "name", *name }, { "permissions", permissions },
            { "expires_at",
                expires ? Json(expires->toString(Qt::ISODateWithMs).toStdString()) : Json() },
            { "last_used_at", nullptr }, { "is_active", true } });
    // This reply is where the plain token is given out; the record inserted above does not contain
    // it.
    const QByteArray plain = "tvn_" + newToken();
    storeLinkSecret(_db, "api-token", companyId, idOfRecord(token), plain,
        expires ? std::optional(expires->toSecsSinceEpoch()) : std::nullopt);
    return Response::ok(Json { { "token", token }, { "plain_token", plain.toStdString() } }, 201);
}

// An id that is no number and an id not found among this company's tokens get the same 404, so the
// answer does not tell that a token exists elsewhere.
std::int64_t Secrets::requireToken(std::int64_t companyId, const QString &tokenId)
{
    const auto id = parseId(tokenId);
    if (!id || !_records.find({ companyId, "api-tokens", std::nullopt }, *id))
        throw ApiError::notFound();
    return *id;
}

// Keeps the record, marked inactive, so the token still shows in the list, while its secret is
// deleted and can no longer be matched. The id must come from requireToken, as the result of the
// update is dereferenced unchecked.
Response Secrets::revokeToken(std::int64_t companyId, std::int64_t id)
{
    revoke("api-token", id);
    return Response::ok(*_records.update(
        { companyId, "api-tokens", std::nullopt }, id, Json { { "is_active", false } }));
}

// Unlike revokeToken this leaves no trace in the list. The secret goes first, so a failure in
// between cannot leave a working token without a record.
Response Secrets::removeToken(std::int64_t companyId, std::int64_t id)
{
    revoke("api-token", id);
    _records.remove({ companyId, "api-tokens", std::nullopt }, id);
    return Response::message(u"Deleted"_s);
}

Response Secrets::webhookEvents()
{
    return Response::ok(listOf(kEvents, "event"));
}

// The rules for a new webhook: name, url and events must all be there. The values read here are
// dropped on purpose, because webhookChanges reads and checks them again for both creation and
// change.
Json Secrets::webhookFields(const Json &body)
{
    FieldReader reader(body);
    reader.requiredText("name");
    reader.requiredText("url", 2000);
    reader.throwIfFailed();
    if (!body.contains("events"))
        throw ApiError::validation({ { "events", "Choose known events." } });
    return webhookChanges(body);
}

// Copies just name, url and events, each when it is sent. Other members of the body are left out,
// so a client cannot set the status or the failure count through it.
Json Secrets::webhookChanges(const Json &body)
{
    Json fields = Json::object();
    if (body.contains("name")) {
        FieldReader reader(body);
        const auto name = reader.requiredText("name");
        reader.throwIfFailed();
        fields["name"] = *name;
    }
    if (body.contains("url")) {
        FieldReader reader(body);
        // Two separate checks: requiredText sees to presence and the length of 2000, isWebAddress
        // to the kind of address.
        reader.requiredText("url", 2000);
        reader.throwIfFailed();
        if (!isWebAddress(body["url"]))
            throw ApiError::validation({ { "url", "The url must be an http or https address." } });
        fields["url"] = body["url"];
    }
    // A webhook may subscribe to no event yet; the application saves it so.
    if (body.contains("events")) {
        const Json &events = body["events"];
        if (!events.is_array() || !std::all_of(events.begin(), events.end(), [](const Json &e) {
                return known(kEvents, e);
            })) {
            throw ApiError::validation({ { "events", "Choose known events." } });
        }
        fields["events"] = events;
    }
    return fields;
}

Response Secrets::webhookList(std::int64_t companyId)
{
    ListQuery query;
    query.limit = 1000;
    return Response::ok(Json(_records.list({ companyId, "webhooks", std::nullopt }, query).items));
}

Response Secrets::createWebhook(std::int64_t companyId, const Request &request)
{
    Json fields = webhookFields(parseObjectBody(request.body));
    // Set after the body has been filtered, so a new webhook starts active with no failures
    // whatever the request says.
    fields["active"] = true;
    fields["status"] = "active";
    fields["consecutive_failures"] = 0;
    // The stored record has no secret. It is added below to the copy that goes into the reply,
    // once the insert has given the id its document is named by.
    Json webhook = _records.insert({ companyId, "webhooks", std::nullopt }, fields);
    // The created webhook's fields with its secret, which no later reply gives again.
    webhook["secret"] = keepWebhookSecret(companyId, idOfRecord(webhook)).toStdString();
    return Response::ok(webhook, 201);
}

// Must run before changeWebhook, removeWebhook and rotateWebhookSecret, which take the id as
// already belonging to the company.
std::int64_t Secrets::requireWebhook(std::int64_t companyId, const QString &webhookId)
{
    const auto id = parseId(webhookId);
    if (!id || !_records.find({ companyId, "webhooks", std::nullopt }, *id))
        throw ApiError::notFound();
    return *id;
}

// A partial change: members not sent keep their stored values, and the signing secret is
// untouched.
Response Secrets::changeWebhook(std::int64_t companyId, std::int64_t id, const Request &request)
{
    return Response::ok(*_records.update({ companyId, "webhooks", std::nullopt }, id,
        webhookChanges(parseObjectBody(request.body))));
}

Response Secrets::removeWebhook(std::int64_t companyId, std::int64_t id)
{
    // Both places a secret may be in are cleared, the secrets table and the sealed document,
    // before the record that leads to them goes.
    revoke("webhook", id);
    storeDocument(companyId, webhookSecretDocument(id), nullptr);
    _records.remove({ companyId, "webhooks", std::nullopt }, id);
    return Response::message(u"Deleted"_s);
}

// Writes to the same document name, so the new secret takes the place of the former one at once;
// there is no time in which both are kept.
Response Secrets::rotateWebhookSecret(std::int64_t companyId, std::int64_t id)
{
    const QByteArray secret = keepWebhookSecret(companyId, id);
    return Response::ok(Json { { "secret", secret.toStdString() } });
}

QByteArray Secrets::keepWebhookSecret(std::int64_t companyId, std::int64_t webhookId)
{
    // The deliveries sign with the secret itself, so it is kept sealed rather than hashed.
    const QByteArray secret = "whsec_" + newToken();
    // The document holds the sealed form, while the plain secret is returned for the caller's
    // reply.
    storeDocument(companyId, webhookSecretDocument(webhookId),
        Json { { "secret", _box.seal(secret.toStdString()) } });
    return secret;
}

bool quickBooksPaymentsSwitchedOff(Database &db, std::int64_t companyId)
{
    // No document, or one without is_active, counts as not switched off; it takes a stored value
    // other than true.
    const auto stored = loadCompanyDocument(db, companyId, "gateways/quickbooks");
    return stored && stored->value("is_active", true) != true;
}

// Goes by the stored gateway documents alone and stops at the first active one. A document without
// is_active counts as active.
bool companyTakesCardsOnline(Database &db, std::int64_t companyId)
{
    for (const GatewayKind &kind : kGateways) {
        const auto stored = loadCompanyDocument(db, companyId, std::string("gateways/") + kind.key);
        if (stored && stored->value("is_active", true) == true)
            return true;
    }
    return false;
}

// Returns the mode and rate of the company's card fee, or nothing when no active gateway can add
// one or the fee is off. evenSwitchedOff skips that last switch, for a record that asks for the
// fee on its own account.
std::optional<Json> companyCardFee(Database &db, std::int64_t companyId, bool evenSwitchedOff)
{
    // The default among the active gateways that can add a fee, else the first of them: the one
    // whose program the payment pages tell and charge.
    std::optional<Json> chosen;
    for (const GatewayKind &kind : kGateways) {
        if (!kind.surcharge)
            continue;
        const auto stored = loadCompanyDocument(db, companyId, std::string("gateways/") + kind.key);
        if (!stored || stored->value("is_active", true) != true)
            continue;
        // The first active gateway is held as a fallback until a default turns up. With Helcim and
        // Finix active and Finix the default, Helcim is chosen first, then replaced, and the loop
        // ends.
        if (!chosen || stored->value("is_default", false) == true)
            chosen = stored;
        if (stored->value("is_default", false) == true)
            break;
    }
    const Json settings = chosen ? chosen->value("settings", Json::object()) : Json::object();
    if (!chosen || !settings.is_object()
        || (!evenSwitchedOff && settings.value("surcharge_enabled", false) != true))
        return std::nullopt;
    // A rate that is missing or no number counts as 3.0 percent, and any mode but "dual_pricing"
    // as a surcharge.
    const auto rate = settings.find("surcharge_rate");
    return Json { { "mode",
                      settings.value("surcharge_mode", Json()) == "dual_pricing" ? "dual_pricing"
                                                                                 : "surcharge" },
        { "rate", rate != settings.end() && rate->is_number() ? rate->get<double>() : 3.0 } };
}

// Settles whether the fee applies to this document and what it comes to for the amount. An
// override of false ends it, true brings the fee even where the company has it off, and without
// one the company's own setting decides.
std::optional<Json> cardFeeOn(
    Database &db, Records &records, std::int64_t companyId, const Json &document, double amount)
{
    // The record nearest to the payment that says so decides: the project, the client, the
    // account billed.
    std::optional<bool> asked;
    // Does nothing once an answer is found, so the order of the calls below is the order of
    // precedence: a project that says false outweighs a client that says true. A null or missing
    // override passes the question on.
    const auto overrideOf = [&](const char *collection, const char *key) {
        if (asked)
            return;
        const auto id = idOf(document, key);
        const auto record = id ? records.find(scopeOf(companyId, collection), *id) : std::nullopt;
        if (record && record->value("surcharge_override", Json()).is_boolean())
            asked = record->value("surcharge_override", false);
    };
    overrideOf("projects", "project_id");
    overrideOf("clients", "client_id");
    overrideOf("accounts", "bill_to_account_id");
    if (asked == false)
        return std::nullopt;
    std::optional<Json> fee = companyCardFee(db, companyId, asked == true);
    if (!fee)
        return std::nullopt;
    // Counted in whole cents, so the total is exactly the sum of its parts. At 3 percent, 250.00
    // is 25000 cents with 750 added, which gives an amount of 7.50 and a card_total of 257.50.
    const documentfigures::Cents owed = documentfigures::toCents(amount);
    const documentfigures::Cents added
        = documentfigures::percentOf(owed, fee->at("rate").get<double>());
    (*fee)["amount"] = documentfigures::fromCents(added);
    (*fee)["card_total"] = documentfigures::fromCents(owed + added);
    return fee;
}

// The one form in which a gateway is shown to clients. It copies chosen members instead of the
// stored document, so the sealed credentials stay out and the hints stand in for them.
Json Secrets::gatewayConfig(std::int64_t companyId, const GatewayKind &kind)
{
    const auto stored = document(companyId, std::string("gateways/") + kind.key);
    const Json hints = stored ? stored->value("credential_hints", Json::object()) : Json::object();
    // Compared as a string_view because kind.key is a plain pointer; == against a literal would
    // compare addresses, not text.
    const bool quickBooks = kind.key == std::string_view("quickbooks");
    return Json { { "id", kind.key }, { "gateway", kind.key }, { "display_name", kind.name },
        { "ach_opt_in", kind.ach }, { "supports_surcharge", kind.surcharge },
        { "is_configured", quickBooks ? _quickBooksPayments : stored.has_value() },
        // QuickBooks Payments takes cards, unless the company switched it off, while it is
        // connected.
        { "is_active",
            quickBooks ? _quickBooksPayments && !quickBooksPaymentsSwitchedOff(_db, companyId)
                       : stored && stored->value("is_active", true) == true },
        { "is_default", stored && stored->value("is_default", false) == true },
        { "has_credentials", !hints.empty() },
        { "environment",
            stored ? stored->value("environment", Json("sandbox"))
                   : (quickBooks && _quickBooksPayments ? Json("sandbox") : Json()) },
        { "credential_hints", hints },
        { "settings", stored ? stored->value("settings", Json::object()) : Json::object() } };
}

// Lists all known gateways, set up or not, so a client can offer those still to be connected.
Response Secrets::gatewayList(std::int64_t companyId)
{
    Json list = Json::array();
    for (const GatewayKind &kind : kGateways)
        list.push_back(gatewayConfig(companyId, kind));
    return Response::ok(list);
}

// Answers whether the gateway can be used now, by the same rule as is_active in gatewayConfig; a
// change to one belongs in the other. An unknown key is simply not configured.
bool Secrets::gatewayConfigured(std::int64_t companyId, const std::string &gateway)
{
    if (!gatewayKind(fromStd(gateway)))
        return false;
    if (gateway == "quickbooks")
        return _quickBooksPayments && !quickBooksPaymentsSwitchedOff(_db, companyId);
    const auto stored = document(companyId, "gateways/" + gateway);
    return stored && stored->value("is_active", true) == true;
}

// Has to run before saveGateway, which dereferences the gatewayKind result for its reply. An
// unknown gateway is a 404 even for a member without the right.
void Secrets::requireGateway(const Session &session, const QString &gateway)
{
    if (!gatewayKind(gateway))
        throw ApiError::notFound();
    requirePermission(session, "company.edit");
}

// Tests the credentials in the body or, when none are sent, the stored ones. The two are not
// merged, so sending one key tests that key alone. Nothing is saved.
Response Secrets::testGateway(
    std::int64_t companyId, const QString &gateway, const Request &request)
{
    const Json body
        = request.body.trimmed().isEmpty() ? Json::object() : parseObjectBody(request.body);
    // QuickBooks Payments is judged by its connection, not by keys, so it is answered before any
    // credentials are looked at.
    if (gateway == u"quickbooks"_s) {
        const bool takes = gatewayConfigured(companyId, "quickbooks");
        return Response::ok(Json { { "is_configured", takes },
            { "message",
                takes ? "QuickBooks Payments takes cards: the card sandbox answers for it."
                      : "QuickBooks Payments is not connected." } });
    }
    const auto stored = document(companyId, "gateways/" + toStd(gateway));
    Json credentials = body.value("credentials", Json::object());
    if (credentials.empty() && stored && stored->contains("credentials")) {
        // If the box cannot be opened the credentials stay empty, and the test answers that there
        // are none. Parsing is told not to throw, so damaged text ends the same way.
        const auto clear = _box.open(stored->at("credentials").get<std::string>());
        if (clear)
            credentials = Json::parse(*clear, nullptr, false);
    }
    // The environment sent comes first, then the stored one, then the sandbox.
    const std::string environment = body.value("environment",
        stored ? stored->value("environment", std::string("sandbox")) : std::string("sandbox"));
    return Response::ok(gatewayTestResult(gateway, credentials, environment));
}

Response Secrets::disconnectGateway(std::int64_t companyId, const QString &gateway)
{
    // Credentials, hints and settings share one document, so clearing it forgets them together.
    storeDocument(companyId, "gateways/" + toStd(gateway), nullptr);
    return Response::message(u"Gateway disconnected"_s);
}

// Merges the request into the stored document, so a client can change one setting without typing
// the keys again. The gateway must have passed requireGateway.
Response Secrets::saveGateway(
    std::int64_t companyId, const QString &gateway, const Request &request)
{
    const std::string name = "gateways/" + toStd(gateway);
    const Json body = parseObjectBody(request.body);
    Json stored = document(companyId, name).value_or(Json::object());
    Json hints = stored.value("credential_hints", Json::object());
    // Credentials are kept for the gateway's use; replies only tell which ones are set. Keys
    // not sent keep their stored value.
    if (const auto credentials = body.find("credentials"); credentials != body.end()) {
        // Sealed credentials cannot be changed in place: they are opened, merged and sealed anew.
        // With keys a and b stored and only b sent, a survives and b is replaced.
        Json kept = Json::object();
        if (const auto sealed = stored.find("credentials"); sealed != stored.end()) {
            if (const auto clear = _box.open(sealed->get<std::string>()))
                kept = Json::parse(*clear, nullptr, false);
        }
        for (const auto &[key, value] : credentials->items()) {
            kept[key] = value;
            // The hint is taken here, while the value is still in clear; gatewayConfig can then
            // show it without opening the box.
            hints[key] = credentialHint(value);
        }
        // The whole object is sealed as one JSON text, which is why testGateway parses it after
        // opening.
        stored["credentials"] = _box.seal(kept.dump());
    }
    stored["credential_hints"] = hints;
    // Just these members are taken over from the body. Each replaces its stored value whole, so
    // "settings" must be sent complete, not as a difference.
    for (const char *key : { "environment", "is_active", "is_default", "settings" }) {
        if (body.contains(key))
            stored[key] = body[key];
    }
    // The rate may come as decimal text; it is kept as the number it reads as.
    if (auto settings = stored.find("settings");
        settings != stored.end() && settings->is_object()) {
        // "3.5" becomes 3.5. Left as text it would not count as a number in companyCardFee, which
        // would then charge its 3.0 instead.
        if (auto rate = settings->find("surcharge_rate");
            rate != settings->end() && rate->is_string())
            *rate = std::stod(rate->get<std::string>());
    }
    storeDocument(companyId, name, stored);
    // One gateway is the company's default: making one the default takes it from the others.
    if (body.value("is_default", false) == true) {
        for (const GatewayKind &other : kGateways) {
            const std::string otherName = std::string("gateways/") + other.key;
            // Skips the gateway just saved, which would otherwise lose the mark it has been given.
            if (otherName == name)
                continue;
            // this-> is needed because the local variable hides the method of the same name within
            // its own initialiser.
            auto document = this->document(companyId, otherName);
            if (document && document->value("is_default", false) == true) {
                (*document)["is_default"] = false;
                storeDocument(companyId, otherName, *document);
            }
        }
    }
    // Read back from the store, so the reply shows what was kept, with hints in place of keys.
    return Response::ok(gatewayConfig(companyId, *gatewayKind(gateway)));
}

// The company comes from the path here, so the right is judged by the member's session in that
// company, not by the session as it came in.
std::int64_t Secrets::editedCompany(const Session &session, const QString &companyId)
{
    const auto id = parseId(companyId);
    if (!id)
        throw ApiError::notFound();
    requirePermission(memberSession(_db, session, *id), "company.edit");
    return *id;
}

std::optional<Json> Secrets::document(std::int64_t companyId, const std::string &name)
{
    return loadCompanyDocument(_db, companyId, name);
}

void Secrets::storeDocument(std::int64_t companyId, const std::string &name, const Json &data)
{
    storeCompanyDocument(_db, companyId, name, data);
}

namespace {

// What a mail server's headers and envelope are written from: no line break in any of it, an
// encryption the sender speaks and a sender address that is one.
void checkMailServer(const Json &smtp)
{
    // Faults are gathered and thrown together, so that a form can mark all its wrong fields after
    // one attempt.
    FieldErrors errors;
    for (const char *key : { "host", "username", "from_email", "from_name" }) {
        // A carriage return or line feed would end the header line and turn the rest of the value
        // into a header of its own.
        if (textOf(smtp, key).find_first_of("\r\n") != std::string::npos)
            errors.emplace_back(key, "A line break cannot stand in a mail's header.");
    }
    // The colon rules out a port as well: "smtp.example.com:587" is refused. An empty host passes
    // here, as smtp() has already required one.
    if (const std::string host = textOf(smtp, "host");
        host.find_first_of(" /@:\t") != std::string::npos) {
        errors.emplace_back("host", "Give the server's host name alone, such as smtp.example.com.");
    }
    if (!looksLikeEmail(textOf(smtp, "from_email")))
        errors.emplace_back("from_email", "Give the address the company's mails are sent from.");
    // Missing or null passes; otherwise the word has to be exactly "tls" or "ssl".
    if (smtp.contains("encryption") && !smtp["encryption"].is_null()
        && textOf(smtp, "encryption") != "tls" && textOf(smtp, "encryption") != "ssl")
        errors.emplace_back("encryption", "Choose tls (STARTTLS) or ssl.");
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
}

} // namespace

Response Secrets::smtp(std::int64_t companyId, const Request &request)
{
    // The password lives in a document of its own that no path serves.
    const std::string secretName = "secrets/smtp-password";
    // The mail server is one member of the e-mail template document, so the document is loaded,
    // changed and stored whole to keep the rest of it.
    Json settings = document(companyId, "settings/email-template").value_or(Json::object());
    if (request.method == "DELETE") {
        settings.erase("smtp");
        storeDocument(companyId, "settings/email-template", settings);
        // The password is cleared along with the settings; left behind, it could be taken up by a
        // server entered later.
        storeDocument(companyId, secretName, nullptr);
        return Response::message(u"Mail server removed"_s);
    }
    if (request.method != "PUT" && request.method != "PATCH")
        throw ApiError(405, "method_not_allowed", "This method is not allowed on this path.");
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    reader.requiredText("host");
    reader.throwIfFailed();
    const Json kept = settings.value("smtp", Json::object());
    // PATCH builds on the stored settings, PUT starts empty and so drops what is not sent.
    Json smtp = request.method == "PATCH" && kept.is_object() ? kept : Json::object();
    for (const auto &[key, value] : body.items()) {
        // Left out because these settings are stored and answered in clear; the password is sealed
        // separately below.
        if (key != "password")
            smtp[key] = value;
    }
    // Checks the merged settings, not the body, so a PATCH is judged by the state it would leave.
    checkMailServer(smtp);
    const auto given = body.find("password");
    // A missing or empty password means that none was typed, not that the stored one is to be
    // cleared.
    const bool newPassword
        = given != body.end() && given->is_string() && !given->get<std::string>().empty();
    // A password kept for one server and account is never handed to another.
    const bool sameAccount = kept.is_object() && textOf(kept, "host") == textOf(smtp, "host")
        && textOf(kept, "username") == textOf(smtp, "username");
    // Reached when the host or user name changed and no password came with it. With a user name
    // the request is refused before anything is written; without one the server needs no login,
    // and the old password is dropped.
    if (!newPassword && !sameAccount && document(companyId, secretName)) {
        if (!textOf(smtp, "username").empty())
            throw ApiError::validation({ { "password",
                "The server or the user name changed: type the password again." } });
        storeDocument(companyId, secretName, nullptr);
    }
    if (newPassword) {
        storeDocument(
            companyId, secretName, Json { { "password", _box.seal(given->get<std::string>()) } });
    }
    // Worked out after the password has been stored or cleared, and it overwrites any password_set
    // the client sent.
    smtp["password_set"] = document(companyId, secretName).has_value();
    settings["smtp"] = smtp;
    storeDocument(companyId, "settings/email-template", settings);
    // Added once the settings are stored, so it appears in the reply alone.
    smtp["configured"] = true;
    return Response::ok(Json { { "smtp", smtp } });
}

// Seals gateway credentials and mail passwords that stand in clear in the documents, then does the
// like for the feeds. Values already sealed are skipped, so running it again changes nothing in
// them.
void Secrets::sealClearSecrets()
{
    auto clear
        = _db.prepare("SELECT company_id, name, data FROM documents WHERE user_id = 0 AND (name = "
                      "'secrets/smtp-password' OR name LIKE 'gateways/%')");
    // The rows are read to the end before any is changed, because storeDocument writes to the very
    // table this statement is stepping through.
    std::vector<std::tuple<std::int64_t, std::string, Json>> found;
    while (clear.step())
        found.emplace_back(clear.integer(0), toStd(clear.text(1)), parseStored(clear.bytes(2)));
    for (auto &[companyId, name, data] : found) {
        const char *key = name.starts_with("gateways/") ? "credentials" : "password";
        const auto value = data.find(key);
        if (value == data.end() || value->is_null()
            || (value->is_string() && SealedBox::isSealed(value->get<std::string>()))) {
            continue;
        }
        // A password is sealed as its bare text and a credentials object as its JSON, the forms
        // that the code opening them expects.
        data[key] = _box.seal(value->is_string() ? value->get<std::string>() : value->dump());
        storeDocument(companyId, name, data);
    }
    hashClearFeeds();
}

// Hands calendar feed tokens that stand in clear in a document over to CalendarFeed::keep, and
// drops the document.
void Secrets::hashClearFeeds()
{
    auto clear = _db.prepare(
        "SELECT company_id, name, data FROM documents WHERE user_id = 0 AND name LIKE 'feeds/%'");
    std::vector<std::tuple<std::int64_t, std::string, Json>> found;
    while (clear.step())
        found.emplace_back(clear.integer(0), toStd(clear.text(1)), parseStored(clear.bytes(2)));
    for (const auto &[companyId, name, data] : found) {
        const QDateTime expires = QDateTime::fromString(
            fromStd(data.value("expires_at", std::string())), Qt::ISODateWithMs);
        // The user is told by the document's name alone: "feeds/42" belongs to user 42.
        const auto userId = parseId(fromStd(name.substr(std::string_view("feeds/").size())));
        const std::string token = data.value("token", std::string());
        // A feed without a readable user, token or expiry is not carried over, yet its document is
        // dropped all the same, so no clear token stays behind.
        if (userId && !token.empty() && expires.isValid()) {
            CalendarFeed::keep(_db, _records, _box, companyId, *userId,
                QByteArray::fromStdString(token), expires.toSecsSinceEpoch());
        }
        // Comes after keep(), so that a failure there leaves the document in place for another
        // run.
        storeDocument(companyId, name, nullptr);
    }
}

// Makes a portal link for a client, valid for 7 days. With mail it goes to the client's address
// through the outbox, otherwise it is returned to the caller.
Response Secrets::magicLink(const Session &session, std::int64_t clientId, bool mail)
{
    const std::int64_t companyId = requireCompany(session);
    const auto client = _records.find({ companyId, "clients", std::nullopt }, clientId);
    if (!client)
        throw ApiError::notFound();
    // The address may be missing or null in the record; both become the empty text, which matters
    // only when a mail is asked for.
    const std::string email = client->value("email", Json()).is_string()
        ? (*client)["email"].get<std::string>()
        : std::string();
    if (mail && email.empty())
        throw ApiError::validation({ { "email", "The client has no e-mail address." } });
    // Issued after the checks, so a refused request leaves no link behind. The client's id is the
    // record that portalClient finds again.
    const QByteArray token = issue("client-magic-link", companyId, clientId, 7 * kDay);
    const std::string url = "/api/v1/portal/magic/" + token.toStdString();
    if (!mail)
        return Response::ok(Json { { "url", url }, { "expires_at", expiryText(7 * kDay) } });
    _outbox.send(companyId,
        OutgoingMail { "magic_link", email, "Your client portal link", "Open your portal: " + url,
            nullptr, Json(std::to_string(clientId)) });
    // The link itself is left out of this reply; it is told only when no mail was asked for.
    Response response = Response::message(
        u"The link was written to the local backend's log; no e-mail was delivered."_s);
    return response;
}

// Answers for the path "magic/" plus a token and for nothing else. No session is involved: the
// token alone tells which client is asking, and the reply gives just the id and name.
Response Secrets::portal(const Request &request, const QStringList &rest)
{
    if (rest.size() != 2 || rest.at(0) != u"magic")
        throw ApiError::notFound();
    if (request.method != "GET")
        throw ApiError(405, "method_not_allowed", "This method is not allowed on this path.");
    const PortalClient client = portalClient(rest.at(1));
    return Response::ok(Json { { "client",
        Json { { "id", std::to_string(client.clientId) },
            { "name", client.record.value("name", Json()) } } } });
}

// Finds the client a magic link stands for, or throws. Each refusal after the token is found
// carries a LinkReader, so that it can be told in the reader's language and under the company's
// name.
Secrets::PortalClient Secrets::portalClient(const QString &token)
{
    auto find = _db.prepare(
        "SELECT company_id, record_id, expires_at FROM secrets WHERE kind = ? AND hash = ?");
    // The token is hashed as it came and compared as a blob; the kind keeps secrets made for other
    // purposes from opening a portal.
    find.bind(1, std::string("client-magic-link")).bindBlob(2, tokenHash(token.toUtf8()));
    // A plain ApiError, as no company is known yet to take a language or name from.
    if (!find.step())
        throw ApiError(404, "not_found", "This link is not valid.");
    const std::int64_t companyId = find.integer(0);
    const std::int64_t clientId = find.integer(1);
    // A link is over from the very second of its expiry. A null expiry does not run out.
    const bool expired = !find.isNull(2) && find.integer(2) <= QDateTime::currentSecsSinceEpoch();
    auto client = _records.find({ companyId, "clients", std::nullopt }, clientId);
    const std::string own = client ? textOf(*client, "locale") : std::string();
    const LinkReader reader { own.empty() ? companyLocale(_db, companyId) : own,
        companyName(_db, companyId) };
    // Told before the client's state is looked at, so an expired link answers 410 even when the
    // client is gone.
    if (expired)
        throw LinkRefused(410, "link_expired", "This link has expired. Ask for a new one.", reader);
    // A client without portal access, or no longer active, has no portal to open.
    if (!client || client->value("portal_enabled", true) == false
        || client->value("is_active", true) == false)
        throw LinkRefused(404, "not_found", "This link is not valid.", reader);
    return { companyId, clientId, std::move(*client) };
}

// Issues a token for one hour with which the company can look at its own portal.
Response Secrets::previewToken(std::int64_t companyId)
{
    // The portal is seen as one of the company's clients: without one there is nothing to show.
    ListQuery firstClient;
    firstClient.limit = 1;
    // Only asks whether there is any client at all, hence the limit of 1.
    if (_records.list({ companyId, "clients", std::nullopt }, firstClient).items.empty())
        throw ApiError::notFound();
    // The preview stands for the company and not for one client, so the company's id serves as the
    // record id too. The 3600 seconds must match those given to expiryText below.
    const QByteArray token = issue("portal-preview", companyId, companyId, 3600);
    // The address starts with the configured origin, never with what the request's Host says.
    return Response::ok(Json { { "token", token.toStdString() },
        { "url", toStd(_origin) + "/portal/preview/" + token.toStdString() },
        { "expires_at", expiryText(3600) } });
}

} // namespace backend
