#pragma once

#include "reporter/event.h"

#include <QWidget>

#include <functional>

/// What the not-found page knows of the failed navigation.
struct RouteFailure {
    QString location; // the requested location, as given
    QString matchedLocation;
    bool authenticated = false;
    bool needsUserType = false;
    QString error; // the router's reason, empty when none
};

/// Sends a report to the crash reporter; the root view gives the reporter's own.
using RouteFailureReport = std::function<void(const reporter::Event &event)>;

/// The report of a failed navigation: a redirect loop or an unknown location.
reporter::Event routeFailureEvent(const RouteFailure &failure);

/// Shown for an unknown location or a failed redirect chain; its button leads to "/".
class RouteNotFoundScreen : public QWidget {
    Q_OBJECT

public:
    RouteNotFoundScreen(
        RouteFailure failure, const RouteFailureReport &report, QWidget *parent = nullptr);

    [[nodiscard]] const RouteFailure &failure() const { return _failure; }
    [[nodiscard]] bool isRedirectFailure() const;

private:
    RouteFailure _failure;
};
