/*
 * Builds the main router and the notifier that makes it run its redirect again. A session or
 * permission change passes a filter, waits for a zero-delay timer and leaves as one `changed`
 * signal, which makeAppRouter connects to the router's refresh. The signal carries no data,
 * because the redirect, the not-found page and the operator check read the container each time
 * they run. Their lambdas hold the container by reference, so it must outlive the router.
 */
#include "core/router/app_router.h"

#include "core/navigation/navigation_pulse.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/entry_route_ids.h"
#include "core/router/app_redirect.h"
#include "core/router/app_route_observer.h"
#include "core/router/router_session_provider.h"

#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Only these four fields trigger a notice. The redirect is handed the whole session, so a change
// in another field is seen at the next navigation.
bool sessionChangeMatters(const std::optional<RouterSession> &previous, const RouterSession &next)
{
    return !previous || previous->status != next.status
        || previous->needsUserType != next.needsUserType || previous->needsName != next.needsName
        || previous->needsSettingsConfirmation != next.needsSettingsConfirmation;
}

bool permissionChangeMatters(
    const std::optional<RouterPermissions> &previous, const RouterPermissions &next)
{
    return !previous || previous->isLoading != next.isLoading
        || previous->locationPermissionAsked != next.locationPermissionAsked
        || previous->notificationPermissionAsked != next.notificationPermissionAsked;
}

std::vector<router::Route> appRoutesOf(state::Container &container, const OperatorCheck &isOperator)
{
    const AppRouteTable table = container.read(appRouteTableProvider);
    Q_ASSERT_X(table, "makeAppRouter", "start-up bound no route table");
    // A release build skips the assertion and goes on with no routes, rather than calling an empty
    // std::function, which would throw.
    if (!table) {
        qWarning("makeAppRouter: start-up bound no route table; every location is unknown");
        return {};
    }
    return table(container, isOperator);
}

} // namespace

AuthNotifierListenable::AuthNotifierListenable(state::Container &container)
    : _session(container.listen(routerSessionProvider,
        [this](const auto &previous, const auto &next) {
            if (sessionChangeMatters(previous, next))
                scheduleNotify();
        }))
    , _permissions(container.listen(
          routerPermissionsProvider, [this](const auto &previous, const auto &next) {
              if (permissionChangeMatters(previous, next))
                  scheduleNotify();
          }))
{ }

void AuthNotifierListenable::scheduleNotify()
{
    // Two changes in one turn make two calls: the first sets the flag and starts the timer, the
    // second finds it set and returns.
    if (std::exchange(_pending, true))
        return;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the signal, so that a change made by a connected slot schedules another
        // notice instead of being swallowed.
        _pending = false;
        emit changed();
    });
}

std::shared_ptr<router::Router> makeAppRouter(
    state::Container &container, AuthNotifierListenable *listenable)
{
    // On the heap because the redirect runs after this function has returned; copies of the lambda
    // share the one flag.
    auto initialRedirectDone = std::make_shared<bool>(false);
    router::RouterOptions options;
    options.initialLocation = locationOf(routeids::splash);
    options.redirect = [&container, initialRedirectDone](const router::RouteState &state) {
        if (const auto report = container.read(routeLocationReportProvider))
            report(state.matchedLocation);
        return appRedirect(state.uri, state.matchedLocation, container.read(routerSessionProvider),
            container.read(routerPermissionsProvider), *initialRedirectDone,
            *container.read(lastSignedOutEmailProvider));
    };
    options.errorBuilder = [&container](const router::RouteState &state) -> QWidget * {
        const RouterSession session = container.read(routerSessionProvider);
        return new RouteNotFoundScreen(
            { .location = state.location(),
                .matchedLocation = state.matchedLocation,
                .authenticated = session.status == AuthStatus::authenticated,
                .needsUserType = session.needsUserType,
                .error = state.error },
            container.read(routeFailureReportProvider));
    };
    // The options need the observer before there is a router to own it, so the unique_ptr holds it
    // until the router becomes its parent.
    auto pulse = std::make_unique<NavigationPulse>();
    options.observers = { &appRouteObserver(), pulse.get() };
    const OperatorCheck isOperator = [&container] {
        const RouterSession session = container.read(routerSessionProvider);
        return session.status == AuthStatus::authenticated && session.isAdmin;
    };
    std::vector<router::Route> routes;
    if (const AppRouteTable first = container.read(appFirstRouteTableProvider)) {
        routes = first(container, isOperator);
        options.wholeTable
            = [&container, isOperator] { return appRoutesOf(container, isOperator); };
    } else {
        routes = appRoutesOf(container, isOperator);
    }
    auto router = std::make_shared<router::Router>(std::move(routes), options);
    pulse.release()->setParent(router.get());
    attachRouter(*router);
    // A null listenable is allowed: the router then gets no refresh from session or permission
    // changes.
    if (listenable)
        QObject::connect(
            listenable, &AuthNotifierListenable::changed, router.get(), &router::Router::refresh);
    return router;
}
