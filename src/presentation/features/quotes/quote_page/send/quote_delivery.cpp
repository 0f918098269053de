#include "presentation/features/quotes/quote_page/send/quote_delivery.h"

#include "core/utils/debug_log.h"
#include "core/utils/provider_future.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/features/quotes/quote_list/quotes_notifier.h"

#include "state/container.h"

using namespace Qt::StringLiterals;

QCoro::Task<QuotePdfSettings> readSendingPdfSettings(state::Scope &scope, bool fresh)
{
    // Kept: a document about to go out reads the company's settings anew; they may have been
    // changed in another session, of which this one hears no notice.
    if (fresh)
        scope.invalidate(quotePdfSettingsProvider);
    try {
        co_return co_await readProviderFuture(scope, quotePdfSettingsProvider);
    } catch (const std::exception &error) {
        debugLog(u"Could not read the PDF settings, going on with defaults: "_s
            + QString::fromUtf8(error.what()));
    }
    co_return QuotePdfSettings {};
}

QCoro::Task<Quote> deliverQuote(
    state::Scope &scope, QString quoteId, QuoteSending sending, std::optional<QuoteAttachedPdf> pdf)
{
    const auto notifier = scope.notifier(quotesProvider);
    if (pdf) {
        QuotePdfShare share;
        share.fileName = pdf->fileName;
        share.pdf = pdf->bytes;
        share.pricingMode = pdf->pricingMode;
        // Its link is answered only here: the mail carries this one.
        sending.pdfUrl = co_await notifier->shareQuotePdf(quoteId, std::move(share));
    }
    co_return co_await notifier->sendQuote(quoteId, std::move(sending));
}
