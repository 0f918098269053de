/*
 * Loads one facility's service areas through the facility data source and declares the facilities
 * as the resource it reads, which ties the result to that resource's changes.
 */
#include "presentation/common/company/service_areas_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/company/facility_datasource_provider.h"

QCoro::Task<QList<ServiceArea>> loadFacilityServiceAreas(state::Ref &ref, QString facilityId)
{
    // The areas are kept below their facility.
    ref.reads({ backendresource::facilities });
    const auto dataSource = ref.watch(facilityDataSourceProvider);
    auto fetching = dataSource->getServiceAreas(std::move(facilityId));
    co_return co_await std::move(fetching);
}
