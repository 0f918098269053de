#pragma once

#include <QtGui/qrgb.h>

/// The red of the settings' irreversible actions (sign out, account deletion).
inline constexpr QRgb kSettingsDangerRed = 0xFFA63A2B;
/// The theme colour of the application's own look.
inline constexpr QRgb kDefaultThemeSeed = 0xFF22384F;
