#pragma once

#include "data/models/accounting/qb_payments_status.h"

#include "state/state.h"

#include <qcoro/qcorotask.h>

/// Whether the company can take a card right now: payments switched on, their scope granted and
/// the connection live.
bool canProcessCardPayments(const QbPaymentsStatus &status);

QCoro::Task<QbPaymentsStatus> loadQbPaymentsStatus(state::Ref &ref);

/// The company's QuickBooks Payments status, with the address cards are tokenised at.
inline const auto qbPaymentsStatusProvider = state::futureProvider(loadQbPaymentsStatus);
