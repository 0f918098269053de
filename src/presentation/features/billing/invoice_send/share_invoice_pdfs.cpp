/*
 * Builds the invoice's PDFs on this side and keeps them on the backend ahead of the e-mail, then
 * flags the payload to say they are there. shareInvoicePdfsForSend walks the payload's layouts one
 * at a time; the helpers turn each layout, or the starting look, into the options buildInvoicePdf
 * works from. The flag is set after the loop has run to its end, so an early exit or an exception
 * hands back the payload as it came in.
 */
#include "presentation/features/billing/invoice_send/share_invoice_pdfs.h"

#include "core/errors/error_messages.h"
#include "core/utils/debug_log.h"
#include "core/utils/provider_future.h"
#include "data/models/quotes/quote_pdf_settings.h"
#include "l10n/app_localizations.h"
#include "presentation/common/quotes/pdf/quote_pdf_export.h"
#include "presentation/common/quotes/pdf/quote_pdf_inputs.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/features/billing/invoice_page/invoice_pdf_document.h"
#include "presentation/features/billing/invoice_send/invoice_send_choices.h"
#include "presentation/features/billing/invoice_send/invoice_send_holder.h"

#include "state/container.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// contains() comes first because operator[] on a const JSON value must not be given a missing key;
// it also answers false when the layout is no object. An empty string counts as present.
std::optional<QString> layoutText(const Json &layout, const char *key)
{
    if (!layout.contains(key) || !layout[key].is_string())
        return std::nullopt;
    return QString::fromStdString(layout[key].get<std::string>());
}

// A value of another type gives the fallback: "show_signature": "yes" reads as false when the
// fallback is false.
bool layoutFlag(const Json &layout, const char *key, bool fallback)
{
    return layout.contains(key) && layout[key].is_boolean() ? layout[key].get<bool>() : fallback;
}

} // namespace

// A failed read is logged and swallowed here, so the PDFs are still built, from default settings.
QCoro::Task<QuotePdfSettings> invoiceSendSettings(state::Scope &scope)
{
    try {
        co_return co_await readProviderFuture(scope, quotePdfSettingsProvider);
    } catch (...) {
        debugLog(u"Invoice send: PDF settings unavailable, using defaults: "_s
            + friendlyErrorMessage(std::current_exception()));
    }
    co_return QuotePdfSettings {};
}

// An empty layout gives `defaultPricing`, quantities shown, no signature and no title. The look is
// left for the caller to set.
InvoicePdfOptions invoicePdfOptionsOf(const Json &layout, const QString &defaultPricing)
{
    return { .includeAttachments = true,
        .pricingMode = layoutText(layout, "pricing_mode").value_or(defaultPricing),
        .showQuantities = layoutFlag(layout, "show_quantities", true),
        .showSignature = layoutFlag(layout, "show_signature", false),
        .documentTitle = layoutText(layout, "document_title") };
}

InvoicePdfOptions invoiceStartingPdfOptions(const QuotePdfSettings &look)
{
    // The look of the default print template, whose title is a quote's.
    return { .includeAttachments = true,
        .pricingMode = look.defaultPricingMode,
        .showQuantities = look.showQuantities,
        .showSignature = look.showSignature,
        .look = look };
}

QCoro::Task<Json> shareInvoicePdfsForSend(QPointer<QWidget> context, state::Scope &scope,
    AppLocalizations l10n, QString invoiceId, Json payload, QList<QuotePdfSettings> looks)
{
    try {
        const QuotePdfSettings settings = co_await invoiceSendSettings(scope);
        const QuotePdfSettings starting = co_await sendingLook(scope, settings);
        const auto keeper = scope.notifier(invoiceSendPreparationProvider);
        const QList<Json> layouts = invoicePdfLayouts(payload);
        for (qsizetype i = 0; i < layouts.size(); ++i) {
            // Checked on each round, since the widget can be destroyed while a build or an upload
            // is awaited.
            if (!context)
                co_return payload;
            const Json &layout = layouts.at(i);
            // With one look and two layouts, the first layout is read for its own options and the
            // second takes the starting ones, its pricing, quantities, signature and title being
            // ignored. The label is still read from the layout in both cases.
            InvoicePdfOptions options = i < looks.size()
                ? invoicePdfOptionsOf(layout, settings.defaultPricingMode)
                : invoiceStartingPdfOptions(starting);
            // True for the first document only; with three layouts the second and third are built
            // with false.
            options.refreshSettings = i == 0;
            if (i < looks.size())
                options.look = looks.at(i);
            const QuotePdfBuildResult built
                = co_await buildInvoicePdf(scope, l10n, invoiceId, options);
            if (built.bytes.isEmpty())
                co_return payload;
            const std::optional<QString> label = layoutText(layout, "label");
            // Awaited before the next build, so the replacing first PDF is kept before the others
            // are added to it.
            co_await keeper->keepPdf(invoiceId,
                { .fileName = built.fileName,
                    .label = label && !label->isEmpty() ? label : std::nullopt,
                    .bytes = built.bytes,
                    .replace = i == 0 });
        }
    } catch (...) {
        debugLog(u"Invoice PDF share failed, server will render: "_s
            + friendlyErrorMessage(std::current_exception()));
        co_return payload;
    }
    // A payload that is no object is swapped for an empty one, because setting a key on an array
    // or a string would throw, and this line is past the try block.
    Json shared = payload.is_object() ? payload : Json::object();
    shared["use_shared_pdfs"] = true;
    co_return shared;
}
