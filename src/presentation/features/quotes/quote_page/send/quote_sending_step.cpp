#include "presentation/features/quotes/quote_page/send/quote_sending_step.h"

#include "core/errors/error_messages.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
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
    std::exception_ptr failure;
    try {
        co_await deliverQuote(scope, quoteId, std::move(sending), std::move(pdf));
    } catch (...) {
        failure = std::current_exception();
    }
    closeOverlay();
    if (!alive)
        co_return false;
    if (failure) {
        SnackBarHelper::showError(page, friendlyErrorMessage(failure));
        co_return false;
    }
    co_return true;
}
