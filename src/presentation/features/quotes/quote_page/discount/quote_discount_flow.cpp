/*
 * Runs the quote's discount dialog, then saves the answer as one update and reports it in a snack
 * bar. The flow is a coroutine that sleeps while the dialog is open; the saving is a second
 * coroutine, handed to runAction with its own copies of the quote and the choice. Stored lines are
 * read only when the choice changes their tax, and a failed read is logged without stopping the
 * update.
 */
#include "presentation/features/quotes/quote_page/discount/quote_discount_flow.h"

#include "core/utils/debug_log.h"
#include "data/models/quotes/quote.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/features/quotes/quote_list/quotes_notifier.h"
#include "presentation/features/quotes/quote_page/discount/quote_discount_dialog.h"

#include "state/container.h"

#include <QPointer>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

/// The quote's lines as stored, for their tax to be written again; none when they cannot be
/// read (the update then leaves the lines alone).
QCoro::Task<std::optional<QList<nlohmann::ordered_json>>> storedDiscountLines(
    std::shared_ptr<QuotesNotifier> quotes, QString quoteId)
{
    try {
        co_return co_await quotes->getQuoteRawLineItems(quoteId);
    } catch (const std::exception &error) {
        debugLog(u"Could not read the quote's lines for their tax: "_s
            + QString::fromUtf8(error.what()));
    }
    co_return std::nullopt;
}

} // namespace

QCoro::Task<void> editQuoteDiscountFromPage(
    QWidget *page, state::Scope &scope, Quote quote, QuoteMoneyFormat money)
{
    // The page can be destroyed while the dialog is awaited. This pointer turns null then, and the
    // check after the await ends the flow before the page is used again.
    const QPointer<QWidget> alive(page);
    const std::optional<QuoteDiscountAnswer> answer = co_await askQuoteDiscount(page, quote, money);
    if (!answer || !alive)
        co_return;
    const std::shared_ptr<QuotesNotifier> quotes = scope.notifier(quotesProvider);
    const QuoteDiscountChoice choice = answer->choice;
    // The update waits for the readers of quotes, the page's among them, to have reloaded.
    runAction(page,
        [quotes, quote, choice]() -> QCoro::Task<void> {
            // Stays empty both when the lines' tax does not change and when reading them failed.
            std::optional<QList<nlohmann::ordered_json>> lines;
            if (quoteDiscountChangesLineTax(quote, choice))
                lines = co_await storedDiscountLines(quotes, quote.id);
            co_await quotes->updateQuote(quote.id, quoteDiscountChanges(quote, choice, lines));
        },
        { .done = [alive, removed = !choice.type] {
            const AppLocalizations l10n = pageTexts(alive);
            // A choice without a type is a removal, which has its own message.
            SnackBarHelper::showSuccess(
                alive, removed ? texts::discountRemoved(l10n) : texts::discountUpdated(l10n));
        } });
}
