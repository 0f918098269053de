/*
 * Reads reals, whole numbers and text lists from a record and reports an uninterpretable value
 * through the understood flag, and keeps raw values in an OpaqueJson. The OrZero readers build on
 * the optional ones: they put 0 where there is no number and pass the flag on unchanged. Raw
 * values are kept and dropped by editing a copy of the shared object and wrapping it again.
 */
#include "core/utils/lenient_json.h"

#include "core/utils/json_nesting.h"
#include "core/utils/number_text.h"

#include <limits>

namespace jsonio {

namespace {

// A JSON number whose whole part a 64-bit integer holds.
bool wholeFits(const Json &number)
{
    // Unsigned has to be tested first, because is_number_integer is true for unsigned numbers as
    // well.
    if (number.is_number_unsigned())
        return number.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<qint64>::max());
    if (number.is_number_integer())
        return true;
    const double value = number.get<double>();
    // The upper bound is 2^63, one more than the largest qint64, so it is excluded; a NaN fails
    // both comparisons.
    return value > -9223372036854775809.0 && value < 9223372036854775808.0;
}

} // namespace

Lenient<std::optional<double>> readLenientReal(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value)
        return { std::nullopt };
    const auto real = numbertext::lenientReal(*value);
    return { real, real.has_value() };
}

Lenient<double> readLenientRealOrZero(const Json &object, std::string_view key)
{
    // An absent key and an unreadable value both give 0.0 here; only understood tells them apart.
    const auto read = readLenientReal(object, key);
    return { read.value.value_or(0.0), read.understood };
}

Lenient<std::optional<qint64>> readLenientWhole(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value)
        return { std::nullopt };
    // A number out of range is turned away before lenientWhole sees it; a value of another type,
    // such as a text, goes straight on to it.
    if (value->is_number() && !wholeFits(*value))
        return { std::nullopt, false };
    const auto whole = numbertext::lenientWhole(*value);
    return { whole, whole.has_value() };
}

Lenient<qint64> readLenientWholeOrZero(const Json &object, std::string_view key)
{
    const auto read = readLenientWhole(object, key);
    return { read.value.value_or(0), read.understood };
}

Lenient<QStringList> readLenientTextList(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value)
        return { {} };
    if (!value->is_array())
        return { {}, false };
    requireNestingWithin(*value, key);
    QStringList texts;
    texts.reserve(qsizetype(value->size()));
    for (const Json &element : *value)
        texts.append(textForm(element));
    return { texts };
}

const Json *findUnread(const OpaqueJson &unread, std::string_view key)
{
    if (!unread.isObject())
        return nullptr;
    const Json &kept = unread.json();
    const auto found = kept.find(key);
    return found == kept.end() ? nullptr : &*found;
}

void keepUnread(OpaqueJson &unread, std::string_view key, const Json &raw)
{
    requireNestingWithin(raw, key);
    Json kept = unread.isObject() ? unread.json() : Json::object();
    // A value already kept under this key is replaced.
    kept[std::string(key)] = raw;
    // Assigned last, so a nesting failure thrown on the way leaves unread as it was.
    unread = OpaqueJson(std::move(kept));
}

void forgetUnread(OpaqueJson &unread, std::string_view key)
{
    if (!findUnread(unread, key))
        return;
    Json kept = unread.json();
    kept.erase(std::string(key));
    unread = kept.empty() ? OpaqueJson() : OpaqueJson(std::move(kept));
}

} // namespace jsonio
