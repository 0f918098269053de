/*
 * Loads the product links and removes them by link id. The held list is never edited here: a
 * removal shows once the change notice has run `build` again.
 */
#include "presentation/common/quickbooks/state/product_mappings_notifier.h"

#include "core/network/backend_resources.h"
#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"

QCoro::Task<QList<nlohmann::ordered_json>> ProductMappings::build()
{
    reads({ backendresource::quickBooksProductMappings });
    const auto datasource = watch(quickBooksDatasourceProvider);
    co_return co_await datasource->getProductMappings();
}

QCoro::Task<> ProductMappings::deleteMapping(QString mappingId)
{
    const auto datasource = read(quickBooksDatasourceProvider);
    auto deleting = datasource->deleteProductMapping(std::move(mappingId));
    co_await std::move(deleting);
    // Returning before this settles would let the caller still see the removed link.
    co_await readersSettled(backendresource::quickBooksProductMappings);
}
