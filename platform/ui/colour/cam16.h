#pragma once

#include <QColor>

namespace ui {

/// A colour's appearance under the default viewing conditions (D65 white, mid-grey background,
/// average surround) of the CAM16 model: hue in degrees, chroma and lightness J.
struct Cam16 {
    double hue = 0.0;
    double chroma = 0.0;
    double j = 0.0;

    static Cam16 fromColor(const QColor &color);
    static Cam16 fromXyz(const double xyz[3]);
    /// The XYZ (Y from 0 to 100) of an appearance; the inverse of the model.
    static void toXyz(double j, double chroma, double hue, double xyz[3]);
};

/// CIE L* of a relative luminance Y (0 to 100), and back.
double lstarFromY(double y);
double yFromLstar(double lstar);

/// Linear sRGB (0 to 100 per channel) of XYZ, and the XYZ of a colour.
void linearRgbFromXyz(const double xyz[3], double rgb[3]);
void xyzFromColor(const QColor &color, double xyz[3]);
void xyzFromLinearRgb(const double rgb[3], double xyz[3]);
/// The 8-bit sRGB colour of linear sRGB (0 to 100), each channel clamped.
QColor colorFromLinearRgb(const double rgb[3]);

} // namespace ui
