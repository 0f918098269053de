#include "data/models/record_failure.h"

#include <nlohmann/json.hpp>

#include <string>

namespace jsonio {

namespace {

constexpr std::size_t kShownValueLength = 60;

// The plain value under the key that the failure names, as JSON text; empty when there is none.
// Lists and objects are not shown: they may be large or deep.
std::string namedValue(const std::string &message, const nlohmann::ordered_json &json)
{
    if (!json.is_object() || !message.starts_with('\''))
        return {};
    const auto end = message.find('\'', 1);
    if (end == std::string::npos)
        return {};
    const auto found = json.find(message.substr(1, end - 1));
    if (found == json.end() || found->is_null() || found->is_structured())
        return {};
    std::string text
        = found->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (text.size() > kShownValueLength)
        text = text.substr(0, kShownValueLength) + "...";
    return text;
}

} // namespace

void rethrowNamingRecord(
    const JsonReadError &failure, const char *record, const nlohmann::ordered_json &json)
{
    std::string message = std::string(record) + ": " + failure.what();
    // An enumeration's failure already quotes the value.
    if (failure.kind() != JsonFailureKind::Argument) {
        const std::string value = namedValue(failure.what(), json);
        if (!value.empty())
            message += " (value: " + value + ")";
    }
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
    throw JsonArgumentError(message);
}

} // namespace jsonio
