/*
 * Holds the workspace tabs as shared state and ties the functions that compute it to the session,
 * the route table and the language. Each change passes the present state through one of the
 * with...() functions and stores what comes back; index checks are left to those functions. The
 * state hangs on the owner's id, so another owner starts with no tabs, and a tab gets its router
 * from the factory provider when it is opened or restored.
 */
#include "presentation/common/shell/workspace_tabs_provider.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/router/app_redirect.h"
#include "core/router/app_router.h"
#include "core/router/router_session_provider.h"
#include "core/theme/page_zoom_transition.h"
#include "data/datasources/identity/user_preferences_datasource.h"
#include "l10n/app_localizations.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/shell/reduced_animations.h"

#include "router/router.h"

#include <QWidget>

namespace {

constexpr int kTabsMinimumWidth = 900;

} // namespace

std::optional<QString> workspaceTabsOwnerOf(const AuthState &session)
{
    if (!session.user)
        return std::nullopt;
    return session.user->id;
}

std::optional<QString> buildWorkspaceTabsOwner(state::Ref &ref)
{
    return workspaceTabsOwnerOf(ref.watch(authProvider));
}

WorkspaceTabsState WorkspaceTabsNotifier::build()
{
    // The value is not used: watching it makes build() run again when the owner changes, and the
    // empty state returned then replaces the old tabs.
    watch(workspaceTabsOwnerProvider);
    return {};
}

WorkspaceTabRouterFactory WorkspaceTabsNotifier::routerFactory()
{
    // Read and not watched, so that a new factory does not rebuild this state and close the open
    // tabs with it.
    return read(workspaceTabRouterFactoryProvider);
}

void WorkspaceTabsNotifier::open(const WorkspaceTabSpec &spec)
{
    setState(withOpened(state(), spec, routerFactory()));
}

void WorkspaceTabsNotifier::close(int index)
{
    setState(withClosed(state(), index));
}

void WorkspaceTabsNotifier::activate(int index)
{
    setState(withActivated(state(), index));
}

void WorkspaceTabsNotifier::minimizeActive()
{
    // The tab stays in the list with its router. Going to index 0 also ends maximizing, through
    // withActivated().
    activate(0);
}

void WorkspaceTabsNotifier::toggleMaximized()
{
    setState(withMaximizedToggled(state()));
}

void WorkspaceTabsNotifier::rename(int index, const QString &name)
{
    setState(withRenamed(state(), index, name));
}

void WorkspaceTabsNotifier::hydrate(const QList<SavedWorkspaceTab> &saved,
    const QList<WorkspaceTabSpec> &catalog, const DetailTabResolver &resolveDetail)
{
    setState(withRestored(state(), saved, catalog, resolveDetail, routerFactory()));
}

WorkspaceTabRouterFactory buildWorkspaceTabRouterFactory(state::Ref &ref)
{
    // The factory is used after this call and its `ref` have ended, so it captures the container.
    // The operator check and the redirect read the session each time they run, and so follow later
    // changes to it.
    state::Container *container = &ref.container();
    return [container](const QString &route) -> std::shared_ptr<router::Router> {
        const AppRouteTable table = container->read(appRouteTableProvider);
        const OperatorCheck isOperator = [container] {
            const RouterSession session = container->read(routerSessionProvider);
            return session.status == AuthStatus::authenticated && session.isAdmin;
        };
        router::RouterOptions options;
        options.initialLocation = route;
        // The start ("back to home" of the unknown-location page) is the session's home, as it
        // is for the main router; the root route itself shows nothing.
        options.redirect = [container](const router::RouteState &state) -> std::optional<QString> {
            // Only the root path is sent elsewhere; no value means that the location stands.
            if (state.uri.path() != routeids::root.path)
                return std::nullopt;
            return homeLocation(container->read(routerSessionProvider));
        };
        // An empty table function must not be called, so the router then gets no routes.
        auto tabRouter = std::make_shared<router::Router>(
            table ? table(*container, isOperator) : std::vector<router::Route> {}, options);
        attachRouter(*tabRouter);
        zoomPageChanges(*tabRouter, systemAsksReducedAnimations);
        return tabRouter;
    };
}

bool workspaceTabsFit(const QWidget *widget)
{
    // Measures the whole window and not the widget, so a narrow panel in a wide window qualifies:
    // a window 900 wide fits, one of 899 does not, and a null widget never does.
    return widget && widget->window()->width() >= kTabsMinimumWidth;
}

QList<WorkspaceTabSpec> workspaceTabCatalog(state::Scope &scope, const QWidget *context)
{
    return workspaceTabCatalog(AppLocalizations::of(context), scope.read(signedInCompanyProvider));
}

bool openRecordInTab(
    state::Scope &scope, const QWidget *context, const QString &route, const QString &label)
{
    if (!workspaceTabsFit(context))
        return false;
    const auto spec = detailTabSpec(AppLocalizations::of(context), route, label);
    if (!spec)
        return false;
    // open() brings a tab already on this route forward, so true does not mean that a new tab was
    // made.
    scope.notifier(workspaceTabsProvider)->open(*spec);
    return true;
}
