#pragma once

#include "ui/colour/color_scheme.h"

#include <QColor>

struct AppColors {
    /// An accent colour made readable on the dark surfaces: lightened and toned down there,
    /// unchanged on light ones.
    static QColor accentOn(const QColor &color, ui::Brightness brightness);
};
