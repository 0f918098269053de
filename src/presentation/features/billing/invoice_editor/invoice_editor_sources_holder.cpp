/*
 * Fetches what a new invoice starts from, its defaults or an order's lines, and uploads the files
 * attached to it. The two loaders name the backend resources they depend on, then await a
 * datasource; failures of these requests pass on to whoever awaits the task. The upload is
 * separate from both and returns the string that storage answers with.
 */
#include "presentation/features/billing/invoice_editor/invoice_editor_sources_holder.h"

#include "core/network/backend_resources.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/storage_service.h"
#include "data/datasources/billing/billing_datasource.h"
#include "data/datasources/billing/billing_datasource_provider.h"
#include "data/datasources/quotes/orders_datasource_provider.h"
#include "data/models/quotes/order.h"
#include "data/models/quotes/quote_line_item.h"
#include "document_figures/document_figures.h"
#include "presentation/common/quotes/pdf/quote_pdf_context.h"

#include <memory>

using namespace Qt::StringLiterals;

// Kept: no reads(...) in the uploads holder: its state is nothing read; a stored file changes
// no record until the invoice is saved.

QCoro::Task<nlohmann::ordered_json> loadInvoiceDefaults(state::Ref &ref, QString projectId)
{
    ref.reads({ backendresource::invoices, backendresource::projects });
    const auto billing = ref.read(billingDatasourceProvider);
    // An empty project id means no project and is sent as no value, not as an empty id. The id is
    // taken by value because the coroutine may outlive the caller's string.
    auto reading = billing->getInvoiceDefaults(
        projectId.isEmpty() ? std::nullopt : std::optional(projectId));
    co_return co_await std::move(reading);
}

QCoro::Task<QList<OrderInvoiceLine>> loadOrderInvoiceLines(state::Ref &ref, QString orderId)
{
    ref.reads({ backendresource::orders });
    const auto orders = ref.read(ordersDataSourceProvider);
    auto reading = orders->getOrder(std::move(orderId));
    const Order order = co_await std::move(reading);
    QList<OrderInvoiceLine> lines;
    // An order without line items gives an empty list. Entries that are not JSON objects are
    // skipped, so the result can be shorter than the order's own list.
    for (const OpaqueJson &line : order.lineItems.value_or(QList<OpaqueJson>())) {
        if (!line.json().is_object())
            continue;
        // The try covers one line at a time, so a bad line does not lose the others.
        try {
            // The order's line is its quote's: billed at its quantity and price, taxed as the
            // quote taxed it, its own discount apart.
            const QuoteLineItem quoted = QuoteLineItem::fromJson(line.json());
            InvoiceLineItem billed = InvoiceLineItem::fromJson(line.json());
            // Replaces whatever total the line carried: 2.25 at 9.99 is 22.4775, billed as 22.48.
            // The discount is not taken off here but travels beside the line.
            billed.total = documentfigures::roundedToCents(billed.quantity * billed.price);
            billed.isTaxable = quoted.isTaxable;
            lines.append(OrderInvoiceLine { std::move(billed), quoteLineOwnDiscount(quoted) });
        } catch (const std::exception &) {
            // A line the order holds in a shape no invoice line takes is left out.
            continue;
        }
    }
    co_return lines;
}

QCoro::Task<QString> InvoiceAttachmentUploads::upload(
    QByteArray bytes, QString fileName, QString mimeType)
{
    // Held by this coroutine's frame, so the service lives until the upload it started has
    // finished.
    const auto storage = std::make_shared<StorageService>(
        read(httpClientProvider)->options().baseUrl, *read(secureStorageServiceProvider));
    auto uploading
        = storage->uploadBytes(std::move(bytes), fileName, u"invoices"_s, mimeType.toUtf8());
    co_return co_await std::move(uploading);
}

// Judges by the name alone, not the content. Only the part after the last dot counts, in any case:
// "Scan.PDF" is a PDF, "a.tar.gz" is looked up as "gz" and gets the general binary type. A name
// without a dot is itself taken as the extension.
QString invoiceAttachmentMimeType(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString extension = (dot < 0 ? fileName : fileName.mid(dot + 1)).toLower();
    if (extension == u"pdf"_s)
        return u"application/pdf"_s;
    if (extension == u"jpg"_s || extension == u"jpeg"_s)
        return u"image/jpeg"_s;
    if (extension == u"png"_s)
        return u"image/png"_s;
    if (extension == u"doc"_s)
        return u"application/msword"_s;
    if (extension == u"docx"_s)
        return u"application/vnd.openxmlformats-officedocument.wordprocessingml.document"_s;
    return u"application/octet-stream"_s;
}
