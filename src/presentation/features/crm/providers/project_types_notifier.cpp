/*
 * Loads the project types and passes their creation, change, deletion and reordering to the
 * repository. After a successful write, reload waits a turn, invalidates the provider and waits
 * for the new list before the caller gets its answer. Failed writes are logged and rethrown,
 * except for reordering, which answers false. A list that fails to reload is only logged, so it
 * does not make a finished write look failed.
 */
#include "presentation/features/crm/providers/project_types_notifier.h"

#include "core/errors/failure_log.h"
#include "core/tasks/next_turn.h"
#include "core/utils/provider_future.h"
#include "core/utils/provider_registry.h"
#include "data/repositories/projects/crm_repository_provider.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

// Constructed during static initialisation, so the name is tied to the provider without anyone
// calling a function.
const ProviderRegistration kProjectTypesRegistration(
    u"projectTypesProvider"_s, projectTypesProvider);

void logProjectTypeFailure(const QString &action, const std::exception_ptr &failure)
{
    qDebug().noquote() << u"Error %1: %2"_s.arg(action, describeFailure(failure));
}

} // namespace

QCoro::Task<QList<ProjectType>> ProjectTypesNotifier::build()
{
    const auto repository = read(crmRepositoryProvider);
    co_return co_await repository->getProjectTypes();
}

QCoro::Task<> ProjectTypesNotifier::reload()
{
    // A write forgets the shared client's remembered reads on the next turn; reading before
    // that would bring back the list from before the write.
    co_await nextTurn();
    // The notifier may have been unmounted during the wait, so this comes before ref() is used.
    if (!mounted())
        co_return;
    // From here on only the container is used and no member of this notifier, which may be
    // unmounted while the new list is awaited.
    state::Container &container = ref().container();
    container.invalidate(projectTypesProvider);
    try {
        co_await readProviderFuture(container, projectTypesProvider);
    } catch (...) {
        logIgnoredFailure(u"Reloading project types"_s, std::current_exception());
    }
}

QCoro::Task<ProjectType> ProjectTypesNotifier::createProjectType(
    QString name, std::optional<QString> color, std::optional<QString> icon)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        // The fields take icon before color, the reverse of the parameters. Both parameters have
        // the same type, so the compiler would not notice a swap.
        const ProjectTypeFields fields { std::move(name), std::move(icon), std::move(color) };
        const ProjectType created = co_await repository->createProjectType(fields);
        co_await reload();
        co_return created;
    } catch (...) {
        logProjectTypeFailure(u"creating project type"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<ProjectType> ProjectTypesNotifier::updateProjectType(
    QString id, QString name, std::optional<QString> color, std::optional<QString> icon)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        const ProjectTypeFields fields { std::move(name), std::move(icon), std::move(color) };
        const ProjectType updated = co_await repository->updateProjectType(id, fields);
        co_await reload();
        // This is the repository's answer to the write, not an entry looked up in the reloaded
        // list.
        co_return updated;
    } catch (...) {
        logProjectTypeFailure(u"updating project type"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<> ProjectTypesNotifier::deleteProjectType(QString id)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        co_await repository->deleteProjectType(id);
        co_await reload();
    } catch (...) {
        logProjectTypeFailure(u"deleting project type"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<bool> ProjectTypesNotifier::reorderProjectTypes(QStringList ids)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        co_await repository->reorderProjectTypes(std::move(ids));
        co_await reload();
        co_return true;
    } catch (...) {
        logProjectTypeFailure(u"reordering project types"_s, std::current_exception());
        // Unlike the other writes this one does not throw, so the caller has to check the result.
        // The list is not reloaded after a failed write.
        co_return false;
    }
}
