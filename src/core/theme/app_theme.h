#pragma once

#include "ui/theme.h"

#include <QColor>

#include <optional>

/// The application's light and dark themes: the brand look on top of the component kit's theme,
/// following the user's seed colour, padding scale and radius scale.
struct AppTheme {
    /// The brand navy; as a seed it selects the brand colour scheme, like no seed at all.
    static constexpr QRgb brandSeed = 0xFF22384F;

    static ui::Theme lightTheme(
        const std::optional<QColor> &seedColor, double paddingScale, double radiusScale);
    static ui::Theme darkTheme(
        const std::optional<QColor> &seedColor, double paddingScale, double radiusScale);
};
