#pragma once

#include "data/datasources/billing/tax_rate_requests.h"
#include "data/models/billing/state_base_offer.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class TaxRateDatasource;
struct TaxRate;

/// The company's sales-tax rates and the offer of its state's base rate. The HTTP client's
/// failures and the type failures of replies of the wrong shape reach the caller unchanged.
class TaxRateRepository {
public:
    explicit TaxRateRepository(std::shared_ptr<TaxRateDatasource> datasource);

    QCoro::Task<QList<TaxRate>> getTaxRates(QString companyId);
    QCoro::Task<TaxRate> createTaxRate(QString companyId, NewTaxRate rate);
    QCoro::Task<TaxRate> updateTaxRate(
        QString companyId, QString taxRateId, TaxRateChanges changes);
    QCoro::Task<> deleteTaxRate(QString companyId, QString taxRateId);
    /// None when the backend has no offer for the company.
    QCoro::Task<std::optional<StateBaseOffer>> getStateBaseOffer(QString companyId);
    /// The tax rate made from the offer.
    QCoro::Task<TaxRate> applyStateBase(QString companyId);

private:
    std::shared_ptr<TaxRateDatasource> _datasource;
};
