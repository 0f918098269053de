#include "core/router/app_route_observer.h"

namespace {

// A pushed page has a key of its own; a page reached by going to it has its route's pattern.
QString identityOf(const router::RouteState &route)
{
    return route.pageKey;
}

} // namespace

void AppRouteObserver::subscribe(RouteAware *subscriber, const router::RouteState &route)
{
    QList<RouteAware *> &list = _subscribers[identityOf(route)];
    if (!list.contains(subscriber))
        list.append(subscriber);
}

void AppRouteObserver::unsubscribe(RouteAware *subscriber)
{
    for (auto it = _subscribers.begin(); it != _subscribers.end();) {
        it->removeAll(subscriber);
        it = it->isEmpty() ? _subscribers.erase(it) : std::next(it);
    }
}

QList<RouteAware *> AppRouteObserver::subscribersOf(const router::RouteState &route) const
{
    // A copy: a subscriber may unsubscribe while it is told.
    return _subscribers.value(identityOf(route));
}

void AppRouteObserver::didPush(const router::RouteState &route, const router::RouteState *previous)
{
    if (previous) {
        for (RouteAware *subscriber : subscribersOf(*previous))
            subscriber->didPushNext();
    }
    for (RouteAware *subscriber : subscribersOf(route))
        subscriber->didPush();
}

void AppRouteObserver::didPop(const router::RouteState &route, const router::RouteState *previous)
{
    for (RouteAware *subscriber : subscribersOf(route))
        subscriber->didPop();
    if (previous) {
        for (RouteAware *subscriber : subscribersOf(*previous))
            subscriber->didPopNext();
    }
}

void AppRouteObserver::didReplace(const router::RouteState &, const router::RouteState &) { }

AppRouteObserver &appRouteObserver()
{
    static AppRouteObserver observer;
    return observer;
}
