#pragma once

#include "data/models/billing/invoice.h"

#include "state/providers.h"

#include <QList>

#include <qcoro/qcorotask.h>

/// The amount an overdue invoice shows: what is still due, else what was paid, else its total.
double overdueInvoiceAmount(const Invoice &invoice);

/// The five invoices overdue longest, asked for as one page sorted by due date rather than every
/// overdue invoice of the company.
QCoro::Task<QList<Invoice>> loadOverdueInvoices(state::Ref &ref);

inline const auto overdueInvoicesProvider = state::futureProvider(loadOverdueInvoices);
