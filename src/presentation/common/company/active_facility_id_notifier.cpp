#include "presentation/common/company/active_facility_id_notifier.h"

#include "core/errors/failure_log.h"
#include "core/network/facility_scope_cache.h"
#include "core/providers/shared_state_providers.h"
#include "presentation/common/clients/client_lists_provider.h"
#include "presentation/common/company/facilities_list_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/quotes/quote_lookups_provider.h"

#include "state/container.h"

using namespace Qt::StringLiterals;

std::optional<QString> ActiveFacilityIdNotifier::build()
{
    return read(facilityScopeCacheProvider)->activeFacilityId();
}

QCoro::Task<> ActiveFacilityIdNotifier::setActiveFacility(std::optional<QString> facilityId)
{
    const auto self = shared_from_this();
    const auto cache = read(facilityScopeCacheProvider);
    try {
        co_await cache->setActiveFacility(std::move(facilityId));
    } catch (const std::exception &) {
        // The cache already holds the new facility for this run; only the stored copy is behind.
        logIgnoredFailure(
            u"[ActiveFacility] storing the active facility"_s, std::current_exception());
    }
    if (!mounted())
        co_return;
    setState(cache->activeFacilityId());
    invalidateFacilityScopedProviders(ref().container());
}

void invalidateFacilityScopedProviders(state::Container &container)
{
    // Kept: switching the facility writes nothing to the backend, so no change notice comes;
    // what changed is the facility header every request carries.
    container.invalidate(facilitiesListProvider);
    container.invalidate(clientsListProvider);
    container.invalidate(projectsListProvider);
    container.invalidate(quotesListProvider);
    container.invalidate(pendingWarningsProvider);
    // Without waiting for the fetch, this completes at once.
    invalidateProjectsKanbanCache(container);
}
