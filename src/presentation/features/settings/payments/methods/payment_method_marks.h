#pragma once

#include "data/models/billing/payment_gateway_config.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// The icon names a payment method may store, in the order the method form offers them.
const QStringList &paymentMethodIconNames();

/// The icon a method shows for its stored name: "payment" for none or a name not offered.
QString paymentMethodIconOf(const std::optional<QString> &name);

/// How a gateway is marked on a method's row.
struct GatewayMark {
    QString icon;
    QColor color;
    QString label;

    bool operator==(const GatewayMark &) const = default;
};

/// The mark of a gateway key; a key we have no mark for is grey and named by itself.
GatewayMark gatewayMarkOf(const QString &gateway);

/// The gateways a method may be tied to: those configured and active, in list order.
QList<PaymentGatewayConfig> linkableGateways(const QList<PaymentGatewayConfig> &gateways);

/// What a method stores to name a gateway: its `config_id`, else its `id`.
std::optional<QString> gatewayChoiceOf(const PaymentGatewayConfig &gateway);
