#include "presentation/common/shell/shell_target_router.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/router/app_router.h"
#include "presentation/common/shell/workspace_tabs_provider.h"

#include "router/router.h"

#include <QUrl>

router::Router *shellTargetRouter(const QWidget *context, state::Scope &scope)
{
    // The active tab is on screen at every width (without its strip on narrow windows).
    const WorkspaceTabsState tabs = scope.read(workspaceTabsProvider);
    if (const WorkspaceTab *active = tabs.activeTab())
        return active->router();
    if (router::Router *nearest = routerOf(context))
        return nearest;
    return scope.read(appRouterProvider).get();
}

void navigateFromShell(const QWidget *context, state::Scope &scope, const QString &route, bool push)
{
    router::Router *target = shellTargetRouter(context, scope);
    if (!target)
        return;
    if (!push) {
        target->go(route);
        return;
    }
    const QString currentPath = target->state().uri.path();
    if (!currentPath.isEmpty() && currentPath == QUrl(route).path())
        target->replace(route);
    else
        pushPage(*target, route);
}
