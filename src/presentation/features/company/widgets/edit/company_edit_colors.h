#pragma once

#include "core/theme/fixed_colors.h"

#include <QColor>

/// The fixed status colours of the company pages.
namespace companycolors {

inline constexpr QRgb kDangerRed = fixedcolors::kBrick;
inline constexpr QRgb kAlertRed = fixedcolors::kRed500;
inline constexpr QRgb kSuccessGreen = fixedcolors::kForest;

} // namespace companycolors
