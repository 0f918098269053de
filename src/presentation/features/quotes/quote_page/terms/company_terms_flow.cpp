/*
 * Puts the company's default payment terms on a quote, and lets the user edit those defaults. Both
 * flows start from the pricing settings already loaded and write through a notifier, with success
 * told on the page. They differ in waiting: applying starts the save and returns, while editing
 * waits for the dialog and then for the save.
 */
#include "presentation/features/quotes/quote_page/terms/company_terms_flow.h"

#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_requests.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/quotes/pricing_settings_provider.h"
#include "presentation/features/quotes/quote_list/quotes_notifier.h"
#include "presentation/features/quotes/quote_page/terms/default_terms_dialog.h"
#include "presentation/features/quotes/quote_page/terms/payment_terms_texts.h"

#include "state/container.h"

#include <QPointer>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// Does not wait for a load: settings still on their way count as none. The provider's value is
// itself optional, so two layers are flattened into one here.
std::optional<PricingSettings> loadedPricingSettings(state::Scope &scope)
{
    const auto value = scope.read(pricingSettingsProvider).valueOrNull();
    return value ? *value : std::nullopt;
}

} // namespace

QCoro::Task<void> applyCompanyDefaultTerms(
    QWidget *page, state::Scope &scope, Quote quote, std::function<void(bool)> setApplying)
{
    const QPointer<QWidget> alive(page);
    const std::optional<PricingSettings> settings = loadedPricingSettings(scope);
    // Missing settings and settings without a payment type end alike, with a warning and no change
    // to the quote.
    if (!settings || !settings->defaultPaymentType) {
        setApplying(false);
        SnackBarHelper::showWarning(page, texts::noDefaultPaymentTermsConfigured(pageTexts(page)));
        co_return;
    }
    // Set before the save starts; the two callbacks below clear it, one on success and one on
    // failure.
    setApplying(true);
    const QuoteChanges changes = companyDefaultTermsChanges(*settings, quote);
    const std::shared_ptr<QuotesNotifier> quotes = scope.notifier(quotesProvider);
    // Not awaited, so this coroutine ends while the save may still run. The callbacks therefore
    // hold their own copies of `setApplying`, and the action holds the notifier by shared pointer.
    runAction(page,
        [quotes, id = quote.id, changes]() -> QCoro::Task<void> {
            co_await quotes->updateQuote(id, changes);
        },
        { .done =
                [alive, setApplying] {
                    setApplying(false);
                    SnackBarHelper::showSuccess(
                        alive, texts::defaultPaymentTermsApplied(pageTexts(alive)));
                },
            .failed = [setApplying](const std::exception_ptr &) { setApplying(false); } });
    co_return;
}

QCoro::Task<void> editCompanyDefaultTerms(QWidget *page, state::Scope &scope)
{
    const QPointer<QWidget> alive(page);
    // Without loaded settings the draft is made from none, and the dialog is still shown.
    DefaultTermsDraft start = DefaultTermsDraft::of(loadedPricingSettings(scope));
    std::optional<nlohmann::ordered_json> chosen
        = co_await askDefaultPaymentTerms(page, scope, std::move(start));
    // Nothing is saved when the dialog gives no answer or the page went while it was open.
    if (!chosen || !alive)
        co_return;
    const auto settings = scope.notifier(pricingSettingsProvider);
    const bool saved = co_await awaitAction(alive, settings->updateSettings(std::move(*chosen)));
    // The page is tested again, since it can also go during the save.
    if (alive && saved)
        SnackBarHelper::showSuccess(page, texts::saved(pageTexts(page)));
}
