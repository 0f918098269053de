#include "presentation/common/payments/tax/quickbooks_tax_rates_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"

#include <nlohmann/json.hpp>

QCoro::Task<QList<QuickBooksTaxRate>> loadQuickBooksTaxRates(state::Ref &ref)
{
    // The QuickBooks side belongs to the company's connection.
    ref.reads({ backendresource::quickBooksConnection });
    const auto quickBooks = ref.watch(quickBooksDatasourceProvider);
    co_return co_await quickBooks->getQuickBooksTaxRates();
}

QCoro::Task<QList<QuickBooksTaxRateMapping>> TaxRateMappings::build()
{
    ref().reads({ backendresource::quickBooksConnection });
    const auto quickBooks = watch(quickBooksDatasourceProvider);
    co_return co_await quickBooks->getTaxRateMappings();
}

QCoro::Task<> TaxRateMappings::linkTaxRate(QString taxRateId, QString quickBooksTaxRateId)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto linking = quickBooks->linkTaxRate(std::move(taxRateId), std::move(quickBooksTaxRateId));
    co_await std::move(linking);
    co_await showLinksAgain();
}

QCoro::Task<> TaxRateMappings::unlinkTaxRate(QString mappingId)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto unlinking = quickBooks->unlinkTaxRate(std::move(mappingId));
    co_await std::move(unlinking);
    co_await showLinksAgain();
}

QCoro::Task<nlohmann::ordered_json> TaxRateMappings::importFromQuickBooks()
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto importing = quickBooks->importTaxRates();
    nlohmann::ordered_json counts = co_await std::move(importing);
    co_await showLinksAgain();
    co_return counts;
}

QCoro::Task<> TaxRateMappings::showLinksAgain()
{
    // Kept: the QuickBooks paths name no resource of the company's, so the links and the
    // QuickBooks rates are read again here.
    invalidate(quickBooksTaxRatesProvider);
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto fetching = quickBooks->getTaxRateMappings();
    QList<QuickBooksTaxRateMapping> links = co_await std::move(fetching);
    if (mounted())
        setData(std::move(links));
}
