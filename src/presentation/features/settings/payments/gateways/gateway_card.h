#pragma once

#include "data/models/billing/payment_gateway_config.h"

#include "ui/card.h"

#include <QColor>
#include <QList>
#include <QString>

class AppLocalizations;

/// How a gateway's card looks by its key; a key the table does not know gets a grey payment
/// icon and no description.
struct GatewayCardLook {
    QString icon;
    QRgb colour = 0;
    /// Shown when the record lists no supported methods.
    QString description;
};
GatewayCardLook gatewayCardLook(const AppLocalizations &l10n, const QString &gateway);

/// Configured and switched on.
bool gatewayConnected(const PaymentGatewayConfig &gateway);

/// The cards' order: the featured Fluid Pay first, then the connected gateways, each group in
/// the backend's order.
QList<PaymentGatewayConfig> gatewaysInListOrder(QList<PaymentGatewayConfig> gateways);

/// One gateway of the list: its mark, name, badges and what it takes; a click opens its sheet.
class GatewayCard : public ui::Card {
    Q_OBJECT
public:
    GatewayCard(const AppLocalizations &l10n, const PaymentGatewayConfig &gateway,
        QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool _featured;
    QColor _colour;
};
