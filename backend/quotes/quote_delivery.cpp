#include "backend/quotes/quote_delivery.h"

#include "backend/quotes/quote_approval_page.h"
#include "backend/server/company_documents.h"
#include "backend/server/html_text.h"

#include "backend/projects/stage_automation.h"
#include "backend/quotes/orders.h"
#include "backend/quotes/quotes.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/link_secrets.h"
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
    static const char *const kShown[] = { "id", "name", "description", "quantity", "unit",
        "unit_price", "price", "discount", "total", "room", "category", "sort_order" };
    Json shown = Json::array();
    if (!items.is_array())
        return shown;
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

Response publicQuote(const Json &quote)
{
    return Response::ok(Json { { "number", quote.value("number", Json()) },
        { "name", quote.value("name", Json()) }, { "status", quote.value("status", Json()) },
        { "currency", quote.value("currency", Json("USD")) },
        { "total", quote.value("total", Json(0)) },
        { "valid_until", quote.value("valid_until", Json()) },
        { "line_items", publicLineItems(quote.value("line_items", Json::array())) } });
}

const char *const kPdfLinkKind = "quote-pdf";
const char *const kViewLinkKind = "quote-view";
constexpr std::int64_t kDaySeconds = 24 * 3600;
constexpr std::int64_t kFollowUpDays = 3;
constexpr int kFollowUpsAtMost = 3;
// A quote's document stays far below this; a bigger upload is refused.
constexpr qsizetype kPdfLimit = 20 * 1024 * 1024;

/// The display label of the client's own contact in the language the request asks for:
/// Portuguese and Spanish read "Cliente", any other "Client".
std::string clientContactLabel(const Request &request)
{
    const QByteArray language = request.header("accept-language").trimmed().toLower();
    return language.startsWith("pt") || language.startsWith("es") ? "Cliente" : "Client";
}

std::string epochText(std::int64_t seconds)
{
    return toStd(QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()).toString(Qt::ISODate));
}

/// The end of the quote's validity as seconds since the epoch: the date sent, else the quote's
/// own "valid until", else 30 days from now; the link lives to the end of that day.
std::int64_t validUntilOf(const QString &given, const Json &quote)
{
    QDate date = QDate::fromString(given.left(10), Qt::ISODate);
    if (!date.isValid())
        date = QDate::fromString(
            QString::fromStdString(textOf(quote, "valid_until")).left(10), Qt::ISODate);
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    if (!date.isValid())
        return now + kDocumentLinkSeconds;
    const std::int64_t end
        = QDateTime(date.addDays(1), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
    return std::max(now, end);
}

const FormPart *formPart(const QList<FormPart> &parts, const QString &name)
{
    for (const FormPart &part : parts) {
        if (part.name == name)
            return &part;
    }
    return nullptr;
}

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
    if (textOf(body, "type") == "approval_request")
        return approvalRequestPreview(session, quote, body);
    const std::int64_t companyId = *session.companyId;
    const Json client = clientOf(_records, companyId, quote);
    const QuoteMail mail
        = mailOf(companyId, quote, body, previewLinks(body) + attachedForms(companyId, body));
    Json contacts = Json::array();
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

QuoteDelivery::QuoteMail QuoteDelivery::depositMail(
    std::int64_t companyId, const Json &quote, const std::string &link)
{
    const Json client = clientOf(_records, companyId, quote);
    const std::string number = textOf(quote, "number");
    const double due = std::max(0.0,
        roundedToCents(
            requiredDeposit(quote) - netPaid(_records, companyId, "quote_id", recordId(quote))));
    const std::string currency
        = textOf(quote, "currency").empty() ? "USD" : textOf(quote, "currency");
    QuoteMail mail { "Deposit request for your quote" + (number.empty() ? "" : " " + number), {} };
    mail.html
        = "<p>Hello " + escapeHtml(client.is_object() ? textOf(client, "name") : "") + ",</p>";
    mail.html += "<p>To start work on quote " + escapeHtml(number) + ", please pay the deposit of "
        + escapeHtml(QString::number(due, 'f', 2).toStdString() + " " + currency) + ".</p>";
    mail.html += "<p>Pay the deposit online: " + escapeHtml(link) + "</p>";
    mail.html += "<p>Once the deposit is received, we send you the invoice.</p>";
    return mail;
}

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
    if (body.contains("approver_id") && !body["approver_id"].is_null()) {
        const std::optional<std::int64_t> approverId = idOf(body, "approver_id");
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
    if (approver)
        preview["recipient_email"] = approver->email;
    return Response::ok(std::move(preview));
}

Response QuoteDelivery::sharePdf(std::int64_t companyId, const Json &quote, const Request &request)
{
    const QByteArray contentType = request.header("content-type");
    const auto parts
        = isMultipart(contentType) ? parseMultipart(request.body, contentType) : std::nullopt;
    if (!parts)
        throw ApiError::validation({ { "pdf", "Send the PDF as a multipart/form-data file." } });
    const FormPart *pdf = formPart(*parts, u"pdf"_s);
    if (!pdf || !pdf->fileName || !pdf->data.startsWith("%PDF-"))
        throw ApiError::validation({ { "pdf", "The pdf field must hold a PDF document." } });
    if (pdf->data.size() > kPdfLimit)
        throw ApiError::validation({ { "pdf", "The PDF may be at most 20 MB." } });
    const FormPart *until = formPart(*parts, u"valid_until"_s);
    const std::int64_t expiresAt
        = validUntilOf(until ? QString::fromUtf8(until->data) : QString(), quote);
    FormPart file = *pdf;
    file.contentType = "application/pdf";
    const Json stored = _uploads.store(companyId, file, u"quote-pdfs"_s);
    const std::string path = textOf(stored, "path");
    const std::int64_t quoteId = recordId(quote);
    const std::string url
        = newLink(companyId, quoteId, kPdfLinkKind, "/quote-links/pdf/", expiresAt);
    const FormPart *mode = formPart(*parts, u"pricing_mode"_s);
    // The link opens the PDF to whoever holds it: it is answered here, once, and kept as a hash.
    const Json share { { "stored_name", path.substr(path.find('/') + 1) },
        { "valid_until", epochText(expiresAt) },
        { "pricing_mode", mode ? toStd(QString::fromUtf8(mode->data)) : std::string() } };
    _records.update(scopeOf(companyId, "quotes"), quoteId, Json { { "pdf_share", share } });
    return Response::ok(Json { { "url", url }, { "valid_until", share["valid_until"] } }, 201);
}

Response QuoteDelivery::shareLink(std::int64_t companyId, const Json &quote)
{
    const std::int64_t expiresAt = validUntilOf({}, quote);
    const std::string url
        = newLink(companyId, recordId(quote), kViewLinkKind, "/quote-links/view/", expiresAt);
    return Response::ok(Json { { "url", url }, { "expires_at", epochText(expiresAt) } }, 201);
}

Response QuoteDelivery::revokeShareLink(std::int64_t companyId, const Json &quote)
{
    auto revoke
        = _db.prepare("DELETE FROM secrets WHERE kind = ? AND company_id = ? AND record_id = ?");
    revoke.bind(1, std::string(kViewLinkKind)).bind(2, companyId).bind(3, recordId(quote)).run();
    return Response::message(u"The link was revoked."_s);
}

std::string QuoteDelivery::newLink(std::int64_t companyId, std::int64_t quoteId, const char *kind,
    const char *route, std::int64_t expiresAt)
{
    const QByteArray token = newToken();
    // A new link of a kind replaces the quote's previous one.
    storeLinkSecret(_db, kind, companyId, quoteId, token, expiresAt);
    return toStd(_uploads.publicBase() + QString::fromLatin1(route) + QString::fromLatin1(token));
}

std::optional<Response> QuoteDelivery::handleLink(const Request &request, const QStringList &path)
{
    if ((path.size() != 3 && path.size() != 4) || path.at(0) != u"quote-links")
        return std::nullopt;
    const bool pdf = path.at(1) == u"pdf";
    if (!pdf && path.at(1) != u"view")
        return std::nullopt;
    const QString step = path.size() == 4 ? path.at(3) : QString();
    if (pdf && !step.isEmpty())
        return std::nullopt;
    const bool decision = step == u"approve" || step == u"decline";
    if (!step.isEmpty() && !decision && step != u"pdf")
        return std::nullopt;
    if (request.method != (decision ? "POST" : "GET"))
        throw ApiError(405, "method_not_allowed", "This method is not allowed.");
    const Link link = liveLink(pdf ? kPdfLinkKind : kViewLinkKind, path.at(2));
    if (decision)
        return decideOnLink(link, request, step == u"approve");
    // Both are direct links, as the page names the sources of views.
    countView(link, "api");
    const Json share = link.quote.value("pdf_share", Json::object());
    if (pdf || step == u"pdf")
        return _uploads.serve(link.companyId, QString::fromStdString(textOf(share, "stored_name")));
    // A browser asks for a page; a program keeps the quote's public fields.
    if (!request.header("Accept").contains("text/html"))
        return publicQuote(link.quote);
    return QuoteApprovalPage { companyName(_db, link.companyId), link.quote,
        toStd(_uploads.publicBase()) + "/quote-links/view/" + toStd(path.at(2)),
        !textOf(share, "stored_name").empty(), pageLocale(link) }
        .render();
}

Response QuoteDelivery::decideOnLink(const Link &link, const Request &request, bool approve)
{
    const QUrlQuery form(QString::fromUtf8(request.body).replace(u'+', u' '));
    const QString signer = form.queryItemValue(u"signer_name"_s, QUrl::FullyDecoded).trimmed();
    const std::string locale = pageLocale(link);
    if (signer.isEmpty() || signer.size() > 120)
        return quoteDecisionPage(QuoteDecisionOutcome::nameMissing, locale);
    const std::string status = textOf(link.quote, "status");
    if (status == "accepted" || status == "rejected")
        return quoteDecisionPage(
            QuoteDecisionOutcome::alreadyDecided, locale, status == "accepted");
    if (status != "sent")
        return quoteDecisionPage(QuoteDecisionOutcome::notOpen, locale);
    const std::int64_t quoteId = recordId(link.quote);
    const std::string name = toStd(signer);
    if (approve && anotherAcceptedQuote(link))
        return quoteDecisionPage(QuoteDecisionOutcome::another, locale);
    Json changes = approve
        ? Json { { "status", "accepted" }, { "accepted_at", nowText() },
              { "accepted_by_name", name }, { "superseded_by_id", nullptr } }
        : Json { { "status", "rejected" }, { "rejected_at", nowText() }, { "rejected_by", name },
              { "rejection_reason",
                  toStd(
                      form.queryItemValue(u"reason"_s, QUrl::FullyDecoded).trimmed().left(500)) } };
    const Json updated = *_records.update(scopeOf(link.companyId, "quotes"), quoteId, changes);
    _records.insert(RecordScope { link.companyId, "quotes/approval-history", quoteId },
        Json { { "user_id", nullptr }, { "actor_type", "client" }, { "actor_name", name },
            { "action", approve ? "accepted_by_client" : "rejected_by_client" },
            { "action_label", approve ? "Approved online" : "Declined online" },
            { "comment", nullptr }, { "metadata", Json::object() } });
    if (approve)
        setProjectValue(_records, link.companyId, updated, true);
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

std::string QuoteDelivery::pageLocale(const Link &link)
{
    const Json client = clientOf(_records, link.companyId, link.quote);
    const std::string own = client.is_object() ? textOf(client, "locale") : std::string();
    return own.empty() ? companyLocale(_db, link.companyId) : own;
}

bool QuoteDelivery::anotherAcceptedQuote(const Link &link)
{
    const std::string projectId = textOf(link.quote, "project_id");
    if (projectId.empty())
        return false;
    for (const Json &other :
        recordsWhere(_records, scopeOf(link.companyId, "quotes"), "project_id", projectId)) {
        if (textOf(other, "status") == "accepted" && other["id"] != link.quote["id"])
            return true;
    }
    return false;
}

QuoteDelivery::Link QuoteDelivery::liveLink(const char *kind, const QString &token)
{
    auto find = _db.prepare(
        "SELECT company_id, record_id, expires_at FROM secrets WHERE kind = ? AND hash = ?");
    find.bind(1, std::string(kind)).bindBlob(2, tokenHash(token.toUtf8()));
    if (!find.step())
        throw ApiError(404, "not_found", "This link is not valid.");
    const std::int64_t companyId = find.integer(0);
    const std::int64_t quoteId = find.integer(1);
    const std::int64_t expiresAt = find.integer(2);
    find.run();
    if (expiresAt <= QDateTime::currentSecsSinceEpoch())
        throw ApiError(410, "link_gone", "This link is no longer active.");
    const auto quote = _records.find(scopeOf(companyId, "quotes"), quoteId);
    if (!quote)
        throw ApiError(404, "not_found", "This link is not valid.");
    return { companyId, *quote };
}

void QuoteDelivery::countView(const Link &link, const char *source)
{
    const std::string now = nowText();
    Json views = link.quote.value("views", Json::array());
    if (!views.is_array())
        views = Json::array();
    views.push_back(Json {
        { "id", std::to_string(views.size() + 1) }, { "source", source }, { "viewed_at", now } });
    const Json changes { { "views", views }, { "view_count", views.size() }, { "viewed_at", now } };
    _records.update(scopeOf(link.companyId, "quotes"), recordId(link.quote), changes);
}

QuoteDelivery::QuoteMail QuoteDelivery::mailOf(
    std::int64_t companyId, const Json &quote, const Json &body, const std::string &extraLines)
{
    const Json client = clientOf(_records, companyId, quote);
    const std::string number = textOf(quote, "number");
    QuoteMail mail { "Your quote" + (number.empty() ? "" : " " + number), {} };
    mail.html
        = "<p>Hello " + escapeHtml(client.is_object() ? textOf(client, "name") : "") + ",</p>";
    const std::string message = textOf(body, "custom_message");
    if (!message.empty())
        mail.html += "<p>" + escapeHtml(message) + "</p>";
    mail.html += "<p>Your quote " + escapeHtml(number) + " is ready for your review.</p>";
    if (flagOf(body, "send_pdf"))
        mail.html += "<p>The quote is attached as a PDF.</p>";
    for (const QString &line : fromStd(extraLines).split(u'\n', Qt::SkipEmptyParts))
        mail.html += "<p>" + escapeHtml(toStd(line)) + "</p>";
    return mail;
}

std::string QuoteDelivery::previewLinks(const Json &body) const
{
    const std::string base = toStd(_uploads.publicBase());
    std::string lines;
    if (flagOf(body, "send_link"))
        lines += "\nView and approve online: " + base + "/quote-links/view/[token]";
    // The document is shared as the mail goes out, so its link stands in the preview without one.
    if (flagOf(body, "send_pdf"))
        lines += "\nQuote PDF: " + base + "/quote-links/pdf/[token]";
    return lines;
}

std::string QuoteDelivery::attachedForms(std::int64_t companyId, const Json &body)
{
    const Json ids = body.value("form_document_ids", Json::array());
    if (!ids.is_array() || ids.empty())
        return {};
    std::string names;
    for (const Json &each : ids) {
        const auto id = each.is_string() ? parseId(fromStd(each.get<std::string>())) : std::nullopt;
        const auto form
            = id ? _records.find(scopeOf(companyId, "company-form-documents"), *id) : std::nullopt;
        // Only the company's own forms go out.
        if (!form)
            throw ApiError::validation({ { "form_document_ids", "Choose forms of the company." } });
        names += (names.empty() ? "" : ", ") + textOf(*form, "name");
    }
    return "\nAttached forms: " + names;
}

std::string QuoteDelivery::linksOfSending(std::int64_t companyId, const Json &quote, bool sendLink,
    bool sendPdf, const std::string &pdfUrl)
{
    std::string lines;
    if (sendLink) {
        lines += "\nView and approve online: "
            + newLink(companyId, recordId(quote), kViewLinkKind, "/quote-links/view/",
                validUntilOf({}, quote));
    }
    if (!sendPdf || pdfUrl.empty())
        return lines;
    const QByteArray token = fromStd(pdfUrl).section(u'/', -1).toUtf8();
    auto current = _db.prepare(
        "SELECT 1 FROM secrets WHERE kind = ? AND company_id = ? AND record_id = ? AND hash = ?");
    current.bind(1, std::string(kPdfLinkKind))
        .bind(2, companyId)
        .bind(3, recordId(quote))
        .bindBlob(4, tokenHash(token));
    const bool known = !token.isEmpty() && current.step();
    current.run();
    if (!known)
        throw ApiError::validation({ { "pdf_url", "Share the PDF again to send its link." } });
    return lines + "\nQuote PDF: " + toStd(_uploads.publicBase()) + "/quote-links/pdf/"
        + token.toStdString();
}

void QuoteDelivery::hashClearPdfLinks()
{
    const auto expiresAt = [](const QByteArray &data) {
        const Json share = parseStored(data).value("pdf_share", Json::object());
        const QDateTime until = QDateTime::fromString(
            fromStd(share.value("valid_until", std::string())), Qt::ISODate);
        return std::optional(until.isValid()
                ? until.toSecsSinceEpoch()
                : QDateTime::currentSecsSinceEpoch() + kDocumentLinkSeconds);
    };
    hashClearLinks(_db, { kPdfLinkKind, "quotes", "$.pdf_share.url", expiresAt });
}

Json QuoteDelivery::recordSent(const Session &session, std::int64_t quoteId, const Json &body)
{
    const std::int64_t companyId = requireCompany(session);
    const Json quote = requireRecord(_records, scopeOf(companyId, "quotes"), quoteId);
    Json changes { { "sent_at", nowText() } };
    if (textOf(quote, "status") == "draft")
        changes["status"] = "sent";
    Json followUps = quote.value("follow_up_settings", Json::object());
    if (!followUps.is_object())
        followUps = Json::object();
    if (!followUps.contains("stopped_at")) {
        followUps["enabled"] = true;
        followUps["sent"] = followUps.value("sent", 0);
        followUps["max"] = kFollowUpsAtMost;
        followUps["next_at"]
            = epochText(clockNow().toSecsSinceEpoch() + kFollowUpDays * kDaySeconds);
    }
    changes["follow_up_settings"] = followUps;
    const Json updated = *_records.update(scopeOf(companyId, "quotes"), quoteId, changes);
    _automation.onQuoteEvent(&session, companyId, updated, "quote_sent");
    _quotes.log(session, quoteId, "sent", body.value("custom_message", Json()), "Sent to client",
        Json { { "send_pdf", flagOf(body, "send_pdf") }, { "send_link", flagOf(body, "send_link") },
            { "send_as_alternative", flagOf(body, "send_as_alternative") } });
    return updated;
}

} // namespace backend
