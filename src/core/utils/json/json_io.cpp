/*
 * Reads typed values out of JSON records and turns JSON values into text. The keyed readers look a
 * member up through find, which treats null like an absent member; the variant called then decides
 * whether absence is a failure, an empty optional or a fallback. A value of the wrong type throws
 * instead of falling back, except in the id readers, which take any type through textForm, and in
 * isTrue, which answers false. String values are converted through a cache kept per thread, so no
 * lock is needed.
 */
#include "core/utils/json/json_io.h"

#include "core/utils/member_index.h"
#include "core/utils/numbers/number_text.h"

#include <array>
#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace jsonio {

namespace {

std::string keyText(std::string_view key)
{
    return "'" + std::string(key) + "'";
}

// Hands back the reference it was given, so the check can stand inside another call.
const Json &requireString(const Json &value, std::string_view key)
{
    if (!value.is_string())
        failType(key, "a text");
    return value;
}

// Most keys a record asks for are absent: sizes and first characters tell them apart before
// whole keys are compared.
bool sameMemberKey(const std::string &name, std::string_view key)
{
    // front() needs a non-empty string. The sizes are already equal here, so testing the key alone
    // covers the name too.
    return name.size() == key.size() && (key.empty() || name.front() == key.front())
        && std::string_view(name) == key;
}

QString convertedUtf8(const std::string &utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

/// Short texts come back from record to record (states, currencies, units, kinds, ids): each
/// thread keeps the last ones it converted, one per slot, and hands out shared copies of them.
class ShortTextCache {
public:
    // A text has one slot it can be in. A match shares the stored QString; anything else
    // overwrites the slot, so the cache never grows and two texts sharing a slot cost only
    // repeated conversions.
    QString text(const std::string &utf8)
    {
        // An empty text must leave here, since slotOf reads its first and last bytes.
        if (utf8.empty() || utf8.size() > kLongest)
            return convertedUtf8(utf8);
        Entry &entry = _entries[slotOf(utf8)];
        // Different texts can share a slot, so the whole text is compared. A fresh entry holds an
        // empty key, which no text reaching this line equals.
        if (entry.utf8 != utf8) {
            entry.utf8 = utf8;
            entry.text = convertedUtf8(utf8);
        }
        return entry.text;
    }

private:
    // What std::string holds without a separate allocation.
    static constexpr std::size_t kLongest = 15;

    struct Entry {
        std::string utf8;
        QString text;
    };

    static std::size_t slotOf(const std::string &utf8)
    {
        // Without the step through unsigned char, a byte above 127 could become a negative char
        // and then a huge size.
        const auto byte
            = [&utf8](std::size_t at) { return std::size_t(static_cast<unsigned char>(utf8[at])); };
        // For "USD" this is 3 * 31 + 85 * 7 + 83 * 3 + 68 = 1005, and 1005 % 61 gives slot 29.
        const std::size_t mixed
            = utf8.size() * 31 + byte(0) * 7 + byte(utf8.size() / 2) * 3 + byte(utf8.size() - 1);
        return mixed % kSlots;
    }

    static constexpr std::size_t kSlots = 61;
    std::array<Entry, kSlots> _entries;
};

// A text value's characters, converted from the UTF-8 the value holds without copying it first.
QString textFromUtf8Value(const Json &text)
{
    // The value must already be known to be a string: get_ref throws the JSON library's own error
    // for other types, not a JsonReadError.
    thread_local ShortTextCache cache;
    return cache.text(text.get_ref<const std::string &>());
}

// ISO texts are short and plain ASCII: they are read from a copy on the stack, not a QString. A
// byte outside ASCII is widened as it stands, which the reader refuses as it would the character.
std::optional<DateTime> isoTextDate(const Json &text)
{
    const std::string &utf8 = text.get_ref<const std::string &>();
    // Left unfilled on purpose of speed alone: the view below covers just the units written by the
    // loop.
    std::array<char16_t, 64> wide;
    // Up to 64 bytes fit the stack copy; a longer text takes the way through a QString.
    if (utf8.size() > wide.size())
        return DateTime::parse(convertedUtf8(utf8));
    for (std::size_t i = 0; i < utf8.size(); ++i)
        wide[i] = static_cast<unsigned char>(utf8[i]);
    return DateTime::parse(QStringView(wide.data(), qsizetype(utf8.size())));
}

} // namespace

// Always throws. Callers rely on that and use the value right after the check, as they do the
// pointer after failMissing.
void failType(std::string_view key, std::string_view expected)
{
    throw JsonTypeError(keyText(key) + " must be " + std::string(expected));
}

void failMissing(std::string_view key)
{
    throw JsonMissingError(keyText(key) + " is required");
}

// The message reads like "'kind': x is not one of the supported values: a, b"; the caller supplies
// the list already joined.
void failEnum(std::string_view key, const std::string &value, const std::string &supported)
{
    throw JsonArgumentError(
        keyText(key) + ": " + value + " is not one of the supported values: " + supported);
}

// `what` names the value in the message and is quoted there as a key would be.
const Json &requireObject(const Json &value, std::string_view what)
{
    if (!value.is_object())
        failType(what, "an object");
    return value;
}

// Null stands for an absent member and for one that holds null. Any other result points into
// `object` and is good only while that record lives and is not changed.
const Json *find(const Json &object, std::string_view key)
{
    if (!object.is_object())
        failType("record", "an object");
    const auto &members = object.get_ref<const Json::object_t &>();
    // With an index the member is reached by its place in the record's own storage, so the index
    // has to match the current order of members. A negative place means there is no such key.
    if (const MemberIndex *index = MemberIndex::of(object)) {
        const int place = index->position(key);
        if (place < 0)
            return nullptr;
        const Json &value = members.data()[place].second;
        return value.is_null() ? nullptr : &value;
    }
    // The first member of that name decides, even when it holds null; a later one with the same
    // name is not looked at.
    for (const auto &[name, value] : members) {
        if (sameMemberKey(name, key))
            return value.is_null() ? nullptr : &value;
    }
    return nullptr;
}

// Takes the shortest digits that read back as the same double, then places the point by size:
// plain notation from 0.000001 to below 1e21, an exponent outside that. Whole numbers in plain
// notation keep ".0".
QString realText(double value)
{
    if (std::isnan(value))
        return u"NaN"_s;
    if (std::isinf(value))
        return value > 0 ? u"Infinity"_s : u"-Infinity"_s;
    // Minus zero compares equal to zero, so only the sign bit tells them apart. Zero is settled
    // here and does not reach the digit handling below.
    if (value == 0)
        return std::signbit(value) ? u"-0.0"_s : u"0.0"_s;
    char buffer[64];
    // With no precision given, to_chars writes as few digits as identify the value: 1234.5 becomes
    // "1.2345e+03". The buffer is not zero-terminated, hence the end pointer below.
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string scientific(buffer, result.ptr);
    const auto e = scientific.find('e');
    std::string mantissa = scientific.substr(0, e);
    // stoi takes the sign and leading zeros, so "+03" gives 3 and "-07" gives -7.
    const int exponent = std::stoi(scientific.substr(e + 1));
    const bool negative = mantissa.front() == '-';
    if (negative)
        mantissa.erase(0, 1);
    std::string digits;
    for (char c : mantissa) {
        if (c != '.')
            digits += c;
    }
    // For 1234.5 the digits are "12345" and the exponent is 3, so n is 4 and k is 5: the point
    // goes after the fourth digit.
    const int n = exponent + 1; // the value is 0.digits times ten to the n
    const int k = int(digits.size());
    std::string text;
    // All digits stand before the point: 100 has the digit "1" and n = 3, so two zeros and ".0"
    // follow.
    if (k <= n && n <= 21) {
        text = digits + std::string(std::size_t(n - k), '0') + ".0";
    } else if (0 < n && n <= 21) {
        text = digits.substr(0, std::size_t(n)) + "." + digits.substr(std::size_t(n));
    } else if (-6 < n && n <= 0) {
        // For 0.00001 n is -4, which puts four zeros between the point and the digit "1".
        text = "0." + std::string(std::size_t(-n), '0') + digits;
    } else {
        // The first digit stands before the point, and n - 1 is the exponent again: 1.5e-7 has n =
        // -6 and gives "1.5e-7", while 1e21 gives "1e+21".
        text = digits.substr(0, 1);
        if (k > 1)
            text += "." + digits.substr(1);
        text += (n - 1 >= 0 ? "e+" : "e-") + std::to_string(std::abs(n - 1));
    }
    return QString::fromStdString((negative ? "-" : "") + text);
}

// Any JSON type is accepted; absent and null both give an empty text, not "null".
QString textFormOrEmpty(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    return value ? textForm(*value) : QString();
}

// Lists and objects are written recursively, with texts and keys unquoted: {"a": ["x", null]}
// becomes "{a: [x, null]}". The result is for display or comparison and cannot be read back as
// JSON.
QString textForm(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::null:
        return u"null"_s;
    case Json::value_t::string:
        return textFromUtf8Value(value);
    case Json::value_t::boolean:
        return value.get<bool>() ? u"true"_s : u"false"_s;
    case Json::value_t::number_integer:
        return QString::number(value.get<std::int64_t>());
    // Kept apart from the signed case so that whole numbers above the signed 64-bit range keep
    // their digits.
    case Json::value_t::number_unsigned:
        return QString::number(value.get<std::uint64_t>());
    case Json::value_t::number_float:
        return realText(value.get<double>());
    case Json::value_t::array: {
        QStringList parts;
        for (const Json &element : value)
            parts.append(textForm(element));
        return u'[' + parts.join(u", "_s) + u']';
    }
    case Json::value_t::object: {
        QStringList parts;
        for (const auto &[key, element] : value.items())
            parts.append(QString::fromStdString(key) + u": "_s + textForm(element));
        return u'{' + parts.join(u", "_s) + u'}';
    }
    // Binary and discarded values have no text form here.
    default:
        return QString();
    }
}

QString readString(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value)
        failMissing(key);
    return textFromUtf8Value(requireString(*value, key));
}

std::optional<QString> readOptionalString(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value)
        return std::nullopt;
    return textFromUtf8Value(requireString(*value, key));
}

// The fallback stands in for absent or null only. An empty text is kept, and a value of another
// type still throws.
QString readStringOr(const Json &object, std::string_view key, const QString &fallback)
{
    return readOptionalString(object, key).value_or(fallback);
}

std::optional<bool> readOptionalBool(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_boolean())
        failType(key, "true or false");
    return value->get<bool>();
}

bool readBoolOr(const Json &object, std::string_view key, bool fallback)
{
    return readOptionalBool(object, key).value_or(fallback);
}

// Does not throw for a wrong type: a text "true", the number 1, null or a record that is not an
// object all give false.
bool isTrue(const Json &object, std::string_view key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_boolean() && found->get<bool>();
}

// Works on a value already found; `key` serves the messages only. A wrong type and a number
// without a whole value raise different errors, so callers can tell them apart by kind().
qint64 intFromNumber(const Json &number, std::string_view key)
{
    if (!number.is_number())
        failType(key, "a number");
    const auto whole = numbertext::truncate(number);
    if (!whole)
        throw JsonFormatError(keyText(key) + " is not a finite number");
    return *whole;
}

std::optional<qint64> readOptionalInt(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value)
        return std::nullopt;
    return intFromNumber(*value, key);
}

qint64 readInt(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value)
        failMissing(key);
    return intFromNumber(*value, key);
}

qint64 readIntOr(const Json &object, std::string_view key, qint64 fallback)
{
    return readOptionalInt(object, key).value_or(fallback);
}

// Stricter than readIntOr: 3 passes, but 3.0 is held as a floating-point number and is refused,
// even though its value is whole.
qint64 readStrictIntOr(const Json &object, std::string_view key, qint64 fallback)
{
    const Json *value = find(object, key);
    if (!value)
        return fallback;
    if (!value->is_number_integer())
        failType(key, "a whole number");
    return intFromNumber(*value, key);
}

std::optional<double> readOptionalDouble(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value)
        return std::nullopt;
    // Whole numbers pass this test as well, so 5 is read as 5.0.
    if (!value->is_number())
        failType(key, "a number");
    return value->get<double>();
}

double readDoubleOr(const Json &object, std::string_view key, double fallback)
{
    return readOptionalDouble(object, key).value_or(fallback);
}

// A value that is not a text is a type error; a text that does not parse is a format error.
DateTime parseDateTime(const Json &text, std::string_view key)
{
    const auto parsed = isoTextDate(requireString(text, key));
    if (!parsed)
        throw JsonFormatError(keyText(key) + " is not an ISO 8601 date-time");
    return *parsed;
}

DateTime readDateTime(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value)
        failMissing(key);
    return parseDateTime(*value, key);
}

std::optional<DateTime> readOptionalDateTime(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value)
        return std::nullopt;
    return parseDateTime(*value, key);
}

// Lenient about the spelling only: an unreadable text gives none, like an absent one, while a
// number or a list still throws.
std::optional<DateTime> readLenientDateTime(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value)
        return std::nullopt;
    return isoTextDate(requireString(*value, key));
}

// Ids may come as numbers or texts: 42 and "42" both give "42". An absent id gives the text
// "null", so callers that must notice absence need readOptionalIdText.
QString readIdText(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    return value ? textForm(*value) : u"null"_s;
}

std::optional<QString> readOptionalIdText(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value)
        return std::nullopt;
    return textForm(*value);
}

// Absent or null gives none, whereas [] gives an empty list. One element that is not a text, null
// included, fails the whole list.
std::optional<QStringList> readOptionalStringList(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_array())
        failType(key, "a list");
    QStringList texts;
    texts.reserve(qsizetype(value->size()));
    for (const Json &element : *value) {
        if (!element.is_string())
            failType(key, "a list of texts");
        texts.append(textFromUtf8Value(element));
    }
    return texts;
}

QStringList readStringList(const Json &object, std::string_view key)
{
    return readOptionalStringList(object, key).value_or(QStringList {});
}

std::optional<OpaqueJson> readOptionalObject(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_object())
        failType(key, "an object");
    return OpaqueJson(*value);
}

// An absent list and an empty one look the same in the result. An element that is not an object
// throws, and none of the objects read before it are returned.
QList<OpaqueJson> readObjectList(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value)
        return {};
    if (!value->is_array())
        failType(key, "a list");
    QList<OpaqueJson> objects;
    for (const Json &element : *value) {
        if (!element.is_object())
            failType(key, "a list of objects");
        objects.append(OpaqueJson(element));
    }
    return objects;
}

std::optional<QList<OpaqueJson>> readOptionalObjectList(const Json &object, std::string_view key)
{
    // Looked up here only to tell an absent list from an empty one, which readObjectList does not;
    // the type checks are left to it.
    if (!find(object, key))
        return std::nullopt;
    return readObjectList(object, key);
}

} // namespace jsonio
