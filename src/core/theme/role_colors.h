#pragma once

#include <QRgb>

#include <array>

namespace rolecolors {

/// The colour of a role that has none.
inline constexpr QRgb kDefault = 0xFF6B7280;
/// The colour of a role whose colour text does not read.
inline constexpr QRgb kUnreadable = 0xFF607D8B;
/// The colours a custom role can take, as the role form offers them.
inline constexpr std::array<QRgb, 8> kPalette { 0xFF6B7280, 0xFF3B82F6, 0xFF10B981, 0xFFF59E0B,
    0xFF8B5CF6, 0xFFEC4899, 0xFFEF4444, 0xFF06B6D4 };

} // namespace rolecolors
