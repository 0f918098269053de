/*
 * Carries a quote to its client: it writes the mails and their previews, makes and revokes the
 * links, serves what a link opens and records the decision made there. A link's token is handed
 * out in its address, while the secrets table is searched by the token's hash, kind by kind. A
 * request on a link passes through handleLink and liveLink, and then either decides the quote or
 * counts a view and answers with a page, a PDF or public fields. Previews share the mail-writing
 * code with real sending but carry a placeholder for the token. After a mail goes out, recordSent
 * moves the quote on and plans its follow-ups.
 */
#include "backend/quotes/quote_delivery.h"

#include "backend/billing/job_money.h"

#include "backend/quotes/quote_approval_page.h"

#include "backend/company/settings_defaults.h"
#include "backend/messaging/mail_words.h"
#include "backend/messaging/template_fill.h"
#include "backend/projects/job_header_pdf.h"
#include "backend/server/company_documents.h"
#include "backend/server/html_text.h"

#include "backend/projects/stage_automation.h"
#include "backend/quotes/orders.h"
#include "backend/quotes/quotes.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/link_secrets.h"
#include "backend/server/links/link_pages.h"
#include "backend/server/multipart.h"
#include "backend/server/session.h"
#include "backend/server/uploads.h"
#include "backend/team/people.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

using namespace Qt::StringLiterals;

#include <QUrlQuery>

namespace backend {

namespace {

// What a client holding a view link sees of each line: never costs, margins or notes kept for
// the shop.
Json publicLineItems(const Json &items)
{
    // A list of what may be shown, so a field added to lines later stays hidden from clients until
    // it is named here.
    static const char *const kShown[] = { "id", "name", "description", "quantity", "unit",
        "unit_price", "price", "discount", "total", "room", "category", "sort_order" };
    Json shown = Json::array();
    if (!items.is_array())
        return shown;
    // An entry that is no object gives an empty line instead of being dropped, so the answer has
    // as many lines as the quote.
    for (const Json &item : items) {
        Json line = Json::object();
        for (const char *key : kShown) {
            if (item.is_object() && item.contains(key))
                line[key] = item[key];
        }
        shown.push_back(std::move(line));
    }
    return shown;
}

// The answer for a program that opens the view link. A default stands in for a missing key alone;
// a field stored as null is passed on as null.
Response publicQuote(const Json &quote)
{
    return Response::ok(Json { { "number", quote.value("number", Json()) },
        { "name", quote.value("name", Json()) }, { "status", quote.value("status", Json()) },
        { "currency", quote.value("currency", Json("USD")) },
        { "total", quote.value("total", Json(0)) },
        { "valid_until", quote.value("valid_until", Json()) },
        { "line_items", publicLineItems(quote.value("line_items", Json::array())) } });
}

// The kind keeps a quote's two links apart in the secrets table: replacing or revoking one leaves
// the other working, and a token of one kind does not open the other.
const char *const kPdfLinkKind = "quote-pdf";
const char *const kViewLinkKind = "quote-view";
constexpr std::int64_t kDaySeconds = 24 * 3600;
// A quote's document stays far below this; a bigger upload is refused.
constexpr qsizetype kPdfLimit = 20 * 1024 * 1024;

/// The display label of the client's own contact in the language the request asks for:
/// Portuguese and Spanish read "Cliente", any other "Client".
std::string clientContactLabel(const Request &request)
{
    // Looks at the start of the header alone, without weighing the other languages:
    // "pt-BR,en;q=0.8" reads "Cliente", while "en,pt" reads "Client".
    const QByteArray language = request.header("accept-language").trimmed().toLower();
    return language.startsWith("pt") || language.startsWith("es") ? "Cliente" : "Client";
}

// ISO text in UTC, such as "2027-01-31T00:00:00Z"; hashClearPdfLinks reads the stored
// "valid_until" back in this format.
std::string epochText(std::int64_t seconds)
{
    return toStd(QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()).toString(Qt::ISODate));
}

/// The end of the quote's validity as seconds since the epoch: the date sent, else the quote's
/// own "valid until", else 30 days from now; the link lives to the end of that day.
std::int64_t validUntilOf(const QString &given, const Json &quote)
{
    // The first ten characters are enough for a date or a timestamp; an empty or unreadable text
    // gives an invalid date and falls through to the quote's own.
    QDate date = QDate::fromString(given.left(10), Qt::ISODate);
    if (!date.isValid())
        date = QDate::fromString(
            QString::fromStdString(textOf(quote, "valid_until")).left(10), Qt::ISODate);
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    if (!date.isValid())
        return now + kDocumentLinkSeconds;
    // The link ends at the midnight UTC that follows the day: for 2027-01-31 that is 2027-02-01
    // 00:00, so the whole last day counts.
    const std::int64_t end
        = QDateTime(date.addDays(1), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
    // A day already past gives the present moment, which liveLink treats as expired.
    return std::max(now, end);
}

// Gives the first part of that name, or null. The pointer leads into the caller's list, so it
// holds just as long as that list lives unchanged.
const FormPart *formPart(const QList<FormPart> &parts, const QString &name)
{
    for (const FormPart &part : parts) {
        if (part.name == name)
            return &part;
    }
    return nullptr;
}

// The quote's own client comes first, then the client of its project. The result is JSON null when
// neither is set or the record is not found in this company, so callers test is_object before
// reading it.
Json clientOf(Records &records, std::int64_t companyId, const Json &quote)
{
    std::optional<std::int64_t> clientId = idOf(quote, "client_id");
    if (!clientId) {
        if (const auto projectId = idOf(quote, "project_id")) {
            if (const auto project = records.find(scopeOf(companyId, "projects"), *projectId))
                clientId = idOf(*project, "client_id");
        }
    }
    if (!clientId)
        return nullptr;
    return records.find(scopeOf(companyId, "clients"), *clientId).value_or(Json());
}

} // namespace

Response QuoteDelivery::emailPreview(
    const Session &session, const Json &quote, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    // One preview route serves two mails: a request to an approver inside the company goes its own
    // way, and the rest is the mail to the client.
    if (textOf(body, "type") == "approval_request")
        return approvalRequestPreview(session, quote, body);
    // The session must belong to a company here; the value is read without a check.
    const std::int64_t companyId = *session.companyId;
    const Json client = clientOf(_records, companyId, quote);
    // The text comes from the code that writes the real mail, with placeholder links. A form id
    // that is not the company's is refused already at the preview.
    const QuoteMail mail
        = mailOf(companyId, quote, body, previewLinks(body), attachedForms(companyId, body));
    Json contacts = Json::array();
    // A client without an email address leaves the contact list empty; the preview itself is still
    // answered.
    if (client.is_object() && !textOf(client, "email").empty()) {
        contacts.push_back(
            Json { { "email", client["email"] }, { "name", client.value("name", Json()) },
                { "contact_type_label", clientContactLabel(request) } });
    }
    return Response::ok(Json {
        { "subject", mail.subject }, { "html", mail.html }, { "contacts", std::move(contacts) } });
}

Response QuoteDelivery::depositRequestPreview(
    std::int64_t companyId, const Json &quote, const Request &request)
{
    // The placeholder stands where depositLink would put a token, so a preview stores no secret
    // and leaves the link the client already has in force.
    const QuoteMail mail
        = depositMail(companyId, quote, toStd(_uploads.publicBase()) + "/quote-links/view/[token]");
    const Json client = clientOf(_records, companyId, quote);
    Json contacts = Json::array();
    if (client.is_object() && !textOf(client, "email").empty()) {
        contacts.push_back(
            Json { { "email", client["email"] }, { "name", client.value("name", Json()) },
                { "contact_type_label", clientContactLabel(request) } });
    }
    return Response::ok(Json {
        { "subject", mail.subject }, { "html", mail.html }, { "contacts", std::move(contacts) } });
}

// Writes the mail in one of two ways: from the template in `chosen` when that is an object, else
// from the fixed wording below. Both use the client's language and end up with the payment link in
// the text.
QuoteDelivery::QuoteMail QuoteDelivery::depositMail(
    std::int64_t companyId, const Json &quote, const std::string &link, const Json &chosen)
{
    const Json client = clientOf(_records, companyId, quote);
    const MailReader reader = readerOf(_db, companyId, client);
    // A template the sender chose says it in its words; the payment link follows them.
    if (chosen.is_object()) {
        TemplateFill fill(_db, _records);
        FillSource source;
        source.client = client;
        source.quote = quote;
        source.project = fill.linked(companyId, quote, "project_id", "projects");
        // Lets a template place the link through its own quote_link field; the link paragraph is
        // added below the template's text in either case.
        source.given["quote_link"] = link;
        const FilledTemplate filled
            = fill.fillTemplate(companyId, textOf(chosen, "trigger_event"), chosen, source, reader);
        const std::string address = escapeHtml(link);
        return { filled.subject,
            filled.html + "<p><a href=\"" + address + "\">"
                + reader.say({ "Pay the deposit online", "Pagar o sinal online",
                    "Pagar el anticipo en línea" })
                + "</a>: " + address + "</p>",
            filled.replyToMode, filled.replyToEmail };
    }
    const std::string number = escapeHtml(textOf(quote, "number"));
    // What is still owed: with a deposit of 300 and 120 paid, 180 is asked for. The floor of zero
    // keeps a client who paid more than the deposit from being asked for a negative amount.
    const double due = std::max(0.0,
        roundedToCents(
            requiredDeposit(quote) - paidTowardQuote(_records, companyId, recordId(quote))));
    // The subject takes the raw number because it is plain text; the body uses the escaped one.
    QuoteMail mail { reader.say(
                         { "Deposit request for your quote", "Pedido de sinal do seu orçamento",
                             "Solicitud de anticipo de su presupuesto" })
            + (number.empty() ? "" : " " + textOf(quote, "number")),
        {} };
    mail.html = "<p>" + reader.say({ "Hello", "Olá", "Hola" }) + " "
        + escapeHtml(client.is_object() ? textOf(client, "name") : "") + ",</p>";
    const std::string amount = escapeHtml(moneyText(due, currencyOf(quote), reader));
    mail.html += "<p>"
        + reader.say({ "To start work on quote ", "Para começarmos o orçamento ",
            "Para empezar el presupuesto " })
        + number
        + reader.say(
            { ", please pay the deposit of ", ", pague o sinal de ", ", pague el anticipo de " })
        + amount + ".</p>";
    const std::string address = escapeHtml(link);
    mail.html += "<p><a href=\"" + address + "\">"
        + reader.say(
            { "Pay the deposit online", "Pagar o sinal online", "Pagar el anticipo en línea" })
        + "</a>: " + address + "</p>";
    mail.html += "<p>"
        + reader.say({ "Once the deposit is received, we send you the invoice.",
            "Assim que recebermos o sinal, enviaremos a fatura.",
            "Una vez recibido el anticipo, le enviamos la factura." })
        + "</p>";
    return mail;
}

// Makes a fresh view link valid to the quote's own date. As newLink replaces the quote's earlier
// link of that kind, a view link mailed before stops working.
std::string QuoteDelivery::depositLink(std::int64_t companyId, const Json &quote)
{
    return newLink(
        companyId, recordId(quote), kViewLinkKind, "/quote-links/view/", validUntilOf({}, quote));
}

Response QuoteDelivery::approvalRequestPreview(
    const Session &session, const Json &quote, const Json &body)
{
    // With no approver named, every approver of the company receives the same message.
    std::optional<Person> approver;
    // A missing or null approver is allowed and leaves the greeting without a name; an approver
    // that is given must prove to be a member.
    if (body.contains("approver_id") && !body["approver_id"].is_null()) {
        const std::optional<std::int64_t> approverId = idOf(body, "approver_id");
        // Membership is tested before the person is loaded, so someone of another company gets the
        // same refusal as an id that does not exist.
        if (approverId && membershipOf(_db, *approverId, *session.companyId))
            approver = findPerson(_db, *approverId);
        if (!approver)
            throw ApiError::validation(
                { { "approver_id", "The approver must be a member of the company." } });
    }
    const std::optional<Person> submitter = findPerson(_db, session.userId);
    const std::string number = textOf(quote, "number");
    const std::string subject = "Approval requested: quote" + (number.empty() ? "" : " " + number);
    std::string html = "<p>Hello" + (approver ? " " + escapeHtml(approver->name) : "") + ",</p>";
    html += "<p>" + escapeHtml(submitter ? submitter->name : "A team member")
        + " asks you to review quote " + escapeHtml(number)
        + " before it is sent to the client.</p>";
    const std::string comment = textOf(body, "comment");
    if (!comment.empty())
        html += "<blockquote>" + escapeHtml(comment) + "</blockquote>";
    Json preview { { "subject", subject }, { "html", html } };
    // Present just for a named approver; without it the caller can tell that the message has no
    // single recipient.
    if (approver)
        preview["recipient_email"] = approver->email;
    return Response::ok(std::move(preview));
}

// Every check on the upload comes before the file is stored, so a refused request leaves no file,
// link or share behind.
Response QuoteDelivery::sharePdf(std::int64_t companyId, const Json &quote, const Request &request)
{
    const QByteArray contentType = request.header("content-type");
    // A body of another type and one that cannot be parsed both end as an empty optional and get
    // the same refusal.
    const auto parts
        = isMultipart(contentType) ? parseMultipart(request.body, contentType) : std::nullopt;
    if (!parts)
        throw ApiError::validation({ { "pdf", "Send the PDF as a multipart/form-data file." } });
    // The field must be a file, with a file name, and its bytes must begin as a PDF does; the type
    // the sender declares is not relied on.
    const FormPart *pdf = formPart(*parts, u"pdf"_s);
    if (!pdf || !pdf->fileName || !pdf->data.startsWith("%PDF-"))
        throw ApiError::validation({ { "pdf", "The pdf field must hold a PDF document." } });
    if (pdf->data.size() > kPdfLimit)
        throw ApiError::validation({ { "pdf", "The PDF may be at most 20 MB." } });
    // The date is optional: without the field, an empty text makes validUntilOf turn to the
    // quote's own date.
    const FormPart *until = formPart(*parts, u"valid_until"_s);
    const std::int64_t expiresAt
        = validUntilOf(until ? QString::fromUtf8(until->data) : QString(), quote);
    // The part is copied so that its type can be set to PDF whatever the upload declared.
    FormPart file = *pdf;
    file.contentType = "application/pdf";
    const Json stored = _uploads.store(companyId, file, u"quote-pdfs"_s);
    // The share keeps the path after its first slash: "a/b.pdf" gives "b.pdf". Without a slash,
    // find returns npos, npos + 1 wraps to 0 and the whole path is kept.
    const std::string path = textOf(stored, "path");
    const std::int64_t quoteId = recordId(quote);
    const std::string url
        = newLink(companyId, quoteId, kPdfLinkKind, "/quote-links/pdf/", expiresAt);
    // The mode is kept as it was sent, without a check, and is empty when the field is missing.
    const FormPart *mode = formPart(*parts, u"pricing_mode"_s);
    // The link opens the PDF to whoever holds it: it is answered here, once, and kept as a hash.
    const Json share { { "stored_name", path.substr(path.find('/') + 1) },
        { "valid_until", epochText(expiresAt) },
        { "pricing_mode", mode ? toStd(QString::fromUtf8(mode->data)) : std::string() } };
    // Replaces the quote's earlier share. From here on, the PDF link, the view page and mailFiles
    // all find the document through this "stored_name".
    _records.update(scopeOf(companyId, "quotes"), quoteId, Json { { "pdf_share", share } });
    return Response::ok(Json { { "url", url }, { "valid_until", share["valid_until"] } }, 201);
}

// Gives the address out in this one answer, as it cannot be read back from the stored hash.
// Sharing again makes another link and ends the one before.
Response QuoteDelivery::shareLink(std::int64_t companyId, const Json &quote)
{
    const std::int64_t expiresAt = validUntilOf({}, quote);
    const std::string url
        = newLink(companyId, recordId(quote), kViewLinkKind, "/quote-links/view/", expiresAt);
    return Response::ok(Json { { "url", url }, { "expires_at", epochText(expiresAt) } }, 201);
}

Response QuoteDelivery::revokeShareLink(std::int64_t companyId, const Json &quote)
{
    // Removes the view link alone; a shared PDF keeps its own. When there is no link to remove,
    // the answer is the same.
    auto revoke
        = _db.prepare("DELETE FROM secrets WHERE kind = ? AND company_id = ? AND record_id = ?");
    revoke.bind(1, std::string(kViewLinkKind)).bind(2, companyId).bind(3, recordId(quote)).run();
    return Response::message(u"The link was revoked."_s);
}

// Makes the token, stores it for the quote and returns the full address. The route must match the
// kind, since handleLink picks the kind to search for from the path.
std::string QuoteDelivery::newLink(std::int64_t companyId, std::int64_t quoteId, const char *kind,
    const char *route, std::int64_t expiresAt)
{
    const QByteArray token = newToken();
    // A new link of a kind replaces the quote's previous one.
    storeLinkSecret(_db, kind, companyId, quoteId, token, expiresAt);
    return toStd(_uploads.publicBase() + QString::fromLatin1(route) + QString::fromLatin1(token));
}

// An empty result means the path is not one of these links, so the caller can try other routes;
// once the path fits, problems are answered as errors. The paths are quote-links/pdf/token and
// quote-links/view/token, the latter also with approve, decline or pdf after it.
std::optional<Response> QuoteDelivery::handleLink(const Request &request, const QStringList &path)
{
    if ((path.size() != 3 && path.size() != 4) || path.at(0) != u"quote-links")
        return std::nullopt;
    const bool pdf = path.at(1) == u"pdf";
    if (!pdf && path.at(1) != u"view")
        return std::nullopt;
    const QString step = path.size() == 4 ? path.at(3) : QString();
    // A PDF link has no further steps, so it cannot be used to approve or decline.
    if (pdf && !step.isEmpty())
        return std::nullopt;
    const bool decision = step == u"approve" || step == u"decline";
    if (!step.isEmpty() && !decision && step != u"pdf")
        return std::nullopt;
    // Tested after the path is known to fit, so a wrong method gets 405. Decisions need a POST, so
    // merely opening an address never decides a quote.
    if (request.method != (decision ? "POST" : "GET"))
        throw ApiError(405, "method_not_allowed", "This method is not allowed.");
    const Link link = liveLink(pdf ? kPdfLinkKind : kViewLinkKind, path.at(2));
    // Decisions leave before the view is counted; opening the page, the PDF or the public fields
    // each counts as one.
    if (decision)
        return decideOnLink(link, request, step == u"approve");
    // Both are direct links, as the page names the sources of views.
    countView(link, "api");
    const Json share = link.quote.value("pdf_share", Json::object());
    // The PDF link and the view link's "pdf" step serve the same shared file, from the company the
    // token belongs to.
    if (pdf || step == u"pdf")
        return _uploads.serve(link.companyId, QString::fromStdString(textOf(share, "stored_name")));
    // A browser asks for a page; a program keeps the quote's public fields.
    if (!wantsPage(request))
        return publicQuote(link.quote);
    // Just the view link gets this far, so the address given to the page is built on its route,
    // with the token the client came with; the forms post back under it.
    return QuoteApprovalPage { companyName(_db, link.companyId), link.quote,
        toStd(_uploads.publicBase()) + "/quote-links/view/" + toStd(path.at(2)),
        !textOf(share, "stored_name").empty(), pageLocale(link),
        companyCountry(_db, link.companyId) }
        .render();
}

// Checks run from the form to the quote's state to the rest of its project, and nothing is written
// until all have passed. Then come the quote, its history, the project's value, the automation
// and, for an approval, the order, each working on the quote as updated.
Response QuoteDelivery::decideOnLink(const Link &link, const Request &request, bool approve)
{
    // Browsers send a space in a form as "+", which QUrlQuery leaves alone. It is replaced before
    // decoding, so a real plus, sent as %2B, survives: "Ana+B%2BC" becomes "Ana B+C".
    const QUrlQuery form(QString::fromUtf8(request.body).replace(u'+', u' '));
    const QString signer = form.queryItemValue(u"signer_name"_s, QUrl::FullyDecoded).trimmed();
    const std::string locale = pageLocale(link);
    // Repeats the form's limit of 120 for requests that do not come from the form; a name of
    // nothing but spaces is empty after trimming.
    if (signer.isEmpty() || signer.size() > 120)
        return quoteDecisionPage(QuoteDecisionOutcome::nameMissing, locale);
    const std::string status = textOf(link.quote, "status");
    // Tested before the general check on "sent" so that a client who submits twice learns which
    // decision stands, instead of reading that the quote is not open.
    if (status == "accepted" || status == "rejected")
        return quoteDecisionPage(
            QuoteDecisionOutcome::alreadyDecided, locale, status == "accepted");
    if (status != "sent")
        return quoteDecisionPage(QuoteDecisionOutcome::notOpen, locale);
    const std::int64_t quoteId = recordId(link.quote);
    const std::string name = toStd(signer);
    // Keeps a project to one accepted quote. A decline is let through, as it cannot bring a second
    // one.
    if (approve && anotherAcceptedQuote(link))
        return quoteDecisionPage(QuoteDecisionOutcome::another, locale);
    Json changes = approve
        ? Json { { "status", "accepted" }, { "accepted_at", nowText() },
              { "accepted_by_name", name }, { "superseded_by_id", nullptr } }
        : Json { { "status", "rejected" }, { "rejected_at", nowText() }, { "rejected_by", name },
              { "rejection_reason",
                  toStd(
                      form.queryItemValue(u"reason"_s, QUrl::FullyDecoded).trimmed().left(500)) } };
    // The result is read without a check, relying on liveLink having just found this quote.
    const Json updated = *_records.update(scopeOf(link.companyId, "quotes"), quoteId, changes);
    // The history entry has no user, since the signer is not a member; the typed name and the
    // actor type "client" tell who decided.
    _records.insert(RecordScope { link.companyId, "quotes/approval-history", quoteId },
        Json { { "user_id", nullptr }, { "actor_type", "client" }, { "actor_name", name },
            { "action", approve ? "accepted_by_client" : "rejected_by_client" },
            { "action_label", approve ? "Approved online" : "Declined online" },
            { "comment", nullptr }, { "metadata", Json::object() } });
    if (approve)
        setProjectValue(_records, link.companyId, updated, true);
    // No session is passed, as the client has none. The event is raised after the new status is
    // stored and before an order is made.
    _automation.onQuoteEvent(
        nullptr, link.companyId, updated, approve ? "quote_accepted_by_client" : "quote_rejected");
    // A client's acceptance has no member of its own: the order is the sender's.
    if (approve)
        Orders(_db, _records, _automation)
            .orderOnAcceptance(link.companyId, quoteId,
                parseId(
                    QString::fromStdString(_quotes.memberWhoLast(link.companyId, quoteId, "sent")))
                    .value_or(0));
    return quoteDecisionPage(
        approve ? QuoteDecisionOutcome::approved : QuoteDecisionOutcome::declined, locale);
}

// The client's stored language wins over the company's; the browser's language plays no part, so
// the page, the answers and the refusals of a link agree.
std::string QuoteDelivery::pageLocale(const Link &link)
{
    const Json client = clientOf(_records, link.companyId, link.quote);
    const std::string own = client.is_object() ? textOf(client, "locale") : std::string();
    return own.empty() ? companyLocale(_db, link.companyId) : own;
}

bool QuoteDelivery::anotherAcceptedQuote(const Link &link)
{
    // A quote without a project has no rivals, so it can be approved whatever else the client
    // accepted.
    const std::string projectId = textOf(link.quote, "project_id");
    if (projectId.empty())
        return false;
    for (const Json &other :
        recordsWhere(_records, scopeOf(link.companyId, "quotes"), "project_id", projectId)) {
        // The quote itself is left out of the search by its id.
        if (textOf(other, "status") == "accepted" && other["id"] != link.quote["id"])
            return true;
    }
    return false;
}

// Turns a token into its company and quote or throws, so callers hold a link that has not expired.
QuoteDelivery::Link QuoteDelivery::liveLink(const char *kind, const QString &token)
{
    // The hash of the token is searched together with its kind, which is why a PDF token finds
    // nothing on the view route.
    auto find = _db.prepare(
        "SELECT company_id, record_id, expires_at FROM secrets WHERE kind = ? AND hash = ?");
    find.bind(1, std::string(kind)).bindBlob(2, tokenHash(token.toUtf8()));
    // An unknown token leads to no company, so there is no language or company name to refuse in;
    // the refusals below have both.
    if (!find.step())
        throw ApiError(404, "not_found", "This link is not valid.");
    const std::int64_t companyId = find.integer(0);
    const std::int64_t quoteId = find.integer(1);
    const std::int64_t expiresAt = find.integer(2);
    find.run();
    const auto quote = _records.find(scopeOf(companyId, "quotes"), quoteId);
    // Refused in the language the quote's page is written in.
    const LinkReader reader { quote ? pageLocale({ companyId, *quote })
                                    : companyLocale(_db, companyId),
        companyName(_db, companyId) };
    // The secret can outlive its quote; the answer is then the same 404, in the company's
    // language.
    if (!quote)
        throw LinkRefused(404, "not_found", "This link is not valid.", reader);
    // The moment of expiry already counts as expired. The 410 tells a link that once worked from
    // one that is not known.
    if (expiresAt <= QDateTime::currentSecsSinceEpoch())
        throw LinkRefused(410, "link_gone", "This link is no longer active.", reader,
            SpokenText { "The link to quote " + textOf(*quote, "number") + " has expired.",
                "O link do orçamento " + textOf(*quote, "number") + " expirou.",
                "El enlace del presupuesto " + textOf(*quote, "number") + " ha caducado." });
    return { companyId, *quote };
}

// Adds one view to the list loaded with the link and writes the list, its count and the latest
// time together.
void QuoteDelivery::countView(const Link &link, const char *source)
{
    const std::string now = nowText();
    // A stored value that is no list is replaced by a new one, so a view can still be counted.
    Json views = link.quote.value("views", Json::array());
    if (!views.is_array())
        views = Json::array();
    // Ids follow the length of the list: after two views the next gets "3". They stay distinct as
    // long as no view is taken out.
    views.push_back(Json {
        { "id", std::to_string(views.size() + 1) }, { "source", source }, { "viewed_at", now } });
    const Json changes { { "views", views }, { "view_count", views.size() }, { "viewed_at", now } };
    _records.update(scopeOf(link.companyId, "quotes"), recordId(link.quote), changes);
}

// Writes the mail to the client from the company's template, then adds a paragraph for each thing
// the sender chose. The links are passed in ready made, which lets the preview and the real
// sending share this code.
QuoteDelivery::QuoteMail QuoteDelivery::mailOf(std::int64_t companyId, const Json &quote,
    const Json &body, const QuoteLinks &links, const std::string &forms)
{
    TemplateFill fill(_db, _records);
    FillSource source;
    source.quote = quote;
    source.client = clientOf(_records, companyId, quote);
    source.project = fill.linked(companyId, quote, "project_id", "projects");
    source.given["quote_link"] = links.view;
    const MailReader reader = readerOf(_db, companyId, source.client);
    // Loaded here rather than inside the filling, because the same template is searched for its
    // link placeholder further down.
    const Json stored = fill.templateFor(companyId, "workflow-email-templates", "quote_sent");
    const FilledTemplate filled
        = fill.workflowMail(companyId, "quote_sent", source, reader, stored);
    QuoteMail mail { filled.subject, filled.html, filled.replyToMode, filled.replyToEmail };
    // The sender's own words are escaped, so markup typed there shows as plain text.
    const std::string message = textOf(body, "custom_message");
    if (!message.empty())
        mail.html += "<p>" + escapeHtml(message) + "</p>";
    if (flagOf(body, "send_pdf"))
        mail.html += "<p>"
            + reader.say({ "The quote is attached as a PDF.", "O orçamento segue anexo em PDF.",
                "El presupuesto va adjunto en PDF." })
            + "</p>";
    const auto linkLine = [&](const std::string &url, const Words &label) {
        const std::string address = escapeHtml(url);
        mail.html
            += "<p><a href=\"" + address + "\">" + reader.say(label) + "</a>: " + address + "</p>";
    };
    // A template that places the link itself has it where it put it.
    const std::string used = textOf(stored.is_object() ? stored : Json::object(), "body_html");
    // The stored template text is searched, not the filled mail, as the placeholder is gone once
    // filled. A template without a body of its own gets the line as well.
    if (!links.view.empty() && used.find("{{quote_link}}") == std::string::npos)
        linkLine(links.view,
            { "View and approve online", "Ver e aprovar online", "Ver y aprobar en línea" });
    if (!links.pdf.empty())
        linkLine(links.pdf, { "Quote PDF", "PDF do orçamento", "PDF del presupuesto" });
    if (!forms.empty())
        mail.html += "<p>"
            + reader.say({ "Attached forms", "Formulários anexos", "Formularios adjuntos" }) + ": "
            + escapeHtml(forms) + "</p>";
    return mail;
}

// Gives the one PDF to attach, or nothing when none was asked for: the shared document if it can
// be served, else a simple one made here.
std::vector<MailAttachment> QuoteDelivery::mailFiles(
    std::int64_t companyId, const Json &quote, bool sendPdf)
{
    if (!sendPdf)
        return {};
    const MailReader reader = readerOf(_db, companyId, clientOf(_records, companyId, quote));
    // Makes the file name in the client's language, such as "Quote 1042.pdf", or "Quote.pdf" when
    // the quote has no number.
    const std::string number = textOf(quote, "number");
    const std::string name = reader.say({ "Quote", "Orçamento", "Presupuesto" })
        + (number.empty() ? "" : " " + number) + ".pdf";
    const Json share = quote.value("pdf_share", Json::object());
    if (const std::string stored = textOf(share, "stored_name"); !stored.empty()) {
        const Response file = _uploads.serve(companyId, fromStd(stored));
        // A file that is gone or is no PDF is passed over, so the mail still goes out with the
        // simple document below.
        if (file.status == 200 && file.raw.startsWith("%PDF-"))
            return { MailAttachment { name, "application/pdf", file.raw } };
    }
    // The program shared no PDF for this mail: the stand-in's own, with the quote's figures.
    const QByteArray own = jobHeaderPdf(
        { fromStd(reader.say({ "Quote", "Orçamento", "Presupuesto" }) + " " + number),
            u"Total: %1"_s.arg(
                fromStd(moneyText(amountOf(quote, "total"), currencyOf(quote), reader))) });
    return { MailAttachment { name, "application/pdf", own } };
}

// No token is made or stored, so a preview, repeated however often, does not replace the link the
// client already holds.
QuoteDelivery::QuoteLinks QuoteDelivery::previewLinks(const Json &body) const
{
    const std::string base = toStd(_uploads.publicBase());
    QuoteLinks links;
    if (flagOf(body, "send_link"))
        links.view = base + "/quote-links/view/[token]";
    // The document is shared as the mail goes out, so its link stands in the preview without one.
    if (flagOf(body, "send_pdf"))
        links.pdf = base + "/quote-links/pdf/[token]";
    return links;
}

std::string QuoteDelivery::attachedForms(std::int64_t companyId, const Json &body)
{
    const Json ids = body.value("form_document_ids", Json::array());
    // No forms chosen gives an empty text, for which mailOf writes no line.
    if (!ids.is_array() || ids.empty())
        return {};
    std::string names;
    for (const Json &each : ids) {
        // An id must come as text: "12" is looked up, while the number 12 is refused like an
        // unknown form.
        const auto id = each.is_string() ? parseId(fromStd(each.get<std::string>())) : std::nullopt;
        const auto form
            = id ? _records.find(scopeOf(companyId, "company-form-documents"), *id) : std::nullopt;
        // Only the company's own forms go out.
        if (!form)
            throw ApiError::validation({ { "form_document_ids", "Choose forms of the company." } });
        // Joined as plain text, such as "Terms, Warranty"; mailOf escapes the whole.
        names += (names.empty() ? "" : ", ") + textOf(*form, "name");
    }
    return names;
}

// Makes the links of a real sending. The view link is new each time, while the PDF link was made
// by sharePdf and is checked here, since its token is not kept in the clear.
QuoteDelivery::QuoteLinks QuoteDelivery::linksOfSending(std::int64_t companyId, const Json &quote,
    bool sendLink, bool sendPdf, const std::string &pdfUrl)
{
    QuoteLinks links;
    if (sendLink)
        links.view = newLink(companyId, recordId(quote), kViewLinkKind, "/quote-links/view/",
            validUntilOf({}, quote));
    if (!sendPdf || pdfUrl.empty())
        return links;
    // Just the last part of the given address is used. The link is rebuilt on the program's own
    // base, so the mail cannot carry an address elsewhere.
    const QByteArray token = fromStd(pdfUrl).section(u'/', -1).toUtf8();
    // The token must be the present PDF link of this very quote; one replaced by a newer share, or
    // one of another quote, is refused.
    auto current = _db.prepare(
        "SELECT 1 FROM secrets WHERE kind = ? AND company_id = ? AND record_id = ? AND hash = ?");
    current.bind(1, std::string(kPdfLinkKind))
        .bind(2, companyId)
        .bind(3, recordId(quote))
        .bindBlob(4, tokenHash(token));
    // An empty token, as left by an address that ends in a slash, counts as unknown without a
    // search.
    const bool known = !token.isEmpty() && current.step();
    current.run();
    if (!known)
        throw ApiError::validation({ { "pdf_url", "Share the PDF again to send its link." } });
    links.pdf = toStd(_uploads.publicBase()) + "/quote-links/pdf/" + token.toStdString();
    return links;
}

// Tells hashClearLinks where quotes keep a clear PDF address and how to find the end of each link
// from the stored record.
void QuoteDelivery::hashClearPdfLinks()
{
    const auto expiresAt = [](const QByteArray &data) {
        const Json share = parseStored(data).value("pdf_share", Json::object());
        const QDateTime until = QDateTime::fromString(
            fromStd(share.value("valid_until", std::string())), Qt::ISODate);
        // A share without a readable date gets the usual span, counted from the moment this runs.
        return std::optional(until.isValid()
                ? until.toSecsSinceEpoch()
                : QDateTime::currentSecsSinceEpoch() + kDocumentLinkSeconds);
    };
    hashClearLinks(_db, { kPdfLinkKind, "quotes", "$.pdf_share.url", expiresAt });
}

Json QuoteDelivery::recordSent(const Session &session, std::int64_t quoteId, const Json &body)
{
    const std::int64_t companyId = requireCompany(session);
    // The quote is looked up within the session's company, so an id of another company is not
    // found.
    const Json quote = requireRecord(_records, scopeOf(companyId, "quotes"), quoteId);
    Json changes { { "sent_at", nowText() } };
    // Just a draft becomes "sent": mailing an accepted or rejected quote again renews "sent_at"
    // but keeps the decision.
    if (textOf(quote, "status") == "draft")
        changes["status"] = "sent";
    Json followUps = quote.value("follow_up_settings", Json::object());
    if (!followUps.is_object())
        followUps = Json::object();
    // Follow-ups that were stopped stay as they are; a new send does not start them again.
    if (!followUps.contains("stopped_at")) {
        // The company's schedule: one follow-up on each day it chose, counted from this send.
        const Json settings = loadCompanyDocument(_db, companyId, "settings/notifications")
                                  .value_or(settingsDefaults("settings/notifications"));
        const Json schedule = settings.value("client_quote_follow_ups", Json::object());
        std::vector<std::int64_t> days;
        // The schedule counts as on unless "enabled" is false, so a company that saved days alone
        // still gets its follow-ups.
        if (schedule.is_object() && schedule.value("enabled", Json(true)) != Json(false)) {
            for (const Json &day : schedule.value("days", Json::array())) {
                // Negative days and entries that are no whole number are passed over; 0 is allowed
                // and makes the first follow-up due at once.
                if (day.is_number_integer() && day.get<std::int64_t>() >= 0)
                    days.push_back(day.get<std::int64_t>());
            }
        }
        // Sorting comes first because unique drops just neighbouring repeats, and because next_at
        // takes the front as the earliest day. Days 7, 3, 3 become 3, 7: "max" is 2 and the first
        // follow-up is due three days from now.
        std::sort(days.begin(), days.end());
        days.erase(std::unique(days.begin(), days.end()), days.end());
        followUps["enabled"] = !days.empty();
        // The count of follow-ups already sent is carried over when the quote is sent again; it
        // starts at 0.
        followUps["sent"] = followUps.value("sent", 0);
        followUps["max"] = days.size();
        followUps["days"] = days;
        // Without days there is nothing to wait for, so the next time is null.
        followUps["next_at"] = days.empty()
            ? Json()
            : Json(epochText(clockNow().toSecsSinceEpoch() + days.front() * kDaySeconds));
    }
    changes["follow_up_settings"] = followUps;
    const Json updated = *_records.update(scopeOf(companyId, "quotes"), quoteId, changes);
    // Raised after the update, so the automation gets the quote with its new status and schedule.
    _automation.onQuoteEvent(&session, companyId, updated, "quote_sent");
    // The action must stay "sent": decideOnLink asks for the member who last did it and makes the
    // order of an accepted quote in that member's name.
    _quotes.log(session, quoteId, "sent", body.value("custom_message", Json()), "Sent to client",
        Json { { "send_pdf", flagOf(body, "send_pdf") }, { "send_link", flagOf(body, "send_link") },
            { "send_as_alternative", flagOf(body, "send_as_alternative") } });
    return updated;
}

} // namespace backend
