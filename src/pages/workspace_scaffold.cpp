/*
 * Returns a builder that wraps the navigator in an `AppScaffold`. The sidebar, drawer and host are
 * passed as factories, which keep a reference to the container, so it must outlive them.
 */
#include "pages/workspace_scaffold.h"

#include "presentation/common/shell/app_scaffold.h"
#include "presentation/common/shell/workspace_host.h"
#include "presentation/features/dashboard/navigation/dashboard_drawer.h"
#include "presentation/features/dashboard/navigation/dashboard_sidebar.h"

router::ShellBuilder workspaceScaffold(state::Container &container)
{
    return [&container](const router::RouteState &, QWidget *navigator) -> QWidget * {
        AppScaffoldViews views;
        views.sidebar = [&container] { return new DashboardSidebar(container); };
        views.drawer = [&container] { return new DashboardDrawer(container); };
        // The page already stands in the shell's content, inside the localization scope.
        views.workspaceHost = [&container](QWidget *page) {
            // The parent is read before the host's constructor runs, so it is the one the page had
            // on arrival.
            return new WorkspaceHost(container, page, page->parentWidget());
        };
        return new AppScaffold(container, navigator, std::move(views));
    };
}
