/*
 * Loads the tax category mappings as a notifier's state and saves a whole set of them through the
 * same datasource.
 */
#include "presentation/common/quickbooks/state/tax_category_mappings_notifier.h"

#include "core/network/backend_resources.h"
#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"

QCoro::Task<QList<QuickBooksTaxCategoryMapping>> TaxCategoryMappings::build()
{
    reads({ backendresource::quickBooksTaxCategoryMappings });
    const auto quickBooks = watch(quickBooksDatasourceProvider);
    auto fetching = quickBooks->getTaxCategoryMappings();
    co_return co_await std::move(fetching);
}

QCoro::Task<QList<QuickBooksTaxCategoryMapping>> TaxCategoryMappings::updateAllMappings(
    TaxCategoryCodes mappings)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto saving = quickBooks->updateAllTaxCategoryMappings(std::move(mappings));
    // The saved mappings go to the caller only; this method does not set the notifier's state, and
    // a failed save throws from here.
    co_return co_await std::move(saving);
}
