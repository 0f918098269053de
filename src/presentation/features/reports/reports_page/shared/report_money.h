#pragma once

#include <QString>

#include <functional>

class QObject;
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
    /// Thousands and millions abbreviated, as the headline figures show them.
    [[nodiscard]] QString formatCompact(double amount) const;
    /// The same currency and locale with amounts shown, whatever the visibility.
    [[nodiscard]] ReportMoney shown() const;

    bool operator==(const ReportMoney &) const = default;
};

/// The money display of the signed-in user's settings and the financial visibility now.
ReportMoney reportMoney(state::Scope &scope, int decimals = 0);

/// Calls `render` with the money display now and again whenever the settings or the financial
/// visibility change it; never after `owner` is destroyed.
void watchReportMoney(state::Scope &scope, QObject *owner,
    std::function<void(const ReportMoney &)> render, int decimals = 0);
