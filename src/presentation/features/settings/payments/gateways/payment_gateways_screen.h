#pragma once

#include "data/models/billing/payment_gateway_config.h"

#include "state/subscription.h"

#include <QWidget>

class HolderArea;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's payment gateways as cards, the featured one and the connected ones first; a
/// card opens the gateway's configuration sheet.
class PaymentGatewaysScreen : public QWidget {
    Q_OBJECT
public:
    explicit PaymentGatewaysScreen(state::Scope &scope, QWidget *parent = nullptr);

private:
    void render();
    QWidget *buildList(const QList<PaymentGatewayConfig> &gateways);

    state::Scope &_scope;
    HolderArea *_body;
    state::Subscription _gateways;
};
