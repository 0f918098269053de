/*
 * Passes each CompanyCam request on to the data source, which is read anew on every call, and
 * hands back its answer. Nothing is kept between calls and no exception is caught, so a failure
 * surfaces where the caller awaits the task.
 */
#include "presentation/common/companycam/companycam_writes_holder.h"

#include "data/datasources/files/companycam_datasource_provider.h"

// Kept: no reads(...): the holder's state is nothing read, so no change notice has anything
// to rebuild; what its writes change reloads through the notices they send.

QCoro::Task<QString> CompanyCamWrites::signInAddress()
{
    const auto source = read(companyCamDataSourceProvider);
    co_return co_await source->authUrl();
}

QCoro::Task<> CompanyCamWrites::connectWithToken(QString token)
{
    const auto source = read(companyCamDataSourceProvider);
    auto connecting = source->connectWithToken(token.trimmed());
    co_await std::move(connecting);
}

QCoro::Task<> CompanyCamWrites::disconnect()
{
    const auto source = read(companyCamDataSourceProvider);
    co_await source->disconnect();
}

QCoro::Task<QList<CompanyCamProject>> CompanyCamWrites::searchProjects(QString query)
{
    const auto source = read(companyCamDataSourceProvider);
    // " oak st " is searched as "oak st"; a query of blanks alone is not refused here but sent on
    // as an empty text.
    auto searching = source->searchProjects(query.trimmed());
    co_return co_await std::move(searching);
}

QCoro::Task<> CompanyCamWrites::link(QString projectId, std::optional<QString> companyCamProjectId)
{
    const auto source = read(companyCamDataSourceProvider);
    // Both arguments were taken by value and live in this coroutine's frame, so they can be moved
    // out; neither is used afterwards.
    auto linking = source->link(std::move(projectId), std::move(companyCamProjectId));
    co_await std::move(linking);
}

QCoro::Task<> CompanyCamWrites::unlink(QString projectId)
{
    const auto source = read(companyCamDataSourceProvider);
    auto unlinking = source->unlink(std::move(projectId));
    co_await std::move(unlinking);
}

QCoro::Task<qint64> CompanyCamWrites::pullPhotos(QString projectId)
{
    const auto source = read(companyCamDataSourceProvider);
    auto pulling = source->pullPhotos(std::move(projectId));
    co_return co_await std::move(pulling);
}
