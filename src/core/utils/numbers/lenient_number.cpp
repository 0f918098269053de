/*
 * Reads JSON numbers and number texts into reals or whole numbers, with the edge cases decided by
 * the NumberPolicy passed in. The readLenient functions look a key up and treat a missing one as
 * nothing; lenientReal and lenientWhole then sort the value by kind: null, number, text, other.
 * Conversion helpers answer with an empty optional when they cannot read a value, and readOrKept
 * turns that into a kept result. Failures leave through failType or a JsonFormatError, so a
 * returned result is either understood or marked as kept.
 */
#include "core/utils/numbers/lenient_number.h"

#include "core/utils/json/json_failures.h"
#include "core/utils/json/json_qstring.h"
#include "core/utils/numbers/number_text.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <string>

using namespace Qt::StringLiterals;

namespace jsonio {

namespace {

// The whole part of a real, when it lies strictly between -2^63 and 2^63.
std::optional<qint64> wholeOfReal(double real)
{
    const double whole = std::trunc(real);
    // The range test is negated so that NaN, which fails both comparisons, is refused too.
    // Converting a double outside this range to qint64 would be undefined.
    if (!(whole > -9223372036854775808.0 && whole < 9223372036854775808.0))
        return std::nullopt;
    return qint64(whole);
}

std::optional<qint64> wholeOfNumber(const Json &number)
{
    // Unsigned values come first because is_number_integer is also true for them, and reading one
    // above the signed maximum as int64 would wrap to a negative number.
    if (number.is_number_unsigned()) {
        const auto value = number.get<std::uint64_t>();
        if (value > std::uint64_t(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(value);
    }
    if (number.is_number_integer())
        return number.get<std::int64_t>();
    // A JSON 2.9 becomes 2 and -2.9 becomes -2, whatever the policy's textFraction says.
    return wholeOfReal(number.get<double>());
}

bool spellsNonFinite(const QString &text)
{
    static const QRegularExpression pattern(u"^[+-]?(?:Infinity|NaN)$"_s);
    return pattern.match(text.trimmed()).hasMatch();
}

bool spellsHex(QStringView text)
{
    // parseWhole accepts a sign before "0x", so the sign is skipped here as well; otherwise
    // "-0x1F" would slip past HexText::Keep.
    text = text.trimmed();
    if (text.startsWith(u'+') || text.startsWith(u'-'))
        text = text.mid(1);
    return text.startsWith(u"0x", Qt::CaseInsensitive);
}

// What a value the policy keeps reads as.
template <typename T> Lenient<std::optional<T>> kept(const NumberPolicy &policy)
{
    if (policy.keptReadsAs == KeptReadsAs::Zero)
        return { T(0), false };
    return { std::nullopt, false };
}

template <typename T>
Lenient<std::optional<T>> readOrKept(const std::optional<T> &number, const NumberPolicy &policy)
{
    // A filled optional counts as understood; an empty one means that the conversion refused the
    // value.
    if (number)
        return { number };
    return kept<T>(policy);
}

// A value that is neither a number nor a text: kept, or a type failure.
template <typename T>
Lenient<std::optional<T>> otherKind(
    const Json &value, std::string_view key, const NumberPolicy &policy)
{
    // Callers have already handled null, numbers and texts, so what is left is a boolean, a list
    // or an object.
    const Refusal refusal = value.is_boolean() ? policy.flag : policy.listOrObject;
    if (refusal == Refusal::Fail)
        failType(key, "a number");
    return kept<T>(policy);
}

// The text of a value that is a text, after the policy's check of "Infinity" and "NaN".
QString numberText(const Json &value, std::string_view key, const NumberPolicy &policy)
{
    QString text = value.get<QString>();
    if (policy.nonFiniteText == Refusal::Fail && spellsNonFinite(text))
        throw JsonFormatError("'" + std::string(key) + "' is not a finite number");
    return text;
}

std::optional<double> realOfText(const QString &text, const NumberPolicy &policy)
{
    // Read as a whole number first: "-0" is then 0, not -0.
    if (policy.hexText == HexText::Read) {
        // With HexText::Read, "0x1F" gives 31.0. Under the other settings hexadecimal text falls
        // to parseReal, which refuses it.
        if (const auto whole = numbertext::parseWhole(text))
            return double(*whole);
    }
    return numbertext::parseReal(text);
}

std::optional<qint64> wholeOfText(const QString &text, const NumberPolicy &policy)
{
    // This check must precede parseWhole, which reads hexadecimal by itself.
    if (policy.hexText == HexText::Keep && spellsHex(text))
        return std::nullopt;
    if (const auto whole = numbertext::parseWhole(text))
        return whole;
    if (policy.textFraction == TextFraction::Keep)
        return std::nullopt;
    // Under TextFraction::Cut, "2.5" gives 2 and "1e3" gives 1000. Digits too long for parseWhole
    // also arrive here, and wholeOfReal refuses them as out of range.
    const auto real = numbertext::parseReal(text);
    return real ? wholeOfReal(*real) : std::nullopt;
}

} // namespace

Lenient<std::optional<double>> lenientReal(
    const Json &value, std::string_view key, const NumberPolicy &policy)
{
    // Null is answered before the kind checks, or otherKind would keep it or fail on it.
    if (value.is_null())
        return { std::nullopt };
    if (value.is_number()) {
        const double real = value.get<double>();
        // Under NonFinite::Read, a NaN or infinity goes through as an understood value, so callers
        // with such a policy can receive one.
        if (!std::isfinite(real) && policy.nonFiniteNumber == NonFinite::Keep)
            return kept<double>(policy);
        return { real };
    }
    if (!value.is_string())
        return otherKind<double>(value, key, policy);
    return readOrKept(realOfText(numberText(value, key, policy), policy), policy);
}

Lenient<std::optional<qint64>> lenientWhole(
    const Json &value, std::string_view key, const NumberPolicy &policy)
{
    if (value.is_null())
        return { std::nullopt };
    if (value.is_number())
        return readOrKept(wholeOfNumber(value), policy);
    if (!value.is_string())
        return otherKind<qint64>(value, key, policy);
    return readOrKept(wholeOfText(numberText(value, key, policy), policy), policy);
}

Lenient<std::optional<double>> readLenientReal(
    const Json &object, std::string_view key, const NumberPolicy &policy)
{
    const Json *value = find(object, key);
    if (!value)
        return { std::nullopt };
    return lenientReal(*value, key, policy);
}

Lenient<double> readLenientRealOrZero(
    const Json &object, std::string_view key, const NumberPolicy &policy)
{
    return readLenientRealOr(object, key, policy, 0.0);
}

Lenient<double> readLenientRealOr(
    const Json &object, std::string_view key, const NumberPolicy &policy, double fallback)
{
    // The fallback stands in for absent, null and kept values alike; only the understood flag
    // tells a kept one apart. With a fallback of 1, the text "abc" gives 1 under the records
    // policy but 0 under keptAsZero, where the kept value already reads as zero.
    const auto read = readLenientReal(object, key, policy);
    return { read.value.value_or(fallback), read.understood };
}

Lenient<std::optional<qint64>> readLenientWhole(
    const Json &object, std::string_view key, const NumberPolicy &policy)
{
    const Json *value = find(object, key);
    if (!value)
        return { std::nullopt };
    return lenientWhole(*value, key, policy);
}

Lenient<qint64> readLenientWholeOrZero(
    const Json &object, std::string_view key, const NumberPolicy &policy)
{
    const auto read = readLenientWhole(object, key, policy);
    return { read.value.value_or(0), read.understood };
}

} // namespace jsonio
