/*
 * Builds the currency in which amounts are shown, starting from the defaults and replacing the
 * code and locale that the settings name. The symbol is derived last, because it depends on both.
 */
#include "presentation/common/payments/display_currency.h"

#include "core/utils/icu_text.h"

namespace {

// The symbol as the locale writes it beside an amount: what is left of a formatted zero once
// its digits, separators and spaces are gone.
QString symbolOf(const QString &localeTag, const QString &code)
{
    // With en-US and USD a zero such as "$0" leaves "$". A locale that writes no sign of its own
    // leaves nothing, and the code then serves as the symbol.
    const QString zero = icutext::formatCurrency(localeTag, code, 0, 0);
    QString symbol;
    for (const QChar c : zero) {
        if (!c.isDigit() && !c.isSpace() && c != u'.' && c != u',' && c != u'\u00A0'
            && c != u'\u202F')
            symbol.append(c);
    }
    return symbol.isEmpty() ? code : symbol;
}

} // namespace

QString DisplayCurrency::format(double amount) const
{
    return icutext::formatCurrency(localeTag, code, amount, 2);
}

DisplayCurrency displayCurrencyOf(const std::optional<UserSettings> &settings)
{
    DisplayCurrency currency;
    if (!settings)
        return currency;
    if (!settings->currency.isEmpty())
        currency.code = settings->currency;
    if (!settings->locale.isEmpty())
        currency.localeTag = settings->locale;
    currency.symbol = symbolOf(currency.localeTag, currency.code);
    return currency;
}

DisplayCurrency displayCurrencyOf(const std::optional<UserSettings> &settings, const QString &code)
{
    DisplayCurrency currency = displayCurrencyOf(settings);
    // A document in the user's own currency needs no second symbol lookup; otherwise only the code
    // and symbol change and the user's locale stays.
    if (code.isEmpty() || code == currency.code)
        return currency;
    currency.code = code;
    currency.symbol = symbolOf(currency.localeTag, code);
    return currency;
}
