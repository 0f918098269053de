#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

namespace ui {

/// One style of the type scale; without a colour the text takes its component's colour.
struct TextStyle {
    qreal size = 14;
    int weight = 400;
    qreal letterSpacing = 0;
    std::optional<QColor> color;

    /// The style in the theme's font family, sized in pixels so that it matches the layout units.
    [[nodiscard]] QFont font(const QString &family) const;
    [[nodiscard]] TextStyle withWeight(int w) const;
    bool operator==(const TextStyle &) const = default;
};

/// A style of the type scale from its size, weight and letter spacing.
inline TextStyle textStyle(qreal size, int weight, qreal letterSpacing)
{
    TextStyle style;
    style.size = size;
    style.weight = weight;
    style.letterSpacing = letterSpacing;
    return style;
}

/// The Material 3 type scale.
struct TextTheme {
    TextStyle displayLarge = textStyle(57, 400, -0.25);
    TextStyle displayMedium = textStyle(45, 400, 0);
    TextStyle displaySmall = textStyle(36, 400, 0);
    TextStyle headlineLarge = textStyle(32, 400, 0);
    TextStyle headlineMedium = textStyle(28, 400, 0);
    TextStyle headlineSmall = textStyle(24, 400, 0);
    TextStyle titleLarge = textStyle(22, 400, 0);
    TextStyle titleMedium = textStyle(16, 500, 0.15);
    TextStyle titleSmall = textStyle(14, 500, 0.1);
    TextStyle bodyLarge = textStyle(16, 400, 0.5);
    TextStyle bodyMedium = textStyle(14, 400, 0.25);
    TextStyle bodySmall = textStyle(12, 400, 0.4);
    TextStyle labelLarge = textStyle(14, 500, 0.1);
    TextStyle labelMedium = textStyle(12, 500, 0.5);
    TextStyle labelSmall = textStyle(11, 500, 0.5);
    bool operator==(const TextTheme &) const = default;
};

} // namespace ui
