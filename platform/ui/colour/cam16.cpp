/*
 * Converts colours between sRGB, XYZ and the hue, chroma and lightness of CAM16. A QColor is
 * linearized, taken to XYZ and then through cone responses to a Cam16; toXyz() undoes these steps
 * in reverse order, and linearRgbFromXyz() with colorFromLinearRgb() leads back to a QColor.
 * Linear RGB and XYZ are on a scale of 0 to 100 throughout, not 0 to 1. Both directions share one
 * set of viewing conditions, without which they would not be inverses.
 */
#include "ui/colour/cam16.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ui {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Each row sums to the matching white point component over 100, so linear RGB of 100, 100, 100
// gives kWhitePoint.
constexpr Matrix kSrgbToXyz { { { 0.41233895, 0.35762064, 0.18051042 }, { 0.2126, 0.7152, 0.0722 },
    { 0.01932141, 0.11916382, 0.95034478 } } };

// CAM16's cone response matrix.
constexpr Matrix kXyzToCone { { { 0.401288, 0.650173, -0.051461 },
    { -0.250268, 1.204414, 0.045854 }, { -0.002079, 0.048952, 0.953127 } } };

constexpr std::array<double, 3> kWhitePoint { 95.047, 100.0, 108.883 };

// Divides the cofactors by the determinant, which must not be zero. The indices wrap around modulo
// 3, which gives each cofactor its sign, and they are taken with row and column swapped, as the
// inverse requires.
Matrix inverted(const Matrix &m)
{
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
        - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
        + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matrix r {};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int r1 = (col + 1) % 3, r2 = (col + 2) % 3;
            const int c1 = (row + 1) % 3, c2 = (row + 2) % 3;
            r[row][col] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / det;
        }
    }
    return r;
}

// The two arrays must not overlap, since out[0] is written before in[0] is read for the next row.
// This holds for the callers of the public conversions too.
void multiply(const Matrix &m, const double in[3], double out[3])
{
    for (int i = 0; i < 3; ++i)
        out[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2];
}

double linearized(int channel)
{
    const double c = channel / 255.0;
    const double linear = c <= 0.040449936 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    return linear * 100.0;
}

int delinearized(double linear)
{
    // Negative input takes the linear branch, so pow() never sees a negative base. The clamp then
    // brings colours outside sRGB to the nearest end of each channel: 120 becomes 255 and -5
    // becomes 0.
    const double c = linear / 100.0;
    const double v = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
    return std::clamp(int(std::lround(v * 255.0)), 0, 255);
}

double signum(double v)
{
    return v < 0 ? -1.0 : (v > 0 ? 1.0 : 0.0);
}

// The viewing conditions of the model, worked out once from the standard inputs.
struct ViewingConditions {
    double n, aw, nbb, ncb, c, nc, fl, flRoot, z;
    /// The chroma scale of the inverse model, which depends on the conditions alone.
    double chromaScale;
    std::array<double, 3> rgbD;
    Matrix coneToXyz;

    // The order matters, as later values use earlier ones: z, nbb and chromaScale need n, and aw
    // needs rgbD, fl and nbb. With a surround of 2.0, f is 1.0, which makes c 0.69 and nc 1.0.
    ViewingConditions()
    {
        const double adaptingLuminance = 200.0 / std::numbers::pi * yFromLstar(50.0) / 100.0;
        const double surround = 2.0;
        const double f = 0.8 + surround / 10.0;
        c = f >= 0.9 ? 0.59 + (0.69 - 0.59) * ((f - 0.9) * 10.0)
                     : 0.525 + (0.59 - 0.525) * ((f - 0.8) * 10.0);
        nc = f;
        double d = f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0));
        d = std::clamp(d, 0.0, 1.0);
        double white[3];
        multiply(kXyzToCone, kWhitePoint.data(), white);
        // Blends between no adaptation at d = 0, a factor of 1, and full adaptation at d = 1,
        // where each white response is scaled to 100.
        for (int i = 0; i < 3; ++i)
            rgbD[i] = d * (100.0 / white[i]) + 1.0 - d;
        const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
        const double k4 = k * k * k * k;
        const double k4f = 1.0 - k4;
        fl = k4 * adaptingLuminance + 0.1 * k4f * k4f * std::cbrt(5.0 * adaptingLuminance);
        flRoot = std::pow(fl, 0.25);
        n = yFromLstar(50.0) / kWhitePoint[1];
        z = 1.48 + std::sqrt(n);
        nbb = 0.725 / std::pow(n, 0.2);
        ncb = nbb;
        double adapted[3];
        for (int i = 0; i < 3; ++i) {
            const double factor = std::pow(fl * rgbD[i] * white[i] / 100.0, 0.42);
            adapted[i] = 400.0 * factor / (factor + 27.13);
        }
        // This is the sum that fromXyz() forms as p2 * nbb, taken for the white point, so white
        // comes out with a j of 100.
        aw = (2.0 * adapted[0] + adapted[1] + 0.05 * adapted[2]) * nbb;
        coneToXyz = inverted(kXyzToCone);
        chromaScale = std::pow(1.64 - std::pow(0.29, n), 0.73);
    }
};

const ViewingConditions &conditions()
{
    // Built on the first call, which C++ makes thread-safe, and constant from then on.
    static const ViewingConditions instance;
    return instance;
}

} // namespace

double lstarFromY(double y)
{
    const double e = 216.0 / 24389.0;
    const double kappa = 24389.0 / 27.0;
    const double ratio = y / 100.0;
    // The cube root is used above the threshold and a straight line below it, where the root would
    // be too steep near black. A y of about 18.42 gives 50.
    const double f = ratio > e ? std::cbrt(ratio) : (kappa * ratio + 16.0) / 116.0;
    return 116.0 * f - 16.0;
}

double yFromLstar(double lstar)
{
    const double e = 216.0 / 24389.0;
    const double kappa = 24389.0 / 27.0;
    const double ft = (lstar + 16.0) / 116.0;
    const double ft3 = ft * ft * ft;
    // The threshold is tested on the cube, matching the test on the ratio in lstarFromY(). An
    // lstar of 0 takes the linear branch and gives exactly 0.
    return 100.0 * (ft3 > e ? ft3 : (116.0 * ft - 16.0) / kappa);
}

void xyzFromColor(const QColor &color, double xyz[3])
{
    // Alpha plays no part in the result.
    const double rgb[3]
        = { linearized(color.red()), linearized(color.green()), linearized(color.blue()) };
    multiply(kSrgbToXyz, rgb, xyz);
}

void xyzFromLinearRgb(const double rgb[3], double xyz[3])
{
    multiply(kSrgbToXyz, rgb, xyz);
}

void linearRgbFromXyz(const double xyz[3], double rgb[3])
{
    // The inverse is worked out once, on the first call. Results can lie outside 0 to 100 for
    // colours sRGB cannot show.
    static const Matrix xyzToSrgb = inverted(kSrgbToXyz);
    multiply(xyzToSrgb, xyz, rgb);
}

QColor colorFromLinearRgb(const double rgb[3])
{
    return QColor(delinearized(rgb[0]), delinearized(rgb[1]), delinearized(rgb[2]));
}

Cam16 Cam16::fromColor(const QColor &color)
{
    double xyz[3];
    xyzFromColor(color, xyz);
    return fromXyz(xyz);
}

Cam16 Cam16::fromXyz(const double xyz[3])
{
    const ViewingConditions &vc = conditions();
    double cone[3], adapted[3];
    multiply(kXyzToCone, xyz, cone);
    for (int i = 0; i < 3; ++i) {
        const double d = vc.rgbD[i] * cone[i];
        // The power is taken of the magnitude and the sign put back afterwards, because a negative
        // base would give NaN.
        const double factor = std::pow(vc.fl * std::abs(d) / 100.0, 0.42);
        adapted[i] = signum(d) * 400.0 * factor / (factor + 27.13);
    }
    const double a = (11.0 * adapted[0] - 12.0 * adapted[1] + adapted[2]) / 11.0;
    const double b = (adapted[0] + adapted[1] - 2.0 * adapted[2]) / 9.0;
    const double u = (20.0 * adapted[0] + 20.0 * adapted[1] + 21.0 * adapted[2]) / 20.0;
    const double p2 = (40.0 * adapted[0] + 20.0 * adapted[1] + adapted[2]) / 20.0;
    double hue = std::atan2(b, a) * 180.0 / std::numbers::pi;
    // atan2() returns -180 to 180 degrees; negative angles move up a turn, so -30 becomes 330.
    if (hue < 0)
        hue += 360.0;
    const double ac = p2 * vc.nbb;
    const double j = 100.0 * std::pow(ac / vc.aw, vc.c * vc.z);
    // The added turn does not alter the cosine below beyond rounding, which is why toXyz() can use
    // the hue as it is.
    const double huePrime = hue < 20.14 ? hue + 360.0 : hue;
    const double eHue = 0.25 * (std::cos(huePrime * std::numbers::pi / 180.0 + 2.0) + 3.8);
    const double p1 = 50000.0 / 13.0 * eHue * vc.nc * vc.ncb;
    // The 0.305 keeps the divisor from being zero for black, where a, b and u are all 0 and the
    // chroma comes out as 0.
    const double t = p1 * std::hypot(a, b) / (u + 0.305);
    const double alpha = std::pow(t, 0.9) * vc.chromaScale;
    return { .hue = hue, .chroma = alpha * std::sqrt(j / 100.0), .j = j };
}

void Cam16::toXyz(double j, double chroma, double hue, double xyz[3])
{
    const ViewingConditions &vc = conditions();
    // Zero lightness would divide by zero, so it is treated like zero chroma. Then t and gamma are
    // 0 and the three adapted responses are equal, which gives a neutral colour.
    const double alpha = (chroma == 0.0 || j == 0.0) ? 0.0 : chroma / std::sqrt(j / 100.0);
    const double t = std::pow(alpha / vc.chromaScale, 1.0 / 0.9);
    const double hRad = hue * std::numbers::pi / 180.0;
    const double eHue = 0.25 * (std::cos(hRad + 2.0) + 3.8);
    const double ac = vc.aw * std::pow(j / 100.0, 1.0 / vc.c / vc.z);
    const double p1 = eHue * (50000.0 / 13.0) * vc.nc * vc.ncb;
    const double p2 = ac / vc.nbb;
    const double hSin = std::sin(hRad), hCos = std::cos(hRad);
    const double gamma = 23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11.0 * t * hCos + 108.0 * t * hSin);
    const double a = gamma * hCos, b = gamma * hSin;
    const double adapted[3] = { (460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0,
        (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0,
        (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0 };
    double cone[3];
    for (int i = 0; i < 3; ++i) {
        // Solves the compression 400 * x / (x + 27.13) of fromXyz() for x. Magnitudes above 400,
        // which that formula cannot produce, make the quotient negative; max() holds it at 0 so
        // that pow() does not return NaN.
        const double base
            = std::max(0.0, 27.13 * std::abs(adapted[i]) / (400.0 - std::abs(adapted[i])));
        cone[i] = signum(adapted[i]) * (100.0 / vc.fl) * std::pow(base, 1.0 / 0.42) / vc.rgbD[i];
    }
    multiply(vc.coneToXyz, cone, xyz);
}

} // namespace ui
