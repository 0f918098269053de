#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>

// A card gateway the backend offers for taking payments.
struct PaymentGatewayInfo {
    // The gateway's key ("quickbooks", "stripe").
    QString gateway;
    QString displayName;

    // An `icon` must be a text when present; the record does not keep it.
    static PaymentGatewayInfo fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const PaymentGatewayInfo &) const = default;
};

std::size_t qHash(const PaymentGatewayInfo &value, std::size_t seed = 0);
