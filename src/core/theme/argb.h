#pragma once

#include <QColor>

// A colour from its 0xAARRGGBB value, as the palettes write them.
inline QColor argb(QRgb value)
{
    return QColor::fromRgba(value);
}

// The colour of an 0xAARRGGBB value at an alpha of 0 to 255, as shadows and style sheets
// write it.
inline QColor argb(QRgb value, int alpha)
{
    QColor color = QColor::fromRgba(value);
    color.setAlpha(alpha);
    return color;
}
