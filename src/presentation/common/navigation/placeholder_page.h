#pragma once

#include "router/route.h"

#include <QWidget>

/// Stands in for a screen that is not built yet: shows the route's name and what the
/// navigation carried (path parameters, query, whether an extra value came).
class PlaceholderPage : public QWidget {
    Q_OBJECT

public:
    PlaceholderPage(QString routeName, const router::RouteState &state, QWidget *parent = nullptr);

    [[nodiscard]] QString routeName() const { return _routeName; }
    [[nodiscard]] const router::RouteState &routeState() const { return _state; }

private:
    QString _routeName;
    router::RouteState _state;
};
