/*
 * Rethrows a JSON read failure with the record's name in front and, where the message quotes a
 * key, the value found there. The kind of failure is kept, so handlers for a specific exception
 * type still match.
 */
#include "data/models/client_read.h"

#include <optional>
#include <string>

namespace clientread {

namespace {

// The key a failure names when its text starts with it in quotes.
std::optional<std::string> failedKey(const std::string &message)
{
    if (message.size() < 2 || message.front() != '\'')
        return std::nullopt;
    const auto end = message.find('\'', 1);
    if (end == std::string::npos)
        return std::nullopt;
    return message.substr(1, end - 1);
}

// Long values are cut, so that a failure stays one readable line.
std::string failedValue(const Json &json, const std::string &key)
{
    constexpr std::size_t kLongest = 60;
    const auto found = json.find(key);
    if (found == json.end())
        return "absent";
    // Invalid UTF-8 is replaced, because a strict dump would throw and hide the failure being
    // reported.
    std::string text = found->dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > kLongest)
        text = text.substr(0, kLongest) + "...";
    return text;
}

[[noreturn]] void throwAgain(JsonFailureKind kind, const std::string &message)
{
    switch (kind) {
    case JsonFailureKind::Type:
        throw JsonTypeError(message);
    case JsonFailureKind::Missing:
        throw JsonMissingError(message);
    case JsonFailureKind::Format:
        throw JsonFormatError(message);
    case JsonFailureKind::Argument:
        break;
    }
    // Serves the Argument kind and any value outside the enumerators, so the function never
    // returns.
    throw JsonArgumentError(message);
}

} // namespace

void failNamed(const char *recordName, const Json &json, const JsonReadError &failure)
{
    const std::string message = failure.what();
    std::string named = std::string(recordName) + ": " + message;
    // For record "Account", a message starting with 'name' and a stored 5, the text ends in
    // "(value: 5)". A message already named starts with a record name instead of a quote, so
    // naming it again adds only the prefix.
    if (const auto key = failedKey(message))
        named += " (value: " + failedValue(json, *key) + ")";
    throwAgain(failure.kind(), named);
}

} // namespace clientread
