/*
 * Makes the router's shell: an AppScaffold around the navigator, with factories for its sidebar
 * and drawer.
 */
#include "app/workspace_scaffold.h"

#include "presentation/common/widgets/app_scaffold.h"
#include "presentation/features/dashboard/widgets/dashboard_drawer.h"
#include "presentation/features/dashboard/widgets/dashboard_sidebar.h"

router::ShellBuilder workspaceScaffold(state::Container &container)
{
    // The builder and both factories hold the container by reference, so it must outlive them.
    return [&container](const router::RouteState &, QWidget *navigator) -> QWidget * {
        AppScaffoldViews views;
        views.sidebar = [&container] { return new DashboardSidebar(container); };
        views.drawer = [&container] { return new DashboardDrawer(container); };
        return new AppScaffold(container, navigator, std::move(views));
    };
}
