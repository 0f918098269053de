/*
 * Pairs two coroutines that give and withdraw location consent. Each looks up the
 * permissionProvider notifier in the container it is handed when called, so building the pair
 * reads no provider.
 */
#include "presentation/common/maps/location_consent_hook.h"

#include "core/services/permission_service.h"

#include "state/container.h"

LocationConsent buildLocationConsent(state::Ref &)
{
    return {
        .give = [](state::Container &container) -> QCoro::Task<bool> {
            const auto permissions = container.notifier(permissionProvider);
            co_return co_await permissions->requestLocationPermission();
        },
        .withdraw = [](state::Container &container) -> QCoro::Task<> {
            const auto permissions = container.notifier(permissionProvider);
            co_await permissions->withdrawLocationPermission();
        },
    };
}
