#pragma once

#include "data/models/accounting/quickbooks_tax_mappings.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

QCoro::Task<QList<QuickBooksTaxRate>> loadQuickBooksTaxRates(state::Ref &ref);

/// The tax rates of the company's QuickBooks company, with whether each is linked already.
inline const auto quickBooksTaxRatesProvider = state::futureProvider(loadQuickBooksTaxRates);

/// The links of the company's tax rates to QuickBooks tax rates. Each change's notice loads the
/// links and the QuickBooks rates again; a failure reaches the caller and changes nothing.
class TaxRateMappings : public state::AsyncNotifier<QList<QuickBooksTaxRateMapping>> {
public:
    QCoro::Task<QList<QuickBooksTaxRateMapping>> build() override;

    QCoro::Task<QuickBooksTaxRateMapping> linkTaxRate(
        QString taxRateId, QString quickBooksTaxRateId);
    QCoro::Task<> unlinkTaxRate(QString mappingId);
    /// The reply's counts: `imported`, `matched` and `updated`.
    QCoro::Task<nlohmann::ordered_json> importFromQuickBooks();
};

inline const auto taxRateMappingsProvider = state::asyncNotifierProvider<TaxRateMappings>();
