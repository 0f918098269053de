#pragma once

#include "ui/theme.h"

#include <QObject>

namespace ui {

/// Holds the theme in force and restyles the whole application when it changes.
class ThemeController final : public QObject {
    Q_OBJECT
public:
    static ThemeController &instance();

    [[nodiscard]] const Theme &current() const { return _theme; }
    /// Makes the theme current: palette, font and style sheet of the application, then a
    /// repaint and re-layout of every open window.
    void apply(Theme theme);

signals:
    void themeChanged();

private:
    ThemeController();
    Theme _theme;
};

/// Shorthand for ThemeController::instance().apply(theme).
void applyTheme(Theme theme);

} // namespace ui
