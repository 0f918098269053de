#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

struct PricingSettings;

/// The company's default payment terms and order rules as the defaults dialog edits them.
struct DefaultTermsDraft {
    /// "pay_in_full", "installments" or "custom"; none while no kind is chosen.
    std::optional<QString> type;
    bool depositRequired = false;
    QString percentText = QStringLiteral("50");
    QString installmentsText = QStringLiteral("2");
    QString description;
    bool autoApply = false;
    bool enforceDepositBeforeOrder = false;
    bool deferAutomationUntilDeposit = false;
    bool promptContractBeforeOrder = false;

    /// The draft of the stored settings; a stored "cash" is pay in full. None: all unset.
    static DefaultTermsDraft of(const std::optional<PricingSettings> &settings);

    /// The settings Save writes: hidden values as null, "cash" for pay in full, the workflow
    /// mode "strict" when the deposit blocks or defers anything.
    [[nodiscard]] nlohmann::ordered_json saveMap() const;
    /// The settings Clear writes: no default terms, the order rules left as they are.
    static nlohmann::ordered_json clearMap();

    bool operator==(const DefaultTermsDraft &) const = default;
};

/// A typed percentage cut to digits, one point and one decimal: "12.345" keeps "12.3", "4a"
/// keeps "4".
[[nodiscard]] QString cutDepositPercentText(const QString &text);

/// A stored percentage as the field shows it: no decimals when whole, else one.
[[nodiscard]] QString depositPercentFieldText(double percent);
