/*
 * Gathers the payment, its invoice, project and client, fills the company's payment mail from
 * them, adds the card's own lines and hands the result to the outbox. The client is looked up on
 * the payment first and then on its invoice. Without a client or an address it stops before any
 * mail is built.
 */
#include "backend/payments/card_receipt.h"

#include "backend/messaging/mail_words.h"
#include "backend/messaging/outbox.h"
#include "backend/messaging/template_fill.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/company_documents.h"
#include "backend/server/html_text.h"
#include "backend/server/json_text.h"

namespace backend {

void mailCardReceipt(Database &db, Records &records, Outbox &outbox, std::int64_t companyId,
    const Json &payment, const Json &charge)
{
    TemplateFill fill(db, records);
    FillSource source;
    source.payment = payment;
    source.invoice = fill.linked(companyId, payment, "invoice_id", "invoices");
    source.client = fill.clientOfRecord(companyId, payment);
    if (!source.client.is_object() && source.invoice.is_object())
        source.client = fill.clientOfRecord(companyId, source.invoice);
    source.project = fill.linked(companyId, payment, "project_id", "projects");
    const std::string address = textOf(source.client, "email");
    if (!source.client.is_object() || address.empty())
        return;
    const MailReader reader = fill.clientReader(companyId, source);
    FilledTemplate filled = fill.workflowMail(companyId, "payment_received", source, reader);
    // The invoice decides the currency when there is one; only a payment without an invoice is
    // asked itself.
    const std::string currency
        = documentCurrency(db, companyId, source.invoice.is_object() ? source.invoice : payment);
    // Added after the filled template, so a company's own template carries the card lines too.
    // With 100 paid and a fee of 3, it shows 103 charged and then the 3 as part of it.
    filled.html += "<p>"
        + reader.say({ "Charged to the card ending in ", "Cobrado no cartão final ",
            "Cargado a la tarjeta terminada en " })
        + escapeHtml(textOf(charge, "last_four")) + ": "
        + escapeHtml(moneyText(amountOf(charge, "charged"), currency, reader));
    if (const double fee = amountOf(charge, "card_fee"); fee > 0)
        filled.html += "<br>"
            + reader.say(
                { "Of it, card fee: ", "Dele, taxa do cartão: ", "De ello, recargo de tarjeta: " })
            + escapeHtml(moneyText(fee, currency, reader));
    filled.html += "</p>";
    // A missing client_id and a null one count alike; both fall back to the invoice's client.
    const Json clientId = payment.value("client_id", Json()).is_null()
        ? source.invoice.value("client_id", Json())
        : payment["client_id"];
    OutgoingMail mail { "workflow", address, filled.subject, filled.html,
        payment.value("project_id", Json()), clientId };
    mail.replyToMode = filled.replyToMode;
    mail.replyToEmail = filled.replyToEmail;
    if (source.invoice.is_object())
        mail.about = Json { { "invoice_id", source.invoice.value("id", Json()) } };
    outbox.send(companyId, mail);
}

} // namespace backend
