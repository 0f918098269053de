/*
 * Carries the user's corner scale inside a theme and applies it to radii. `scaledRadius` reads the
 * factor through `of`, and the overload without a theme uses the current one.
 */
#include "core/theme/radius_scale_theme.h"

#include "ui/theme.h"

CornerRadii CornerRadii::circular(qreal radius)
{
    const QSizeF corner(radius, radius);
    return { corner, corner, corner, corner };
}

double RadiusScaleTheme::of(const ui::Theme &theme)
{
    const auto *extension = theme.extensions.get<RadiusScaleTheme>();
    // A theme without the extension counts as unscaled.
    return extension ? extension->scale : 1.0;
}

RadiusScaleTheme RadiusScaleTheme::lerp(const RadiusScaleTheme *other, double t) const
{
    if (!other)
        return *this;
    // Linear: from 1.0 to 2.0 at t = 0.25 gives 1.25.
    return { scale + (other->scale - scale) * t };
}

CornerRadii scaledRadius(const ui::Theme &theme, const CornerRadii &radii)
{
    const double scale = RadiusScaleTheme::of(theme);
    if (scale == 1.0)
        return radii;
    const auto corner = [scale](const QSizeF &radius) {
        // The width sets both axes: 12 at scale 1.5 becomes 18 by 18.
        const qreal r = radius.width() * scale;
        return QSizeF(r, r);
    };
    return { corner(radii.topLeft), corner(radii.topRight), corner(radii.bottomLeft),
        corner(radii.bottomRight) };
}

CornerRadii scaledRadius(const CornerRadii &radii)
{
    return scaledRadius(ui::theme(), radii);
}
