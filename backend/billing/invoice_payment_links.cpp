/*
 * Makes, resolves and ends the token links on which a client opens an invoice to pay it. A link is
 * created either for whoever asks for it or for the invoice's mail; both ways draw a token, store
 * it under a kind of their own and hand the full address to the caller, while the invoice keeps
 * only the masked one. Coming back, a token is resolved and its refusals decided in one place,
 * `payable`, and `open` builds on that to count the view and answer with JSON or a page. The
 * `secrets` table and the invoice's `payment_url` are the state these paths share.
 */
#include "backend/billing/invoice_payment_links.h"
#include "backend/billing/billed_parties.h"
#include "backend/billing/invoice_card_form.h"
#include "backend/company/secrets.h"

#include "backend/messaging/mail_words.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/company_documents.h"
#include "backend/server/html_page.h"
#include "backend/server/html_text.h"
#include "backend/server/json_text.h"
#include "backend/server/link_secrets.h"
#include "backend/server/links/link_pages.h"
#include "backend/server/session.h"
#include "backend/server/uploads.h"
#include "document_figures/document_figures.h"

#include <QTimeZone>

#include <array>
#include <string_view>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Two kinds, so that a link handed out and a link mailed are kept apart in `secrets`. `payable`
// accepts both; a new kind has to be added to its query too, or its links open as unknown.
constexpr const char *kPaymentLinkKind = "invoice_payment";
constexpr const char *kMailLinkKind = "invoice_payment_mail";

// A status that is missing or is not text counts as closed instead of throwing. The match is
// exact, so a draft, a paid or a cancelled invoice is not open.
bool openForPayment(const Json &invoice)
{
    constexpr std::array<std::string_view, 3> kOpen { "sent", "overdue", "partially_paid" };
    const Json status = invoice.value("status", Json());
    if (!status.is_string())
        return false;
    const std::string text = status.get<std::string>();
    for (std::string_view each : kOpen) {
        if (text == each)
            return true;
    }
    return false;
}

// The page the mailed link opens in a browser: the invoice's amount due and its day, then the
// company's active ways of being paid and how to reach it. Every stored text is escaped.
Response payPage(Database &db, Records &records, std::int64_t companyId, const Json &invoice,
    const Json &answer, const std::optional<std::string> &tokensUrl)
{
    const MailReader reader = readerOf(db, companyId, readerRecord(records, companyId, invoice));
    const std::string company = companyName(db, companyId);
    const std::string number = textOf(invoice, "invoice_number");
    const std::string title = reader.say({ "Invoice", "Fatura", "Factura" })
        + (number.empty() ? std::string() : " " + number);
    std::string body = "<p>" + escapeHtml(company) + "</p><h1>" + escapeHtml(title) + "</h1>";
    const std::string currency = currencyOf(invoice);
    body += "<p><strong>" + reader.say({ "Amount due", "Valor a pagar", "Importe a pagar" }) + ": "
        + escapeHtml(moneyText(amountOf(answer, "balance_due"), currency, reader)) + "</strong>";
    if (const std::string due = textOf(invoice, "due_date"); !due.empty())
        body += "<br>" + reader.say({ "Due date", "Vencimento", "Vencimiento" }) + ": "
            + escapeHtml(dayText(due, reader.locale));
    body += "</p>";
    std::vector<std::string> ways;
    // A method that says nothing of `is_active` counts as active; only a literal false leaves it
    // out. One without a name has nothing to print and is skipped.
    for (const Json &method :
        records.list(scopeOf(companyId, "payment-methods"), wholeCollection()).items) {
        if (method.value("is_active", Json(true)) != Json(false) && !textOf(method, "name").empty())
            ways.push_back(textOf(method, "name"));
    }
    if (tokensUrl) {
        // Reading a const Json by key needs the key to exist, which is why `open` puts `card_fee`
        // in the answer even when it is null. With no fee object, the form shows the plain
        // balance.
        const Json &fee = answer["card_fee"];
        body += invoiceCardForm(reader, *tokensUrl,
            moneyText(
                fee.is_object() ? amountOf(fee, "card_total") : amountOf(answer, "balance_due"),
                currency, reader));
    }
    body += "<h2>" + reader.say({ "How to pay", "Como pagar", "Cómo pagar" }) + "</h2>";
    if (!ways.empty()) {
        body += "<p>" + reader.say({ "We take: ", "Aceitamos: ", "Aceptamos: " });
        for (std::size_t i = 0; i < ways.size(); ++i)
            body += (i ? ", " : "") + escapeHtml(ways[i]);
        body += ".</p>";
    }
    // The dot goes between the two only when both exist; with neither, the sentence below ends in
    // a full stop after the company's name.
    std::string contact;
    if (const std::string email = companyEmail(db, companyId); !email.empty())
        contact += "<a href=\"mailto:" + escapeHtml(email) + "\">" + escapeHtml(email) + "</a>";
    if (const std::string phone = companyPhone(db, companyId); !phone.empty())
        contact += (contact.empty() ? "" : " · ") + escapeHtml(phone);
    body += "<p>"
        + reader.say({ "To pay this invoice, contact ", "Para pagar esta fatura, fale com ",
            "Para pagar esta factura, comuníquese con " })
        + escapeHtml(company) + (contact.empty() ? std::string(".") : ": " + contact) + "</p>";
    if (!number.empty())
        body += "<p>"
            + reader.say({ "Please give the invoice number with your payment.",
                "Informe o número da fatura com o seu pagamento.",
                "Indique el número de la factura con su pago." })
            + "</p>";
    const std::string lang = reader.language == MailLanguage::portuguese ? "pt-BR"
        : reader.language == MailLanguage::spanish                       ? "es"
                                                                         : "en";
    return htmlPage(200, lang, title,
        "body{font-family:sans-serif;max-width:40em;margin:2em auto;padding:0 1em;color:#222}",
        body);
}

} // namespace

Response InvoicePaymentLinks::create(std::int64_t companyId, const Json &invoice)
{
    // Refused before a token is drawn, so a call for a closed invoice stores nothing and leaves
    // `payment_url` as it was.
    if (!openForPayment(invoice))
        throw ApiError::validation(
            { { "status", "Only an invoice open for payment has a link." } });
    const QByteArray token = newToken();
    // One value feeds both the stored secret and the `expires_at` answered, so the two cannot
    // disagree.
    const std::int64_t expiresAt = clockNow().toSecsSinceEpoch() + kDocumentLinkSeconds;
    storeLinkSecret(_db, kPaymentLinkKind, companyId, recordId(invoice), token, expiresAt);
    const QString address = _uploads.publicBase() + u"/invoice-links/pay/"_s;
    const QString url = address + QString::fromLatin1(token);
    // The invoice says that it has a link, as every reader of it may see; the link itself stays
    // with who asked for it, so its token is written as the mail log writes it.
    _records.update(scopeOf(companyId, "invoices"), recordId(invoice),
        Json { { "payment_url", toStd(address + u"[token]"_s) } });
    const QString expires
        = QDateTime::fromSecsSinceEpoch(expiresAt, QTimeZone::utc()).toString(Qt::ISODate);
    return Response::ok(Json { { "url", toStd(url) }, { "expires_at", toStd(expires) } }, 201);
}

std::optional<QString> InvoicePaymentLinks::previewLink(const Json &invoice) const
{
    // A draft is issued by the send that mails it.
    if (!openForPayment(invoice) && textOf(invoice, "status") != "draft")
        return std::nullopt;
    return _uploads.publicBase() + u"/invoice-links/pay/[token]"_s;
}

std::optional<QString> InvoicePaymentLinks::mailLink(std::int64_t companyId, const Json &invoice)
{
    // `previewLink` is the single test of which invoices get a link in their mail, so the preview
    // and the mail sent agree. A paid invoice, for example, gets none in either.
    if (!previewLink(invoice))
        return std::nullopt;
    const QByteArray token = newToken();
    storeLinkSecret(_db, kMailLinkKind, companyId, recordId(invoice), token,
        clockNow().toSecsSinceEpoch() + kDocumentLinkSeconds);
    const QString address = _uploads.publicBase() + u"/invoice-links/pay/"_s;
    // Written once: the masked address is the same for each link, so an invoice that already has
    // one needs no further update.
    if (textOf(invoice, "payment_url").empty())
        _records.update(scopeOf(companyId, "invoices"), recordId(invoice),
            Json { { "payment_url", toStd(address + u"[token]"_s) } });
    return address + QString::fromLatin1(token);
}

InvoicePaymentLinks::Payable InvoicePaymentLinks::payable(const QString &token)
{
    // The token is matched by its hash, the form in which it is stored. Expiry is read and not
    // filtered on here, so that an expired link can answer 410 where an unknown one answers 404.
    auto find = _db.prepare("SELECT company_id, record_id, expires_at FROM secrets "
                            "WHERE kind IN (?, ?) AND hash = ?");
    find.bind(1, std::string(kPaymentLinkKind))
        .bind(2, std::string(kMailLinkKind))
        .bindBlob(3, tokenHash(token.toUtf8()));
    if (!find.step())
        throw ApiError(404, "not_found", "This link is not valid.");
    const std::int64_t companyId = find.integer(0);
    const std::int64_t invoiceId = find.integer(1);
    const std::int64_t expiresAt = find.integer(2);
    find.run();
    const auto scope = scopeOf(companyId, "invoices");
    const auto invoice = _records.find(scope, invoiceId);
    // Refused in the language of the client the invoice was sent to, as its mail was written.
    const auto reader = [&] {
        const MailReader words = readerOf(
            _db, companyId, invoice ? readerRecord(_records, companyId, *invoice) : Json());
        return LinkReader { words.locale.bcp47Name().toStdString(), companyName(_db, companyId) };
    };
    if (!invoice)
        throw LinkRefused(404, "not_found", "This link is not valid.", reader());
    // Nothing is left to pay on a paid or cancelled invoice: its link ends as an expired one.
    const std::string status = textOf(*invoice, "status");
    const std::string number = textOf(*invoice, "invoice_number");
    // Paid and cancelled are tested before expiry, so a client whose link has also run out still
    // learns that the invoice is settled and not merely that the link ended.
    if (status == "paid")
        throw LinkRefused(410, "link_gone", "This link is no longer active.", reader(),
            SpokenText { "Invoice " + number + " is paid: nothing is left to pay. Thank you!",
                "A fatura " + number + " está paga: não há nada a pagar. Obrigado!",
                "La factura " + number + " está pagada: no queda nada por pagar. ¡Gracias!" });
    if (status == "cancelled")
        throw LinkRefused(410, "link_gone", "This link is no longer active.", reader(),
            SpokenText { "Invoice " + number + " was cancelled.",
                "A fatura " + number + " foi cancelada.",
                "La factura " + number + " fue cancelada." });
    // The end is exclusive: in the very second of `expiresAt` the link is already gone.
    if (expiresAt <= clockNow().toSecsSinceEpoch())
        throw LinkRefused(410, "link_gone", "This link is no longer active.", reader());
    // Any other status passes, a draft among them, since `mailLink` stores a link while the
    // invoice may still be one.
    return { companyId, *invoice };
}

Response InvoicePaymentLinks::open(const QString &token, bool page)
{
    // Refusals are thrown from here, before anything is written, so a refused opening does not
    // raise `view_count`.
    const auto [companyId, invoice] = payable(token);
    const auto scope = scopeOf(companyId, "invoices");
    const std::int64_t invoiceId = recordId(invoice);
    const std::string now = nowText();
    // A missing or non-integer count starts from 0, so the first opening stores 1.
    const Json counted = invoice.value("view_count", Json(0));
    Json changes { { "view_count",
                       (counted.is_number_integer() ? counted.get<std::int64_t>() : 0) + 1 },
        { "last_viewed_at", now } };
    // Set by the first opening alone; later ones move only `last_viewed_at`.
    if (!invoice.contains("first_viewed_at") || invoice.at("first_viewed_at").is_null())
        changes["first_viewed_at"] = now;
    _records.update(scope, invoiceId, changes);
    // The total stands in only when the invoice has no `balance_due` member, and 0 when it has
    // neither.
    const Json due = invoice.value("balance_due", invoice.value("total", Json(0)));
    Json answer { { "invoice_number", invoice.value("invoice_number", Json()) },
        { "status", invoice.value("status", Json()) },
        { "currency", invoice.value("currency", Json("USD")) },
        { "total", invoice.value("total", Json(0)) }, { "balance_due", due },
        { "due_date", invoice.value("due_date", Json()) }, { "card_fee", nullptr } };
    // Paid by card, the balance carries the fee the company's gateway adds.
    if (std::optional<Json> fee
        = cardFeeOn(_db, _records, companyId, invoice, amountOf(answer, "balance_due")))
        answer["card_fee"] = std::move(*fee);
    // Calling an empty std::function throws, so it is tested first; until `takeCardsWith` has set
    // it, the page is built without the card form.
    if (page)
        return payPage(_db, _records, companyId, invoice, answer,
            _cardTokens ? _cardTokens(companyId) : std::nullopt);
    return Response::ok(std::move(answer));
}

void InvoicePaymentLinks::endOpenEndedLinks()
{
    // Only rows with no end are touched, so links made with one keep it, and a second run finds
    // nothing left to change.
    auto end
        = _db.prepare("UPDATE secrets SET expires_at = ? WHERE kind = ? AND expires_at IS NULL");
    end.bind(1, clockNow().toSecsSinceEpoch() + kDocumentLinkSeconds)
        .bind(2, std::string(kPaymentLinkKind))
        .run();
}

} // namespace backend
