#include "ui/colour/hct.h"

#include "ui/colour/cam16.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace ui {
namespace {

constexpr double kGamutSlack = 0.01;
// The searches stop once their interval is this narrow: far below what changes an 8-bit channel.
constexpr double kSearchPrecision = 1e-5;

// Linear sRGB of the colour with the given hue, chroma and luminance, found by searching the
// lightness J whose luminance matches; false when no such colour fits the sRGB gamut.
bool linearRgbAt(double hue, double chroma, double targetY, double rgb[3])
{
    double low = 0.0, high = 100.0;
    double xyz[3];
    Cam16::toXyz(high, chroma, hue, xyz);
    if (xyz[1] < targetY - kGamutSlack)
        return false;
    while (high - low > kSearchPrecision) {
        const double mid = (low + high) / 2.0;
        Cam16::toXyz(mid, chroma, hue, xyz);
        if (xyz[1] < targetY)
            low = mid;
        else
            high = mid;
    }
    Cam16::toXyz((low + high) / 2.0, chroma, hue, xyz);
    linearRgbFromXyz(xyz, rgb);
    for (int i = 0; i < 3; ++i) {
        if (rgb[i] < -kGamutSlack || rgb[i] > 100.0 + kGamutSlack)
            return false;
    }
    return true;
}

double hueDistance(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

// Near white the model's own neutral lies outside sRGB, so no chroma at all fits the hue: take
// the point of the gamut's cross-section at this luminance whose hue comes closest.
QColor closestOnGamutEdge(double hue, double targetY)
{
    std::vector<std::array<double, 3>> corners;
    for (int axis = 0; axis < 3; ++axis) {
        for (int bits = 0; bits < 4; ++bits) {
            std::array<double, 3> a {}, b {};
            const int others[2] = { (axis + 1) % 3, (axis + 2) % 3 };
            a[others[0]] = b[others[0]] = (bits & 1) ? 100.0 : 0.0;
            a[others[1]] = b[others[1]] = (bits & 2) ? 100.0 : 0.0;
            b[axis] = 100.0;
            double ya[3], yb[3];
            xyzFromLinearRgb(a.data(), ya);
            xyzFromLinearRgb(b.data(), yb);
            if ((ya[1] - targetY) * (yb[1] - targetY) > 0 || ya[1] == yb[1])
                continue;
            const double t = (targetY - ya[1]) / (yb[1] - ya[1]);
            std::array<double, 3> p = a;
            p[axis] = 100.0 * t;
            corners.push_back(p);
        }
    }
    if (corners.empty())
        return {};
    double centre[3] = { 0, 0, 0 };
    for (const auto &p : corners)
        for (int i = 0; i < 3; ++i)
            centre[i] += p[i] / double(corners.size());
    std::sort(corners.begin(), corners.end(), [&](const auto &l, const auto &r) {
        return std::atan2(l[2] - centre[2], l[0] - centre[0])
            < std::atan2(r[2] - centre[2], r[0] - centre[0]);
    });
    constexpr int kSteps = 256;
    double best[3] = { centre[0], centre[1], centre[2] };
    double bestDistance = 360.0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto &from = corners[i];
        const auto &to = corners[(i + 1) % corners.size()];
        for (int step = 0; step < kSteps; ++step) {
            const double t = double(step) / kSteps;
            double rgb[3], xyz[3];
            for (int k = 0; k < 3; ++k)
                rgb[k] = from[k] + (to[k] - from[k]) * t;
            xyzFromLinearRgb(rgb, xyz);
            const double distance = hueDistance(Cam16::fromXyz(xyz).hue, hue);
            if (distance < bestDistance) {
                bestDistance = distance;
                std::copy(rgb, rgb + 3, best);
            }
        }
    }
    return colorFromLinearRgb(best);
}

} // namespace

Hct Hct::fromColor(const QColor &color)
{
    const Cam16 cam = Cam16::fromColor(color);
    double xyz[3];
    xyzFromColor(color, xyz);
    Hct hct;
    hct._hue = cam.hue;
    hct._chroma = cam.chroma;
    hct._tone = lstarFromY(xyz[1]);
    return hct;
}

QColor Hct::toColor(double hue, double chroma, double tone)
{
    if (tone <= 0.0001)
        return QColor(0, 0, 0);
    if (tone >= 99.9999)
        return QColor(255, 255, 255);
    hue = std::fmod(hue, 360.0);
    if (hue < 0)
        hue += 360.0;
    const double targetY = yFromLstar(tone);
    const double grey[3] = { targetY, targetY, targetY };
    double rgb[3];
    if (chroma < 0.0001)
        return colorFromLinearRgb(grey);
    if (linearRgbAt(hue, chroma, targetY, rgb))
        return colorFromLinearRgb(rgb);
    // Too colourful for sRGB at this tone: keep hue and tone, take the most chroma that fits.
    if (!linearRgbAt(hue, 0.0, targetY, rgb)) {
        const QColor edge = closestOnGamutEdge(hue, targetY);
        return edge.isValid() ? edge : colorFromLinearRgb(grey);
    }
    double low = 0.0, high = chroma;
    while (high - low > kSearchPrecision) {
        const double mid = (low + high) / 2.0;
        if (linearRgbAt(hue, mid, targetY, rgb))
            low = mid;
        else
            high = mid;
    }
    if (!linearRgbAt(hue, low, targetY, rgb))
        return colorFromLinearRgb(grey);
    return colorFromLinearRgb(rgb);
}

} // namespace ui
