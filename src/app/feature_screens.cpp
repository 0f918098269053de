/*
 * Runs the two router bindings, session then permissions, and after them the page registration of
 * three features, all on the one container passed in; it keeps no state of its own.
 */
#include "app/feature_screens.h"

#include "core/services/router_permissions_binding.h"
#include "presentation/common/session/router_session_binding.h"
#include "presentation/features/auth/register_auth_screens.h"
#include "presentation/features/onboarding/register_onboarding_screens.h"
#include "presentation/features/permissions/register_permission_screens.h"

void registerFeatureScreens(state::Container &container)
{
    bindRouterSessionToAuth(container);
    bindRouterPermissions(container);
    registerAuthScreens(container);
    registerOnboardingScreens(container);
    registerPermissionScreens(container);
}
