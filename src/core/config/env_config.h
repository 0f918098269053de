#pragma once

#include <QString>

/// Settings fixed when the application is built, and the backend's origin chosen at start.
class EnvConfig {
public:
    /// The backend's origin, for example "http://127.0.0.1:8787": the one the run was pointed
    /// at (`useApiOrigin`), else the one the program was built with.
    static QString apiOrigin();
    /// The origin the program was built with (TORVANEL_API_ORIGIN).
    static QString builtInApiOrigin();
    /// Points the run at `origin` (a checked `chooseApiOrigin`), once at start, before the first
    /// request.
    static void useApiOrigin(const QString &origin);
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
