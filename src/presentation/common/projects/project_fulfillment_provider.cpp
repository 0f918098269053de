#include "presentation/common/projects/project_fulfillment_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/quotes/fulfillment_datasource_provider.h"

QCoro::Task<QMap<QString, ProjectFulfillment>> loadProjectFulfillment(state::Ref &ref)
{
    // Its own writes announce the fulfillment; an order deleted or cancelled, the orders.
    ref.reads({ backendresource::fulfillment, backendresource::orders });
    const auto source = ref.watch(fulfillmentDataSourceProvider);
    co_return co_await source->projectsSummary();
}
