#pragma once

#include <QString>

#include <optional>

/// The current route and a readable name for it, sent with every request so that the backend
/// can tell which screen asked.
class ScreenTracker {
public:
    /// Records a location the router handled: its route always, its name when it has one.
    void updateFromRoute(const QString &location);
    /// The screen's own name when it set one, else the route's name.
    [[nodiscard]] std::optional<QString> currentScreen() const;
    [[nodiscard]] const std::optional<QString> &currentRoute() const { return _currentRoute; }
    /// Trimmed; an absent or blank text clears the override.
    void setContextOverride(const std::optional<QString> &name);

private:
    std::optional<QString> _currentRoute;
    std::optional<QString> _screenName;
    std::optional<QString> _contextOverride;
};
