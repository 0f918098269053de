/*
 * Swaps listed amber and orange shades for two deeper ones on a light theme, so 0xFFFFC107 becomes
 * 0xFFFF8F00; other colours pass through.
 */
#include "presentation/common/warm_status_color.h"

#include <algorithm>
#include <array>

namespace {

constexpr QRgb kDeepAmber = 0xFFFF8F00;
constexpr QRgb kDeepOrange = 0xFFEF6C00;
constexpr std::array<QRgb, 3> kPaleAmbers { 0xFFFFCA28, 0xFFFFC107, 0xFFFFB300 };
constexpr std::array<QRgb, 3> kOranges { 0xFF8F5E0F, 0xFFFF9800, 0xFFFB8C00 };

bool isOneOf(QRgb value, const std::array<QRgb, 3> &colors)
{
    return std::find(colors.begin(), colors.end(), value) != colors.end();
}

} // namespace

QColor readableWarmColor(const QColor &color, ui::Brightness brightness)
{
    if (brightness == ui::Brightness::Dark)
        return color;
    // Alpha is part of the match, so a translucent 0x80FFC107 comes back unchanged.
    const QRgb value = color.rgba();
    if (isOneOf(value, kPaleAmbers))
        return QColor::fromRgba(kDeepAmber);
    if (isOneOf(value, kOranges))
        return QColor::fromRgba(kDeepOrange);
    return color;
}
