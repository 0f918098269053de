/*
 * Decides how report amounts are written and tells owners when that changes. reportMoney() takes a
 * snapshot of visibility, locale and currency, and the resulting value formats amounts without
 * going back to the scope. watchReportMoney() takes a new snapshot on each callback and passes on
 * only those that differ from the last.
 */
#include "presentation/features/reports/reports_page/shared/report_money.h"

#include "core/constants/localization_constants.h"
#include "core/utils/numbers/app_currency.h"
#include "core/utils/numbers/currency_formatter.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/settings/user_settings_provider.h"

#include "state/container.h"
#include "state/widgets.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kHiddenAmount = u"***"_s;

} // namespace

QString ReportMoney::format(double amount) const
{
    if (hidden)
        return kHiddenAmount;
    return CurrencyFormatter::format(
        AppCurrency::fromCode(currencyCode), LocaleCode::parse(localeTag), amount, decimals);
}

QString ReportMoney::formatCompact(double amount) const
{
    if (hidden)
        return kHiddenAmount;
    return CurrencyFormatter::formatCompact(
        AppCurrency::fromCode(currencyCode), LocaleCode::parse(localeTag), amount);
}

ReportMoney ReportMoney::shown() const
{
    ReportMoney visible = *this;
    visible.hidden = false;
    return visible;
}

ReportMoney reportMoney(state::Scope &scope, std::optional<int> decimals, const QString &currency)
{
    // The currency is the report's, else the user's, else the struct's USD. A BRL report read by a
    // user set to USD stays in BRL. While the settings have no value, the locale remains en-US.
    ReportMoney money { .hidden = !scope.read(financialVisibilityProvider), .decimals = decimals };
    if (const std::optional<UserSettings> settings
        = scope.read(userSettingsProvider).valueOrNull()) {
        if (!settings->currency.isEmpty())
            money.currencyCode = settings->currency;
        if (!settings->locale.isEmpty())
            money.localeTag = settings->locale;
    }
    // Amounts are the report's, in its currency, whatever the user's own is.
    if (!currency.isEmpty())
        money.currencyCode = currency;
    return money;
}

void watchReportMoney(state::Scope &scope, QObject *owner,
    std::function<void(const ReportMoney &)> render, std::optional<int> decimals,
    const QString &currency)
{
    // Both watches call back at once; the display is handed on only when it changed.
    auto last = std::make_shared<std::optional<ReportMoney>>();
    // The callback is copied into two watches, so `last` is shared between the copies. The first
    // call finds it empty and renders; the second finds an equal display and stops. `scope` is
    // held by reference and must outlive both watches.
    const auto again
        = [&scope, last, render = std::move(render), decimals, currency](const auto &) {
              const ReportMoney money = reportMoney(scope, decimals, currency);
              if (*last == money)
                  return;
              *last = money;
              // Stored before this call, so a callback arriving during it compares with the new
              // display.
              render(money);
          };
    state::keepUntilDestroyed(
        owner, state::watch(scope, financialVisibilityProvider, owner, again));
    state::keepUntilDestroyed(owner, state::watch(scope, userSettingsProvider, owner, again));
}
