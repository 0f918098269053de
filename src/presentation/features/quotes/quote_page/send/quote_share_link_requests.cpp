/*
 * Turns one request into a link by a chain of awaited steps in which each needs the one before:
 * the validity day is saved on the quote, the document is built and uploaded, and for an approval
 * link that link is then fetched. A failure leaves as an exception and skips the remaining steps.
 */
#include "presentation/features/quotes/quote_page/send/quote_share_link_requests.h"

#include "core/errors/app_exception.h"
#include "l10n/page_texts.h"
#include "presentation/common/quotes/pdf/quote_pdf_export.h"
#include "presentation/common/quotes/pdf/quote_pdf_generator.h"
#include "presentation/features/quotes/quote_list/quotes_notifier.h"

#include "state/container.h"

using namespace Qt::StringLiterals;

QCoro::Task<QString> uploadQuoteSharePdf(
    state::Scope &scope, QPointer<QWidget> page, QuoteShareRequest request)
{
    const auto notifier = scope.notifier(quotesProvider);
    // One parsed value serves both the quote and the upload, so the two carry the same day.
    const std::optional<DateTime> day = DateTime::parse(request.validUntil.toString(Qt::ISODate));
    QuoteChanges changes;
    changes.projectId = request.quote.projectId;
    changes.validUntil = day;
    co_await notifier->updateQuote(request.quote.id, changes);
    // Tested after the wait, because the texts for the document are read from the page below.
    if (!page)
        throw AppException(u"context unmounted"_s);
    QuotePdfOptions options;
    options.showQuantities = request.settings.showQuantities;
    options.showSignature = request.settings.showSignature;
    options.headerTitleOverride = request.settings.documentTitle;
    options.settingsOverride = request.settings;
    const QuotePdfBuildResult built = co_await generateQuotePdf(
        scope, pageTexts(page), request.pricingMode, request.quote, std::move(options));
    QuotePdfShare share;
    share.fileName = quoteExportFileName(request.quote);
    share.pdf = built.bytes;
    share.pricingMode = request.pricingMode;
    share.validUntil = day;
    co_return co_await notifier->shareQuotePdf(request.quote.id, std::move(share));
}

QCoro::Task<QString> fetchQuoteShareLink(
    state::Scope &scope, QPointer<QWidget> page, QuoteShareRequest request, QuoteShareLinkType type)
{
    // Copied first: the request is moved away in the next statement.
    const QString quoteId = request.quote.id;
    const QString pdfLink = co_await uploadQuoteSharePdf(scope, page, std::move(request));
    // Both types pass through the upload; the document's link is dropped when the approval link is
    // wanted.
    if (type == QuoteShareLinkType::Pdf)
        co_return pdfLink;
    const QString approvalLink
        = co_await scope.notifier(quotesProvider)->getQuoteAcceptLink(quoteId);
    co_return approvalLink;
}
