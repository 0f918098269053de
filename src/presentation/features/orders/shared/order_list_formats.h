#pragma once

#include "core/utils/numbers/currency_formatter.h"
#include "core/utils/time/date_time.h"

#include <QString>
#include <QTimeZone>

#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// How the order list writes money, areas and dates: in the user's currency and language,
/// areas in the user's units, dates in the user's time zone.
struct OrderListFormats {
    bool showMoney = true;
    bool metric = false;
    CurrencyFormatContext money;
    QTimeZone zone = QTimeZone::systemTimeZone();

    /// An amount in the user's currency; "***" while figures are hidden.
    [[nodiscard]] QString amount(double value) const;
    /// An amount with no decimals, for the figures above the list.
    [[nodiscard]] QString wholeAmount(double value) const;
    /// "9.3 sq m" or "100.0 sq ft" of an area given in square feet.
    [[nodiscard]] QString area(double squareFeet, const QString &sqm, const QString &sqft) const;
    /// "Mar 5, 2026": the calendar day in the user's zone; a day sent without a time stays
    /// the day it names.
    [[nodiscard]] QString date(const DateTime &value) const;
    /// The symbol of the user's currency.
    [[nodiscard]] QString currencySymbol() const;
};

/// The formats of the signed-in user's settings and money switch.
OrderListFormats orderListFormats(state::Scope &scope);
