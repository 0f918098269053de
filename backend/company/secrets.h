#pragma once

#include "backend/messaging/outbox.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"
#include "backend/server/sealed_box.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;
struct GatewayKind;

/// The card fee the company's payment gateway adds to card payments, as its settings switch it
/// on (`mode` "surcharge" or "dual_pricing", `rate` in percent); none while none adds one.
/// `evenSwitchedOff` gives the fee of the gateway's program while its default is off, for a
/// record that asks for it.
std::optional<Json> companyCardFee(
    Database &db, std::int64_t companyId, bool evenSwitchedOff = false);
/// The card fee on `amount` paid by card for what `document` (an invoice, or a charge's body)
/// bills: `mode`, `rate`, the fee's `amount` and the `card_total` charged to the card; none while
/// no gateway adds one. The `surcharge_override` of its project, else of its client, else of the
/// account it is billed to, turns the company's default on (true) or off (false) for it. What
/// the payment pages tell and what a card charge adds are this one figure.
std::optional<Json> cardFeeOn(
    Database &db, Records &records, std::int64_t companyId, const Json &document, double amount);

/// The company switched QuickBooks Payments off in its gateways: no card goes through it, the
/// card sandbox's neither.
bool quickBooksPaymentsSwitchedOff(Database &db, std::int64_t companyId);

/// The company has an active card gateway: its clients may pay online.
bool companyTakesCardsOnline(Database &db, std::int64_t companyId);

/// Everything that hands out or keeps a secret: API tokens (random, shown once, kept only as
/// hashes) and webhook signing secrets (random, shown once, kept sealed to sign with); magic,
/// share, preview and feed links (random, expiring); the mail server's password and the card
/// gateways' credentials, which are kept but never given back.
class Secrets {
public:
    Secrets(Database &db, Records &records, Outbox &outbox, const SealedBox &box)
        : _db(db)
        , _records(records)
        , _outbox(outbox)
        , _box(box)
    { }

    /// Seals the mail server passwords and gateway credentials an older run kept in clear, and
    /// keeps only the hashes of its calendar feed addresses.
    void sealClearSecrets();
    /// The origin (scheme, host, port) of the addresses handed out (`--public-origin`).
    void setPublicOrigin(QString origin) { _origin = std::move(origin); }
    /// Whether QuickBooks Payments takes cards: the card sandbox plays it (`--payments-sandbox`).
    /// It needs no keys of its own, so its gateway is connected, and tests connected, by that.
    void setQuickBooksPaymentsConnected(bool connected) { _quickBooksPayments = connected; }

    /// The session's company, which the API tokens and webhooks need the right to edit.
    std::int64_t editingCompany(const Session &session);

    /// GET /api-tokens/scopes, GET and POST /api-tokens, and POST /api-tokens/{id}/revoke and
    /// DELETE /api-tokens/{id} of a token of the company (404 for another).
    static Response tokenScopes();
    Response tokens(std::int64_t companyId);
    Response createToken(std::int64_t companyId, const Request &request);
    std::int64_t requireToken(std::int64_t companyId, const QString &tokenId);
    Response revokeToken(std::int64_t companyId, std::int64_t id);
    Response removeToken(std::int64_t companyId, std::int64_t id);

    /// GET /webhooks/events, GET and POST /webhooks, and PUT or PATCH and DELETE
    /// /webhooks/{id} and POST /webhooks/{id}/rotate-secret of a webhook of the company (404
    /// for another). The signing secret is answered once, on creation and on rotation.
    static Response webhookEvents();
    Response webhookList(std::int64_t companyId);
    Response createWebhook(std::int64_t companyId, const Request &request);
    std::int64_t requireWebhook(std::int64_t companyId, const QString &webhookId);
    Response changeWebhook(std::int64_t companyId, std::int64_t id, const Request &request);
    Response removeWebhook(std::int64_t companyId, std::int64_t id);
    Response rotateWebhookSecret(std::int64_t companyId, std::int64_t id);

    /// GET /payment-gateways, and DELETE, POST or PUT and POST .../test of
    /// /payment-gateways/{gateway}, a known gateway, with the right to edit the company. A test
    /// calls no gateway: it judges the keys given, or else the stored ones, by a fixed rule;
    /// QuickBooks Payments' test tells whether it takes cards.
    Response gatewayList(std::int64_t companyId);
    void requireGateway(const Session &session, const QString &gateway);
    Response testGateway(std::int64_t companyId, const QString &gateway, const Request &request);
    Response disconnectGateway(std::int64_t companyId, const QString &gateway);
    Response saveGateway(std::int64_t companyId, const QString &gateway, const Request &request);
    /// Whether the company configured `gateway` and has it switched on: a method is tied to no
    /// other.
    [[nodiscard]] bool gatewayConfigured(std::int64_t companyId, const std::string &gateway);

    /// POST /clients/{id}/generate-magic-link and /send-magic-link-email (`mail`).
    Response magicLink(const Session &session, std::int64_t clientId, bool mail);
    /// The company of /companies/{id}/settings/email-template/smtp and
    /// /companies/{id}/portal-preview-token, with the right to edit it (404 for no member).
    std::int64_t editedCompany(const Session &session, const QString &companyId);
    Response smtp(std::int64_t companyId, const Request &request);
    Response previewToken(std::int64_t companyId);
    /// What a client's portal link opens, for anyone who holds it (`rest` follows "portal"):
    /// the client and its company while the link lasts, 410 once it has expired.
    Response portal(const Request &request, const QStringList &rest);
    /// The client a portal link `token` opens, while the link lasts (404, 410 as `portal`).
    struct PortalClient {
        std::int64_t companyId;
        std::int64_t clientId;
        Json record;
    };
    PortalClient portalClient(const QString &token);

private:
    void hashClearFeeds();
    static Json webhookFields(const Json &body);
    /// What a change of a webhook sets: the members it gives, each checked as on creation.
    static Json webhookChanges(const Json &body);
    QByteArray keepWebhookSecret(std::int64_t companyId, std::int64_t webhookId);
    Json gatewayConfig(std::int64_t companyId, const GatewayKind &kind);

    /// A new random secret with `prefix`, kept as a hash under (kind, recordId) in place of
    /// any earlier one; it expires after `seconds` when that is positive.
    QByteArray issue(const std::string &kind, std::int64_t companyId, std::int64_t recordId,
        std::int64_t seconds, const QByteArray &prefix = {});
    void revoke(const std::string &kind, std::int64_t recordId);
    std::optional<Json> document(std::int64_t companyId, const std::string &name);
    void storeDocument(std::int64_t companyId, const std::string &name, const Json &data);

    Database &_db;
    Records &_records;
    Outbox &_outbox;
    const SealedBox &_box;
    QString _origin = QStringLiteral("http://127.0.0.1");
    bool _quickBooksPayments = false;
};

} // namespace backend
