/*
 * Writes amounts in the shop's currency, following the language and country of the page that the
 * widget belongs to.
 */
#include "presentation/common/layout_pricing/money_text.h"

#include "core/utils/icu_text.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"

QString moneyText(const QWidget *view, double amount)
{
    const AppLocalizations l10n = pageTexts(view);
    return layout::ShopUnits::current().money(
        amount, icutext::languageTag({ l10n.languageCode(), l10n.countryCode() }));
}

QString noMoneyText(const QWidget *view)
{
    // Both zeros are passed on purpose: the first is the amount, the second the number of
    // decimals.
    const AppLocalizations l10n = pageTexts(view);
    return icutext::formatCurrency(
        icutext::languageTag({ l10n.languageCode(), l10n.countryCode() }),
        layout::ShopUnits::current().currencyCode, 0, 0);
}
