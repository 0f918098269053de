#pragma once

#include "data/models/identity/user_settings.h"

#include "state/providers.h"

#include <memory>
#include <optional>

/// The settings fetched by the session start or a sign-in, waiting for the user-settings state
/// to take them instead of asking the backend a second time.
class PendingUserSettings {
public:
    void set(std::optional<UserSettings> settings);
    [[nodiscard]] std::optional<UserSettings> value() const { return _settings; }
    /// The value, leaving nothing behind.
    std::optional<UserSettings> take();

private:
    std::optional<UserSettings> _settings;
};

inline const auto pendingUserSettingsProvider
    = state::provider([](state::Ref &) { return std::make_shared<PendingUserSettings>(); },
        state::Lifetime::KeepAlive);
