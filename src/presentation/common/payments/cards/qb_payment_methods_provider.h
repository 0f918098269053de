#pragma once

#include "data/models/accounting/qb_payment_token.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

QCoro::Task<QList<QbPaymentToken>> loadClientPaymentMethods(state::Ref &ref, QString clientId);

/// The cards and bank accounts the company keeps on file for one client, in the backend's order.
inline const auto qbPaymentMethodsProvider
    = state::futureProviderFamily<QString>(loadClientPaymentMethods);
