#pragma once

#include <functional>
#include <memory>

namespace prefs {
class Preferences;
}

/// Where the application's key-value preferences come from: the user's store unless start-up or
/// a test gives another.
class PreferencesSource {
public:
    /// Opens the store; may throw when the store cannot be opened (another process holds it).
    using Opener = std::function<prefs::Preferences &()>;

    /// Without an opener, the user's store, opened on first use.
    explicit PreferencesSource(Opener opener = {});
    ~PreferencesSource();
    PreferencesSource(const PreferencesSource &) = delete;
    PreferencesSource &operator=(const PreferencesSource &) = delete;

    [[nodiscard]] prefs::Preferences &open();

private:
    Opener _opener;
    std::unique_ptr<prefs::Preferences> _userStore;
};
