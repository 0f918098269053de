#pragma once

#include <functional>

namespace prefs {
class Preferences;
}

/// Where the application's key-value preferences come from: the user's store unless start-up or
/// a test puts another in its place.
class PreferencesSource {
public:
    /// Opens the store; may throw when the store cannot be opened (another process holds it).
    using Opener = std::function<prefs::Preferences &()>;

    [[nodiscard]] static prefs::Preferences &open();
    /// Replaces the opener; empty restores the user's store.
    static void setOpener(Opener opener);
};
