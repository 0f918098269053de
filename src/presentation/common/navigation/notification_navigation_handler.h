#pragma once

#include <QString>

#include <optional>

/// Turns the action route that the backend puts into a notification into a path of the
/// application's router.
class NotificationNavigationHandler {
public:
    /// Never fails: a text it cannot use gives no path.
    static std::optional<QString> appPathFromActionRoute(const std::optional<QString> &actionRoute);
};
