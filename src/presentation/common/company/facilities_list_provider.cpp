/*
 * Loads the facility list, a single facility and the consolidated report from the facility data
 * source, and registers three providers by name. The list and report loaders declare the backend
 * resources they depend on, log the outcome and rethrow a failure. loadFacility() does none of
 * this and relies on FacilitiesManager to invalidate its copy.
 */
#include "presentation/common/company/facilities_list_provider.h"

#include "core/errors/error_messages.h"
#include "core/network/backend_resources.h"
#include "core/utils/debug_log.h"
#include "core/utils/provider_registry.h"
#include "data/datasources/company/facility_datasource_provider.h"

using namespace Qt::StringLiterals;

namespace {

// Nothing here reads these three objects; constructing them is what passes on the name and the
// provider.
const ProviderRegistration kFacilitiesListRegistration(
    u"facilitiesListProvider"_s, facilitiesListProvider);
const ProviderRegistration kSelectedFacilityRegistration(
    u"selectedFacilityProvider"_s, selectedFacilityProvider);
const ProviderRegistration kCurrentFacilityFilterRegistration(
    u"currentFacilityFilterProvider"_s, currentFacilityFilterProvider);

} // namespace

QCoro::Task<QList<Facility>> loadFacilitiesList(state::Ref &ref, bool active)
{
    // Ties the list to the facilities resource. The provider is kept alive, so without this a
    // change notice would leave the old list in place.
    ref.reads({ backendresource::facilities });
    debugLog(u"🔍 [FacilitiesProvider] Fetching facilities list..."_s);
    const auto dataSource = ref.watch(facilityDataSourceProvider);
    try {
        // `false` sends no filter instead of asking for inactive facilities, so it lists active
        // and inactive ones together.
        auto fetching = dataSource->getFacilities(active ? std::optional(true) : std::nullopt);
        QList<Facility> facilities = co_await std::move(fetching);
        debugLog(u"✅ [FacilitiesProvider] Fetched "_s + QString::number(facilities.size())
            + u" facilities"_s);
        co_return facilities;
    } catch (...) {
        debugLog(u"❌ [FacilitiesProvider] Error fetching facilities: "_s
            + friendlyErrorMessage(std::current_exception()));
        // The catch is there for the log line only; the rethrow carries the error on to whoever
        // awaits the list.
        throw;
    }
}

QCoro::Task<Facility> loadFacility(state::Ref &ref, QString facilityId)
{
    // Kept: no change notice reloads one facility; the manager's writes that change this facility
    // invalidate its member, and a facility made or deleted beside it leaves it as it is.
    const auto dataSource = ref.watch(facilityDataSourceProvider);
    auto fetching = dataSource->getFacility(std::move(facilityId));
    co_return co_await std::move(fetching);
}

QCoro::Task<FacilitiesConsolidatedReport> loadFacilitiesConsolidatedReport(state::Ref &ref)
{
    // The report depends on projects too, so a change to either resource makes it out of date.
    ref.reads({ backendresource::facilities, backendresource::projects });
    debugLog(u"📊 [FacilitiesProvider] Fetching consolidated report..."_s);
    const auto dataSource = ref.watch(facilityDataSourceProvider);
    try {
        auto fetching = dataSource->getConsolidatedReport();
        FacilitiesConsolidatedReport report = co_await std::move(fetching);
        debugLog(u"✅ [FacilitiesProvider] Consolidated report: "_s
            + QString::number(report.totalFacilities) + u" facilities"_s);
        co_return report;
    } catch (...) {
        debugLog(u"❌ [FacilitiesProvider] Error fetching report: "_s
            + friendlyErrorMessage(std::current_exception()));
        throw;
    }
}
