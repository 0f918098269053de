#pragma once

#include <QColor>

/// The fixed status colours of the company pages.
namespace companycolors {

inline constexpr QRgb kDangerRed = 0xFFA63A2B;
inline constexpr QRgb kAlertRed = 0xFFF44336;
inline constexpr QRgb kSuccessGreen = 0xFF3B6E4D;

} // namespace companycolors
