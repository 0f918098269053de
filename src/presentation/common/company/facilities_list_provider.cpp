#include "presentation/common/company/facilities_list_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/company/facility_datasource_provider.h"

QCoro::Task<QList<Facility>> loadFacilitiesList(state::Ref &ref, bool active)
{
    ref.reads({ backendresource::facilities });
    const auto dataSource = ref.watch(facilityDataSourceProvider);
    auto fetching = dataSource->getFacilities(active ? std::optional(true) : std::nullopt);
    co_return co_await std::move(fetching);
}
