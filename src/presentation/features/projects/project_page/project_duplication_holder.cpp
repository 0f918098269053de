/*
 * Looks up and copies a project's layout through the one layout data source. The look turns any
 * exception into a logged "no"; the copy lets it reach whoever awaits.
 */
#include "presentation/features/projects/project_page/project_duplication_holder.h"

#include "core/errors/failure_log.h"
#include "data/datasources/layout/layout_datasource.h"
#include "data/datasources/layout/layout_datasource_provider.h"

#include "state/container.h"

using namespace Qt::StringLiterals;

// The ids are taken by value, so the coroutine's frame owns them even after the caller's strings
// are gone.
QCoro::Task<bool> projectHasDrawing(state::Container &container, QString projectId)
{
    try {
        const auto layouts = container.read(layoutDataSourceProvider);
        co_return (co_await layouts->get(projectId)).has_value();
    } catch (...) {
        logIgnoredFailure(
            u"[Duplicate] looking for the project's drawing"_s, std::current_exception());
    }
    co_return false;
}

QCoro::Task<void> copyProjectDrawing(state::Container &container, QString copyId, QString fromId)
{
    const auto layouts = container.read(layoutDataSourceProvider);
    auto copying = layouts->copyFrom(std::move(copyId), std::move(fromId));
    co_await std::move(copying);
}
