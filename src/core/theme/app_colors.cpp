#include "core/theme/app_colors.h"

namespace {

constexpr float kMinimumDarkLightness = 0.62f;
constexpr float kMaximumDarkSaturation = 0.6f;

} // namespace

QColor AppColors::accentOn(const QColor &color, ui::Brightness brightness)
{
    if (brightness == ui::Brightness::Light)
        return color;
    const QColor hsl = color.toHsl();
    const float lightness = hsl.lightnessF();
    const float saturation = hsl.hslSaturationF();
    // A colour that already reads well keeps its exact value instead of a round trip through HSL.
    if (lightness >= kMinimumDarkLightness && saturation <= kMaximumDarkSaturation)
        return color;
    return QColor::fromHslF(hsl.hslHueF(), qMin(saturation, kMaximumDarkSaturation),
        qMax(lightness, kMinimumDarkLightness), hsl.alphaF())
        .toRgb();
}
