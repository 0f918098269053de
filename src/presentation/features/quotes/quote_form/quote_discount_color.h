#pragma once

#include <QColor>

/// The green in which the quote editor shows a discount, readable on the theme in force.
QColor quoteDiscountColor();
