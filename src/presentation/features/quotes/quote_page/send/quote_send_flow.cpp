#include "presentation/features/quotes/quote_page/send/quote_send_flow.h"

#include "core/utils/provider_future.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/quotes/pdf/quote_pdf_export.h"
#include "presentation/common/quotes/quote_lookups_provider.h"
#include "presentation/common/quotes/replace_accepted_quote.h"
#include "presentation/common/session/email_verification_offer.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/features/quotes/quote_list/quotes_notifier.h"
#include "presentation/features/quotes/quote_page/send/quote_delivery.h"
#include "presentation/features/quotes/quote_page/send/quote_send_confirmations.h"
#include "presentation/features/quotes/quote_page/send/quote_send_dialog.h"
#include "presentation/features/quotes/quote_page/send/quote_sending_step.h"

#include "state/container.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

/// The accepted quote of the same project a draft goes out as an alternative to. Throws when
/// the project's quotes cannot be read.
QCoro::Task<std::optional<Quote>> acceptedQuoteBeside(state::Scope &scope, Quote quote)
{
    if (quote.status != QuoteStatus::Draft || quote.projectId.isEmpty())
        co_return std::nullopt;
    const QList<Quote> quotes = co_await readProviderFuture(
        scope, quotesListProvider(QuotesListKey { .projectId = quote.projectId }));
    co_return acceptedQuoteReplacedBy(quote, quotes);
}

} // namespace

QCoro::Task<void> sendQuoteToClient(QWidget *page, state::Scope &scope, Quote quote)
{
    const QPointer<QWidget> alive(page);
    if (!co_await mayMailClient(page, scope) || !alive)
        co_return;
    // Prices set on the catalog's page are written to the quote, whose notice reloads it.
    if (!co_await confirmSendUnpriced(page, quote.id, quote.lineItems, quote.currency))
        co_return;
    if (!alive)
        co_return;
    std::optional<Quote> alternative;
    try {
        alternative = co_await acceptedQuoteBeside(scope, quote);
    } catch (...) {
        if (alive)
            SnackBarHelper::showApiError(page, std::current_exception());
        co_return;
    }
    const QuotePdfSettings settings
        = co_await sendingLook(scope, co_await readSendingPdfSettings(scope, false));
    if (!alive)
        co_return;
    QPointer<QuoteSendDialog> dialog
        = new QuoteSendDialog(scope, { quote, settings, alternative }, page->window());
    // A send that fails brings back the dialog as the user left it: the recipients, the note
    // and the document's choices are tried again, not typed again.
    while (true) {
        dialog->open();
        auto closing = DialogClosed(dialog.data());
        co_await std::move(closing);
        if (!dialog)
            co_return;
        const bool send = dialog->result() == QuoteSendDialog::Send;
        dialog->hide();
        if (!send || !alive) {
            dialog->deleteLater();
            co_return;
        }
        // The dialog holds the document as previewed: it stays, hidden, until that is sent.
        QuoteAttachedPdfBuild buildPdf;
        if (dialog->attachesPdf())
            buildPdf = [dialog]() -> QCoro::Task<std::optional<QuoteAttachedPdf>> {
                if (!dialog)
                    co_return std::nullopt;
                co_return co_await dialog->attachedPdf();
            };
        const bool sent = co_await sendQuoteFromPage(
            page, scope, quote.id, dialog->sending(), std::move(buildPdf));
        if (!dialog)
            co_return;
        if (!alive) {
            dialog->deleteLater();
            co_return;
        }
        if (sent)
            break;
    }
    dialog->deleteLater();
    showQuoteSentConfirmation(page, scope, texts::quoteSentSuccessfully(pageTexts(page)));
}
