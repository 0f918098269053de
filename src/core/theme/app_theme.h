#pragma once

#include "ui/dialog.h"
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

    /// Dialog width limits for a window width: at least 400, at most 70 % of the window kept
    /// between 560 and 1120.
    static ui::DialogConstraints dialogConstraintsFor(qreal windowWidth);
};
