#pragma once

#include "data/datasources/accounting/quickbooks_requests.h"
#include "data/models/accounting/quickbooks_tax_mappings.h"

#include "state/state.h"

#include <QList>

#include <qcoro/qcorotask.h>

/// Which QuickBooks tax code each tax category of the company takes. A refused save throws and
/// leaves the list as it was.
class TaxCategoryMappings : public state::AsyncNotifier<QList<QuickBooksTaxCategoryMapping>> {
public:
    QCoro::Task<QList<QuickBooksTaxCategoryMapping>> build() override;

    /// Saves the codes of the categories given, in their order, and gives the mappings stored;
    /// its change notice loads the list again.
    QCoro::Task<QList<QuickBooksTaxCategoryMapping>> updateAllMappings(TaxCategoryCodes mappings);
};

inline const auto taxCategoryMappingsProvider = state::asyncNotifierProvider<TaxCategoryMappings>();
