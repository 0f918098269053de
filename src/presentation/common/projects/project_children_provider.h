/*
 * Offers a project's invoices and payments as provider families keyed by project id; the loaders
 * take the id by value, so a suspended coroutine keeps its own copy.
 */
#pragma once

#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

QCoro::Task<QList<Invoice>> loadProjectInvoices(state::Ref &ref, QString projectId);
QCoro::Task<QList<Payment>> loadProjectPayments(state::Ref &ref, QString projectId);

/// The invoices of one project.
inline const auto projectInvoicesProvider
    = state::futureProviderFamily<QString>(loadProjectInvoices);
/// The payments of one project.
inline const auto projectPaymentsProvider
    = state::futureProviderFamily<QString>(loadProjectPayments);
