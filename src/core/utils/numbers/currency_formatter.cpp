/*
 * Formats money for a locale by handing a currency code and a language tag to the icutext
 * functions. CurrencyFormatContext carries a currency and a locale, so its callers pass just the
 * amount.
 */
#include "core/utils/numbers/currency_formatter.h"

#include "core/utils/icu_text.h"

QString CurrencyFormatContext::format(double amount, std::optional<int> decimalDigits) const
{
    return CurrencyFormatter::format(currency, locale, amount, decimalDigits);
}

QString CurrencyFormatContext::formatIn(const QString &code, double amount) const
{
    // An empty code means the amount is in the context's own currency.
    return code.isEmpty() ? format(amount)
                          : CurrencyFormatter::formatWithCode(code, locale, amount);
}

CurrencyFormatContext CurrencyFormatter::resolve(const LocaleCode &fallback)
{
    // The currency is US dollars whatever the locale; the fallback sets only the locale.
    return { AppCurrency::usd, fallback };
}

QString CurrencyFormatter::format(
    AppCurrency currency, const LocaleCode &locale, double amount, std::optional<int> decimalDigits)
{
    return formatWithCode(currency.code(), locale, amount, decimalDigits);
}

QString CurrencyFormatter::formatWithCode(
    const QString &code, const LocaleCode &locale, double amount, std::optional<int> decimalDigits)
{
    // The code is passed on unchecked, so it need not be one AppCurrency lists.
    return icutext::formatCurrency(icutext::languageTag(locale), code, amount, decimalDigits);
}

QString CurrencyFormatter::formatCompact(
    AppCurrency currency, const LocaleCode &locale, double amount)
{
    return icutext::formatCompactCurrency(icutext::languageTag(locale), currency.code(), amount);
}
