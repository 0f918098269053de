#pragma once

#include <QColor>

// A colour from its 0xAARRGGBB value, as the palettes write them.
inline QColor argb(QRgb value)
{
    return QColor::fromRgba(value);
}
