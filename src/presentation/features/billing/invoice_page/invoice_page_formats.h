#pragma once

#include "core/utils/numbers/currency_formatter.h"
#include "core/utils/time/date_time.h"

#include <QString>
#include <QTimeZone>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// How the invoice page writes money and moments: in the user's language, money with two
/// decimals in the invoice's own currency, days and times in the user's zone and clock.
struct InvoicePageFormats {
    bool showMoney = true;
    CurrencyFormatContext money;
    QTimeZone zone = QTimeZone::systemTimeZone();
    bool twelveHour = false;

    /// An amount of the invoice in its currency (the user's when it names none); "***" while
    /// figures are hidden.
    [[nodiscard]] QString amount(double value, const QString &currency) const;
    /// "Mar 5, 2026": the calendar day in the user's zone; a day sent without a time stays
    /// the day it names.
    [[nodiscard]] QString date(const DateTime &value) const;
    /// The day and the time of day in the user's zone and clock.
    [[nodiscard]] QString dateTime(const DateTime &value) const;
};

/// The formats of the signed-in user's settings and money switch.
InvoicePageFormats invoicePageFormats(state::Scope &scope);
