#pragma once

#include <QColor>

namespace ui {

/// A colour as hue and chroma (CAM16) and tone (CIE L*), the space that Material 3 schemes
/// are worked out in: equal tones give equal contrast whatever the hue.
class Hct {
public:
    static Hct fromColor(const QColor &color);
    /// The sRGB colour of this hue and tone whose chroma comes closest to the one asked for.
    static QColor toColor(double hue, double chroma, double tone);

    [[nodiscard]] double hue() const { return _hue; }
    [[nodiscard]] double chroma() const { return _chroma; }
    [[nodiscard]] double tone() const { return _tone; }

private:
    double _hue = 0.0;
    double _chroma = 0.0;
    double _tone = 0.0;
};

} // namespace ui
