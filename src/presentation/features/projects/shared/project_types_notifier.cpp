/*
 * Loads the list of project types and carries out changes to it through the repository. Each
 * change writes first, then waits for the readers of the project types resource to settle before
 * it returns. A failure is logged and rethrown, so the caller still has to handle it.
 */
#include "presentation/features/projects/shared/project_types_notifier.h"

#include "core/errors/failure_log.h"
#include "core/network/backend_resources.h"
#include "core/utils/provider_registry.h"
#include "data/repositories/projects/crm_repository_provider.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

// Built during static initialisation, which ties the provider to its name.
const ProviderRegistration kProjectTypesRegistration(
    u"projectTypesProvider"_s, projectTypesProvider);

void logProjectTypeFailure(const QString &action, const std::exception_ptr &failure)
{
    qDebug().noquote() << u"Error %1: %2"_s.arg(action, describeFailure(failure));
}

} // namespace

QCoro::Task<QList<ProjectType>> ProjectTypesNotifier::build()
{
    // The same resource that the writes below wait on; the two must match for that wait to cover
    // this list.
    reads({ backendresource::projectTypes });
    const auto repository = read(crmRepositoryProvider);
    co_return co_await repository->getProjectTypes();
}

QCoro::Task<ProjectType> ProjectTypesNotifier::createProjectType(
    QString name, std::optional<QString> color, std::optional<QString> icon)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        // Icon comes before colour here, the reverse of the parameters. Both have the same type,
        // so a swap would compile unnoticed.
        const ProjectTypeFields fields { std::move(name), std::move(icon), std::move(color) };
        const ProjectType created = co_await repository->createProjectType(fields);
        co_await readersSettled(backendresource::projectTypes);
        co_return created;
    } catch (...) {
        // The wait is inside the try as well, so a failure caught here may come after the write
        // itself succeeded.
        logProjectTypeFailure(u"creating project type"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<ProjectType> ProjectTypesNotifier::updateProjectType(
    QString id, QString name, std::optional<QString> color, std::optional<QString> icon)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        // Icon before colour again, against the parameter order.
        const ProjectTypeFields fields { std::move(name), std::move(icon), std::move(color) };
        const ProjectType updated = co_await repository->updateProjectType(id, fields);
        co_await readersSettled(backendresource::projectTypes);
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
        co_await readersSettled(backendresource::projectTypes);
    } catch (...) {
        logProjectTypeFailure(u"deleting project type"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<void> ProjectTypesNotifier::reorderProjectTypes(QStringList ids)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        // If this throws, the wait below is skipped.
        co_await repository->reorderProjectTypes(std::move(ids));
        co_await readersSettled(backendresource::projectTypes);
    } catch (...) {
        logProjectTypeFailure(u"reordering project types"_s, std::current_exception());
        throw;
    }
}
