#pragma once

#include <QString>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// How the reports show an amount: the user's currency and locale, "***" while amounts are
/// hidden.
struct ReportMoney {
    QString currencyCode = QStringLiteral("USD");
    QString localeTag = QStringLiteral("en-US");
    bool hidden = false;
    int decimals = 0;

    [[nodiscard]] QString format(double amount) const;
};

/// The money display of the signed-in user's settings and the financial visibility now.
ReportMoney reportMoney(state::Scope &scope, int decimals = 0);
