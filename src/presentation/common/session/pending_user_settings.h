#pragma once

#include "data/models/user_settings.h"

#include <optional>

/// The settings fetched by the session start or a sign-in, waiting for the user-settings state
/// to take them instead of asking the backend a second time.
class PendingUserSettings {
public:
    PendingUserSettings() = delete;

    static void set(std::optional<UserSettings> settings);
    [[nodiscard]] static std::optional<UserSettings> value();
    /// The value, leaving nothing behind.
    static std::optional<UserSettings> take();
};
