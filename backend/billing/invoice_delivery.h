#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

class InvoicePaymentLinks;

/// What goes with an invoice's e-mail: the message itself, the PDFs the client built and kept
/// for the send, the preview of the message, and the defaults of a new invoice.
class InvoiceDelivery {
public:
    InvoiceDelivery(Database &db, Records &records, InvoicePaymentLinks &paymentLinks)
        : _db(db)
        , _records(records)
        , _paymentLinks(paymentLinks)
    { }

    struct InvoiceMail {
        std::string subject;
        std::string html;
    };
    /// The invoice's mail as its client reads it: the greeting, the sender's `note`, the amount
    /// due in the invoice's currency and its due date in its reader's locale, the link to pay
    /// it online (`payLink`, none when the invoice is not to pay) and the PDFs it carries.
    InvoiceMail mailOf(std::int64_t companyId, const Json &invoice, const std::string &note,
        const std::optional<QString> &payLink, const Json &attachments);

    /// POST /invoices/{id}/share-pdf: keeps one PDF (`pdf`, a "%PDF-" file within the size cap,
    /// with its `label`); `replace` 1 drops those kept before.
    Response sharePdf(std::int64_t companyId, const Json &invoice, const Request &request);
    /// POST /invoices/{id}/email-preview: the subject and the message as `mailOf` writes it,
    /// the link's token masked, and the client's address among the contacts.
    Response emailPreview(std::int64_t companyId, const Json &invoice, const Request &request);
    /// GET /invoices/defaults: the terms and notes a new invoice starts with.
    static Response defaults();

    /// The PDFs an invoice's e-mail carries, as its log shows them: those kept for it when the
    /// send asks for them, else one PDF of the stand-in's own.
    Json mailAttachments(std::int64_t companyId, const Json &invoice, bool useShared);

private:
    Database &_db;
    Records &_records;
    InvoicePaymentLinks &_paymentLinks;
};

} // namespace backend
