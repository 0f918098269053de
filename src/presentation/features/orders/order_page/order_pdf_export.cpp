#include "presentation/features/orders/order_page/order_pdf_export.h"

#include "core/errors/error_messages.h"
#include "core/tasks/next_turn.h"
#include "core/utils/debug_log.h"
#include "core/utils/provider_future.h"
#include "data/models/quotes/order.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_deposit_rules.h"
#include "data/models/quotes/quote_pdf_settings.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/orders/orders_provider.h"
#include "presentation/common/quotes/pdf/pdf_export_options_dialog.h"
#include "presentation/common/quotes/pdf/quote_pdf_export.h"
#include "presentation/common/quotes/pdf/quote_pdf_generator.h"
#include "presentation/common/quotes/pdf/quote_pdf_inputs.h"
#include "presentation/common/quotes/quote_lookups_provider.h"
#include "presentation/common/settings/company_settings_holders.h"

#include "state/container.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

QCoro::Task<QuotePdfSettings> readOrderPdfSettings(state::Scope &scope)
{
    try {
        // Kept: the export reads the company's document settings afresh each time.
        scope.invalidate(quotePdfSettingsProvider);
        co_return co_await readProviderFuture(scope, quotePdfSettingsProvider);
    } catch (...) {
        debugLog(u"Order PDF: settings unavailable, using defaults: "_s
            + friendlyErrorMessage(std::current_exception()));
    }
    co_return QuotePdfSettings {};
}

namespace {

// One document for the choices in force. A coroutine of its own, not a lambda's, so that what it
// works on lives in its frame for as long as the build runs.
QCoro::Task<std::optional<QByteArray>> buildOrderQuoteDocument(state::Scope &scope,
    AppLocalizations l10n, Quote quote, QPointer<QWidget> page, PdfExportChoices choices)
{
    if (!page)
        co_return std::nullopt;
    QuotePdfOptions options;
    options.showQuantities = choices.showQuantities;
    options.showSignature = choices.showSignature;
    // The order's own title, unless the chosen template names one.
    options.headerTitleOverride = choices.documentTitle.value_or(texts::pdfOrderTitle(l10n));
    options.settingsOverride = choices.look;
    options.refreshSettings = false;
    try {
        const QuotePdfBuildResult built = co_await generateQuotePdf(
            scope, l10n, choices.pricingMode, std::move(quote), std::move(options));
        co_return built.bytes;
    } catch (...) {
        if (page)
            SnackBarHelper::showError(
                page, texts::pdfError(l10n, friendlyErrorMessage(std::current_exception())));
    }
    co_return std::nullopt;
}

} // namespace

Quote orderDocumentOf(const Order &order)
{
    const nlohmann::ordered_json read = order.toJson();
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (const char *key :
        { "company_id", "project_id", "number", "name", "currency", "subtotal", "tax",
            "discount_amount", "total", "tax_inclusive", "line_items", "notes", "payment_terms",
            "deposit_required", "deposit_percentage", "deposit_amount", "installments_count",
            "bill_to_type", "bill_to_account_id", "bill_to_account", "project" }) {
        if (const auto found = read.find(key); found != read.end())
            document[key] = *found;
    }
    document["id"] = order.id.toStdString();
    document["status"] = "accepted";
    if (const auto sold = read.find("sale_date"); sold != read.end() && !sold->is_null())
        document["created_at"] = *sold;
    else if (const auto made = read.find("created_at"); made != read.end())
        document["created_at"] = *made;
    // The order's discount is the amount it was sold with.
    if (order.discountAmount > 0) {
        document["discount_type"] = "fixed";
        document["discount_value"] = order.discountAmount;
    }
    document["deposit_paid"] = order.quoteSummary && isDepositPaid(*order.quoteSummary);
    // What was paid is the order's payments, each net of what was refunded.
    nlohmann::ordered_json payments = nlohmann::ordered_json::array();
    for (const PaymentRecord &payment : order.payments.value_or(QList<PaymentRecord> {}))
        payments.push_back({ { "id", payment.id.toStdString() }, { "amount", payment.amount },
            { "method", payment.method.toStdString() },
            { "payment_date", payment.date.toStdString() } });
    document["payments"] = std::move(payments);
    return Quote::fromJson(document);
}

QCoro::Task<void> exportOrderPdf(QWidget *context, state::Scope &scope, QString orderId)
{
    QPointer<QWidget> alive(context);
    std::optional<Quote> quote;
    try {
        // Kept: the document prints what the order is paid now, read afresh.
        auto detail = orderDetailProvider(orderId);
        scope.invalidate(detail);
        quote = orderDocumentOf(co_await readProviderFuture(scope, detail));
    } catch (...) {
        if (alive)
            SnackBarHelper::showApiError(context, std::current_exception());
        co_return;
    }
    const QuotePdfSettings settings = co_await readOrderPdfSettings(scope);
    const std::optional<DocumentTemplate> defaultTemplate
        = defaultDocumentTemplate(co_await quoteTemplatesOrNone(scope));
    // The settings' answer resumes this while the state container settles its providers; the
    // dialog's own event loop must not run inside that pass, or nothing the preview awaits
    // would ever settle.
    co_await nextTurn();
    if (!alive)
        co_return;
    PdfExportDialogArgs args;
    args.fileName = u"order_"_s + quote->number.value_or(quote->id).replace(u'/', u'-') + u".pdf"_s;
    // The order's document starts in the pricing of its look, whatever its quote showed.
    args.initialChoices = startingExportChoices(settings, defaultTemplate, true);
    args.defaultPricingMode = defaultPricingModeOf(settings, defaultTemplate);
    args.buildPdf
        = [&scope, l10n = pageTexts(context), shown = *quote, alive](PdfExportChoices choices) {
              return buildOrderQuoteDocument(scope, l10n, shown, alive, std::move(choices));
          };
    PdfExportOptionsDialog::show(scope, std::move(args), context);
}
