#pragma once

#include "backend/messaging/mail_message.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
        std::string replyToMode; // the template's own rule; empty for the company's
        std::string replyToEmail;
    };
    /// The invoice's mail as its reader (the account it bills, else its client) reads it, in
    /// the reader's language: the company's invoice_sent template (else the default one) filled
    /// for the invoice, the sender's `note`, the amount due in the invoice's currency and its
    /// due date in the reader's locale, the link to pay it online (`payLink`, none when the
    /// invoice is not to pay) and the names of the PDFs it carries.
    InvoiceMail mailOf(std::int64_t companyId, const Json &invoice, const std::string &note,
        const std::optional<QString> &payLink, const Json &attachments);
    /// The reminder of one of the invoice's instalments, as its reader reads it: which
    /// instalment, what it comes to in the invoice's currency and when it is due, then the
    /// sender's `note`.
    InvoiceMail installmentMail(std::int64_t companyId, const Json &invoice,
        const Json &installment, const std::string &note);

    /// POST /invoices/{id}/share-pdf: keeps one PDF (`pdf`, a "%PDF-" file within the size cap,
    /// with its `label`); `replace` 1 drops those kept before.
    Response sharePdf(std::int64_t companyId, const Json &invoice, const Request &request);
    /// POST /invoices/{id}/email-preview: the subject and the message as `mailOf` writes it,
    /// the link's token masked, and the client's address among the contacts.
    Response emailPreview(std::int64_t companyId, const Json &invoice, const Request &request);
    /// GET /invoices/defaults: the terms and notes a new invoice starts with.
    static Response defaults();

    /// The PDFs an invoice's e-mail carries: those kept for it when the send asks for them, else
    /// one PDF of the stand-in's own.
    std::vector<MailAttachment> mailFiles(
        std::int64_t companyId, const Json &invoice, bool useShared);
    /// The same files as the e-mail log shows them (`file_name`, `label`, `size`).
    Json mailAttachments(std::int64_t companyId, const Json &invoice, bool useShared);

private:
    Database &_db;
    Records &_records;
    InvoicePaymentLinks &_paymentLinks;
};

} // namespace backend
