#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace backend {

/// What a path pattern took from a request's path: its `:name` segments by name, and the
/// segments a closing `*` took.
struct PathMatch {
    QHash<QString, QString> parameters;
    QStringList rest;

    [[nodiscard]] QString parameter(const QString &name) const { return parameters.value(name); }
};

/// A path such as `/projects/:id/stage`: a literal segment matches itself, `:name` any one
/// segment, and a closing `*` whatever is left, nothing included. Requests arrive as decoded
/// segments, so a captured value is taken as it is: decoding it again would turn an encoded
/// `%` into something the client never sent.
class PathPattern {
public:
    // Not explicit: a table row names its path as plain text.
    PathPattern(const QString &pattern);

    [[nodiscard]] std::optional<PathMatch> match(const QStringList &segments) const;

private:
    QStringList _segments;
    bool _open = false;
};

/// One row of a route table: the method (empty for any) and the path a handler answers. The
/// handler gives false when it leaves the request to the rows below it.
template <typename Call> struct Route {
    QByteArray method;
    PathPattern pattern;
    std::function<bool(const Call &call, const PathMatch &path)> handler;
};

/// Tries the rows in their order, so a row above another wins where both match: a literal
/// path goes above the parameter that would also take it. Gives false when no row answered.
template <typename Call>
bool dispatchRoute(const std::vector<Route<Call>> &routes, const QByteArray &method,
    const QStringList &segments, const Call &call)
{
    for (const Route<Call> &route : routes) {
        if (!route.method.isEmpty() && route.method != method)
            continue;
        const std::optional<PathMatch> path = route.pattern.match(segments);
        if (path && route.handler(call, *path))
            return true;
    }
    return false;
}

} // namespace backend
