/*
 * Runs the punch list's writes, handing item changes to the punch data source and photo bytes to a
 * storage service. Arguments are taken by value because a coroutine can outlive its caller's
 * variables, and they are then moved on into the call. Nothing is caught here, so a failure
 * surfaces where the caller awaits the task.
 */
#include "presentation/features/punch_list/punch_items_manager.h"

#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/storage_service.h"
#include "data/datasources/projects/punch_datasource.h"
#include "data/datasources/projects/punch_datasource_provider.h"

#include <memory>

using namespace Qt::StringLiterals;

// Kept: no reads(...): the holder's state is nothing read; its writes announce the punch items
// they change, which reloads the project's list.

QCoro::Task<QString> PunchWrites::storePhoto(
    QByteArray bytes, QString fileName, QByteArray contentType)
{
    // The service is made anew for each upload, with the base URL the HTTP client has at that
    // moment. The shared pointer sits in the coroutine's frame and keeps the service alive until
    // the upload ends.
    const auto storage = std::make_shared<StorageService>(
        read(httpClientProvider)->options().baseUrl, *read(secureStorageServiceProvider));
    auto uploading = storage->uploadBytes(
        std::move(bytes), std::move(fileName), u"punch"_s, std::move(contentType));
    co_return co_await std::move(uploading);
}

QCoro::Task<> PunchWrites::add(QString projectId, QString description,
    std::optional<QString> location, std::optional<QString> photoUrl)
{
    const auto source = read(punchDataSourceProvider);
    auto adding = source->add(
        std::move(projectId), std::move(description), std::move(location), std::move(photoUrl));
    co_await std::move(adding);
}

QCoro::Task<> PunchWrites::markFixed(
    QString projectId, QString itemId, std::optional<QString> note, std::optional<QString> photoUrl)
{
    // Marking an item fixed is the data source's close; the note and the photo address may each be
    // absent.
    const auto source = read(punchDataSourceProvider);
    auto closing = source->close(
        std::move(projectId), std::move(itemId), std::move(note), std::move(photoUrl));
    co_await std::move(closing);
}

QCoro::Task<> PunchWrites::reopen(QString projectId, QString itemId)
{
    const auto source = read(punchDataSourceProvider);
    auto reopening = source->reopen(std::move(projectId), std::move(itemId));
    co_await std::move(reopening);
}

QCoro::Task<> PunchWrites::remove(QString projectId, QString itemId)
{
    const auto source = read(punchDataSourceProvider);
    auto removing = source->remove(std::move(projectId), std::move(itemId));
    co_await std::move(removing);
}
