#pragma once

#include "data/models/accounting/quickbooks_tax_mappings.h"

#include "state/state.h"

#include <QList>

#include <qcoro/qcorotask.h>

/// The tax codes of the company's QuickBooks company, as brought in. A refused import throws and
/// leaves the list as it was.
class TaxCodes : public state::AsyncNotifier<QList<QuickBooksTaxCode>> {
public:
    QCoro::Task<QList<QuickBooksTaxCode>> build() override;

    /// Brings QuickBooks' current tax codes in and gives them; its change notice loads the list
    /// again.
    QCoro::Task<QList<QuickBooksTaxCode>> importFromQuickBooks();
};

inline const auto taxCodesProvider = state::asyncNotifierProvider<TaxCodes>();
