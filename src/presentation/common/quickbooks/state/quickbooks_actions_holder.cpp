/*
 * Passes QuickBooks commands on to the accounting datasource and lets the caller await the
 * outcome. Every method here follows one path: read the datasource, start one call on it, then
 * await that call. The datasource is looked up afresh for each command, so no call has to come
 * before another to set anything up. Nothing here catches, logs or records progress; a failure of
 * the datasource call leaves through the await and reaches whoever awaits the command.
 */
#include "presentation/common/quickbooks/state/quickbooks_actions_holder.h"

#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"

#include <nlohmann/json.hpp>

// Kept: no reads(...): the holder's state is nothing read, so no change notice has anything
// to rebuild; what its writes change reloads through the notices they send.

QCoro::Task<> QuickBooksActions::importProjectDocument(
    QString projectId, QString entity, QString quickBooksId)
{
    // The local lives in the coroutine's frame until the command ends, so it stays in scope across
    // the suspension below.
    const auto quickBooks = read(quickBooksDatasourceProvider);
    // QCoro tasks start at once: the call already runs here up to its first suspension, and the
    // await below only waits for its end. The strings are parameters by value because a coroutine
    // may outlive the caller's own strings; moving them on leaves them unspecified, so they must
    // not be used after this.
    auto importing = quickBooks->importProjectDocument(
        std::move(projectId), std::move(entity), std::move(quickBooksId));
    co_await std::move(importing);
}

QCoro::Task<nlohmann::ordered_json> QuickBooksActions::syncClient(QString clientId)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto syncing = quickBooks->syncClient(std::move(clientId));
    // An ordered_json keeps its keys in the order they were inserted, so the caller sees the
    // datasource's own order.
    nlohmann::ordered_json results = co_await std::move(syncing);
    co_return results;
}

QCoro::Task<> QuickBooksActions::syncCustomer(QString clientId)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto syncing = quickBooks->syncCustomer(std::move(clientId));
    co_await std::move(syncing);
}

// Both ids are plain strings, so swapping them would still compile: the client's id comes first,
// the QuickBooks customer's second.
QCoro::Task<> QuickBooksActions::linkCustomer(QString clientId, QString quickBooksCustomerId)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto linking
        = quickBooks->createCustomerMapping(std::move(clientId), std::move(quickBooksCustomerId));
    co_await std::move(linking);
}

// Takes the QuickBooks customer's id, not the client's id that the sync commands above take; a
// client id would compile just as well.
QCoro::Task<> QuickBooksActions::unlinkCustomer(QString quickBooksCustomerId)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto unlinking = quickBooks->deleteCustomerMappingByQbId(std::move(quickBooksCustomerId));
    co_await std::move(unlinking);
}

QCoro::Task<> QuickBooksActions::importClientHistory(QString clientId)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto importing = quickBooks->importClientHistory(std::move(clientId));
    co_await std::move(importing);
}

// The project id comes last here but first in importProjectDocument. With three strings the
// compiler cannot tell a wrong order, so check the order at the call.
QCoro::Task<> QuickBooksActions::associateDocumentToProject(
    QString entityId, QString entityType, QString projectId)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto associating = quickBooks->associateDocumentToProject(
        std::move(entityId), std::move(entityType), std::move(projectId));
    co_await std::move(associating);
}

QCoro::Task<nlohmann::ordered_json> QuickBooksActions::syncProjectSection(
    QString projectId, QString section)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto syncing = quickBooks->syncProjectSection(std::move(projectId), std::move(section));
    // Awaiting inside the co_return hands over the answer itself; a failure thrown by the await
    // skips the return and goes to the caller.
    co_return co_await std::move(syncing);
}

// Only obtains the address as text; opening it is left to the caller.
QCoro::Task<QString> QuickBooksActions::getAuthUrl()
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto pending = quickBooks->getAuthUrl();
    co_return co_await std::move(pending);
}

QCoro::Task<> QuickBooksActions::disconnect()
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto pending = quickBooks->disconnect();
    co_await std::move(pending);
}

QCoro::Task<nlohmann::ordered_json> QuickBooksActions::syncProducts()
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto pending = quickBooks->syncProducts();
    co_return co_await std::move(pending);
}

QCoro::Task<nlohmann::ordered_json> QuickBooksActions::syncCustomers()
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto pending = quickBooks->syncCustomers();
    co_return co_await std::move(pending);
}

QCoro::Task<nlohmann::ordered_json> QuickBooksActions::importUpdates()
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto pending = quickBooks->importUpdates();
    co_return co_await std::move(pending);
}

QCoro::Task<nlohmann::ordered_json> QuickBooksActions::syncAll()
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto pending = quickBooks->syncAll();
    co_return co_await std::move(pending);
}

QCoro::Task<> QuickBooksActions::updateSyncSettings(Json settings)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto pending = quickBooks->updateSyncSettings(std::move(settings));
    co_await std::move(pending);
}

QCoro::Task<nlohmann::ordered_json> QuickBooksActions::syncPreview()
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto pending = quickBooks->syncPreview();
    co_return co_await std::move(pending);
}

// An absent orderIds and a present but empty list are different values, and both are passed on as
// they came: nullopt is not turned into an empty list, nor the other way round.
QCoro::Task<nlohmann::ordered_json> QuickBooksActions::syncExecute(
    QStringList operations, std::optional<QStringList> orderIds)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto pending = quickBooks->syncExecute(std::move(operations), std::move(orderIds));
    co_return co_await std::move(pending);
}

// Completes without a value, so the caller learns of success by the await returning and of failure
// by the exception.
QCoro::Task<> QuickBooksActions::bulkExportOrders(QStringList orderIds)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto pending = quickBooks->bulkExportOrders(std::move(orderIds));
    co_await std::move(pending);
}

QCoro::Task<> QuickBooksActions::retryExport(QString syncLogId)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto pending = quickBooks->retryExport(std::move(syncLogId));
    co_await std::move(pending);
}
