#pragma once

#include <QRgb>

// The colours the reports give a figure's meaning (0xAARRGGBB): money in, orders, activities on
// time, money owed or late.
inline constexpr QRgb kReportGreen = 0xFF3B6E4D;
inline constexpr QRgb kReportBlue = 0xFF2196F3;
inline constexpr QRgb kReportTeal = 0xFF009688;
inline constexpr QRgb kReportAmber = 0xFF8F5E0F;
// A stage that names no fixed project stage.
inline constexpr QRgb kReportUnknownStage = 0xFF9E9E9E;
// The opacity of the tile behind a figure's icon.
inline constexpr qreal kReportTileOpacity = 0.12;
