/*
 * Carries a discount edit from the question to the closing message. The dialog's answer decides
 * whether the stored lines are read first; then a single update goes through the quotes notifier,
 * and its success invalidates the quote's detail provider so that the new totals are read. The
 * page can be destroyed during each wait, so it is watched from the start and checked before it is
 * used again.
 */
#include "presentation/features/quotes/quote_page/quote_discount_flow.h"

#include "core/errors/error_messages.h"
#include "core/utils/debug_log.h"
#include "data/models/quotes/quote.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/quotes/quote_lookups_provider.h"
#include "presentation/features/quotes/quote_list/quotes_notifier.h"
#include "presentation/features/quotes/quote_page/quote_discount_dialog.h"

#include "state/container.h"

#include <QPointer>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

/// The quote's lines as stored, for their tax to be written again; none when they cannot be
/// read (the update then leaves the lines alone).
QCoro::Task<std::optional<QList<nlohmann::ordered_json>>> storedDiscountLines(
    state::Scope &scope, QString quoteId)
{
    try {
        co_return co_await scope.notifier(quotesProvider)->getQuoteRawLineItems(quoteId);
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
    const QPointer<QWidget> alive(page);
    const std::optional<QuoteDiscountAnswer> answer = co_await askQuoteDiscount(page, quote, money);
    if (!answer || !alive)
        co_return;
    std::optional<QList<nlohmann::ordered_json>> lines;
    // Lines are read just for a choice that alters their tax; otherwise `lines` stays empty, the
    // same as after a failed read.
    if (quoteDiscountChangesLineTax(quote, answer->choice))
        lines = co_await storedDiscountLines(scope, quote.id);
    const QuoteChanges changes = quoteDiscountChanges(quote, answer->choice, lines);
    // The failure is kept instead of reported in the handler, so the check on the page comes
    // before either message.
    std::exception_ptr failure;
    try {
        co_await scope.notifier(quotesProvider)->updateQuote(quote.id, changes);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    if (failure) {
        SnackBarHelper::showError(page, friendlyErrorMessage(failure));
        co_return;
    }
    scope.invalidate(quoteDetailProvider(quote.id));
    const AppLocalizations l10n = pageTexts(page);
    // A choice without a type means the discount was taken off.
    SnackBarHelper::showSuccess(
        page, answer->choice.type ? texts::discountUpdated(l10n) : texts::discountRemoved(l10n));
}
