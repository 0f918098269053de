#pragma once

#include "router/route.h"

namespace router {

/// One level of a match: a route of the chain from the table's top to the matched route.
struct MatchLevel {
    const Route *route = nullptr;
    const Route *shell = nullptr; // the shell route this level sits in, if any
    QString fullPath;
    QString matchedLocation;
};

struct Match {
    std::vector<MatchLevel> levels; // shell routes are not levels of their own
    QHash<QString, QString> pathParameters;
};

/// Finds the first route of the table, in order, that matches `path` whole.
std::optional<Match> matchLocation(const std::vector<Route> &routes, const QString &path);

/// The location of the route named `name`, with its parameters filled in and the query added;
/// empty when no route has that name or a parameter is missing.
QString namedLocation(const std::vector<Route> &routes, const QString &name,
    const QHash<QString, QString> &pathParameters = {},
    const QList<std::pair<QString, QString>> &query = {});

} // namespace router
