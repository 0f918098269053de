#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace backend {

class Uploads;

/// The link on which a client opens an invoice to pay it: a random token kept only as its
/// hash, answered with no session for a month while the invoice is still to pay, every opening
/// counted on the invoice. A new link replaces the invoice's previous one; the link its mail
/// carries is one of its own, so that sending the invoice ends no link handed out before.
class InvoicePaymentLinks {
public:
    InvoicePaymentLinks(Database &db, Records &records, Uploads &uploads)
        : _db(db)
        , _records(records)
        , _uploads(uploads)
    { }

    /// POST /invoices/{id}/payment-link, for an invoice of the company that is open for
    /// payment (sent, overdue or partly paid; 422 otherwise): `url`, answered this once, and
    /// `expires_at`. The invoice keeps `payment_url` with its token written `[token]`.
    Response create(std::int64_t companyId, const Json &invoice);
    /// The address of a new link for the invoice's mail, when the invoice is open for payment or
    /// a draft this mail issues; nothing otherwise. It replaces the link of the invoice's mail
    /// before, and an invoice that had no link keeps `payment_url` from then on.
    std::optional<QString> mailLink(std::int64_t companyId, const Json &invoice);
    /// The address `mailLink` would give, its token written `[token]`, for the mail's preview;
    /// no link is made.
    std::optional<QString> previewLink(const Json &invoice) const;
    /// GET /invoice-links/pay/{token}, with no session: what the client pays, and the view
    /// counted (`view_count`, `first_viewed_at`, `last_viewed_at`). 404 for an unknown token,
    /// 410 once the link expired or its invoice was paid or cancelled. A browser (`page`) gets
    /// a page in the client's language that says what is due and how to pay it: the company's
    /// ways of being paid and how to reach it, so that the link is never a dead end, and the
    /// card form where a card can be taken there.
    Response open(const QString &token, bool page = false);
    /// The invoice a link opens for payment, with its company; refused as `open` refuses.
    struct Payable {
        std::int64_t companyId = 0;
        Json invoice;
    };
    Payable payable(const QString &token);
    /// Where the company's cards are tokenised when a card can be taken on its links' pages
    /// (the card sandbox's tokens address); none: the page says how else to pay.
    void takeCardsWith(std::function<std::optional<std::string>(std::int64_t companyId)> tokens)
    {
        _cardTokens = std::move(tokens);
    }
    /// Gives the links an older run made without an end the month a new link gets, from now.
    /// Run at start.
    void endOpenEndedLinks();

private:
    Database &_db;
    Records &_records;
    Uploads &_uploads;
    std::function<std::optional<std::string>(std::int64_t)> _cardTokens;
};

} // namespace backend
