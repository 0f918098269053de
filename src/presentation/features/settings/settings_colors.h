#pragma once

#include <QtGui/qrgb.h>

/// The red of the settings' irreversible actions (sign out, account deletion).
inline constexpr QRgb kSettingsDangerRed = 0xFFA63A2B;
/// The theme colour of the application's own look.
inline constexpr QRgb kDefaultThemeSeed = 0xFF22384F;
/// The client portal's colours until the company chooses its own.
inline constexpr QRgb kPortalDefaultPrimary = 0xFF22384F;
inline constexpr QRgb kPortalDefaultAccent = 0xFF3B6E4D;
inline constexpr QRgb kPortalDefaultBackground = 0xFFF9FAFB;
/// A department's colour when it has none that reads.
inline constexpr QRgb kDepartmentDefaultColor = 0xFF2196F3;
/// The colours a department is offered, in the order shown.
inline constexpr QRgb kDepartmentPalette[]
    = { 0xFF2196F3, 0xFF4CAF50, 0xFFFF9800, 0xFFF44336, 0xFF9C27B0, 0xFF00BCD4, 0xFFFF5722,
          0xFF607D8B, 0xFFE91E63, 0xFF3F51B5, 0xFF009688, 0xFF795548 };
/// The website chat widget's colour until the company chooses one.
inline constexpr QRgb kChatWidgetDefaultColor = 0xFF2563EB;
