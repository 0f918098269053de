/*
 * Forwards the tax-rate calls of a company to the datasource and hands back what it returns. The
 * company id leads every parameter list, and nothing is stored between calls, so a change made
 * here doesn't update lists fetched earlier.
 */
#include "data/repositories/billing/tax_rate_repository.h"

#include "data/datasources/billing/tax_rate_datasource.h"
#include "data/models/billing/tax_rate.h"

TaxRateRepository::TaxRateRepository(std::shared_ptr<TaxRateDatasource> datasource)
    : _datasource(std::move(datasource))
{ }

QCoro::Task<QList<TaxRate>> TaxRateRepository::getTaxRates(QString companyId)
{
    co_return co_await _datasource->getTaxRates(std::move(companyId));
}

QCoro::Task<TaxRate> TaxRateRepository::createTaxRate(QString companyId, NewTaxRate rate)
{
    co_return co_await _datasource->createTaxRate(std::move(companyId), std::move(rate));
}

// Both ids are QStrings, so swapping company and rate would compile.
QCoro::Task<TaxRate> TaxRateRepository::updateTaxRate(
    QString companyId, QString taxRateId, TaxRateChanges changes)
{
    co_return co_await _datasource->updateTaxRate(
        std::move(companyId), std::move(taxRateId), std::move(changes));
}

QCoro::Task<> TaxRateRepository::deleteTaxRate(QString companyId, QString taxRateId)
{
    co_await _datasource->deleteTaxRate(std::move(companyId), std::move(taxRateId));
}

// An empty optional is passed through as a normal result, not turned into an exception.
QCoro::Task<std::optional<StateBaseOffer>> TaxRateRepository::getStateBaseOffer(QString companyId)
{
    co_return co_await _datasource->getStateBaseOffer(std::move(companyId));
}

// Takes no offer as argument, just the company id.
QCoro::Task<TaxRate> TaxRateRepository::applyStateBase(QString companyId)
{
    co_return co_await _datasource->applyStateBase(std::move(companyId));
}
