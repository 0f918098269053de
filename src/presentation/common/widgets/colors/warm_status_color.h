#pragma once

#include "ui/colour/color_scheme.h"

#include <QColor>

/// A yellow, amber or orange status colour made readable on light surfaces; every other colour,
/// and every colour on dark surfaces, is returned as it is.
QColor readableWarmColor(const QColor &color, ui::Brightness brightness);
