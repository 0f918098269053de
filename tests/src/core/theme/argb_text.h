#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace themetest {

// Colours compared as "#AARRGGBB" text, so that a failure names both colours readably.
inline QString argbText(const QColor &color)
{
    return color.name(QColor::HexArgb).toUpper();
}

inline QString argbText(QRgb value)
{
    return argbText(QColor::fromRgba(value));
}

inline QString argbText(const std::optional<QColor> &color)
{
    return color ? argbText(*color) : QStringLiteral("none");
}

} // namespace themetest
