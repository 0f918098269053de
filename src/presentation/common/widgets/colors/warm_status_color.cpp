/*
 * Swaps a fixed set of pale ambers and oranges for a deeper shade of their family when the surface
 * is light. It works by lookup and not by measuring contrast.
 */
#include "presentation/common/widgets/colors/warm_status_color.h"

#include "core/theme/fixed_colors.h"

#include <algorithm>
#include <array>

namespace {

constexpr QRgb kDeepAmber = fixedcolors::kAmber800;
constexpr QRgb kDeepOrange = fixedcolors::kOrange800;
constexpr std::array<QRgb, 3> kPaleAmbers { fixedcolors::kAmber400, fixedcolors::kAmber500,
    fixedcolors::kAmber600 };
constexpr std::array<QRgb, 3> kOranges { fixedcolors::kUmber, fixedcolors::kOrange500,
    fixedcolors::kOrange600 };

bool isOneOf(QRgb value, const std::array<QRgb, 3> &colors)
{
    return std::find(colors.begin(), colors.end(), value) != colors.end();
}

} // namespace

QColor readableWarmColor(const QColor &color, ui::Brightness brightness)
{
    if (brightness == ui::Brightness::Dark)
        return color;
    // The match is on the exact value, alpha included, so a listed colour at another opacity comes
    // back unchanged.
    const QRgb value = color.rgba();
    if (isOneOf(value, kPaleAmbers))
        return QColor::fromRgba(kDeepAmber);
    if (isOneOf(value, kOranges))
        return QColor::fromRgba(kDeepOrange);
    return color;
}
