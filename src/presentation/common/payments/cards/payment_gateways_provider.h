#pragma once

#include "data/models/billing/payment_gateway_info.h"

#include "state/state.h"

#include <QList>

#include <qcoro/qcorotask.h>

QCoro::Task<QList<PaymentGatewayInfo>> loadAvailableCardGateways(state::Ref &ref);

/// The gateways the backend offers for keeping cards, in its order; the first is the default.
inline const auto availablePaymentGatewaysProvider
    = state::futureProvider(loadAvailableCardGateways);
