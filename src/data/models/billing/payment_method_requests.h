#pragma once

#include <QString>

#include <optional>

/// A new payment method: it starts active, and untied when no gateway is given.
struct NewPaymentMethod {
    QString name;
    std::optional<QString> icon;
    std::optional<QString> paymentGatewayId;
};

/// What an update of a payment method changes; what is left empty stays as stored. A clear flag
/// sends null for its member (no icon, no gateway) unless a value is given.
struct PaymentMethodChanges {
    std::optional<QString> name;
    std::optional<QString> icon;
    bool clearIcon = false;
    std::optional<bool> isActive;
    std::optional<QString> paymentGatewayId;
    bool clearGateway = false;
};
