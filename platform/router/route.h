#pragma once

#include <QHash>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace router {

/// What a route's builder, redirect and page key see of a navigation.
struct RouteState {
    QUrl uri; // the requested location, query and fragment
    QString matchedLocation; // the matched path with its parameters filled in
    QString fullPath; // the route's pattern, such as /clients/detail/:id
    QString name; // the route's name, empty when it has none
    QHash<QString, QString> pathParameters;
    QHash<QString, QString> queryParameters; // the first value of each name
    QVariant extra; // the object handed to go, push or replace
    QString pageKey; // the router's own key for this page
    QString error; // why the error page is shown, else empty

    QString location() const { return uri.toString(QUrl::FullyEncoded); }
};

using PageBuilder = std::function<QWidget *(const RouteState &state)>;
/// Gives the location to go to instead, or nothing to let the navigation proceed.
using Redirect = std::function<std::optional<QString>(const RouteState &state)>;
using PageKey = std::function<QString(const RouteState &state)>;
/// Wraps the shell's navigator (which shows the child pages) in a scaffold.
using ShellBuilder = std::function<QWidget *(const RouteState &state, QWidget *navigator)>;

/// One entry of a route table. A shell route has `shell` and no path; a redirect-only route has
/// a redirect and no builder; nested routes have paths relative to their parent's.
struct Route {
    QString path {};
    QString name {};
    PageBuilder builder {};
    Redirect redirect {};
    PageKey pageKey {}; // set for pages that must be rebuilt when their key changes
    ShellBuilder shell {};
    std::vector<Route> routes {};
};

/// A page that can take a new state of its route instead of being built again.
class RoutedPage {
public:
    virtual ~RoutedPage() = default;
    virtual void setRouteState(const RouteState &state) = 0;
};

/// A page that may hold back a navigation that would close it, such as a form with edits the
/// user has not saved. Redirects still close it unasked.
class ClosablePage {
public:
    virtual ~ClosablePage() = default;
    /// Whether the page may close now; it may ask the user first.
    virtual bool mayClose() = 0;
};

/// Told about pages entering and leaving a router's stack.
class RouteObserver {
public:
    virtual ~RouteObserver() = default;
    virtual void didPush(const RouteState &route, const RouteState *previous) = 0;
    virtual void didPop(const RouteState &route, const RouteState *previous) = 0;
    virtual void didReplace(const RouteState &route, const RouteState &old) = 0;
};

} // namespace router
