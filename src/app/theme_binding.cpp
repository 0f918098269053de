/*
 * Turns the theme state into a finished theme: the mode picks the dark or light builder, both take
 * the same seed colour and scales, and the font scale is applied to the text last.
 */
#include "app/theme_binding.h"

#include "core/theme/app_theme.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// QColor lightness runs from 0 to 255: a window colour at 127 counts as dark, one at 128 as light.
constexpr int kDarkLightnessLimit = 128;

bool isDark(const ThemeState &state, bool platformDark)
{
    switch (state.mode) {
    case AppThemeMode::Light:
        return false;
    case AppThemeMode::Dark:
        return true;
    case AppThemeMode::System:
        break;
    }
    return platformDark;
}

} // namespace

bool platformPrefersDark()
{
    // The first call fixes the answer for the whole run, so it needs the application object to
    // exist already.
    static const bool dark
        = QGuiApplication::palette().color(QPalette::Window).lightness() < kDarkLightnessLimit;
    return dark;
}

ui::TextTheme scaledTextTheme(ui::TextTheme text, double factor)
{
    // The pointers lead into the by-value copy, so the caller's sizes stay as they were; a style
    // left off this list would stay unscaled.
    for (ui::TextStyle *style : { &text.displayLarge, &text.displayMedium, &text.displaySmall,
             &text.headlineLarge, &text.headlineMedium, &text.headlineSmall, &text.titleLarge,
             &text.titleMedium, &text.titleSmall, &text.bodyLarge, &text.bodyMedium,
             &text.bodySmall, &text.labelLarge, &text.labelMedium, &text.labelSmall })
        style->size *= factor;
    return text;
}

ui::Theme themeFor(const ThemeState &state, bool platformDark)
{
    ui::Theme theme = isDark(state, platformDark)
        ? AppTheme::darkTheme(state.seedColor, state.paddingScale, state.radiusScale)
        : AppTheme::lightTheme(state.seedColor, state.paddingScale, state.radiusScale);
    // The platform gives no text scale of its own on the desktop: the font scale is the factor.
    if (state.fontScale != 1.0)
        theme.text = scaledTextTheme(theme.text, state.fontScale);
    return theme;
}
