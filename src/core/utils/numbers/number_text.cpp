/*
 * Defines which texts count as numbers and how JSON values become finite reals or 64-bit whole
 * numbers. parseReal and parseWhole do the reading of texts; lenientReal, lenientWhole and
 * numberFromText choose between them by the JSON kind. Anything unreadable gives an empty
 * optional, which realOrZero turns into 0 and numberFromText into null.
 */
#include "core/utils/numbers/number_text.h"

#include "core/utils/json/json_qstring.h"

#include <QRegularExpression>
#include <QString>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace numbertext {

namespace {

const QRegularExpression &realPattern()
{
    static const QRegularExpression pattern(
        u"^[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?$"_s);
    return pattern;
}

std::optional<double> realFromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> parseReal(QStringView text)
{
    const QString trimmed = text.trimmed().toString();
    if (!realPattern().match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    // An overflow such as "1e999" comes back as infinity with ok false; it passes this test and
    // realFromDouble then refuses it.
    if (!ok && !std::isinf(value))
        return std::nullopt;
    return realFromDouble(value);
}

std::optional<qint64> parseWhole(QStringView text)
{
    QStringView rest = text.trimmed();
    bool negative = false;
    // One sign is taken off here, so a second one, as in "+-5", fails the digit check below.
    if (!rest.isEmpty() && (rest.front() == u'+' || rest.front() == u'-')) {
        negative = rest.front() == u'-';
        rest = rest.mid(1);
    }
    int base = 10;
    if (rest.startsWith(u"0x") || rest.startsWith(u"0X")) {
        base = 16;
        rest = rest.mid(2);
    }
    if (rest.isEmpty())
        return std::nullopt;
    // toULongLong has its own leniency about signs, blanks and prefixes, so each character is
    // checked first.
    for (QChar c : rest) {
        const bool digit = c >= u'0' && c <= u'9';
        const bool hex = (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!digit && !(base == 16 && hex))
            return std::nullopt;
    }
    bool ok = false;
    const qulonglong magnitude = rest.toULongLong(&ok, base);
    constexpr qulonglong kMax = qulonglong(std::numeric_limits<qint64>::max());
    // The negative side reaches one further: a magnitude of 9223372036854775808 is accepted with a
    // minus and refused without.
    if (!ok || magnitude > kMax + (negative ? 1 : 0))
        return std::nullopt;
    // That largest magnitude does not fit a qint64, so it cannot be converted and then negated;
    // the minimum is returned directly.
    if (negative)
        return magnitude == kMax + 1 ? std::numeric_limits<qint64>::min() : -qint64(magnitude);
    return qint64(magnitude);
}

std::optional<qint64> truncate(const nlohmann::ordered_json &number)
{
    // Values beyond the signed maximum are clamped, unlike in jsonio::lenientWhole, which keeps
    // them as not understood.
    if (number.is_number_integer() && number.is_number_unsigned()) {
        const auto value = number.get<std::uint64_t>();
        return value > std::uint64_t(std::numeric_limits<qint64>::max())
            ? std::numeric_limits<qint64>::max()
            : qint64(value);
    }
    if (number.is_number_integer())
        return number.get<std::int64_t>();
    const double value = std::trunc(number.get<double>());
    if (!std::isfinite(value))
        return std::nullopt;
    // As a double this literal is 2^63, the first value too large for qint64, hence the inclusive
    // comparison before the cast.
    if (value >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

std::optional<double> lenientReal(const nlohmann::ordered_json &value)
{
    if (value.is_number())
        return realFromDouble(value.get<double>());
    if (value.is_string())
        return parseReal(value.get<QString>());
    return std::nullopt;
}

std::optional<qint64> lenientWhole(const nlohmann::ordered_json &value)
{
    if (value.is_number())
        return truncate(value);
    if (value.is_string())
        return parseWhole(value.get<QString>());
    return std::nullopt;
}

double realOrZero(const nlohmann::ordered_json &value)
{
    return lenientReal(value).value_or(0.0);
}

nlohmann::ordered_json numberFromText(const nlohmann::ordered_json &value)
{
    if (!value.is_string())
        return value;
    const QString text = value.get<QString>();
    // Whole numbers are tried first so that "12" becomes the JSON integer 12 and not 12.0; this
    // also reads "0x1F" as 31.
    if (const auto whole = parseWhole(text))
        return *whole;
    if (const auto real = parseReal(text))
        return *real;
    return nullptr;
}

} // namespace numbertext
