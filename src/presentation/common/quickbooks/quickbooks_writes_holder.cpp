#include "presentation/common/quickbooks/quickbooks_writes_holder.h"

#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"

// Kept: no reads(...): the holder's state is nothing read, so no change notice has anything
// to rebuild; what its writes change reloads through the notices they send.

QCoro::Task<> QuickBooksWritesHolder::importProjectDocument(
    QString projectId, QString entity, QString quickBooksId)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto importing = quickBooks->importProjectDocument(
        std::move(projectId), std::move(entity), std::move(quickBooksId));
    co_await std::move(importing);
}

QCoro::Task<> QuickBooksWritesHolder::createCustomerMapping(QString clientId, QString customerId)
{
    const auto quickBooks = read(quickBooksRepositoryProvider);
    auto linking = quickBooks->createCustomerMapping(std::move(clientId), std::move(customerId));
    co_await std::move(linking);
}
