#pragma once

#include "data/models/accounting/qb_reconciliation.h"

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

/// Every QuickBooks document of the project's customer, with what the project already holds of
/// them; read again after each billing write, an import included.
QCoro::Task<QbCustomerDocs> loadQuickBooksCustomerDocuments(state::Ref &ref, QString projectId);

inline const auto quickBooksCustomerDocumentsProvider
    = state::futureProviderFamily<QString>(loadQuickBooksCustomerDocuments);
