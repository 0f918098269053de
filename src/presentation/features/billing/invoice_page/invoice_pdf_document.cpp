/*
 * Prints an invoice through the quote PDF generator by recasting it as a quote. buildInvoicePdf()
 * reads the invoice first, because its project and client ids decide what else is read, and then
 * hands the recast document and the options to generateQuotePdf(). A failed read of the invoice
 * ends the build, while a project, client or payment list that cannot be read is logged and left
 * out. The mapping functions read no provider; they work on the values passed to them.
 */
#include "presentation/features/billing/invoice_page/invoice_pdf_document.h"

#include "core/errors/error_messages.h"
#include "core/utils/debug_log.h"
#include "core/utils/provider_future.h"
#include "data/models/billing/invoice_line_tax.h"
#include "document_figures/document_figures.h"
#include "l10n/app_localizations.h"
#include "presentation/common/clients/client_lookups_provider.h"
#include "presentation/common/invoices/invoices_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/quotes/pdf/quote_pdf_gathering.h"
#include "presentation/common/quotes/pdf/quote_pdf_generator.h"
#include "presentation/common/quotes/pdf/quote_pdf_inputs.h"

#include "state/container.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

QuoteLineItem quoteLineOf(const InvoiceLineItem &line)
{
    QuoteLineItem item;
    // An invoice line is counted by the piece unless it names a measure or a flat rate, so that
    // its quantity prints with its unit and its unit price.
    const QString unit = line.unit ? line.unit->trimmed() : QString();
    // The comparison is exact after trimming: " sqft " counts as measured, another spelling or
    // case does not and gives the type item.
    const bool measured = unit == u"sqft"_s || unit == u"linearFt"_s;
    item.type = measured ? line.taxCategory : unit == u"flat"_s ? u"other"_s : u"item"_s;
    item.name = line.description;
    item.qty = line.quantity;
    item.unitPrice = line.price;
    item.total = line.total;
    item.hiddenOnQuote = line.hiddenOnQuote;
    item.unit = unit.isEmpty() ? u"each"_s : unit;
    // The flag is not copied but resolved from the description, the tax category and the stored
    // flag together, passed as the JSON object the resolver takes.
    item.isTaxable
        = resolveInvoiceLineItemIsTaxable(Json { { "description", line.description.toStdString() },
            { "tax_category", line.taxCategory.toStdString() }, { "is_taxable", line.isTaxable } });
    item.areaName = line.areaName;
    item.areaUnits = 1;
    item.taxRate = line.taxRate.value_or(0);
    return item;
}

// A partly refunded payment still counts; summaryOf() passes its refunded amount along. Payments
// in any other status do not reach the document.
bool counts(const Payment &payment)
{
    return payment.status == PaymentStatus::Completed
        || payment.status == PaymentStatus::PartiallyRefunded;
}

PaymentSummary summaryOf(const Payment &payment)
{
    PaymentSummary summary;
    summary.id = payment.id;
    summary.amount = payment.amount;
    summary.refundedAmount = payment.refundedAmount;
    summary.method = payment.paymentMethod;
    // The transaction id steps in when no reference number is set.
    summary.reference = payment.referenceNumber ? payment.referenceNumber : payment.transactionId;
    summary.paymentDate = payment.paymentDate;
    return summary;
}

// The first of the two keys that holds a non-empty string wins. Another type or an empty string
// under the first falls through to the second, and an empty result means that neither had a usable
// text.
QString pdfAttachmentEntry(const OpaqueJson &map, std::string_view key, std::string_view other)
{
    for (std::string_view each : { key, other }) {
        const auto &value = map.at(each);
        if (value.is_string() && !value.get<std::string>().empty())
            return QString::fromStdString(value.get<std::string>());
    }
    return {};
}

// Turns any failure of a read into an empty result, so that the PDF is built without that part.
// `what` is used after the coroutine may have been suspended, so it has to outlive the read, as
// the string literals passed below do.
template <typename T, typename Provider>
QCoro::Task<std::optional<T>> optionalRead(state::Scope &scope, Provider provider, const char *what)
{
    try {
        co_return co_await readProviderFuture(scope, provider);
    } catch (...) {
        debugLog(u"Invoice PDF: %1 unavailable: %2"_s.arg(
            QString::fromLatin1(what), friendlyErrorMessage(std::current_exception())));
        co_return std::nullopt;
    }
}

} // namespace

// Amounts are taken over as they stand except the subtotal, which is reduced by the discount in
// cents: 100.00 less 10.00 gives 10000 - 1000 = 9000, so 90.00.
Quote invoiceAsQuoteDocument(
    const Invoice &invoice, const QList<Payment> &payments, const std::optional<Project> &project)
{
    Quote quote;
    quote.id = invoice.id;
    quote.companyId = invoice.companyId;
    quote.projectId = invoice.projectId.value_or(QString());
    quote.clientId = invoice.clientId;
    quote.source = u"manual"_s;
    quote.billToType = invoice.billToType;
    quote.billToAccountId = invoice.billToAccountId;
    quote.billToAccount = invoice.billToAccount;
    quote.number = invoice.invoiceNumber;
    quote.status = QuoteStatus::Accepted;
    quote.currency = invoice.currency;
    // An invoice's subtotal is before its discount, a quote document's after it.
    quote.subtotal = documentfigures::fromCents(documentfigures::toCents(invoice.subtotal)
        - documentfigures::toCents(invoice.discountAmount));
    quote.tax = invoice.tax;
    quote.total = invoice.total;
    quote.taxInclusive = invoice.taxInclusive;
    quote.notes = invoice.notes;
    // The discount travels as an amount only; its type is fixed as soon as that amount is above
    // zero.
    quote.discountType = invoice.discountAmount > 0 ? u"fixed"_s : u"none"_s;
    quote.discountValue = 0;
    quote.discountAmount = invoice.discountAmount;
    quote.createdAt = invoice.issueDate;
    // The salesperson comes from the project, so it stays unset when there is no project or its
    // read failed.
    quote.project = project;
    if (project)
        quote.salesperson = project->salesperson;
    for (const InvoiceLineItem &line : invoice.lineItems)
        quote.lineItems << quoteLineOf(line);
    for (const Payment &payment : payments) {
        if (counts(payment))
            quote.payments << summaryOf(payment);
    }
    quote.canBeSent = true;
    quote.canSubmitForApproval = true;
    quote.showPriceDetails = true;
    return quote;
}

QList<QuotePdfAttachmentRef> invoiceImagePages(const Invoice &invoice)
{
    QList<QuotePdfAttachmentRef> pages;
    for (const OpaqueJson &attachment : invoice.attachments) {
        // The type has one key only, so it is passed as both.
        if (!pdfAttachmentEntry(attachment, "mime_type", "mime_type").startsWith(u"image/"))
            continue;
        const QString url = pdfAttachmentEntry(attachment, "url", "file_url");
        if (!url.isEmpty())
            pages << QuotePdfAttachmentRef { pdfAttachmentEntry(attachment, "name", "file_name"),
                url };
    }
    return pages;
}

// The texts, id and options are taken by value, so the coroutine owns them across its suspensions.
// The scope is a reference and has to live until the task is done.
QCoro::Task<QuotePdfBuildResult> buildInvoicePdf(
    state::Scope &scope, AppLocalizations l10n, QString invoiceId, InvoicePdfOptions options)
{
    const Invoice invoice = co_await readProviderFuture(scope, invoiceProvider(invoiceId));
    std::optional<Project> project;
    if (!invoice.projectId.value_or(QString()).isEmpty())
        project = co_await optionalRead<Project>(
            scope, projectDetailProvider(*invoice.projectId), "project");
    // The client is read separately only when it differs from the project's. With client c1 on
    // both, `billTo` stays empty; with c2 on the invoice, or with no project read, the invoice's
    // client is fetched.
    const QString projectClient = project && project->client ? project->client->id : QString();
    std::optional<Client> billTo;
    if (!invoice.clientId.value_or(QString()).isEmpty() && *invoice.clientId != projectClient)
        billTo = co_await optionalRead<Client>(
            scope, clientDetailProvider(*invoice.clientId), "client");
    const auto payments = co_await optionalRead<QList<Payment>>(
        scope, invoicePaymentsProvider(invoiceId), "payments");

    // Designated initializers have to follow the order in which QuotePdfOptions declares its
    // fields. An invoice numbered 1042 gets the file name invoice_1042.
    QuotePdfOptions pdf { .billToClient = billTo,
        .documentKind = PdfDocumentKind::invoice,
        .dueDate = invoice.dueDate,
        .fileNameOverride = u"invoice_"_s + invoice.invoiceNumber,
        .headerTitleOverride = options.documentTitle,
        .refreshSettings = options.refreshSettings,
        .settingsOverride = options.look,
        .showQuantities = options.showQuantities,
        .showSignature = options.showSignature,
        .termsTextOverride = invoice.terms };
    if (options.includeAttachments)
        pdf.attachmentUrls = invoiceImagePages(invoice);
    co_return co_await generateQuotePdf(scope, std::move(l10n), options.pricingMode,
        invoiceAsQuoteDocument(invoice, payments.value_or(QList<Payment>()), project),
        std::move(pdf));
}
