#pragma once

#include "router/route.h"

#include <QObject>

#include <optional>

/// Remembers the main router's topmost route and tells its listeners about every route change.
/// Each main router owns one; the workspace tabs' routers have no observers.
class NavigationPulse : public QObject, public router::RouteObserver {
    Q_OBJECT
public:
    [[nodiscard]] const std::optional<router::RouteState> &topRoute() const { return _top; }

    void didPush(const router::RouteState &route, const router::RouteState *previous) override;
    void didPop(const router::RouteState &route, const router::RouteState *previous) override;
    void didReplace(const router::RouteState &route, const router::RouteState &old) override;

signals:
    void changed();

private:
    std::optional<router::RouteState> _top;
};
