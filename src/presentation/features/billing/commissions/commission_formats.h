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

/// How the commission report writes money and days: in the user's currency and language with
/// two decimals, days in the user's time zone. While amounts are hidden, money reads "***" in
/// the summary, cards and sheets and "••••" in the table.
struct CommissionFormats {
    bool showMoney = true;
    CurrencyFormatContext money;
    QTimeZone zone = QTimeZone::systemTimeZone();
    // The user's currency code and symbol, for the amount fields.
    QString currencyCode = QStringLiteral("USD");
    QString currencySymbol = QStringLiteral("$");
    // Commissions may be paid by PIX where the company's country pays so.
    bool paysByPix = false;

    [[nodiscard]] QString amount(double value) const;
    [[nodiscard]] QString tableAmount(double value) const;
    /// Money even while amounts are hidden: for what the user types.
    [[nodiscard]] QString plainAmount(double value) const;
    /// "Mar 5, 2026" in the user's language; "-" for none.
    [[nodiscard]] QString date(const std::optional<DateTime> &value) const;
};

/// The formats of the signed-in user's settings and money switch.
CommissionFormats commissionFormats(state::Scope &scope);

/// "10.0%", "2.5%": the shortest decimal form with at least one decimal digit.
QString commissionPercentText(double percentage);
