#pragma once

#include "data/models/accounting/qb_payment_token.h"
#include "data/models/billing/payment_gateway_info.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

QCoro::Task<QList<QbPaymentToken>> loadClientPaymentMethods(state::Ref &ref, QString clientId);
QCoro::Task<QList<PaymentGatewayInfo>> loadAvailableCardGateways(state::Ref &ref);

/// The cards and bank accounts the company keeps on file for one client, in the backend's order.
inline const auto qbPaymentMethodsProvider
    = state::futureProviderFamily<QString>(loadClientPaymentMethods);

/// The card gateways offered to the company, the first one chosen by default.
inline const auto availablePaymentGatewaysProvider
    = state::futureProvider(loadAvailableCardGateways);
