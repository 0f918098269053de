/*
 * Declares the plain value type for a payment method, with its JSON, text, equality and hash
 * functions.
 */
#pragma once

#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// One entry of the company's own list of payment methods, optionally tied to a gateway.
struct PaymentMethod {
    QString id;
    QString companyId;
    QString name;
    std::optional<QString> icon;
    qint64 sequence = 0;
    // The field table uses the same fallback, so a method is active unless told otherwise.
    bool isActive = true;
    std::optional<QString> paymentGatewayId;
    std::optional<QString> gatewayName;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static PaymentMethod fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    // Compares every member, the timestamps included, so two reads of one method differ once
    // updatedAt changes.
    bool operator==(const PaymentMethod &) const = default;
};

std::size_t qHash(const PaymentMethod &value, std::size_t seed = 0);
