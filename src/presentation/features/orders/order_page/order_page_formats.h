#pragma once

#include "core/utils/numbers/currency_formatter.h"
#include "core/utils/time/date_time.h"

#include <QDate>
#include <QString>
#include <QTimeZone>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// How the order page writes money and days: money in the user's currency and language, days in
/// the user's zone.
struct OrderPageFormats {
    bool showMoney = true;
    CurrencyFormatContext money;
    QTimeZone zone = QTimeZone::systemTimeZone();
    /// "12h" or "24h", as the user's settings say.
    QString timeFormat = QStringLiteral("24h");

    /// An amount in the user's currency; "***" while figures are hidden.
    [[nodiscard]] QString amount(double value) const;
    /// An amount written out even while figures are hidden (what a dialog edits or names).
    [[nodiscard]] QString shownAmount(double value) const;
    /// An amount of the order's own currency ("BRL"), written out whatever the switch.
    [[nodiscard]] QString amountIn(const QString &currency, double value) const;
    /// "Mar 5, 2026" in the user's language; a day sent without a time stays that day.
    [[nodiscard]] QString date(const DateTime &value) const;
    /// The moment's day in the user's zone; a day sent without a time stays that day.
    [[nodiscard]] QDate localDay(const DateTime &value) const;
    [[nodiscard]] QString day(QDate value) const;
    /// A day as the backend writes it ("2027-01-31", or a moment), as `date` shows it; a text
    /// that reads as neither stays as it came.
    [[nodiscard]] QString dayText(const QString &text) const;
    /// "3/5/2026": the day in the language's numeric form.
    [[nodiscard]] QString numericDate(const DateTime &value) const;
    /// "Mar 5": the day's month, abbreviated, and its number.
    [[nodiscard]] QString monthDay(const DateTime &value) const;
    /// The moment's day and time in the user's zone, language and clock.
    [[nodiscard]] QString dateTime(const DateTime &value) const;
    /// The same formats with money in `currency` (an order's own, "EUR").
    [[nodiscard]] OrderPageFormats inCurrency(const QString &currency) const;
};

/// The formats of the signed-in user's settings and money switch.
OrderPageFormats orderPageFormats(state::Scope &scope);
