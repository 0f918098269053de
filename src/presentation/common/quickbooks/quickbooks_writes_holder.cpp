/*
 * Forwards each QuickBooks write to the datasource and awaits it, holding no state of its own.
 * Nothing is caught, so a failure leaves through the awaited task to the caller. The string
 * parameters are taken by value because a coroutine copies them into its frame, where they outlive
 * the caller's temporaries across a suspension.
 */
#include "presentation/common/quickbooks/quickbooks_writes_holder.h"

#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"

#include <nlohmann/json.hpp>

// Kept: no reads(...): the holder's state is nothing read, so no change notice has anything
// to rebuild; what its writes change reloads through the notices they send.

QCoro::Task<> QuickBooksWritesHolder::importProjectDocument(
    QString projectId, QString entity, QString quickBooksId)
{
    // The datasource is fetched anew for each write and kept in a local, which lives in the
    // coroutine frame until the write ends.
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto importing = quickBooks->importProjectDocument(
        std::move(projectId), std::move(entity), std::move(quickBooksId));
    co_await std::move(importing);
}

// Passes the backend's JSON on unchanged. The header only forward-declares the JSON type, so a
// caller that uses the result has to include the full library header.
QCoro::Task<nlohmann::ordered_json> QuickBooksWritesHolder::syncClient(QString clientId)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto syncing = quickBooks->syncClient(std::move(clientId));
    nlohmann::ordered_json results = co_await std::move(syncing);
    co_return results;
}

// Completion is the only answer here: unlike `syncClient`, it hands back no account of what was
// done.
QCoro::Task<> QuickBooksWritesHolder::syncCustomer(QString clientId)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto syncing = quickBooks->syncCustomer(std::move(clientId));
    co_await std::move(syncing);
}

// Makes the same datasource call as `CustomerMappings::createMapping` but does not wait for the
// readers to settle, so the list of links may still be reloading when this returns.
QCoro::Task<> QuickBooksWritesHolder::linkCustomer(QString clientId, QString quickBooksCustomerId)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto linking
        = quickBooks->createCustomerMapping(std::move(clientId), std::move(quickBooksCustomerId));
    co_await std::move(linking);
}

// Takes the QuickBooks customer's id, whereas `CustomerMappings::deleteMapping` takes the id of
// the link itself.
QCoro::Task<> QuickBooksWritesHolder::unlinkCustomer(QString quickBooksCustomerId)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto unlinking = quickBooks->deleteCustomerMappingByQbId(std::move(quickBooksCustomerId));
    co_await std::move(unlinking);
}

QCoro::Task<> QuickBooksWritesHolder::importClientHistory(QString clientId)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto importing = quickBooks->importClientHistory(std::move(clientId));
    co_await std::move(importing);
}

// All three arguments are plain strings, so the compiler will not notice a swap: the document's id
// and kind come first, the project last.
QCoro::Task<> QuickBooksWritesHolder::associateDocumentToProject(
    QString entityId, QString entityType, QString projectId)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto associating = quickBooks->associateDocumentToProject(
        std::move(entityId), std::move(entityType), std::move(projectId));
    co_await std::move(associating);
}

QCoro::Task<nlohmann::ordered_json> QuickBooksWritesHolder::syncProjectSection(
    QString projectId, QString section)
{
    const auto quickBooks = read(quickBooksDatasourceProvider);
    auto syncing = quickBooks->syncProjectSection(std::move(projectId), std::move(section));
    co_return co_await std::move(syncing);
}
