#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace backend {

class Outbox;
class Payments;

/// A card processor to try card payments against (`--payments-sandbox`). It tokenises the two
/// test cards at each company's own tokens address (one is approved, one is declined with a
/// message) into random one-time tokens that only that company charges or saves, charges a
/// token or a client's saved method, records an approved charge as a payment of its
/// invoice and mails the client its receipt, refunds charges and keeps each client's saved cards as
/// tokens only. Card numbers and codes come only to the tokens address, and none is kept, logged or
/// answered. Switched off, it answers as the stand-in always has: card payments are not connected.
class CardSandbox {
public:
    static constexpr const char *kApprovedCard = "4111111111111111";
    static constexpr const char *kDeclinedCard = "4000000000000002";
    static constexpr const char *kDeclineMessage = "The card issuer declined the charge.";

    CardSandbox(Database &db, Records &records, Payments &payments, Outbox &outbox)
        : _db(db)
        , _records(records)
        , _payments(payments)
        , _outbox(outbox)
    { }

    void enable() { _enabled = true; }
    /// The origin its tokens addresses start with: the stand-in's own (`--public-origin`), so
    /// that a program on this machine reaches the sandbox's tokens address.
    void setPublicOrigin(QString origin) { _origin = std::move(origin); }
    [[nodiscard]] bool enabled() const { return _enabled; }

    /// GET /quickbooks/payments/status, with the company's tokens address, and /gateways; a
    /// company that switched QuickBooks Payments off in its gateways takes no card.
    Response status(std::int64_t companyId);
    [[nodiscard]] Response gateways(std::int64_t companyId) const;
    /// POST /payments-sandbox/tokens/{key}, without a session, as a processor's: a card in, a
    /// one-time token of the company whose address `key` ends out. 404 for an unknown key.
    Response tokenize(const QString &key, const Request &request);
    /// GET /payments-sandbox/card-form: the sandbox's own hosted card form.
    [[nodiscard]] Response cardFormPage() const;

    /// The company's tokens address while the sandbox takes its cards; none otherwise.
    std::optional<std::string> tokensUrlOf(std::int64_t companyId);
    /// POST /invoice-links/pay/{token}/card, with no session: the client pays what is left of
    /// the invoice its link opens with a card token of the company's tokens address. Answers
    /// only `paid` and what the card was `charged`; a declined card is 402 with the issuer's
    /// words. 404 while the sandbox is off.
    Response chargeByLink(std::int64_t companyId, const Json &invoice, const Json &body);
    /// POST /quickbooks/payments/charge and /charge-saved.
    Response charge(std::int64_t companyId, const Json &body);
    Response chargeSaved(std::int64_t companyId, const Json &body);
    /// POST /quickbooks/payments/refund/{chargeId}: the money goes back at the processor; the
    /// payment's own refund is recorded by its refund action, or seen by a gateway sync. A
    /// refund the payment would not record is refused first.
    Response refund(std::int64_t companyId, const QString &chargeId, const Json &body);

    /// The client's saved methods (GET /quickbooks/payments/methods/{client}), a token saved
    /// as a method, the default and the removal.
    Response methods(std::int64_t companyId, std::int64_t clientId);
    Response saveCard(std::int64_t companyId, const Json &body);
    [[noreturn]] static void refuseCardDirect();
    Response setDefault(std::int64_t companyId, std::int64_t methodId);
    Response removeMethod(std::int64_t companyId, std::int64_t methodId);

    /// POST /payments/{id}/sync-gateway-status: applies refunds made at the processor that the
    /// payment does not show yet.
    Response syncGatewayStatus(std::int64_t companyId, std::int64_t paymentId);

private:
    // What a token stands for: a test card, without its number or code.
    struct TestCard {
        std::string lastFour;
        std::string brand;
        int expiryMonth = 0;
        int expiryYear = 0;
        bool declines = false;
    };

    Response chargeCard(std::int64_t companyId, const Json &body, const TestCard &card,
        std::optional<std::int64_t> methodId);
    Json saveMethod(
        std::int64_t companyId, std::int64_t clientId, const TestCard &card, bool setAsDefault);
    // A token as issued: the card it stands for and the company whose address made it.
    struct IssuedToken {
        std::int64_t companyId = 0;
        TestCard card;
    };

    TestCard takeToken(std::int64_t companyId, const Json &body);
    /// The last segment of the company's tokens address: its id and a random key kept in the
    /// sandbox's books, made at the first status read.
    std::string tokensKey(std::int64_t companyId);
    std::optional<std::int64_t> companyOfTokensKey(const QString &key);
    void makeOnlyDefault(std::int64_t companyId, std::int64_t clientId, std::int64_t methodId);

    Database &_db;
    Records &_records;
    Payments &_payments;
    Outbox &_outbox;
    bool _enabled = false;
    QString _origin;
    std::map<std::string, IssuedToken> _tokens;
};

} // namespace backend
