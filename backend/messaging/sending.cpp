/*
 * Turns requests into mails and hands them to the outbox: documents, deposit requests, installment
 * reminders, free-form mails, resends and tests. An action that composes its mail from a request
 * body checks the header fields first, then settles the recipient, builds an OutgoingMail and
 * calls the outbox, so a refused request throws an ApiError before a mail is handed over. Replies
 * about a mail that was handed over take their wording from the outbox, except for the test mail,
 * which reports how the sending itself went. The last part works on phone numbers: a code is kept
 * as a hash in a company document, confirmed against it, and the number then joins the list in the
 * "settings/sms" document. Text messages go no further than the log.
 */
#include "backend/messaging/sending.h"

#include "backend/billing/invoice_delivery.h"
#include "backend/billing/invoice_payment_links.h"
#include "backend/messaging/mail_delivery.h"
#include "backend/messaging/mail_words.h"
#include "backend/messaging/template_fill.h"
#include "backend/quotes/quote_approval_rule.h"
#include "backend/quotes/quote_delivery.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/address_checks.h"
#include "backend/server/clock.h"
#include "backend/server/company_documents.h"
#include "backend/server/deferred_answer.h"
#include "backend/server/json_text.h"
#include "backend/server/references.h"
#include "backend/server/session.h"
#include "backend/server/uploads.h"
#include "backend/team/people.h"

#include <QDateTime>

#include <sodium.h>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// How long a code can be confirmed, in seconds added to the time of the request: 600 is ten
// minutes.
constexpr std::int64_t kCodeSeconds = 600;
// A stored count that has reached this value makes a code dead. A new code starts at 0, and a
// confirmed one is set straight to this value to mark it as spent.
constexpr int kCodeAttempts = 5;

const char *const kNotDelivered
    = "Nothing was delivered: the local backend sends no text messages, and e-mail only through "
      "a mail server the company saved; the message was written to its log only.";

// Reads a member as text without ever failing: one that is absent, null or of another type gives
// an empty string, so callers need to test only for empty. A numeric `"client_id": 12` therefore
// reads as no client at all.
std::string textField(const Json &record, const char *key)
{
    const auto found = record.find(key);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A test reply that the client shows as a failure with this explanation, because nothing was
// delivered and the test's whole point is delivery.
Response notDeliveredTest()
{
    Response response;
    response.body
        = Json { { "success", false }, { "message", kNotDelivered }, { "delivered", false } };
    return response;
}

// The members of a sending's body that a mail's headers are written from, whichever of them the
// action reads: each is refused, naming it, when it cannot stand in a header, and the mail goes
// to at most kMostRecipients people. Checked before anything is sent, so that none goes out.
void checkHeaderFields(const Json &body)
{
    // Faults are gathered over all the members before anything is thrown, so one reply names every
    // field to correct.
    FieldErrors errors;
    std::size_t recipients = 0;
    // Each member as its list of texts; a single text is a list of one.
    const auto textsOf = [&body](const char *key) {
        const auto found = body.find(key);
        if (found == body.end())
            return Json::array();
        return found->is_array() ? *found : Json::array({ *found });
    };
    const auto check = [&errors](const char *key, const Json &texts, bool address) {
        // Only strings are tested here; a member of another type passes without a fault, and
        // whether it is an address at all is left to the action's own checks.
        for (const Json &text : texts) {
            const auto fault
                = text.is_string() ? headerFault(text.get<std::string>(), address) : std::nullopt;
            if (fault)
                errors.emplace_back(key, *fault);
        }
    };
    for (const char *key : { "email", "recipient_email", "to", "cc", "bcc" }) {
        const Json texts = textsOf(key);
        check(key, texts, true);
        // The limit is reported once, on the member that crosses it. With 30 addresses in "to" and
        // 25 in "cc" the sum goes from 30 to 55 and the error lands on "cc"; "bcc" then starts
        // above the limit and adds no second error.
        const bool within = recipients <= kMostRecipients;
        recipients += texts.size();
        if (within && recipients > kMostRecipients)
            errors.emplace_back(key, "A mail goes to at most 50 people, its copies included.");
    }
    // Replies go to this address but the mail does not, so it is checked as an address and left
    // out of the count of recipients.
    check("reply_to", textsOf("reply_to"), true);
    for (const char *key : { "subject", "from_name" })
        check(key, textsOf(key), false);
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
}

// Brings a phone number to one plain form: digits, with a plus kept only in first place. "+1 (555)
// 010-0000" becomes "+15550100000", whose 12 characters, the plus included, lie within the 7 to 16
// allowed. The result names the document of a pending code and is what the list of verified
// numbers is compared with, so requesting, confirming and removing must all read the number
// through here.
std::string phoneOf(const Json &body)
{
    std::string digits;
    for (const char c : textField(body, "phone")) {
        if ((c >= '0' && c <= '9') || (c == '+' && digits.empty()))
            digits += c;
    }
    if (digits.size() < 7 || digits.size() > 16)
        throw ApiError::validation({ { "phone", "Give a valid phone number." } });
    return digits;
}

} // namespace

// Gives the company named in the request once the user is known to be a member of it. A malformed
// id and a company the user does not belong to end in the same "not found", so the reply does not
// tell whether such a company exists.
std::int64_t Sending::settingCompany(const Session &session, const QString &companyId)
{
    const auto id = parseId(companyId);
    if (!id || !membershipOf(_db, session.userId, *id))
        throw ApiError::notFound();
    return *id;
}

// Sends a document by mail and then records the sending. `kind` is the plural name of the record's
// collection; quotes and invoices have their mail written by their own delivery classes, while
// another kind gets a plain subject and the custom message as its body. The checks of approval,
// recipient and copies come before the first mail, because a mail handed over is not taken back
// here.
Response Sending::sendDocument(
    const Session &session, const std::string &kind, std::int64_t id, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const auto document = _records.find({ companyId, kind, std::nullopt }, id);
    if (!document)
        throw ApiError::notFound();
    if (kind == "quotes")
        requireApprovedForSending(_db, companyId, *document);
    const Json body = parseObjectBody(request.body);
    checkHeaderFields(body);
    std::string recipient = textField(body, "email");
    const std::string clientId = textField(*document, "client_id");
    // An address in the request wins; without one the document's client is looked up. A missing or
    // unreadable client id, or a client no longer there, leaves the recipient empty for the
    // address check below.
    if (recipient.empty()) {
        if (const auto client = parseId(fromStd(clientId))) {
            if (const auto found = _records.find({ companyId, "clients", std::nullopt }, *client))
                recipient = textField(*found, "email");
        }
    }
    if (!looksLikeEmail(recipient))
        throw ApiError::validation({ { "email", "Give the address to send to." } });
    const bool quote = kind == "quotes";
    const bool invoice = kind == "invoices";
    // A quote or an invoice goes to nobody while one of its copies has no valid address.
    const Json copies = body.value("cc", Json::array());
    if ((quote || invoice) && !copies.is_array())
        throw ApiError::validation({ { "cc", "Every copy needs a valid address." } });
    // For other kinds a bad copy does not refuse the request: `sendWithCopies` passes over it and
    // sends the rest.
    for (const Json &copy : copies) {
        if ((quote || invoice) && (!copy.is_string() || !looksLikeEmail(copy.get<std::string>())))
            throw ApiError::validation({ { "cc", "Every copy needs a valid address." } });
    }
    // Dropping the last letter turns "quotes" into "quote", and the rest is built from that: the
    // field "quote_number", the subject "Your quote Q-7", the mail's type and the log field
    // "quote_id". A kind whose singular is not its plural less one letter would break all four.
    const std::string singular = kind.substr(0, kind.size() - 1);
    const std::string number = textField(*document, (singular + "_number").c_str());
    std::string subject = "Your " + singular + (number.empty() ? "" : " " + number);
    // This is the final body only for kinds other than quotes and invoices. A quote's text is
    // replaced by its composed mail, and an invoice's is passed into `mailOf` as the message to
    // work into its own.
    std::string text = textField(body, "custom_message");
    // A quote's mail is the one its preview showed.
    QuoteDelivery::QuoteMail quoteMail;
    if (quote) {
        quoteMail = _quotes.mailOf(companyId, *document, body,
            _quotes.linksOfSending(companyId, *document, flagOf(body, "send_link"),
                flagOf(body, "send_pdf"), textField(body, "pdf_url")),
            _quotes.attachedForms(companyId, body));
        subject = quoteMail.subject;
        text = quoteMail.html;
    }
    Json metadata = Json::object();
    std::vector<MailAttachment> files;
    std::string replyToMode;
    std::string replyToEmail;
    if (quote) {
        files = _quotes.mailFiles(companyId, *document, flagOf(body, "send_pdf"));
        replyToMode = quoteMail.replyToMode;
        replyToEmail = quoteMail.replyToEmail;
    }
    if (invoice) {
        InvoiceDelivery delivery(_db, _records, _paymentLinks);
        // The same choice goes to both calls below, since one gives the attachments as the log and
        // the mail's text name them and the other gives the files that are carried.
        const bool shared = flagOf(body, "use_shared_pdfs");
        const Json attachments = delivery.mailAttachments(companyId, *document, shared);
        files = delivery.mailFiles(companyId, *document, shared);
        const InvoiceDelivery::InvoiceMail written = delivery.mailOf(
            companyId, *document, text, _paymentLinks.mailLink(companyId, *document), attachments);
        subject = written.subject;
        text = written.html;
        replyToMode = written.replyToMode;
        replyToEmail = written.replyToEmail;
        metadata["attachments"] = attachments;
    }
    // `cc` is left at its empty default because the copies leave as mails of their own, each with
    // its own log entry. The document's id is stored as text: quote 12 gives {"quote_id": "12"}.
    sendWithCopies(companyId,
        OutgoingMail { .type = singular,
            .recipient = recipient,
            .subject = subject,
            .body = text,
            .projectId = document->value("project_id", Json()),
            .clientId = clientId.empty() ? Json() : Json(clientId),
            .metadata = metadata,
            .senderEmail = senderEmail(session),
            .replyToMode = replyToMode,
            .replyToEmail = replyToEmail,
            .files = files,
            .about = Json { { singular + "_id", std::to_string(id) } } },
        body.value("cc", Json::array()));
    // The sending is recorded only after the outbox has taken the mails, so a refusal thrown there
    // leaves the document's sent state alone. Kinds other than quotes and invoices are returned as
    // they were loaded.
    Json sent = *document;
    if (quote)
        sent = _quotes.recordSent(session, id, body);
    else if (invoice)
        sent = recordInvoiceSent(companyId, id, *document);
    Response response = Response::ok(sent);
    response.body["message"] = _outbox.sentNotice(companyId);
    return response;
}

// Mails a request for the deposit of a quote the caller has already loaded. The recipient is
// settled as for a document, and the copies and the chosen template are checked before the mail is
// composed. Unlike a free-form mail, the copies go out one by one through `sendWithCopies`.
Response Sending::sendDepositRequest(
    const Session &session, const Json &quote, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json body = parseObjectBody(request.body);
    checkHeaderFields(body);
    std::string recipient = textField(body, "email");
    const std::string clientId = textField(quote, "client_id");
    if (recipient.empty()) {
        if (const auto client = parseId(fromStd(clientId))) {
            if (const auto found = _records.find({ companyId, "clients", std::nullopt }, *client))
                recipient = textField(*found, "email");
        }
    }
    if (!looksLikeEmail(recipient))
        throw ApiError::validation({ { "email", "Give the address to send to." } });
    const Json copies = checkedCopies(body);
    const Json chosen
        = TemplateFill(_db, _records)
              .chosenWorkflowTemplate(companyId, textField(body, "template_slug"), "template_slug");
    const QuoteDelivery::QuoteMail mail
        = _quotes.depositMail(companyId, quote, _quotes.depositLink(companyId, quote), chosen);
    OutgoingMail mailed { .type = "deposit_request",
        .recipient = recipient,
        .subject = mail.subject,
        .body = mail.html,
        .projectId = quote.value("project_id", Json()),
        .clientId = clientId.empty() ? Json() : Json(clientId),
        .senderEmail = senderEmail(session),
        .replyToMode = mail.replyToMode,
        .replyToEmail = mail.replyToEmail,
        .about = Json { { "quote_id", std::to_string(recordId(quote)) } } };
    sendWithCopies(companyId, std::move(mailed), copies);
    // The reply names the address really used, which the caller may not know when it came from the
    // client's record.
    Response response = Response::ok(Json { { "sent_to", recipient }, { "cc", copies } });
    response.body["message"] = _outbox.sentNotice(companyId);
    return response;
}

// Sends a reminder for one installment. The installment itself names neither client nor project
// here: both are read from its invoice, so an installment whose invoice cannot be found is "not
// found" too.
Response Sending::sendInstallment(const Session &session, std::int64_t id, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const auto installment = _records.find({ companyId, "installments", std::nullopt }, id);
    if (!installment)
        throw ApiError::notFound();
    const auto invoiceId = parseId(fromStd(textField(*installment, "invoice_id")));
    const auto invoice = invoiceId
        ? _records.find({ companyId, "invoices", std::nullopt }, *invoiceId)
        : std::nullopt;
    if (!invoice)
        throw ApiError::notFound();
    // The body is optional: a blank one counts as an empty object, and the reminder then goes to
    // the client's address with no custom message. Anything else must be a valid object.
    const Json body
        = request.body.trimmed().isEmpty() ? Json::object() : parseObjectBody(request.body);
    checkHeaderFields(body);
    std::string recipient = textField(body, "email");
    const std::string clientId = textField(*invoice, "client_id");
    if (recipient.empty()) {
        if (const auto client = parseId(fromStd(clientId))) {
            if (const auto found = _records.find({ companyId, "clients", std::nullopt }, *client))
                recipient = textField(*found, "email");
        }
    }
    if (!looksLikeEmail(recipient))
        throw ApiError::validation({ { "email", "Give the address to send to." } });
    const InvoiceDelivery::InvoiceMail written
        = InvoiceDelivery(_db, _records, _paymentLinks)
              .installmentMail(
                  companyId, *invoice, *installment, textField(body, "custom_message"));
    // No reply-to rule is set, and an empty one means the company's.
    OutgoingMail reminder { .type = "invoice",
        .recipient = recipient,
        .subject = written.subject,
        .body = written.html,
        .projectId = invoice->value("project_id", Json()),
        .clientId = clientId.empty() ? Json() : Json(clientId),
        .senderEmail = senderEmail(session),
        .about = Json { { "invoice_id", std::to_string(*invoiceId) } } };
    // The invoice of a sold quote's order: its reminders show on the quote's page too.
    if (const auto orderId = idOf(*invoice, "order_id")) {
        // The quote is two steps away, from invoice to order to quote. If either link is missing
        // the entry keeps only its invoice; if both hold, invoice 8 of quote 3 is logged under
        // "invoice_id" "8" and "quote_id" "3".
        const auto order = _records.find({ companyId, "orders", std::nullopt }, *orderId);
        if (const auto quoteId = order ? idOf(*order, "quote_id") : std::nullopt)
            reminder.about["quote_id"] = std::to_string(*quoteId);
    }
    _outbox.send(companyId, reminder);
    return Response::ok(Json { { "email_sent", true }, { "sms_sent", false },
        { "message", _outbox.sentNotice(companyId) } });
}

// Empty when the person cannot be found, which OutgoingMail takes to mean an automatic mail.
std::string Sending::senderEmail(const Session &session)
{
    // Sent by hand: a reply-to rule of "sender" answers the member who sent it.
    const std::optional<Person> sender = findPerson(_db, session.userId);
    return sender ? sender->email : std::string();
}

// Sends the mail to its recipient, then once more to each copy. The mail is taken by value because
// it is altered on the way: the subject gets its prefix once, after the original has gone, and the
// recipient changes for each copy. "Your quote Q-7" reaches the copies as "Copy: Your quote Q-7",
// the prefix being in the company's language.
void Sending::sendWithCopies(std::int64_t companyId, OutgoingMail mail, const Json &copies)
{
    _outbox.send(companyId, mail);
    mail.subject
        = companyReader(_db, companyId).say({ "Copy", "Cópia", "Copia" }) + ": " + mail.subject;
    for (const Json &copy : copies) {
        if (!copy.is_string() || !looksLikeEmail(copy.get<std::string>()))
            continue;
        mail.recipient = copy.get<std::string>();
        _outbox.send(companyId, mail);
    }
}

// Marks an invoice as sent and gives its new state. `sent_at` moves to the latest sending each
// time; if the update gives no record back, the invoice as it was loaded is returned.
Json Sending::recordInvoiceSent(std::int64_t companyId, std::int64_t id, const Json &invoice)
{
    // A draft is issued by its first send; a sent or paid one keeps its status.
    Json changes { { "sent_at", nowText() } };
    if (textField(invoice, "status") == "draft")
        changes["status"] = "sent";
    return _records.update({ companyId, "invoices", std::nullopt }, id, changes).value_or(invoice);
}

// Sends a mail the member wrote by hand. Here the copies stay in the one mail's `cc`, so there is
// a single log entry, and that entry is the reply.
Response Sending::custom(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    Json body = parseObjectBody(request.body);
    checkHeaderFields(body);
    FieldReader reader(body);
    const auto recipient = reader.requiredText("recipient_email");
    const auto subject = reader.requiredText("subject");
    const auto text = reader.requiredText("body", 100000);
    // The values above may be dereferenced only after this call, which throws if a required one
    // was missing or refused.
    reader.throwIfFailed();
    if (!looksLikeEmail(*recipient))
        throw ApiError::validation({ { "recipient_email", "The address is not valid." } });
    requireReferences(_db, _records, companyId, body);
    const Json cc = checkedCopies(body);
    const Json files = checkedAttachments(companyId, body);
    Json ids = Json::array();
    Json attachments = Json::array();
    std::vector<MailAttachment> carried;
    for (const Json &file : files) {
        ids.push_back(file["id"]);
        attachments.push_back(Json { { "id", file["id"] }, { "name", file.value("name", "") },
            { "size", file.value("size", Json()) } });
        // The mail carries the files it names, as they were stored.
        const auto stored = _uploads.stored(fromStd(textField(file, "stored_name")));
        // An upload goes with the mail only if it belongs to the sending company, whatever the
        // file's record names.
        if (stored && stored->companyId == companyId)
            carried.push_back({ textField(file, "name"),
                textField(file, "mime_type").empty() ? "application/octet-stream"
                                                     : textField(file, "mime_type"),
                _uploads.serve(*stored).raw });
    }
    const Json metadata { { "attachments", attachments },
        { "sent_by_user_name", userName(_db, session.userId) } };
    // The values are given by position and must follow the order of OutgoingMail's fields, from
    // the type to the sender's address. The files come after the reply-to fields in that order and
    // are set separately.
    OutgoingMail mail { "custom", *recipient, *subject, *text, body.value("project_id", Json()),
        body.value("client_id", Json()), ids, cc, metadata, userEmail(_db, session.userId) };
    mail.files = std::move(carried);
    Json entry = _outbox.send(companyId, mail);
    Response response = Response::ok(entry, 201);
    response.body["message"] = _outbox.sentNotice(companyId);
    return response;
}

// Gives the request's copies unchanged, or refuses them all at the first bad one. An absent "cc"
// is an empty list, but an explicit null is not a list and is refused.
Json Sending::checkedCopies(const Json &body)
{
    const Json given = body.value("cc", Json::array());
    if (!given.is_array())
        throw ApiError::validation({ { "cc", "Give the copies as a list." } });
    for (const Json &copy : given) {
        if (!copy.is_string() || !looksLikeEmail(copy.get<std::string>()))
            throw ApiError::validation({ { "cc", "Every copy needs a valid address." } });
    }
    return given;
}

// Looks up each requested file and gives the records in the order asked for. An id may be text or
// an integer; any other type finds nothing and is refused. With neither a project nor a client in
// the body there is nowhere to look, so any attachment is refused.
Json Sending::checkedAttachments(std::int64_t companyId, const Json &body)
{
    const Json given = body.value("attachment_ids", Json::array());
    if (!given.is_array())
        throw ApiError::validation({ { "attachment_ids", "Give the files as a list." } });
    // Only files of the project the mail is about, or documents of its client, may go with it.
    const auto project = parseId(fromStd(textField(body, "project_id")));
    const auto client = parseId(fromStd(textField(body, "client_id")));
    Json files = Json::array();
    for (const Json &id : given) {
        const auto file = id.is_string() ? parseId(fromStd(id.get<std::string>()))
            : id.is_number_integer()     ? std::optional(id.get<std::int64_t>())
                                         : std::nullopt;
        std::optional<Json> found;
        if (file && project)
            found = _records.find({ companyId, "projects/files", *project }, *file);
        // The project is searched first, so if a project file and a client document share an id,
        // the project's file is taken.
        if (file && client && !found)
            found = _records.find({ companyId, "clients/documents", *client }, *file);
        if (!found)
            throw ApiError::validation({ { "attachment_ids",
                "Every attachment must be one of the project's or the client's files." } });
        Json kept = *found;
        // The id is put back as the request wrote it, text or number, and goes into the log entry
        // in that form.
        kept["id"] = id;
        files.push_back(kept);
    }
    return files;
}

// Sends a logged mail again as a new entry, hence the 201. The outbox decides whether the kept
// mail or the entry's own text is used; this method only makes sure that the entry is the
// company's.
Response Sending::resend(const Session &session, std::int64_t id)
{
    const std::int64_t companyId = requireCompany(session);
    const auto entry = _records.find({ companyId, "email-logs", std::nullopt }, id);
    if (!entry)
        throw ApiError::notFound();
    Json copy = _outbox.send(companyId, _outbox.again(companyId, *entry));
    Response response = Response::ok(copy, 201);
    response.body["message"] = _outbox.sentNotice(companyId);
    return response;
}

// A document not stored yet reads as an empty object, so callers read its members with defaults.
Json Sending::loadDocument(std::int64_t companyId, const std::string &name)
{
    return loadCompanyDocument(_db, companyId, name).value_or(Json::object());
}

// Replaces the whole document, so a caller changing one member must load it, alter it and store
// all of it, or the other members are lost.
void Sending::storeDocument(std::int64_t companyId, const std::string &name, const Json &data)
{
    auto write = _db.prepare(
        "INSERT OR REPLACE INTO documents (company_id, user_id, name, data, updated_at) "
        "VALUES (?, 0, ?, ?, ?)");
    write.bind(1, companyId).bind(2, name).bind(3, dumpJson(data)).bind(4, nowText()).run();
}

// Sends a test to the user's own address or the company's. The reply goes through `respond`
// instead of a return value because a mail server's answer comes later; each path that does not
// throw must call it or leave it to the callback.
void Sending::testMail(const Session &session, std::int64_t companyId, const Request &request,
    const Responder &respond)
{
    const Json body = parseObjectBody(request.body);
    checkHeaderFields(body);
    FieldReader reader(body);
    const auto email = reader.requiredText("email");
    reader.throwIfFailed();
    if (!looksLikeEmail(*email))
        throw ApiError::validation({ { "email", "The address is not valid." } });
    const QString to = fromStd(*email).trimmed();
    const auto user = findPerson(_db, session.userId);
    const QString companyAddress = fromStd(companyEmail(_db, companyId)).trimmed();
    // Both comparisons ignore case and outer spaces. The company's address counts only if there is
    // one, so that an empty one can match nothing.
    const bool own = (user && to.compare(fromStd(user->email), Qt::CaseInsensitive) == 0)
        || (!companyAddress.isEmpty() && to.compare(companyAddress, Qt::CaseInsensitive) == 0);
    if (!own) {
        throw ApiError::validation({ { "email",
            "A test goes to your own address or to the company's, not to anyone else." } });
    }
    const MailReader company = companyReader(_db, companyId);
    // The two nulls are the project and the client: a test concerns neither.
    const OutgoingMail mail { "test", *email,
        company.say({ "Test e-mail", "E-mail de teste", "Correo de prueba" }),
        company.say({ "This is a test of the company's e-mail template.",
            "Este é um teste do modelo de e-mail da empresa.",
            "Esta es una prueba de la plantilla de correo de la empresa." }),
        nullptr, nullptr };
    // An address ending in ".invalid" gets no answer from a server to wait for, so it takes the
    // path below, where the reply is given at once.
    if (_outbox.throughServer(companyId) && !fromStd(*email).endsWith(u".invalid"_s)) {
        // `respond` and `company` are captured by value because the callback may run after this
        // method has returned.
        _outbox.send(companyId, mail, [respond, company](const ServerAnswer &answer) {
            answerDeferred(respond, [&answer, &company] {
                if (!answer.ok)
                    throw ApiError(
                        422, "mail_server_refused", mailServerFailureText(answer.failure, company));
                return Response::message(fromStd(answer.words));
            });
        });
        return;
    }
    const Json entry = _outbox.send(companyId, mail);
    // The outbox is where this stand-in's mail goes without a server: a message written there
    // was sent, one to an address that cannot exist was not.
    if (!_outbox.writesFileOf(companyId, entry))
        return respond(notDeliveredTest());
    respond(Response::message(u"The test e-mail was written to the outbox."_s));
}

// Records a test text as "queued" with no sending time, then answers that nothing was delivered.
Response Sending::testText(std::int64_t companyId, const Request &request)
{
    const std::string phone = phoneOf(parseObjectBody(request.body));
    _log(u"text message not delivered (local backend), test to "_s + fromStd(phone));
    _records.insert({ companyId, "sms-logs", std::nullopt },
        Json { { "type", "test" }, { "phone", phone }, { "status", "queued" },
            { "message", "Test message" }, { "sent_at", nullptr } });
    return notDeliveredTest();
}

Response Sending::requestCode(std::int64_t companyId, const Request &request)
{
    const std::string phone = phoneOf(parseObjectBody(request.body));
    // The random part runs from 0 to 899999, so the code runs from 100000 to 999999: always six
    // digits, with no leading zero to lose.
    const std::string code = std::to_string(100000 + randombytes_uniform(900000));
    // Only the code's hash is kept; the code itself goes where the text message would.
    storeDocument(companyId, "secrets/sms-code/" + phone,
        Json { { "hash", tokenHash(QByteArray::fromStdString(code)).toHex().toStdString() },
            { "expires_at", QDateTime::currentSecsSinceEpoch() + kCodeSeconds },
            { "attempts", 0 } });
    _log(u"text message not delivered (local backend), verification code for "_s + fromStd(phone)
        + u": "_s + fromStd(code));
    return Response::message(u"A verification code was written to the local backend's log."_s);
}

// Checks a code against the stored hash and, when it fits, spends it and adds the number to the
// company's verified ones.
Response Sending::confirmCode(std::int64_t companyId, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    const std::string phone = phoneOf(body);
    const std::string name = "secrets/sms-code/" + phone;
    Json pending = loadDocument(companyId, name);
    // The defaults make an incomplete document count as dead: a missing expiry reads as 0, long
    // past, and a missing count as used up. The expiry second itself is already too late: a code
    // made at second 1000 works through 1599 and not at 1600.
    const bool live = pending.contains("hash")
        && pending.value("expires_at", std::int64_t(0)) > QDateTime::currentSecsSinceEpoch()
        && pending.value("attempts", kCodeAttempts) < kCodeAttempts;
    if (!live)
        throw ApiError::validation({ { "code", "Ask for a new code." } });
    const std::string given = textField(body, "code");
    // The hashes are compared as hex text, the form in which the code was stored. A missing code
    // reads as empty text and counts as a wrong one.
    if (tokenHash(QByteArray::fromStdString(given)).toHex().toStdString() != pending["hash"]) {
        pending["attempts"] = pending.value("attempts", 0) + 1;
        storeDocument(companyId, name, pending);
        throw ApiError::validation({ { "code", "The code is not correct." } });
    }
    pending["attempts"] = kCodeAttempts; // a code is used once
    storeDocument(companyId, name, pending);
    Json settings = loadDocument(companyId, "settings/sms");
    Json numbers = settings.value("sandbox_verified_numbers", Json::array());
    // A number confirmed a second time is not listed twice.
    if (std::find(numbers.begin(), numbers.end(), Json(phone)) == numbers.end())
        numbers.push_back(phone);
    settings["sandbox_verified_numbers"] = numbers;
    storeDocument(companyId, "settings/sms", settings);
    return Response::ok(Json { { "sandbox_verified_numbers", numbers } });
}

// Takes a number off the verified list and gives what remains. The number is normalised first, so
// it matches however it was typed; one that is not listed changes nothing and still succeeds.
Response Sending::removeNumber(std::int64_t companyId, const Request &request)
{
    const std::string phone = phoneOf(parseObjectBody(request.body));
    Json settings = loadDocument(companyId, "settings/sms");
    Json kept = Json::array();
    for (const Json &number : settings.value("sandbox_verified_numbers", Json::array())) {
        if (number != Json(phone))
            kept.push_back(number);
    }
    settings["sandbox_verified_numbers"] = kept;
    storeDocument(companyId, "settings/sms", settings);
    return Response::ok(Json { { "sandbox_verified_numbers", kept } });
}

} // namespace backend
