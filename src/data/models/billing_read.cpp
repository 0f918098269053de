/*
 * Holds shared helpers for reading billing records: stricter or more lenient readers, a clock
 * value in microseconds, and the rewording of read failures. A failure gets the record's name and,
 * if its message starts with a quoted key, a short form of the value found there, then is thrown
 * again as the same kind. Values under sensitive keys are described by their kind only.
 */
#include "data/models/billing_read.h"

#include <set>
#include <string>

using namespace Qt::StringLiterals;

namespace billingread {

namespace {

// Keys whose values may hold card data, gateway answers or credentials.
bool isSecretKey(const std::string &key)
{
    // Keys are matched exactly, case included. A new key with sensitive content must be added
    // here, or its value will be quoted in failure messages.
    static const std::set<std::string> keys { "raw_response", "auth_code", "avs_result",
        "cvv_result", "idempotency_key", "settings", "credential_hints" };
    return keys.count(key) > 0;
}

const char *kindName(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::string:
        return "a text";
    case Json::value_t::boolean:
        return "a flag";
    case Json::value_t::array:
        return "a list";
    case Json::value_t::object:
        return "an object";
    // Covers the signed, unsigned and floating-point number types together.
    default:
        return "a number";
    }
}

// The key a failure names when its text starts with it in quotes.
std::optional<std::string> keyOf(const std::string &message)
{
    if (message.size() < 2 || message.front() != '\'')
        return std::nullopt;
    // The search starts after the opening quote. In a message starting with 'amount' the closing
    // quote is at 7, so six characters from 1 are taken.
    const auto end = message.find('\'', 1);
    if (end == std::string::npos)
        return std::nullopt;
    return message.substr(1, end - 1);
}

std::string valueText(const Json &json, const std::string &key)
{
    constexpr std::size_t kLongest = 60;
    // For JSON that is not an object, find also returns end, so this reads as absent too.
    const auto found = json.find(key);
    if (found == json.end())
        return "absent";
    // Must stay ahead of the dump, so that a listed key yields its kind and not its content.
    if (isSecretKey(key))
        return kindName(*found);
    // Invalid UTF-8 is replaced, because the default handler would throw here and hide the failure
    // being described.
    std::string text = found->dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > kLongest)
        text = text.substr(0, kLongest) + "...";
    return text;
}

[[noreturn]] void throwOfKind(JsonFailureKind kind, const std::string &message)
{
    switch (kind) {
    case JsonFailureKind::Type:
        throw JsonTypeError(message);
    case JsonFailureKind::Missing:
        throw JsonMissingError(message);
    case JsonFailureKind::Format:
        throw JsonFormatError(message);
    case JsonFailureKind::Argument:
        // Leaves the switch for the throw below it, so each path ends in a throw, as [[noreturn]]
        // demands.
        break;
    }
    throw JsonArgumentError(message);
}

} // namespace

void failNamed(const char *recordName, const Json &json, const JsonReadError &failure)
{
    const std::string message = failure.what();
    std::string named = std::string(recordName) + ": " + message;
    if (const auto key = keyOf(message))
        named += " (value: " + valueText(json, *key) + ")";
    throwOfKind(failure.kind(), named);
}

QString readLastFour(const Json &object, std::string_view key)
{
    // A text of four characters or fewer is kept whole: "12345678" gives "5678", "12" gives "12".
    return jsonio::readString(object, key).right(4);
}

std::optional<QString> readOptionalLastFour(const Json &object, std::string_view key)
{
    const auto digits = jsonio::readOptionalString(object, key);
    return digits ? std::optional(digits->right(4)) : std::nullopt;
}

bool readRequiredBool(const Json &object, std::string_view key)
{
    const auto flag = jsonio::readOptionalBool(object, key);
    // Tests whether a flag was read, not its value, so an explicit false is returned normally.
    if (!flag)
        jsonio::failMissing(key);
    return *flag;
}

qint64 nowMicroseconds(const AppClock &clock)
{
    // The clock is read in milliseconds, so the result is a multiple of 1000.
    return clock.now().toMSecsSinceEpoch() * 1000;
}

jsonio::Lenient<std::optional<OpaqueJson>> readLenientObject(
    const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    if (!value)
        return { std::nullopt };
    // The second value, false, marks a value that was present but unusable, which tells it apart
    // from an absent one.
    if (!value->is_object())
        return { std::nullopt, false };
    return { OpaqueJson(*value) };
}

} // namespace billingread
