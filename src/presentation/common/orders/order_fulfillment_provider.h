#pragma once

#include "data/models/quotes/fulfillment.h"

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

QCoro::Task<OrderFulfillment> loadOrderFulfillment(state::Ref &ref, QString orderId);

/// The manufacturer side of one order: its manufacturer order, boxes, deliveries and claims.
inline const auto orderFulfillmentProvider
    = state::futureProviderFamily<QString>(loadOrderFulfillment);
