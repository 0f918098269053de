#pragma once

#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"
#include "data/models/quotes/order.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

QCoro::Task<QList<Order>> loadProjectOrders(state::Ref &ref, QString projectId);
QCoro::Task<QList<Invoice>> loadProjectInvoices(state::Ref &ref, QString projectId);
QCoro::Task<QList<Payment>> loadProjectPayments(state::Ref &ref, QString projectId);

/// The orders of one project.
inline const auto projectOrdersProvider = state::futureProviderFamily<QString>(loadProjectOrders);
/// The invoices of one project.
inline const auto projectInvoicesProvider
    = state::futureProviderFamily<QString>(loadProjectInvoices);
/// The payments of one project.
inline const auto projectPaymentsProvider
    = state::futureProviderFamily<QString>(loadProjectPayments);
