#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// A payment gateway the company can use, configured or not. It never holds a credential: it says
// whether credentials are stored and carries the backend's hints about them.
struct PaymentGatewayConfig {
    std::optional<QString> id;
    // "stripe", "paypal", "quickbooks", ...
    QString gateway;
    std::optional<QString> displayName;
    // Words joined by underscores: "card", "ach_debit".
    QStringList supportedMethods;
    bool supportsSavedMethods = false;
    bool achOptIn = false;
    bool supportsSurcharge = false;
    bool isConfigured = false;
    bool isActive = false;
    bool isDefault = false;
    bool supportsRefund = true;
    QString environment = QStringLiteral("production");
    std::optional<DateTime> connectedAt;
    std::optional<DateTime> lastUsedAt;
    std::optional<QString> configId;
    bool hasCredentials = false;
    bool isProperlyConfigured = false;
    // Free-form; the text form shows only whether there are any.
    std::optional<OpaqueJson> settings;
    // Never absent: an empty object when the backend sent none.
    OpaqueJson credentialHints;
    // Settings of another kind than an object, written back as they arrived.
    OpaqueJson unread;

    static PaymentGatewayConfig fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const PaymentGatewayConfig &) const = default;

    // The display name, else the gateway's own name, else its key.
    [[nodiscard]] QString label() const;
    // "Card, Ach debit"
    [[nodiscard]] QString methodsSummary() const;
};

std::size_t qHash(const PaymentGatewayConfig &value, std::size_t seed = 0);
