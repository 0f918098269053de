#pragma once

#include <QString>

/// Settings fixed when the application is built.
class EnvConfig {
public:
    /// The backend's origin, for example "http://127.0.0.1:8787".
    static QString apiOrigin();
    /// The origin followed by "/api/v1": what request paths are relative to.
    static QString apiBaseUrl();
    /// The part of the base address after the origin, "/api/v1".
    static QString apiPath();
    /// The environment name the crash reporter is given.
    static QString sentryEnvironment();
    /// The service's own mail domain, for example "torvanel.com".
    static QString mailDomain();
    /// The map-tile service's host name; empty when the build names none.
    static QString mapTileHost();
    /// The map-tile service's access key; never logged.
    static QString mapTileKey();
};
