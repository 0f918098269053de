#pragma once

#include "core/theme/app_theme.h"

#include "ui/theme_controller.h"

namespace testsupport {

/// Applies the application's dark or light theme at its default scales, as render tests draw in.
inline void applyAppTheme(bool dark)
{
    ui::applyTheme(
        dark ? AppTheme::darkTheme(std::nullopt, 1, 1) : AppTheme::lightTheme(std::nullopt, 1, 1));
}

} // namespace testsupport
