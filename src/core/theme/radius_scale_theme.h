#pragma once

#include <QSizeF>

namespace ui {
struct Theme;
}

/// The corner radii of a rounded shape; a corner's width and height may differ.
struct CornerRadii {
    QSizeF topLeft { 0, 0 }, topRight { 0, 0 }, bottomLeft { 0, 0 }, bottomRight { 0, 0 };

    static CornerRadii circular(qreal radius);
    bool operator==(const CornerRadii &) const = default;
};

/// The user's radius scale, carried by the application's themes.
struct RadiusScaleTheme {
    double scale = 1.0;

    /// The scale of the theme, or 1.0 when the theme carries none.
    static double of(const ui::Theme &theme);
    /// This scale moved toward `other` by the fraction `t`; itself when there is no other.
    [[nodiscard]] RadiusScaleTheme lerp(const RadiusScaleTheme *other, double t) const;
};

/// The radii a view asked for, scaled by the theme's radius scale: each corner becomes circular
/// with its width times the scale.
CornerRadii scaledRadius(const ui::Theme &theme, const CornerRadii &radii);
/// The same for the theme in force.
CornerRadii scaledRadius(const CornerRadii &radii);
