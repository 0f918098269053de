#pragma once

#include "data/models/billing/payment.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

/// One payment as the backend has it now.
QCoro::Task<Payment> loadPayment(state::Ref &ref, QString paymentId);
/// Every payment of the company in one status (all of them for an empty status), every page read.
QCoro::Task<QList<Payment>> loadPayments(state::Ref &ref, QString status);
QCoro::Task<nlohmann::ordered_json> loadPaymentStats(state::Ref &ref);

inline const auto paymentProvider = state::futureProviderFamily<QString>(loadPayment);
inline const auto paymentsProvider = state::futureProviderFamily<QString>(loadPayments);
/// The company's payment figures (`total_amount`, `total_payments`, `pending_payments`).
inline const auto paymentStatsProvider = state::futureProvider(loadPaymentStats);
