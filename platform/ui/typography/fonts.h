#pragma once

#include <QString>

namespace ui {

/// The families in use for text and icons, and whether each had to fall back.
struct LoadedFonts {
    QString text;
    QString icons;
    bool textFallback = false;
    bool iconFallback = false;
};

inline constexpr auto kTextFontFamily = "Archivo";
inline constexpr auto kIconFontFamily = "Material Icons";
/// Used when the shipped text font cannot be loaded (a font every Debian desktop has).
inline constexpr auto kFallbackTextFamily = "DejaVu Sans";

/// Loads the shipped fonts once (from the resources, else from an assets/fonts folder).
const LoadedFonts &loadFonts();

} // namespace ui
