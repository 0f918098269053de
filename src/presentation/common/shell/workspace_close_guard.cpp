/*
 * The app router is asked first, then each tab's router in turn, and the first refusal ends the
 * round; a provider that the scope does not contain counts as consent.
 */
#include "presentation/common/shell/workspace_close_guard.h"

#include "core/router/app_router.h"
#include "presentation/common/shell/workspace_tabs_provider.h"

#include "router/router.h"

bool workspaceMayClose(state::Scope &scope)
{
    if (scope.contains(appRouterProvider) && !scope.read(appRouterProvider)->mayCloseAll())
        return false;
    if (!scope.contains(workspaceTabsProvider))
        return true;
    const WorkspaceTabsState tabs = scope.read(workspaceTabsProvider);
    for (const WorkspaceTab &tab : tabs.tabs) {
        if (tab.router() && !tab.router()->mayCloseAll())
            return false;
    }
    return true;
}
