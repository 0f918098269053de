/*
 * Works out the destination on each call, because the session is read then and an earlier answer
 * could be out of date.
 */
#include "presentation/features/permissions/screens/permission_prompt_target.h"

#include "core/router/app_redirect.h"
#include "core/router/route_names.h"
#include "core/router/router_session.h"
#include "core/router/router_session_provider.h"

QString permissionPromptTarget(state::Scope &scope, const std::optional<QString> &next)
{
    return permissionNextOr(homeLocation(scope.read(routerSessionProvider)), next);
}
