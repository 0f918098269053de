/*
 * Loads a project's punch items and declares the punch item resource as read, which is what lets a
 * write's change notice reload the list.
 */
#include "presentation/features/punch_list/punch_items_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/projects/punch_datasource.h"
#include "data/datasources/projects/punch_datasource_provider.h"

QCoro::Task<QList<PunchItem>> loadPunchItems(state::Ref &ref, QString projectId)
{
    ref.reads({ backendresource::punchItems });
    const auto source = ref.watch(punchDataSourceProvider);
    auto reading = source->list(std::move(projectId));
    co_return co_await std::move(reading);
}
