#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// Whether card payments through QuickBooks Payments are available to the company, and where
// cards are turned into tokens.
struct QbPaymentsStatus {
    bool paymentsEnabled = false;
    bool paymentsScopeGranted = false;
    bool isConnected = false;
    bool needsReauthorization = false;
    // The address of the payments service's tokenisation endpoint.
    std::optional<QString> tokensUrl;

    static QbPaymentsStatus fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QbPaymentsStatus &) const = default;
};

std::size_t qHash(const QbPaymentsStatus &value, std::size_t seed = 0);
