#pragma once

#include "router/route.h"

#include <QHash>
#include <QList>

/// A page that wants to know when its route is pushed or popped, and when it becomes covered
/// or visible again.
class RouteAware {
public:
    virtual ~RouteAware() = default;
    virtual void didPush() { }
    virtual void didPop() { }
    virtual void didPushNext() { }
    virtual void didPopNext() { }
};

/// Tells subscribed pages about their own route. A subscriber unsubscribes before it goes.
class AppRouteObserver : public router::RouteObserver {
public:
    void subscribe(RouteAware *subscriber, const router::RouteState &route);
    void unsubscribe(RouteAware *subscriber);

    void didPush(const router::RouteState &route, const router::RouteState *previous) override;
    void didPop(const router::RouteState &route, const router::RouteState *previous) override;
    void didReplace(const router::RouteState &route, const router::RouteState &old) override;

private:
    QList<RouteAware *> subscribersOf(const router::RouteState &route) const;

    QHash<QString, QList<RouteAware *>> _subscribers;
};

/// The process-wide observer, made the first time it is used; the main router lists it first.
AppRouteObserver &appRouteObserver();
