/*
 * Reads numbers that may arrive as JSON numbers or as texts, and reports with each result whether
 * the value was understood. The readers share a path: look up the key, take a JSON number
 * directly, else parse the text, and fail on another kind. readNumberOrZero differs, since it
 * takes any kind and gives 0 for what it cannot read. Whole results are range-checked before the
 * cast to qint64.
 */
#include "data/models/calendar/calendar_numbers.h"

#include "core/utils/number_text.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace calendarnumbers {

namespace {

// Casting a double outside the qint64 range is undefined, so callers ask here first. The upper
// bound is 2^63 itself and is excluded, as the largest qint64 is one less. NaN and the infinities
// fail the comparisons too.
bool fitsWhole(double value)
{
    return value > -9223372036854775809.0 && value < 9223372036854775808.0;
}

// Unsigned and floating numbers get separate checks, because only they can exceed the qint64 range
// here: 1e30 gives nothing, while -2.9 is cut to -2.
std::optional<qint64> wholeOf(const Json &number)
{
    if (number.is_number_unsigned()
        && number.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    if (number.is_number_float() && !fitsWhole(std::trunc(number.get<double>())))
        return std::nullopt;
    return numbertext::truncate(number);
}

// What a text spells: a whole number first, else a real one; nothing when it spells neither.
std::optional<double> realOfText(const QString &text)
{
    // Whole texts go first; the conversion to double rounds those too large for its 53-bit
    // precision.
    if (const auto whole = numbertext::parseWhole(text))
        return double(*whole);
    return numbertext::parseReal(text);
}

// The match ignores surrounding spaces but not case, so " -Infinity " matches and "nan" does not.
bool spellsNonFinite(const QString &text)
{
    static const QRegularExpression pattern(u"^[+-]?(?:Infinity|NaN)$"_s);
    return pattern.match(text.trimmed()).hasMatch();
}

} // namespace

Lenient<std::optional<qint64>> readNumericWhole(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    if (!value)
        return { std::nullopt };
    if (value->is_number()) {
        const auto whole = wholeOf(*value);
        return { whole, whole.has_value() };
    }
    if (!value->is_string())
        jsonio::failType(key, "a number");
    const QString text = value->get<QString>();
    if (const auto whole = numbertext::parseWhole(text))
        return { whole };
    const auto real = numbertext::parseReal(text);
    // Tests the cut value, not the raw one, because the cut value is what gets cast: "7.8" gives
    // 7.
    if (!real || !fitsWhole(std::trunc(*real)))
        return { std::nullopt, false };
    return { qint64(std::trunc(*real)) };
}

// Passes `understood` on, so a 0 put in for an unreadable value stays distinct from a 0 that was
// sent.
Lenient<qint64> readNumericWholeOrZero(const Json &object, std::string_view key)
{
    const auto read = readNumericWhole(object, key);
    return { read.value.value_or(0), read.understood };
}

Lenient<std::optional<double>> readNumericReal(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    if (!value)
        return { std::nullopt };
    if (value->is_number())
        return { value->get<double>() };
    if (!value->is_string())
        jsonio::failType(key, "a number");
    const auto real = realOfText(value->get<QString>());
    return { real, real.has_value() };
}

Lenient<qint64> readCount(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    if (!value)
        return { 0 };
    if (value->is_number()) {
        const auto whole = wholeOf(*value);
        return { whole.value_or(0), whole.has_value() };
    }
    if (!value->is_string())
        jsonio::failType(key, "a number");
    const QString text = value->get<QString>();
    // Must come before the parsing below, which would otherwise report such a text as merely not
    // understood instead of throwing.
    if (spellsNonFinite(text))
        throw JsonFormatError("'" + std::string(key) + "' is not a finite number");
    if (const auto whole = numbertext::parseWhole(text))
        return { *whole };
    const auto real = numbertext::parseReal(text);
    if (!real || !fitsWhole(std::trunc(*real)))
        return { 0, false };
    return { qint64(std::trunc(*real)) };
}

Lenient<double> readNumberOr(const Json &object, std::string_view key, double fallback)
{
    const Json *value = jsonio::find(object, key);
    if (!value)
        return { fallback };
    if (value->is_number())
        return { value->get<double>() };
    if (!value->is_string())
        jsonio::failType(key, "a number");
    const auto real = realOfText(value->get<QString>());
    // An unreadable text gives the fallback as an absent key does, but only the text is marked as
    // not understood.
    return { real.value_or(fallback), real.has_value() };
}

// Only ever lowers `understood`, so one flag can be carried through several calls and stays false
// after the first unreadable value. The caller must set it to true beforehand. Null gives 0 and
// leaves the flag alone.
double numberOrZero(const Json &value, bool &understood)
{
    if (value.is_null())
        return 0;
    const auto real = value.is_string() ? numbertext::parseReal(value.get<QString>())
        : value.is_number()             ? std::optional<double>(value.get<double>())
                                        : std::nullopt;
    understood = understood && real.has_value();
    return real.value_or(0);
}

Lenient<double> readNumberOrZero(const Json &object, std::string_view key)
{
    // Uses the object's own find and leaves null to numberOrZero, which counts it as an understood
    // 0.
    const auto found = object.find(key);
    if (found == object.end())
        return { 0 };
    bool understood = true;
    const double value = numberOrZero(*found, understood);
    return { value, understood };
}

} // namespace calendarnumbers
