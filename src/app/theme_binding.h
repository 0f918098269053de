#pragma once

#include "presentation/common/providers/theme_provider.h"

#include "ui/text_theme.h"
#include "ui/theme.h"

/// Whether the platform shows dark windows. Read once, from the palette the platform gave the
/// application before any theme of ours replaced it.
bool platformPrefersDark();

/// The type scale with every size multiplied by `factor`.
ui::TextTheme scaledTextTheme(ui::TextTheme text, double factor);

/// The theme to show for the theme state: light or dark by its mode (the platform's choice for
/// the system mode), its seed colour, padding and radius scales and its font scale.
ui::Theme themeFor(const ThemeState &state, bool platformDark);
