/*
 * Measures contrast from relative luminance and uses it to pick or adjust text colours. Alpha
 * plays no part in the measurement.
 */
#include "core/utils/readable_color.h"

#include <algorithm>
#include <cmath>

namespace {

double linearChannel(double channel)
{
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double ReadableColor::relativeLuminance(const QColor &color)
{
    return 0.2126 * linearChannel(color.redF()) + 0.7152 * linearChannel(color.greenF())
        + 0.0722 * linearChannel(color.blueF());
}

double ReadableColor::contrastRatio(const QColor &first, const QColor &second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // The ratio runs from 1 for equal luminances to 21 for black on white: 1.05 / 0.05.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableColor::foreground(const QColor &background)
{
    if (relativeLuminance(background) > 0.45)
        return QColor::fromRgba(qRgba(0, 0, 0, 0xDE));
    return QColor(Qt::white);
}

QColor ReadableColor::readableOn(const QColor &color, const QColor &background, double minRatio)
{
    if (contrastRatio(color, background) >= minRatio)
        return color;
    const QColor hsl = color.toHsl();
    // Moves away from the background's luminance, 0.03 of lightness at a time, keeping hue,
    // saturation and alpha.
    const double step = relativeLuminance(background) > 0.5 ? -0.03 : 0.03;
    double lightness = hsl.lightnessF();
    QColor candidate = color;
    for (int i = 0; i < 32; ++i) {
        lightness = std::clamp(lightness + step, 0.0, 1.0);
        candidate = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness, hsl.alphaF());
        // At pure black or white no further step can help, so the last shade is returned even if
        // it falls short of minRatio.
        if (contrastRatio(candidate, background) >= minRatio || lightness <= 0.0
            || lightness >= 1.0)
            break;
    }
    return candidate.toRgb();
}
