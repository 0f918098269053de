#pragma once

#include "presentation/common/payments/display_currency.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state

// How the browse screen, its cards and its sheets read and write the values of a QuickBooks
// row: the backend relays QuickBooks' records as they are, so every key may be missing or null
// and amounts come as numbers or as text.
namespace browsevalues {

using Json = nlohmann::ordered_json;

/// The row's value under `key`; none when the key is missing or holds null.
const Json *valueOf(const Json &row, const char *key);
/// The value as text: a string as it is, a whole number without decimals, a boolean as "true"
/// or "false"; the empty text when missing or null.
QString textOf(const Json &row, const char *key);
/// An amount: a number, or a text that reads as one, thousands separators allowed ("1,234.50");
/// none when missing, null or unreadable.
std::optional<double> amountOf(const Json &value);

/// The user's way of writing a row's amounts and dates, read once when a view is drawn.
struct Formats {
    bool moneyShown = true;
    DisplayCurrency currency;

    /// "***" while figures are hidden; a missing value as 0; text read by `amountOf`, 0 when it
    /// does not read; to the cent, halves away from zero.
    [[nodiscard]] QString money(const Json &value) const;
    /// An ISO 8601 date or date-time written as the locale's medium date of its own calendar
    /// day (no shift to local time); a text that is no date as it is; none as the empty text.
    [[nodiscard]] QString date(const Json &value) const;
};

/// From the user's financial visibility and settings (US dollars in US English without them).
Formats formatsOf(state::Scope &scope);

} // namespace browsevalues
