#pragma once

#include <QString>

#include <functional>
#include <optional>

class QObject;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The decimals of the currency itself (two for the real, none for the Chilean peso), as the
/// exported files write amounts.
inline constexpr std::optional<int> kCurrencyDecimals = std::nullopt;

/// How the reports show an amount: the report's currency in the user's locale, "***" while
/// amounts are hidden. The tabs show whole amounts; `kCurrencyDecimals` keeps the currency's cents.
struct ReportMoney {
    QString currencyCode = QStringLiteral("USD");
    QString localeTag = QStringLiteral("en-US");
    bool hidden = false;
    std::optional<int> decimals = 0;

    [[nodiscard]] QString format(double amount) const;
    /// Thousands and millions abbreviated, as the headline figures show them.
    [[nodiscard]] QString formatCompact(double amount) const;
    /// The same currency and locale with amounts shown, whatever the visibility.
    [[nodiscard]] ReportMoney shown() const;

    bool operator==(const ReportMoney &) const = default;
};

/// The money display of a report in `currency` (the report's; the user's currency when the
/// report names none), in the signed-in user's locale, with the financial visibility now.
ReportMoney reportMoney(
    state::Scope &scope, std::optional<int> decimals = 0, const QString &currency = {});

/// Calls `render` with the money display now and again whenever the settings or the financial
/// visibility change it; never after `owner` is destroyed.
void watchReportMoney(state::Scope &scope, QObject *owner,
    std::function<void(const ReportMoney &)> render, std::optional<int> decimals = 0,
    const QString &currency = {});
