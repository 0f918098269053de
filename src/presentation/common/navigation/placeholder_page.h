#pragma once

#include "router/route.h"

#include <QWidget>

/// Stands in for a screen that is not built yet: names the part of the application the page
/// belongs to, in the user's language, says it is not available yet and offers the way back.
/// The route and what the navigation carried stay readable for the callers that check them.
class PlaceholderPage : public QWidget {
    Q_OBJECT

public:
    PlaceholderPage(QString routeName, const router::RouteState &state, QWidget *parent = nullptr);

    [[nodiscard]] QString routeName() const { return _routeName; }
    [[nodiscard]] const router::RouteState &routeState() const { return _state; }

private:
    void goBack();

    QString _routeName;
    router::RouteState _state;
};
