/*
 * Reads one JSON row from the backend into an `ImportRow`. Small helpers fetch each key and treat
 * a missing key and a null alike, as no value. They differ on wrong types: texts, flags and the
 * issue list throw through `refuse`, while numbers and counts just come out empty.
 */
#include "presentation/features/catalog/import/catalog_import.h"

#include <QString>

#include <cmath>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// Never returns, so callers can read the value straight after the check. The key ends up in the
// message to show which value failed.
[[noreturn]] void refuse(const char *key)
{
    throw std::invalid_argument(std::string("The price list's row holds an unreadable ") + key);
}

/// The value under `key` when it is parsedValue and not null.
const Json *parsedValue(const Json &parsed, const char *key)
{
    const auto found = parsed.find(key);
    return found == parsed.end() || found->is_null() ? nullptr : &*found;
}

std::optional<QString> parsedText(const Json &parsed, const char *key)
{
    const Json *value = parsedValue(parsed, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        refuse(key);
    return QString::fromStdString(value->get<std::string>());
}

/// A JSON number as it is, or a text that reads as a decimal number; none for other values.
std::optional<double> parsedNumber(const Json &parsed, const char *key)
{
    const Json *value = parsedValue(parsed, key);
    if (!value)
        return std::nullopt;
    if (value->is_number())
        return value->get<double>();
    if (value->is_string()) {
        bool number = false;
        const double read
            = QString::fromStdString(value->get<std::string>()).trimmed().toDouble(&number);
        // Blanks around the number are allowed, but "24 in" is not a number and gives none.
        // Infinity and NaN are dropped too.
        if (number && std::isfinite(read))
            return read;
    }
    return std::nullopt;
}

// A count beyond what a front holds is no count: a reader's stray figure, never a box's.
std::optional<int> countAt(const Json &parsed, const char *key)
{
    const std::optional<double> number = parsedNumber(parsed, key);
    return number ? frontCount(*number) : std::nullopt;
}

std::optional<bool> flagAt(const Json &parsed, const char *key)
{
    const Json *value = parsedValue(parsed, key);
    if (!value)
        return std::nullopt;
    // Only a JSON boolean will do: the text "yes" or the number 1 throws here, unlike in a CSV
    // cell.
    if (!value->is_boolean())
        refuse(key);
    return value->get<bool>();
}

bool kindGuessed(const Json &parsed)
{
    const Json *issues = parsedValue(parsed, "issues");
    if (!issues)
        return false;
    if (!issues->is_array())
        refuse("issues");
    // Entries that are not strings, or that name other issues, are passed over without an error.
    for (const Json &issue : *issues) {
        if (issue.is_string() && issue.get<std::string>() == "kind_guessed")
            return true;
    }
    return false;
}

} // namespace

ImportRow ImportRow::fromParsed(const nlohmann::ordered_json &parsed)
{
    // Without this check an array would pass as a row with no values, because a lookup in a
    // non-object finds nothing.
    if (!parsed.is_object())
        refuse("row");
    ImportRow row;
    row.sku = parsedText(parsed, "sku").value_or(QString()).trimmed().toUpper();
    // The kind keeps its spelling, so "Base" would not match the lower-case names that
    // `reviewRows` checks against.
    row.kind = parsedText(parsed, "kind").value_or(QString());
    row.description = parsedText(parsed, "description");
    row.widthIn = parsedNumber(parsed, "width_in");
    row.heightIn = parsedNumber(parsed, "height_in");
    row.depthIn = parsedNumber(parsed, "depth_in");
    row.listPrice = parsedNumber(parsed, "list_price");
    row.doors = countAt(parsed, "doors");
    row.drawers = countAt(parsed, "drawers");
    row.sink = flagAt(parsed, "sink");
    row.falseFront = flagAt(parsed, "false_front");
    row.guessed = kindGuessed(parsed);
    return row;
}
