#pragma once

#include "ui/colour/color_scheme.h"
#include "ui/component_themes.h"
#include "ui/text_theme.h"
#include "ui/theme_extensions.h"

#include <QMargins>
#include <QString>

namespace ui {

/// Distances of the layout grid.
struct Spacing {
    QMargins page { 24, 16, 24, 16 };
    int xxs = 2;
    int xs = 4;
    int sm = 8;
    int md = 12;
    int lg = 16;
    int xl = 24;
    int xxl = 32;
};

/// Everything a view needs to look like the rest of the application.
struct Theme {
    ColorScheme colors;
    TextTheme text;
    Spacing spacing;
    ComponentThemes components;
    ThemeExtensions extensions;
    QString fontFamily;
    QString iconFontFamily;

    [[nodiscard]] Brightness brightness() const { return colors.brightness; }
    [[nodiscard]] bool isDark() const { return colors.brightness == Brightness::Dark; }
    [[nodiscard]] QFont font(const TextStyle &style) const { return style.font(fontFamily); }
    /// The colour of a style: its own, or the given one.
    [[nodiscard]] static QColor colorOf(const TextStyle &style, const QColor &fallback)
    {
        return style.color.value_or(fallback);
    }

    /// A complete theme from a colour scheme, with Material 3 sizes and the loaded fonts.
    static Theme fromScheme(const ColorScheme &scheme);
    static Theme light();
    static Theme dark();
    static Theme fromSeed(const QColor &seed, Brightness brightness);
};

/// The theme in force; the default light theme until one is applied.
const Theme &theme();

/// A colour at an opacity from 0 to 1.
QColor withAlpha(const QColor &color, qreal opacity);

} // namespace ui
