/*
 * Turns an amount into currency text by way of ICU. `formatMoney` asks `formatterOf` for a
 * formatter cached per thread and falls back to `plainAmount` when ICU refuses the currency code
 * or the formatting fails. `moneyLocaleTag` stands apart and only builds the tag a caller can pass
 * in.
 */
#include "money_text/money_text.h"

#include <unicode/numberformatter.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <memory>
#include <tuple>

namespace moneytext {

namespace {

icu::Locale localeOf(const std::string &tag)
{
    // A tag ICU cannot parse yields the root locale, so formatting goes on with neutral patterns
    // instead of failing.
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
    return U_SUCCESS(status) ? locale : icu::Locale::getRoot();
}

// A number formatter also reads the locale's data when it is built, and only gets quick after a
// few uses; one is kept per locale, currency and number of decimals, on each thread.
const icu::number::LocalizedNumberFormatter *formatterOf(
    const std::string &localeTag, const std::string &currencyCode, std::optional<int> decimals)
{
    using Key = std::tuple<std::string, std::string, int>;
    thread_local std::map<Key, std::unique_ptr<icu::number::LocalizedNumberFormatter>> formatters;
    // -1 stands for "no decimals given", which keeps that formatter apart from one fixed at 0
    // decimals.
    const Key key { localeTag, currencyCode, decimals.value_or(-1) };
    const auto found = formatters.find(key);
    if (found != formatters.end())
        return found->second.get();
    UErrorCode status = U_ZERO_ERROR;
    const icu::CurrencyUnit unit(icu::StringPiece(currencyCode), status);
    std::unique_ptr<icu::number::LocalizedNumberFormatter> formatter;
    if (U_SUCCESS(status)) {
        // Every amount grouped the same way: Spanish data leaves four-digit amounts ungrouped
        // ("9360,00" beside "10.400,00"), which a column of totals must not do.
        auto localized = icu::number::NumberFormatter::withLocale(localeOf(localeTag))
                             .unit(unit)
                             .grouping(UNUM_GROUPING_ON_ALIGNED);
        if (decimals)
            localized = localized.precision(icu::number::Precision::fixedFraction(*decimals));
        formatter = std::make_unique<icu::number::LocalizedNumberFormatter>(std::move(localized));
    }
    // A null formatter is stored too, so a code ICU rejected is not tried again on this thread.
    // The pointer stays valid while the thread lives, because entries are never removed; it must
    // not be handed to another thread.
    return formatters.emplace(key, std::move(formatter)).first->second.get();
}

std::string plainAmount(const std::string &currencyCode, double amount, int decimals)
{
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.*f", decimals, amount);
    return currencyCode + " " + digits;
}

} // namespace

std::string moneyLocaleTag(const std::string &languageTag, const std::string &countryCode)
{
    // The length is checked before the letters are read. The casts matter because `std::isalpha`
    // is undefined for negative `char` values.
    if (countryCode.size() != 2 || !std::isalpha(static_cast<unsigned char>(countryCode[0]))
        || !std::isalpha(static_cast<unsigned char>(countryCode[1])))
        return languageTag;
    // Only the part before the first "-" or "_" is kept: "es_MX" with "us" gives "es-US".
    const std::string language = languageTag.substr(0, languageTag.find_first_of("-_"));
    std::string country = countryCode;
    for (char &letter : country)
        letter = char(std::toupper(static_cast<unsigned char>(letter)));
    return (language.empty() ? std::string("en") : language) + "-" + country;
}

std::string formatMoney(const std::string &localeTag, const std::string &currencyCode,
    double amount, std::optional<int> decimals)
{
    const icu::number::LocalizedNumberFormatter *formatter
        = formatterOf(localeTag, currencyCode, decimals);
    if (!formatter)
        return plainAmount(currencyCode, amount, decimals.value_or(2));
    UErrorCode status = U_ZERO_ERROR;
    std::string text;
    // Both calls share one status, and ICU calls do nothing once it holds a failure, so a single
    // check at the end is enough.
    formatter->formatDouble(amount, status).toString(status).toUTF8String(text);
    return U_SUCCESS(status) ? text : plainAmount(currencyCode, amount, decimals.value_or(2));
}

} // namespace moneytext
