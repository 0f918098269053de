#pragma once

namespace prefs {
class Preferences;
}

namespace layout {

// The user's own choice for cutting, kept on this device: whether fronts keep their grain along
// the sheet. The boards themselves are the company's (`CutStock`).
struct CutPrefs {
    bool keepGrain = false;

    // Replaces the value with the stored one; false, and nothing changed, when it is unreadable.
    bool load(const prefs::Preferences &store);
    void setKeepGrain(prefs::Preferences &store, bool value);
};

} // namespace layout
