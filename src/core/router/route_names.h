#pragma once

#include "core/router/route_query.h"

#include <QString>

#include <optional>

class QUrl;

class RouteNames {
public:
    RouteNames() = delete;

    /// An old detail link (/projects/123) rewritten to its detail route
    /// (/projects/detail/123); any other location unchanged.
    static QString resolveLegacyDetailUrl(const QString &location);
};

/// The sign-in location that brings the user back to `location` afterwards; "utm_" parameters
/// stay on the sign-in location itself.
QString loginLocationFor(const QString &location);

/// Where to go after sign-in: the sign-in query's `redirect` when it is a safe in-app location
/// (with the query's other parameters merged into it), else `fallback`.
QString destinationFromLoginQuery(const QueryParameters &query, const QString &fallback);

/// The permission gate's location carrying the interrupted location as its `next` query.
QString permissionGateLocation(const QString &gate, const QUrl &interrupted);

/// Where to continue after a permission gate: `next` when it is an in-app path, else `fallback`.
QString permissionNextOr(const QString &fallback, const std::optional<QString> &next);
