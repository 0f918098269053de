/*
 * Hands each sign-off request to the shared data source and awaits it, moving the arguments
 * because they are not used again. A sign-off is made by create for an activity, and sign then
 * takes the sign-off's own id.
 */
#include "data/repositories/projects/install_sign_off_repository.h"

#include "data/datasources/projects/install_sign_off_datasource.h"
#include "data/models/projects/install_sign_off.h"

InstallSignOffRepository::InstallSignOffRepository(
    std::shared_ptr<InstallSignOffDatasource> datasource)
    : _datasource(std::move(datasource))
{ }

QCoro::Task<std::optional<InstallSignOff>> InstallSignOffRepository::getForActivity(
    QString activityId)
{
    co_return co_await _datasource->getForActivity(std::move(activityId));
}

QCoro::Task<InstallSignOff> InstallSignOffRepository::create(QString activityId)
{
    co_return co_await _datasource->create(std::move(activityId));
}

// `signOffId` identifies the sign-off, not its activity; both ids are QString, so the compiler
// cannot tell them apart.
QCoro::Task<InstallSignOff> InstallSignOffRepository::sign(
    QString signOffId, InstallSignature signature)
{
    co_return co_await _datasource->sign(std::move(signOffId), std::move(signature));
}

QCoro::Task<QList<InstallSignOff>> InstallSignOffRepository::listByProject(QString projectId)
{
    co_return co_await _datasource->listByProject(std::move(projectId));
}
