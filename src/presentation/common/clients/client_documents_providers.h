/*
 * Declares the two loaders and wraps each in a provider family keyed by client id.
 */
#pragma once

#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

/// A client's invoices and payments, as the client's page lists them.
QCoro::Task<QList<Invoice>> loadClientInvoices(state::Ref &ref, QString clientId);
QCoro::Task<QList<Payment>> loadClientPayments(state::Ref &ref, QString clientId);

// No lifetime is passed, so both families take the default one.
inline const auto clientInvoicesProvider = state::futureProviderFamily<QString>(loadClientInvoices);
inline const auto clientPaymentsProvider = state::futureProviderFamily<QString>(loadClientPayments);
