#pragma once

#include "backend/messaging/outbox.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

class InvoicePaymentLinks;
class QuoteDelivery;
class Uploads;
struct Session;

/// The actions that send something: quotes and invoices to their clients, custom e-mails,
/// resends, test messages and the verification codes of the text-message sandbox. Every mail
/// goes to the outbox (the log and the company's e-mail log), and on through the company's mail
/// server when it saved one; each reply says which. No text message is delivered.
class Sending {
public:
    Sending(Database &db, Records &records, Uploads &uploads, Outbox &outbox, QuoteDelivery &quotes,
        InvoicePaymentLinks &paymentLinks, Outbox::Log log)
        : _db(db)
        , _records(records)
        , _uploads(uploads)
        , _outbox(outbox)
        , _quotes(quotes)
        , _paymentLinks(paymentLinks)
        , _log(std::move(log))
    { }

    /// POST /quotes/{id}/send, /invoices/{id}/send and /invoices/{id}/resend (`kind` quotes or
    /// invoices). An invoice with a payment link is mailed with a new link of its own.
    Response sendDocument(
        const Session &session, const std::string &kind, std::int64_t id, const Request &request);
    /// POST /quotes/{id}/deposit-request: the quote's deposit request, with a new link to the
    /// quote's page, to the given address or the client's and to every copy; nothing goes out
    /// while an address is missing or malformed.
    /// Its replies go where the chosen template's rule, else the company's, says, and it is
    /// logged as the quote's mail.
    Response sendDepositRequest(const Session &session, const Json &quote, const Request &request);
    /// POST /installments/{id}/send: the instalment's reminder to the given address or the
    /// client's, logged as the invoice's mail and, for a sold quote's invoice, the quote's. The
    /// stand-in sends no text messages.
    Response sendInstallment(const Session &session, std::int64_t id, const Request &request);
    /// POST /email-logs/send and /email-logs/{id}/resend.
    Response custom(const Session &session, const Request &request);
    Response resend(const Session &session, std::int64_t id);

    /// The company of a /companies/{id}/settings path of the test sendings and the text
    /// number checks: 404 unless the session's user is its member. Their body is read before
    /// their method is looked at, so a body that is no object is refused first.
    std::int64_t settingCompany(const Session &session, const QString &companyId);
    /// POST /companies/{id}/settings/email-template/send-test, in the company's language, to the
    /// signed-in user's address or the company's own (any other is refused, 422: the stand-in
    /// sends nobody else mail of its making): through the company's mail server, answered with
    /// what the server said (422 `mail_server_refused` with its words when it refused), else to
    /// the outbox.
    void testMail(const Session &session, std::int64_t companyId, const Request &request,
        const Responder &respond);
    /// POST /companies/{id}/settings/sms/send-test.
    Response testText(std::int64_t companyId, const Request &request);
    /// POST /companies/{id}/settings/sms/sandbox/request-verification and
    /// /confirm-verification, and DELETE /companies/{id}/settings/sms/sandbox/verified-numbers.
    Response requestCode(std::int64_t companyId, const Request &request);
    Response confirmCode(std::int64_t companyId, const Request &request);
    Response removeNumber(std::int64_t companyId, const Request &request);

private:
    /// The address of the member sending by hand, for a reply-to rule of "sender".
    std::string senderEmail(const Session &session);
    /// Sends `mail`, then the same to each of `copies` under a subject marked as a copy.
    void sendWithCopies(std::int64_t companyId, OutgoingMail mail, const Json &copies);
    /// The names of the company's forms the body attaches, as a line of the mail; refuses an
    /// id that is not one of them.
    /// Marks an invoice sent now; a draft becomes sent. Gives the stored invoice.
    Json recordInvoiceSent(std::int64_t companyId, std::int64_t id, const Json &invoice);
    // The attachment ids of a mail, refused unless each is a file of the mail's project.
    /// The files named, each as stored, with the id as it was sent.
    Json checkedAttachments(std::int64_t companyId, const Json &body);
    Json checkedCopies(const Json &body);

    Json loadDocument(std::int64_t companyId, const std::string &name);
    void storeDocument(std::int64_t companyId, const std::string &name, const Json &data);

    Database &_db;
    Records &_records;
    Uploads &_uploads;
    Outbox &_outbox;
    QuoteDelivery &_quotes;
    InvoicePaymentLinks &_paymentLinks;
    Outbox::Log _log;
};

} // namespace backend
