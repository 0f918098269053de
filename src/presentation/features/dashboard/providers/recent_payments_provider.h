#pragma once

#include "data/models/billing/payment.h"

#include "state/providers.h"

#include <QList>

#include <qcoro/qcorotask.h>

/// The newest `count` payments by payment date, newest first.
QList<Payment> newestPayments(QList<Payment> payments, int count);

/// The five latest payments of the first page of 50 the backend gives.
QCoro::Task<QList<Payment>> loadRecentPayments(state::Ref &ref);

inline const auto recentPaymentsProvider = state::futureProvider(loadRecentPayments);
