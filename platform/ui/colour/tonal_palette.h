#pragma once

#include <QColor>

namespace ui {

/// Every tone (0 to 100) of one hue at one chroma.
class TonalPalette {
public:
    TonalPalette(double hue, double chroma);
    static TonalPalette fromColor(const QColor &color);

    [[nodiscard]] QColor tone(double tone) const;
    [[nodiscard]] double hue() const { return _hue; }
    [[nodiscard]] double chroma() const { return _chroma; }

private:
    double _hue;
    double _chroma;
};

} // namespace ui
