#pragma once

#include "presentation/common/team/department_palette.h"

#include <QtGui/qrgb.h>

/// The red of the settings' irreversible actions (sign out, account deletion).
inline constexpr QRgb kSettingsDangerRed = 0xFFA63A2B;
/// The theme colour of the application's own look.
inline constexpr QRgb kDefaultThemeSeed = 0xFF22384F;
/// The client portal's colours until the company chooses its own.
inline constexpr QRgb kPortalDefaultPrimary = 0xFF22384F;
inline constexpr QRgb kPortalDefaultAccent = 0xFF3B6E4D;
inline constexpr QRgb kPortalDefaultBackground = 0xFFF9FAFB;
/// The e-mail look's header and button colours, and their texts, until the company's look
/// has loaded.
inline constexpr QRgb kEmailLookDefaultFill = 0xFF22384F;
inline constexpr QRgb kEmailLookDefaultText = 0xFFFFFFFF;
/// The website chat widget's colour until the company chooses one.
inline constexpr QRgb kChatWidgetDefaultColor = 0xFF2563EB;
