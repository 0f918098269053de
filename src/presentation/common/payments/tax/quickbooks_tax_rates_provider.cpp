/*
 * Passes QuickBooks tax-rate reads and changes on to the datasource. The two loads declare the
 * same backend resources, so a notice about the connection or the links refreshes both lists
 * together. The changing methods leave the held list as it is and rely on that refresh to show
 * their effect.
 */
#include "presentation/common/payments/tax/quickbooks_tax_rates_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"

#include <nlohmann/json.hpp>

QCoro::Task<QList<QuickBooksTaxRate>> loadQuickBooksTaxRates(state::Ref &ref)
{
    ref.reads({ backendresource::quickBooksConnection, backendresource::quickBooksTaxRateLinks });
    const auto quickBooks = ref.watch(quickBooksDatasourceProvider);
    co_return co_await quickBooks->getQuickBooksTaxRates();
}

QCoro::Task<QList<QuickBooksTaxRateMapping>> TaxRateMappings::build()
{
    ref().reads({ backendresource::quickBooksConnection, backendresource::quickBooksTaxRateLinks });
    // Watched here because the result depends on the datasource; the changing methods below only
    // read it, since they need it for one call.
    const auto quickBooks = watch(quickBooksDatasourceProvider);
    co_return co_await quickBooks->getTaxRateMappings();
}

QCoro::Task<QuickBooksTaxRateMapping> TaxRateMappings::linkTaxRate(
    QString taxRateId, QString quickBooksTaxRateId)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    co_return co_await quickBooks->linkTaxRate(
        std::move(taxRateId), std::move(quickBooksTaxRateId));
}

QCoro::Task<> TaxRateMappings::unlinkTaxRate(QString mappingId)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    // A failed call leaves through this await as an exception, so the caller has to handle it.
    co_await quickBooks->unlinkTaxRate(std::move(mappingId));
}

QCoro::Task<nlohmann::ordered_json> TaxRateMappings::importFromQuickBooks()
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    co_return co_await quickBooks->importTaxRates();
}
