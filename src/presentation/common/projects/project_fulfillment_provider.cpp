#include "presentation/common/projects/project_fulfillment_provider.h"

#include "data/datasources/quotes/fulfillment_datasource_provider.h"

QCoro::Task<QMap<QString, ProjectFulfillment>> loadProjectFulfillment(state::Ref &ref)
{
    const auto source = ref.watch(fulfillmentDataSourceProvider);
    co_return co_await source->projectsSummary();
}
