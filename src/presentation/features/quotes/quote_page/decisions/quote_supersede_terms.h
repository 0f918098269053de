#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

/// The payment made on the accepted quote that accepting another one of its project replaces,
/// as the backend's conflict tells it; any part may be missing.
struct SupersedePayment {
    std::optional<QString> quoteId; // the accepted quote the acceptance would replace
    std::optional<double> netPaid;
    std::optional<double> newTotal;
    std::optional<QString> currency;

    [[nodiscard]] bool hasAmounts() const { return netPaid && newTotal; }
    /// More was paid than the new quote costs.
    [[nodiscard]] bool overpaid() const { return hasAmounts() && *newTotal < *netPaid; }
    /// What was paid beyond the new total; nothing when not overpaid.
    [[nodiscard]] double overpayment() const;
    /// What is left to pay on the new quote: between nothing and its total.
    [[nodiscard]] double remaining() const;
};

/// Read from the conflict's `existing_payment`; nothing of a missing object or key.
[[nodiscard]] SupersedePayment supersedePaymentFrom(
    const std::optional<nlohmann::ordered_json> &existing);
