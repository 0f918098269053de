/*
 * Runs the optional document build and then the delivery under one loading overlay, closed before
 * either return; the page is held by a guarded pointer because it can go during both waits.
 */
#include "presentation/features/quotes/quote_page/send/quote_sending_step.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/status/loading_overlay.h"

#include <QPointer>

QCoro::Task<bool> sendQuoteFromPage(QWidget *page, state::Scope &scope, QString quoteId,
    QuoteSending sending, QuoteAttachedPdfBuild buildPdf)
{
    const QPointer<QWidget> alive(page);
    const AppLocalizations l10n = pageTexts(page);
    const auto closeOverlay = showLoadingOverlay(page);
    std::optional<QuoteAttachedPdf> pdf;
    if (buildPdf) {
        pdf = co_await buildPdf();
        if (!pdf) {
            closeOverlay();
            if (alive)
                SnackBarHelper::showError(page, texts::errorGeneratingPdf(l10n));
            co_return false;
        }
    }
    auto delivering = deliverQuote(scope, quoteId, std::move(sending), std::move(pdf));
    auto delivered = awaitAction(alive, std::move(delivering));
    const std::optional<Quote> sent = co_await std::move(delivered);
    closeOverlay();
    // A quote sent after its page has gone gives false, so a caller that gets true can still use
    // the page.
    co_return sent &&alive;
}
