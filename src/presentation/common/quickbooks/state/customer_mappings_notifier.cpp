/*
 * Loads the customer links and changes them through the datasource. `build` registers for the
 * customer mappings resource, so its change notices load the list again. Each write first awaits
 * the backend and then that reload.
 */
#include "presentation/common/quickbooks/state/customer_mappings_notifier.h"

#include "core/network/backend_resources.h"
#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"

QCoro::Task<QList<nlohmann::ordered_json>> CustomerMappings::build()
{
    reads({ backendresource::quickBooksCustomerMappings });
    const auto datasource = watch(quickBooksDatasourceProvider);
    co_return co_await datasource->getCustomerMappings();
}

QCoro::Task<> CustomerMappings::createMapping(QString clientId, QString quickBooksCustomerId)
{
    const auto datasource = read(quickBooksDatasourceProvider);
    auto creating
        = datasource->createCustomerMapping(std::move(clientId), std::move(quickBooksCustomerId));
    co_await std::move(creating);
    // Reached only when the write succeeded; a refusal throws at the await above, before any
    // waiting for readers.
    co_await readersSettled(backendresource::quickBooksCustomerMappings);
}

// Expects the link's own `id` from the list, not the QuickBooks customer's id.
QCoro::Task<> CustomerMappings::deleteMapping(QString mappingId)
{
    const auto datasource = read(quickBooksDatasourceProvider);
    auto deleting = datasource->deleteCustomerMapping(std::move(mappingId));
    co_await std::move(deleting);
    co_await readersSettled(backendresource::quickBooksCustomerMappings);
}
