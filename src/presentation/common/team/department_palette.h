#pragma once

#include <QtGui/qrgb.h>

/// A department's colour when it has none that reads.
inline constexpr QRgb kDepartmentDefaultColor = 0xFF2196F3;
/// The colours a department is offered, in the order shown.
inline constexpr QRgb kDepartmentPalette[]
    = { 0xFF2196F3, 0xFF4CAF50, 0xFFFF9800, 0xFFF44336, 0xFF9C27B0, 0xFF00BCD4, 0xFFFF5722,
          0xFF607D8B, 0xFFE91E63, 0xFF3F51B5, 0xFF009688, 0xFF795548 };
