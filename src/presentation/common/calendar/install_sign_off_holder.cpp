/*
 * Passes the reads and writes of an activity's install sign-off to the repository and lets its
 * exceptions through; only `sign` makes the page's copy, the one `lastRead` looks at, load again.
 */
#include "presentation/common/calendar/install_sign_off_holder.h"

#include "data/repositories/projects/install_sign_off_repository.h"
#include "data/repositories/projects/install_sign_off_repository_provider.h"

QCoro::Task<std::optional<InstallSignOff>> InstallSignOffHolder::forActivity(QString activityId)
{
    const auto repository = read(installSignOffRepositoryProvider);
    std::optional<InstallSignOff> found = co_await repository->getForActivity(activityId);
    co_return found;
}

std::optional<std::optional<InstallSignOff>> InstallSignOffHolder::lastRead(
    const QString &activityId)
{
    // Two layers: the outer is empty while no value is loaded, the inner when the loaded answer
    // was that the activity has no sign-off.
    return read(activityInstallSignOffProvider(activityId)).valueOrNull();
}

QCoro::Task<InstallSignOff> InstallSignOffHolder::create(QString activityId)
{
    const auto repository = read(installSignOffRepositoryProvider);
    InstallSignOff created = co_await repository->create(activityId);
    co_return created;
}

QCoro::Task<> InstallSignOffHolder::sign(
    QString signOffId, QString activityId, InstallSignature signature)
{
    const auto repository = read(installSignOffRepositoryProvider);
    // A throw here skips the reload below, so a failed signature leaves the page's copy as it was.
    co_await repository->sign(signOffId, signature);
    // Kept: the activity's sign-off holder names no backend resource, so no change notice
    // reloads it.
    if (mounted())
        invalidate(activityInstallSignOffProvider(activityId));
}
