#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <utility>

/// A route of the table as navigation names it: the full path pattern (":name" segments take
/// parameters) and the route's name, empty for a route that only redirects. Most routes are
/// named by their path.
struct RouteId {
    constexpr RouteId(QStringView path)
        : path(path)
        , name(path)
    { }
    constexpr RouteId(QStringView path, QStringView name)
        : path(path)
        , name(name)
    { }

    QStringView path;
    QStringView name;
};

/// The values of a location's ":name" segments, by parameter name.
using PathValues = std::initializer_list<std::pair<QStringView, QString>>;

/// The location of `id` with each ":name" segment replaced by its percent-encoded value; a
/// segment without a value stays as it is, which no route matches.
QString locationOf(RouteId id, PathValues values = {});

/// The path of `child` below `parent`, as a nested route declares it.
QString pathBelow(RouteId parent, RouteId child);
