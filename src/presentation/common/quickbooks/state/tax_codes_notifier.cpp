/*
 * Loads the tax codes through the QuickBooks datasource, tied to a named backend resource, and
 * asks the same datasource for an import, whose answer is returned to the caller.
 */
#include "presentation/common/quickbooks/state/tax_codes_notifier.h"

#include "core/network/backend_resources.h"
#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"

QCoro::Task<QList<QuickBooksTaxCode>> TaxCodes::build()
{
    reads({ backendresource::quickBooksTaxCodes });
    const auto quickBooks = watch(quickBooksDatasourceProvider);
    auto fetching = quickBooks->getTaxCodes();
    co_return co_await std::move(fetching);
}

QCoro::Task<QList<QuickBooksTaxCode>> TaxCodes::importFromQuickBooks()
{
    // Read, not watched: a one-off call needs no subscription.
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto importing = quickBooks->importTaxCodes();
    co_return co_await std::move(importing);
}
