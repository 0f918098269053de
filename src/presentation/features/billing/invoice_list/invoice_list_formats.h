#pragma once

#include "core/utils/numbers/currency_formatter.h"
#include "core/utils/time/date_time.h"

#include <QString>
#include <QTimeZone>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// How the invoices list writes money and dates: in the user's language, money with two
/// decimals (an invoice's own amounts in its own currency), dates in the user's time zone.
struct InvoiceListFormats {
    bool showMoney = true;
    CurrencyFormatContext money;
    QTimeZone zone = QTimeZone::systemTimeZone();

    /// An amount in `currency`, the user's when none is given.
    [[nodiscard]] QString amount(double value, const QString &currency = {}) const;
    /// An invoice's amount in the invoice's currency; "••••" while figures are hidden.
    [[nodiscard]] QString invoiceAmount(double value, const QString &currency) const;
    /// "Mar 5, 2026": the calendar day in the user's zone; a day sent without a time stays
    /// the day it names.
    [[nodiscard]] QString date(const DateTime &value) const;
};

/// The formats of the signed-in user's settings and money switch.
InvoiceListFormats invoiceListFormats(state::Scope &scope);
