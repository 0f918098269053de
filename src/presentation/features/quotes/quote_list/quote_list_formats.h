#pragma once

#include "core/utils/numbers/currency_formatter.h"
#include "core/utils/time/date_time.h"

#include <QString>

#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// How the quotes list writes money and dates: in the user's currency and language ("USD" and
/// "en-US" without settings), and "***" for money when figures are hidden.
struct QuoteListFormats {
    bool showMoney = true;
    CurrencyFormatContext money;

    /// The total on a card: always two decimals.
    [[nodiscard]] QString cardTotal(double amount) const;
    /// The total in the table: the currency's own decimals.
    [[nodiscard]] QString tableTotal(double amount) const;
    /// The local day with the abbreviated month ("Mar 5, 2025"); empty without a date.
    [[nodiscard]] QString date(const std::optional<DateTime> &value) const;
};

/// The formats of the signed-in user's settings and money switch.
QuoteListFormats quoteListFormats(state::Scope &scope);
