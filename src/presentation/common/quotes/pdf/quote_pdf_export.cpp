/*
 * Runs a quote's PDF export from the user's request to the dialog or preview. exportQuotePdf reads
 * the quote, which it cannot do without, then the project, settings, templates and images, each of
 * which has a fallback when its read fails. It then branches on the window's width, and both
 * branches end in buildExport, which bills a copy of the quote to the chosen party and has the
 * document generated. The window may close during any wait, so it is followed through a QPointer
 * and checked before it is used again.
 */
#include "presentation/common/quotes/pdf/quote_pdf_export.h"

#include "core/constants/app_constants.h"
#include "core/errors/crash_reporting.h"
#include "core/errors/error_messages.h"
#include "core/errors/failure_log.h"
#include "core/providers/shared_state_providers.h"
#include "core/utils/debug_log.h"
#include "core/utils/provider_future.h"
#include "data/datasources/files/project_files_datasource_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/company/document_templates_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/media/pdf_preview_dialog.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/quotes/pdf/compact_pdf_export_dialog.h"
#include "presentation/common/quotes/pdf/pdf_export_options_dialog.h"
#include "presentation/common/quotes/pdf/quote_pdf_generator.h"
#include "presentation/common/quotes/quote_lookups_provider.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/widgets/status/loading_overlay.h"

#include "state/container.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// The build of a long document with its images may take that long.
constexpr std::chrono::seconds kGenerationOverlayTimeout { 120 };

void collectImages(const QList<ProjectFile> &files, QList<QuotePdfAttachmentRef> &images)
{
    for (const ProjectFile &file : files) {
        // A file without an address is left out, as there would be nothing to download for its
        // page.
        if (file.isImage && !file.url.isEmpty())
            images.append({ file.name, file.url });
    }
}

// Walks the folders depth first: a folder's own images come before those of its subfolders. The
// attachments are passed on in this order.
void collectFolderImages(const QList<ProjectFolder> &folders, QList<QuotePdfAttachmentRef> &images)
{
    for (const ProjectFolder &folder : folders) {
        collectImages(folder.files, images);
        collectFolderImages(folder.children, images);
    }
}

// A failed listing is logged and gives an empty list, so the export goes on without attachments to
// offer.
QCoro::Task<QList<QuotePdfAttachmentRef>> projectImages(state::Scope &scope, QString projectId)
{
    QList<QuotePdfAttachmentRef> images;
    try {
        const auto source = scope.read(projectFilesDataSourceProvider);
        FileOwner owner;
        owner.projectId = projectId;
        const ProjectFilesResponse files = co_await source->getProjectFiles(owner);
        collectImages(files.files, images);
        collectFolderImages(files.folders, images);
    } catch (const std::exception &error) {
        debugLog(u"Could not list the project's images: "_s + QString::fromUtf8(error.what()));
    }
    co_return images;
}

// None stands both for a quote without a project and for a project that could not be read. The
// export then keeps to the quote's own bill-to party and looks for no images.
QCoro::Task<std::optional<Project>> projectOf(state::Scope &scope, QString projectId)
{
    if (projectId.isEmpty())
        co_return std::nullopt;
    try {
        auto detail = projectDetailProvider(projectId);
        co_return co_await readProviderFuture(scope, detail);
    } catch (const std::exception &error) {
        debugLog(u"Could not load the quote's project: "_s + QString::fromUtf8(error.what()));
    }
    co_return std::nullopt;
}

QCoro::Task<QuotePdfSettings> exportSettings(state::Scope &scope)
{
    try {
        co_return co_await readProviderFuture(scope, quotePdfSettingsProvider);
    } catch (const std::exception &error) {
        debugLog(
            u"Failed to fetch PDF settings, using defaults: "_s + QString::fromUtf8(error.what()));
    }
    co_return QuotePdfSettings {};
}

QString accountNameOf(const Project &project)
{
    // The account the project is billed to comes before the project's general account; with
    // neither name the result is empty.
    return project.billToAccountName.value_or(project.accountName.value_or(QString()));
}

// What the dialog asks for: the document of the quote for the chosen options, none when it
// could not be made (the failure is told where the export was opened).
QCoro::Task<std::optional<QByteArray>> buildExport(state::Scope &scope, AppLocalizations l10n,
    Quote quote, std::optional<Project> project, QList<QuotePdfAttachmentRef> images,
    QPointer<QWidget> context, PdfExportChoices choices)
{
    QuotePdfOptions options;
    options.showQuantities = choices.showQuantities;
    options.showSignature = choices.showSignature;
    options.headerTitleOverride = choices.documentTitle;
    options.settingsOverride = choices.look;
    // The images are passed on only when chosen; otherwise the list of attachments stays empty and
    // none is downloaded.
    if (choices.includeAttachments)
        options.attachmentUrls = images;
    // The billing choice is applied to a copy, so each build starts from the quote as it was read
    // and an earlier choice leaves no trace.
    const Quote billed = quoteBilledTo(quote, choices.billToType, project);
    try {
        const QuotePdfBuildResult result
            = co_await generateQuotePdf(scope, l10n, choices.pricingMode, billed, options);
        co_return result.bytes;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        // The failure is reported whether or not the window still exists; only the message to the
        // user needs it.
        scope.read(crashReportingProvider)
            ->captureMessage(u"Error generating PDF: "_s + describeFailure(failure));
        if (context)
            SnackBarHelper::showError(
                context, texts::pdfError(l10n, friendlyErrorMessage(failure)));
    }
    co_return std::nullopt;
}

// A narrow window has no room for the options beside the document: the compact options, then
// the document built under the generation overlay, closed once, and shown in the preview.
QCoro::Task<> previewQuoteExport(state::Scope &scope, AppLocalizations l10n, Quote quote,
    std::optional<Project> project, QList<QuotePdfAttachmentRef> images, QPointer<QWidget> context,
    CompactPdfExportArgs args)
{
    const std::optional<PdfExportChoices> choices
        = co_await CompactPdfExportDialog::ask(context, std::move(args));
    // Ends when the dialog gave no choices or the window closed while it was open; the overlay
    // below needs a living window.
    if (!choices || !context)
        co_return;
    const std::function<void()> closeOverlayOnce
        = showLoadingOverlay(context, texts::generatingPdf(l10n), kGenerationOverlayTimeout);
    // The name is taken before the quote is moved into the build below, after which the quote must
    // not be read.
    const QString fileName = quoteExportFileName(quote);
    const std::optional<QByteArray> bytes
        = co_await buildExport(scope, l10n, std::move(quote), project, images, context, *choices);
    // A failed generation comes back as none rather than as an exception, so the overlay is closed
    // after a failure too.
    closeOverlayOnce();
    if (bytes && context)
        co_await showPdfPreviewDialog(context, fileName, *bytes);
}

CompactPdfExportArgs compactExportArgs(const Quote &quote, const std::optional<Project> &project,
    const QuotePdfSettings &settings, const std::optional<DocumentTemplate> &defaultTemplate,
    qsizetype images)
{
    CompactPdfExportArgs args;
    args.initialChoices = initialQuoteExportChoices(quote, project, settings, defaultTemplate);
    args.defaultPricingMode = defaultPricingModeOf(settings, defaultTemplate);
    args.clientName = project && project->client ? project->client->name : QString();
    args.accountName = project ? accountNameOf(*project) : QString();
    // Billing to the account is offered only when the project has a client as the alternative, an
    // account id to bill and a name to show for it.
    args.accountOffered = project && project->client
        && (project->billToAccountId || project->accountId) && !args.accountName.isEmpty();
    args.attachmentCount = int(images);
    return args;
}

} // namespace

PdfExportChoices initialQuoteExportChoices(const Quote &quote,
    const std::optional<Project> &project, const QuotePdfSettings &settings,
    const std::optional<DocumentTemplate> &defaultTemplate)
{
    PdfExportChoices choices
        = startingExportChoices(settings, defaultTemplate, quote.showPriceDetails);
    // The project's bill-to party replaces the quote's whenever a project was loaded, even if the
    // two differ.
    choices.billToType = project ? project->billToType : quote.billToType;
    return choices;
}

Quote quoteBilledTo(
    const Quote &quote, const QString &billToType, const std::optional<Project> &project)
{
    // When the party does not change, the account stored on the quote is kept, rather than taken
    // anew from the project.
    if (billToType == quote.billToType)
        return quote;
    Quote billed = quote;
    billed.billToType = billToType;
    // Billing to the account needs the project, which holds the account's data. Any other party,
    // or a missing project, takes the branch that clears the account's id and data.
    if (billToType == u"account"_s && project) {
        billed.billToAccountId
            = project->billToAccountId ? project->billToAccountId : project->accountId;
        // The name falls back on its own, separately from the id above: each takes the bill-to
        // value first, then the project's account.
        const std::optional<QString> name
            = project->billToAccountName ? project->billToAccountName : project->accountName;
        // Both keys are written even when a value is missing, as an empty string then.
        nlohmann::ordered_json account {
            { "id", billed.billToAccountId.value_or(QString()).toStdString() },
            { "name", name.value_or(QString()).toStdString() }
        };
        billed.billToAccount = OpaqueJson(account);
    } else {
        billed.billToAccountId.reset();
        billed.billToAccount.reset();
    }
    return billed;
}

// A failed read is logged and looks the same to callers as a company without templates: they go on
// with the company's settings.
QCoro::Task<QList<DocumentTemplate>> quoteTemplatesOrNone(state::Scope &scope)
{
    try {
        co_return co_await readProviderFuture(
            scope, documentTemplatesProvider(DocumentTemplateType::Quote));
    } catch (const std::exception &error) {
        debugLog(u"No quote templates: "_s + QString::fromUtf8(error.what()));
    }
    co_return QList<DocumentTemplate> {};
}

QCoro::Task<QuotePdfSettings> sendingLook(state::Scope &scope, QuotePdfSettings company)
{
    const std::optional<DocumentTemplate> chosen
        = defaultDocumentTemplate(co_await quoteTemplatesOrNone(scope));
    // The template's settings replace the company's as a whole; the two are not merged field by
    // field.
    co_return chosen ? chosen->settings : company;
}

QString quoteExportFileName(const Quote &quote)
{
    const QString number = quote.number.value_or(QString());
    // An empty number counts as missing: number "1042" gives "quote_1042.pdf", while an empty one
    // with id "abc" gives "quote_abc.pdf".
    return u"quote_"_s + (number.isEmpty() ? quote.id : number) + u".pdf"_s;
}

QCoro::Task<void> exportQuotePdf(QWidget *context, state::Scope &scope, QString quoteId)
{
    QPointer<QWidget> alive(context);
    std::optional<Quote> quote;
    // This is the one read whose failure ends the export, with a message if the window is still
    // there.
    try {
        auto detail = quoteDetailProvider(quoteId);
        quote = co_await readProviderFuture(scope, detail);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (alive)
            SnackBarHelper::showError(context, friendlyErrorMessage(failure));
        co_return;
    }
    // The preparation shows the overlay after 400 ms, for 5 s at most.
    const std::function<void()> closePreparation = showLoadingOverlay(context);
    const QString projectId = quote->projectId;
    const std::optional<Project> project = co_await projectOf(scope, projectId);
    const QuotePdfSettings settings = co_await exportSettings(scope);
    const std::optional<DocumentTemplate> defaultTemplate
        = defaultDocumentTemplate(co_await quoteTemplatesOrNone(scope));
    QList<QuotePdfAttachmentRef> images;
    // Without a loaded project the files are not asked for, even if the quote names a project id.
    if (project)
        images = co_await projectImages(scope, projectId);
    // Closed before the check of the window, so that both ways out leave no overlay open.
    closePreparation();
    if (!alive)
        co_return;
    if (!AppBreakpoints::isDesktop(context)) {
        co_await previewQuoteExport(scope, pageTexts(context), *quote, project, images, alive,
            compactExportArgs(*quote, project, settings, defaultTemplate, images.size()));
        co_return;
    }
    PdfExportDialogArgs args;
    args.fileName = quoteExportFileName(*quote);
    args.initialChoices = initialQuoteExportChoices(*quote, project, settings, defaultTemplate);
    args.defaultPricingMode = defaultPricingModeOf(settings, defaultTemplate);
    args.clientName = project && project->client ? project->client->name : QString();
    args.accountName = project ? accountNameOf(*project) : QString();
    args.hasAccount = project && (project->billToAccountId || project->accountId);
    args.attachmentCount = int(images.size());
    args.hasAttachments = !images.isEmpty();
    args.attachmentsOption = true;
    args.billToOption = true;
    // The dialog calls this for its builds, after this coroutine may have ended. The quote,
    // project, images and texts are therefore held as copies, while the scope is held by reference
    // and must outlive the dialog.
    args.buildPdf = [&scope, l10n = pageTexts(context), quote = *quote, project, images, alive](
                        PdfExportChoices choices) {
        return buildExport(scope, l10n, quote, project, images, alive, std::move(choices));
    };
    PdfExportOptionsDialog::show(scope, std::move(args), context);
}
