#pragma once

#include <optional>

namespace prefs {
class Preferences;
}

namespace layout {

// The stock sheet a plan cuts: its saw kerf, its length (the grain's way) and its width, inches.
struct SheetSize {
    double kerfIn = 0;
    double lengthIn = 0;
    double widthIn = 0;
};

// The user's choices for cutting stock sheets, kept on this device; lengths in inches.
struct CutPrefs {
    bool keepGrain = false;
    std::optional<double> sheetLengthIn {};
    std::optional<double> sheetWidthIn {};
    std::optional<double> kerfIn {};

    // Replaces the values with the stored ones; false, and nothing changed, when they are
    // unreadable.
    bool load(const prefs::Preferences &store);
    void setKeepGrain(prefs::Preferences &store, bool value);
    // An absent value removes its key, so that the default sheet's value applies again.
    void setSheet(prefs::Preferences &store, std::optional<double> lengthIn,
        std::optional<double> widthIn, std::optional<double> kerf);

    // The chosen sheet, each absent value taken from the given default.
    [[nodiscard]] SheetSize sheetOr(const SheetSize &fallback) const;
};

} // namespace layout
