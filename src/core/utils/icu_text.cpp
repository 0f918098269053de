/*
 * Formats dates, money and currency names with ICU for a locale given as a language tag. Dates go
 * from a skeleton to a pattern to a formatter, and the last two are kept in caches per thread, so
 * no lock is needed. Money first has its tag rebuilt with the current country, then goes to the
 * money_text functions or, in the compact form, to ICU's number formatter. When ICU fails, the
 * callers get a plainer text or an empty name, not an exception.
 */
#include "core/utils/icu_text.h"

#include "core/utils/numbers/money_region.h"
#include "money_text/money_text.h"

#include <QHash>
#include <QTimeZone>

#include <unicode/dtptngen.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/ucurr.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace icutext {
namespace {

icu::UnicodeString toIcu(const QString &text)
{
    // The length is passed along, so the text may hold a zero character; ICU copies the characters
    // and does not depend on the QString afterwards.
    return icu::UnicodeString(
        reinterpret_cast<const UChar *>(text.utf16()), static_cast<int32_t>(text.size()));
}

QString fromIcu(const icu::UnicodeString &text)
{
    // ICU's buffer need not end in a zero, so the length has to be given.
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(text.getBuffer()), text.length());
}

// A tag ICU cannot read gives the root locale, so callers have no failure to handle.
icu::Locale icuLocale(const QString &localeTag)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(localeTag.toStdString(), status);
    return U_SUCCESS(status) ? locale : icu::Locale::getRoot();
}

// Building a pattern generator reads a good part of the locale data, so each pattern is found once
// on each thread.
icu::UnicodeString bestPattern(const QString &localeTag, const QString &skeleton)
{
    thread_local QHash<QString, icu::UnicodeString> patterns;
    // The bar keeps tag and skeleton apart in the key.
    const QString key = localeTag + u'|' + skeleton;
    const auto found = patterns.constFind(key);
    if (found != patterns.constEnd())
        return *found;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icuLocale(localeTag), status));
    icu::UnicodeString pattern;
    if (U_SUCCESS(status))
        pattern = generator->getBestPattern(toIcu(skeleton), status);
    // One check covers both steps, since the status keeps a failure from either. The skeleton then
    // serves as the pattern and is cached like a found one, so the failure is not tried again on
    // this thread.
    if (U_FAILURE(status))
        pattern = toIcu(skeleton);
    patterns.insert(key, pattern);
    return pattern;
}

QString formatted(const icu::number::LocalizedNumberFormatter &formatter, double amount)
{
    // ICU calls do nothing once the status holds a failure, so one test after both is enough. The
    // fallback is the bare number with two decimals, such as "1234.50", without a currency.
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = formatter.formatDouble(amount, status).toString(status);
    return U_SUCCESS(status) ? fromIcu(text) : QString::number(amount, 'f', 2);
}

// Leaves a refused code in `status`; the caller must test it before using the unit.
icu::CurrencyUnit currencyUnit(const QString &currencyCode, UErrorCode &status)
{
    const std::string code = currencyCode.toStdString();
    return icu::CurrencyUnit(icu::StringPiece(code), status);
}

// Money is written in the reader's language as the signed-in company's country writes it.
QString moneyTag(const QString &localeTag)
{
    // The country is asked for at each call and not cached here, so a change of country shows in
    // the next amount written.
    return QString::fromStdString(
        moneytext::moneyLocaleTag(localeTag.toStdString(), moneyregion::country().toStdString()));
}

// A date format is dear to build too (it builds number formats of its own): one is kept per
// locale and skeleton, on each thread, reading and writing the wall clock as UTC.
const icu::SimpleDateFormat *dateFormat(const QString &localeTag, const QString &skeleton)
{
    // The map owns the formats and drops none while the thread runs. Growing it moves the shared
    // pointers, not the formats, so a pointer handed out earlier stays good on its own thread.
    thread_local QHash<QString, std::shared_ptr<icu::SimpleDateFormat>> formats;
    const QString key = localeTag + u'|' + skeleton;
    const auto found = formats.constFind(key);
    if (found != formats.constEnd())
        return found->get();
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_shared<icu::SimpleDateFormat>(
        bestPattern(localeTag, skeleton), icuLocale(localeTag), status);
    // A failed build is stored as a null pointer: later calls find it and answer null without
    // building again.
    if (U_FAILURE(status))
        format.reset();
    else
        format->adoptTimeZone(icu::TimeZone::createTimeZone("UTC"));
    formats.insert(key, format);
    return format.get();
}

} // namespace

QString languageTag(const LocaleCode &locale)
{
    return locale.hasCountry() ? locale.languageCode + u'-' + locale.countryCode
                               : locale.languageCode;
}

// A time of 14:30 in any zone is written as 14:30, because the same zone, UTC, is used to make the
// timestamp and to write it.
QString formatSkeleton(const QString &localeTag, const QString &skeleton, const QDateTime &fields)
{
    // Null when ICU could not build the format; the ISO text stands in for it.
    const icu::SimpleDateFormat *format = dateFormat(localeTag, skeleton);
    if (!format)
        return fields.toString(Qt::ISODate);
    // The fields are formatted as they stand: read as if UTC, written in UTC.
    const QDateTime wallClock(fields.date(), fields.time(), Qt::UTC);
    icu::UnicodeString text;
    // Both sides count milliseconds since 1970, so the cast changes only the number's type.
    format->format(static_cast<UDate>(wallClock.toMSecsSinceEpoch()), text);
    return fromIcu(text);
}

QString formatCurrency(const QString &localeTag, const QString &currencyCode, double amount,
    std::optional<int> decimalDigits)
{
    // An empty `decimalDigits` is passed on as it is, leaving the number of decimals to
    // formatMoney.
    return QString::fromStdString(moneytext::formatMoney(
        moneyTag(localeTag).toStdString(), currencyCode.toStdString(), amount, decimalDigits));
}

QString formatCompactCurrency(const QString &localeTag, const QString &currencyCode, double amount)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::CurrencyUnit unit = currencyUnit(currencyCode, status);
    // A code ICU refuses cannot be given to the number formatter, so the amount goes through the
    // full form instead of the compact one.
    if (U_FAILURE(status))
        return formatCurrency(localeTag, currencyCode, amount);
    return formatted(icu::number::NumberFormatter::withLocale(icuLocale(moneyTag(localeTag)))
                         .unit(unit)
                         .notation(icu::number::Notation::compactShort()),
        amount);
}

QString currencyName(const QString &localeTag, const QString &currencyCode)
{
    // Upper case first, so "usd" and "USD" are looked up alike. Codes of another length have no
    // name and end here.
    const std::u16string code = currencyCode.toUpper().toStdU16String();
    if (code.size() != 3)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    UBool isChoiceFormat = false;
    int32_t length = 0;
    // The name is copied out, because the locale it comes from is gone at the end of this
    // statement.
    const QByteArray locale = icuLocale(localeTag).getName();
    const UChar *name = ucurr_getName(
        code.c_str(), locale.constData(), UCURR_LONG_NAME, &isChoiceFormat, &length, &status);
    // Without a name of its own the data answers the code itself.
    if (U_FAILURE(status) || !name || status == U_USING_DEFAULT_WARNING)
        return {};
    // The characters belong to ICU; the QString takes its own copy.
    return QString::fromUtf16(name, length);
}

} // namespace icutext
