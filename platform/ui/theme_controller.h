#pragma once

#include "ui/theme.h"

#include <QObject>

#include <optional>

namespace ui {

/// Holds the theme in force and restyles the whole application when it changes.
class ThemeController final : public QObject {
    Q_OBJECT
public:
    static ThemeController &instance();

    /// The theme applied last; the light theme until one is.
    [[nodiscard]] const Theme &current() const;
    /// Makes the theme current: palette, font and style sheet of the application, then a
    /// repaint and re-layout of every open window.
    void apply(Theme theme);

signals:
    void themeChanged();

private:
    ThemeController() = default;
    // Worked out on first use: the application applies its own theme before anything reads it.
    mutable std::optional<Theme> _theme;
};

/// Shorthand for ThemeController::instance().apply(theme).
void applyTheme(Theme theme);

} // namespace ui
