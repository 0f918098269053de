#pragma once

#include "core/router/app_routes.h"
#include "core/router/route_not_found_screen.h"
#include "core/router/router_session.h"

#include "router/router.h"
#include "state/providers.h"
#include "state/subscription.h"

#include <QObject>

#include <functional>
#include <memory>

/// Tells the router to run its redirect again when the session or the permission prompts
/// change in a way the redirect cares about; changes within one turn of the event loop make
/// one notice.
class AuthNotifierListenable : public QObject {
    Q_OBJECT

public:
    explicit AuthNotifierListenable(state::Container &container);

signals:
    void changed();

private:
    void scheduleNotify();

    state::Subscription _session;
    state::Subscription _permissions;
    bool _pending = false;
};

/// Told the matched location before every navigation; the root view gives the screen tracker's.
using RouteLocationReport = std::function<void(const QString &location)>;

inline const auto routeLocationReportProvider = state::provider(
    [](state::Ref &) { return RouteLocationReport {}; }, state::Lifetime::KeepAlive);

inline const auto routeFailureReportProvider = state::provider(
    [](state::Ref &) { return RouteFailureReport {}; }, state::Lifetime::KeepAlive);

/// The maker of the route table; start-up gives the one assembled from the features before
/// anything reads the router.
inline const auto appRouteTableProvider
    = state::provider([](state::Ref &) { return AppRouteTable {}; }, state::Lifetime::KeepAlive);

/// The first routes of the main router, when the program holds them apart from the rest: the
/// router starts with them alone, and takes the table of `appRouteTableProvider` at the first
/// location outside them or when told to (`router::Router::complete`). None: the whole table
/// from the start.
inline const auto appFirstRouteTableProvider
    = state::provider([](state::Ref &) { return AppRouteTable {}; }, state::Lifetime::KeepAlive);

/// The main router over the table of `appRouteTableProvider` (or first over the routes of
/// `appFirstRouteTableProvider`), starting at "/splash", with the redirect, the not-found page
/// and the refresh notices of `listenable`.
std::shared_ptr<router::Router> makeAppRouter(
    state::Container &container, AuthNotifierListenable *listenable);

inline const auto authNotifierListenableProvider = state::provider(
    [](state::Ref &ref) { return std::make_shared<AuthNotifierListenable>(ref.container()); },
    state::Lifetime::KeepAlive);

inline const auto appRouterProvider = state::provider(
    [](state::Ref &ref) {
        const auto listenable = ref.watch(authNotifierListenableProvider);
        return makeAppRouter(ref.container(), listenable.get());
    },
    state::Lifetime::KeepAlive);
