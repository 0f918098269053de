#pragma once

#include "core/router/router_session.h"
#include "core/services/permission_service.h"

#include "state/container.h"

/// What the redirect needs of a permission state.
[[nodiscard]] RouterPermissions routerPermissionsOf(const PermissionState &state);

/// The router's view of the permission prompts follows `permissionProvider` from then on, so the
/// redirect runs again when the state loads or a prompt is answered; start-up calls it on the
/// application's container before anything reads the router.
void bindRouterPermissions(state::Container &container);
