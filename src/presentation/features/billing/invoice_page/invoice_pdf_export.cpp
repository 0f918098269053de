/*
 * Builds an invoice's PDF on request and hands it over in one of two ways, chosen by window width.
 * The entry coroutine first gathers the invoice, freshly read settings, the default template and
 * the project's quotes, and works out from them the choices the export starts with. A desktop
 * window then gets the options dialog, which calls back for a new document per set of choices; a
 * narrower one asks once, builds once, then previews or saves. Only a failed read of the invoice
 * stops the export early, since settings and quotes have fallbacks. Each wait may outlast the
 * window, so it is held in a QPointer and tested again before it is used.
 */
#include "presentation/features/billing/invoice_page/invoice_pdf_export.h"

#include "core/constants/app_constants.h"
#include "core/errors/error_messages.h"
#include "core/errors/failure_log.h"
#include "core/tasks/next_turn.h"
#include "core/utils/debug_log.h"
#include "core/utils/file_download_helper.h"
#include "core/utils/provider_future.h"
#include "data/models/billing/invoice.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_pdf_settings.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/common/invoices/invoices_provider.h"
#include "presentation/common/media/pdf_preview_dialog.h"
#include "presentation/common/projects/project_documents_provider.h"
#include "presentation/common/quotes/pdf/compact_pdf_export_dialog.h"
#include "presentation/common/quotes/pdf/pdf_export_options_dialog.h"
#include "presentation/common/quotes/pdf/quote_pdf_export.h"
#include "presentation/common/quotes/pdf/quote_pdf_inputs.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/widgets/status/loading_overlay.h"
#include "presentation/features/billing/invoice_page/invoice_pdf_document.h"

#include "state/container.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The build of a long document with its pictures may take that long.
constexpr std::chrono::seconds kBuildProgressTimeout { 120 };

// Invalidating before reading drops the held value, so the read that follows cannot answer with
// settings from an earlier export. A failure is only logged and default-constructed settings take
// over, so the caller needs no error path.
QCoro::Task<QuotePdfSettings> freshSettings(state::Scope &scope)
{
    try {
        // Kept: the export reads the company's document settings afresh each time.
        scope.invalidate(quotePdfSettingsProvider);
        co_return co_await readProviderFuture(scope, quotePdfSettingsProvider);
    } catch (...) {
        debugLog(u"Invoice PDF: settings unavailable, using defaults: "_s
            + friendlyErrorMessage(std::current_exception()));
    }
    co_return QuotePdfSettings {};
}

// An empty project id and a failed read both give nullopt, which invoiceShowsPrices treats like an
// empty list: the settings' default decides. The failure stays silent because the quotes only
// influence a starting choice.
QCoro::Task<std::optional<QList<Quote>>> projectQuotes(state::Scope &scope, QString projectId)
{
    if (projectId.isEmpty())
        co_return std::nullopt;
    try {
        co_return co_await readProviderFuture(scope, projectQuotesOnlyProvider(projectId));
    } catch (...) {
        co_return std::nullopt;
    }
}

// Counts by MIME prefix: "image/png" counts, "application/pdf" does not. The is_string test comes
// first because get<std::string>() throws on a value of another type.
qsizetype imageCount(const Invoice &invoice)
{
    return std::count_if(
        invoice.attachments.begin(), invoice.attachments.end(), [](const OpaqueJson &attachment) {
            const auto &type = attachment.at("mime_type");
            return type.is_string() && type.get<std::string>().starts_with("image/");
        });
}

} // namespace

bool invoiceShowsPrices(
    const QuotePdfSettings &settings, const std::optional<QList<Quote>> &projectQuotes)
{
    if (projectQuotes && !projectQuotes->isEmpty()) {
        // The newest quote decides; of two equally new, the later in the list.
        const Quote *newest = &projectQuotes->first();
        for (const Quote &quote : *projectQuotes) {
            // A quote without a creation time yields an invalid QDateTime, which Qt orders before
            // valid ones, so it wins only when no quote has a time.
            const auto at = [](const Quote &q) {
                return q.createdAt ? q.createdAt->toQDateTime() : QDateTime();
            };
            // With >= a tie moves on to the later entry: for quotes of March 1, March 5 and March
            // 5 the third is picked. The first quote is also compared with itself, which changes
            // nothing.
            if (at(quote) >= at(*newest))
                newest = &quote;
        }
        return newest->showPriceDetails;
    }
    return settings.defaultShowPriceDetails;
}

namespace {

// Carries the dialog's choices over field by field; documentTitle stays unset. refreshSettings is
// left to the caller: the desktop rebuilds pass false, the compact export true.
InvoicePdfOptions documentOptionsOf(const PdfExportChoices &choices, bool refreshSettings)
{
    // The export's presets are the print templates of quotes: their titles name quotes.
    return { .includeAttachments = choices.includeAttachments,
        .pricingMode = choices.pricingMode,
        .showQuantities = choices.showQuantities,
        .showSignature = choices.showSignature,
        .refreshSettings = refreshSettings,
        .look = choices.look };
}

// One document for the choices in force. A coroutine of its own, not a lambda's, so that what it
// works on lives in its frame even when the dialog that asked for it has closed meanwhile.
QCoro::Task<std::optional<QByteArray>> buildInvoiceExport(state::Scope &scope,
    AppLocalizations l10n, QString invoiceId, QPointer<QWidget> page, PdfExportChoices choices)
{
    // The page may have closed between the dialog's request and this start; nullopt then means
    // there is no document, just as after a failed build.
    if (!page)
        co_return std::nullopt;
    try {
        // exportInvoicePdf read the settings afresh before the dialog opened, so the repeated
        // builds, one per change of options, ask for no further refresh.
        const QuotePdfBuildResult built
            = co_await buildInvoicePdf(scope, l10n, invoiceId, documentOptionsOf(choices, false));
        co_return built.bytes;
    } catch (...) {
        // Tested again because the page can disappear during the build; the error is then dropped
        // and only nullopt reaches the dialog.
        if (page)
            SnackBarHelper::showError(
                page, texts::pdfError(l10n, friendlyErrorMessage(std::current_exception())));
    }
    co_return std::nullopt;
}

} // namespace

namespace {

// A narrow window: the options without a preview, then the document built behind the progress
// notice, closed once whatever happens, for the preview or for the save-as dialog, which stands
// in for the share sheet a desktop does not have.
QCoro::Task<void> exportCompactly(QPointer<QWidget> context, state::Scope &scope,
    AppLocalizations l10n, Invoice invoice, CompactPdfExportArgs args, InvoicePdfIntent intent)
{
    const std::optional<PdfExportChoices> choices
        = co_await CompactPdfExportDialog::ask(context, std::move(args));
    // No choices means that the user dismissed the dialog; nothing has been built or shown by
    // then.
    if (!choices || !context)
        co_return;
    const std::function<void()> closeProgress
        = showLoadingOverlay(context, texts::generatingPdf(l10n), kBuildProgressTimeout);
    // Optional so that the result outlives the try block; past the catch, which always returns, it
    // is sure to hold a value.
    std::optional<QuotePdfBuildResult> built;
    try {
        built
            = co_await buildInvoicePdf(scope, l10n, invoice.id, documentOptionsOf(*choices, true));
    } catch (...) {
        // Closed before the error is shown, and before the window is tested, so that the notice
        // goes away on this path too.
        closeProgress();
        if (context)
            SnackBarHelper::showApiError(context, std::current_exception());
        co_return;
    }
    closeProgress();
    if (!context || built->bytes.isEmpty())
        co_return;
    if (intent == InvoicePdfIntent::view) {
        co_await showPdfPreviewDialog(context, built->fileName, built->bytes);
        co_return;
    }
    // Only the saving is guarded here: a failure is logged and reported as a failed save, apart
    // from the build errors handled above.
    try {
        FileDownloadHelper(
            scope.read(fileCopiesFolderProvider), scope.read(fileSaveChooserProvider))
            .deliverBytes(built->bytes, built->fileName);
    } catch (...) {
        logIgnoredFailure(u"Invoice PDF: saving a copy"_s, std::current_exception());
        if (context)
            SnackBarHelper::showError(context, texts::pdfSaveFailed(l10n));
    }
}

// Attachments are offered for an invoice that has images or belongs to a project. With 0 images
// and a project id the option still appears, with a count of 0; with neither it does not.
CompactPdfExportArgs compactArgs(
    const Invoice &invoice, const QString &defaultPricingMode, const PdfExportChoices &starting)
{
    CompactPdfExportArgs args;
    args.initialChoices = starting;
    args.defaultPricingMode = defaultPricingMode;
    args.attachmentCount = int(imageCount(invoice));
    args.attachmentsOffered
        = args.attachmentCount > 0 || !invoice.projectId.value_or(QString()).isEmpty();
    return args;
}

} // namespace

// The id is taken by value because the coroutine goes on after its caller has returned. The scope
// is a reference, kept by the desktop dialog's build callback as well, so it must outlive both the
// export and that dialog.
QCoro::Task<void> exportInvoicePdf(
    QWidget *context, state::Scope &scope, QString invoiceId, InvoicePdfIntent intent)
{
    QPointer<QWidget> alive(context);
    std::optional<Invoice> invoice;
    try {
        invoice = co_await readProviderFuture(scope, invoiceProvider(invoiceId));
    } catch (...) {
        if (alive)
            SnackBarHelper::showApiError(context, std::current_exception());
        co_return;
    }
    // These reads run one after another, and startingExportChoices needs all three results. Quotes
    // come last because their project id is taken from the loaded invoice.
    const QuotePdfSettings settings = co_await freshSettings(scope);
    const std::optional<DocumentTemplate> defaultTemplate
        = defaultDocumentTemplate(co_await quoteTemplatesOrNone(scope));
    const auto quotes = co_await projectQuotes(scope, invoice->projectId.value_or(QString()));
    // The quotes' answer resumes this while the state container settles its providers; the
    // dialog's own event loop must not run inside that pass, or nothing the preview awaits
    // would ever settle.
    co_await nextTurn();
    // One test covers all the waits since the invoice was read; below it the raw pointer is used
    // directly.
    if (!alive)
        co_return;
    const PdfExportChoices starting
        = startingExportChoices(settings, defaultTemplate, invoiceShowsPrices(settings, quotes));
    if (!AppBreakpoints::isDesktop(context)) {
        co_await exportCompactly(alive, scope, pageTexts(context), *invoice,
            compactArgs(*invoice, defaultPricingModeOf(settings, defaultTemplate), starting),
            intent);
        co_return;
    }
    PdfExportDialogArgs args;
    // An invoice numbered "A-12" gives "invoice_A-12.pdf"; without a number the id takes its
    // place, so the name is never just "invoice_.pdf".
    args.fileName = u"invoice_"_s
        + (invoice->invoiceNumber.isEmpty() ? invoice->id : invoice->invoiceNumber) + u".pdf"_s;
    args.initialChoices = starting;
    args.defaultPricingMode = defaultPricingModeOf(settings, defaultTemplate);
    args.clientName = invoice->clientName.value_or(QString());
    args.attachmentCount = int(imageCount(*invoice));
    args.hasAttachments = args.attachmentCount > 0;
    // Always on here, whereas compactArgs ties the offer to images or a project; hasAttachments
    // tells the dialog separately whether the invoice itself has images.
    args.attachmentsOption = true;
    args.settingsScreen = RelatedSettingsScreen::invoices;
    // The callback outlives this coroutine, so texts, id and page pointer are captured by value.
    // The choices arrive by value and are moved on into the build's own frame.
    args.buildPdf
        = [&scope, l10n = pageTexts(context), invoiceId, alive](PdfExportChoices choices) {
              return buildInvoiceExport(scope, l10n, invoiceId, alive, std::move(choices));
          };
    PdfExportOptionsDialog::show(scope, std::move(args), context);
}
