/*
 * Adds context to a JSON read failure: the record's name in front and, where the message names a
 * key, the value found there. The key is recovered from the message text itself, so this relies on
 * failures beginning with the key in single quotes.
 */
#include "core/utils/record_failure.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace jsonio {

namespace {

constexpr std::size_t kShownValueLength = 60;

const char *kindName(const nlohmann::ordered_json &value)
{
    switch (value.type()) {
    case nlohmann::ordered_json::value_t::null:
        return "null";
    case nlohmann::ordered_json::value_t::string:
        return "a text";
    case nlohmann::ordered_json::value_t::boolean:
        return "a flag";
    case nlohmann::ordered_json::value_t::array:
        return "a list";
    case nlohmann::ordered_json::value_t::object:
        return "an object";
    default:
        return "a number";
    }
}

// What the key that the failure names holds; empty when the failure names no key. Lists and
// objects show only their kind: they may be large or deep.
std::string namedValue(const std::string &message, const nlohmann::ordered_json &json,
    std::initializer_list<std::string_view> hiddenKeys)
{
    // A message that already begins with a record's name, like the one built below, does not pass
    // this test, so an enclosing record adds no second value.
    if (!json.is_object() || !message.starts_with('\''))
        return {};
    const auto end = message.find('\'', 1);
    if (end == std::string::npos)
        return {};
    const std::string key = message.substr(1, end - 1);
    const auto found = json.find(key);
    if (found == json.end())
        return "absent";
    // An absent key has been reported before this point, even a hidden one; for a hidden key that
    // is present only the kind of its value gets out.
    if (found->is_structured() || std::ranges::find(hiddenKeys, key) != hiddenKeys.end())
        return kindName(*found);
    // Invalid UTF-8 is replaced because the default handler would throw, and that exception would
    // displace the failure being reported.
    std::string text
        = found->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (text.size() > kShownValueLength)
        text = text.substr(0, kShownValueLength) + "...";
    return text;
}

} // namespace

void rethrowNamingRecord(const JsonReadError &failure, const char *record,
    const nlohmann::ordered_json &json, std::initializer_list<std::string_view> hiddenKeys)
{
    std::string message = std::string(record) + ": " + failure.what();
    // An enumeration's failure already quotes the value.
    if (failure.kind() != JsonFailureKind::Argument) {
        const std::string value = namedValue(failure.what(), json, hiddenKeys);
        if (!value.empty())
            message += " (value: " + value + ")";
    }
    // The kind is kept so that callers catching one particular failure type still catch it.
    switch (failure.kind()) {
    case JsonFailureKind::Type:
        throw JsonTypeError(message);
    case JsonFailureKind::Missing:
        throw JsonMissingError(message);
    case JsonFailureKind::Format:
        throw JsonFormatError(message);
    case JsonFailureKind::Argument:
        break;
    }
    // Stands after the switch so that every path ends in a throw, as [[noreturn]] demands.
    throw JsonArgumentError(message);
}

} // namespace jsonio
