#pragma once

#include "features/layout/domain/shop_units.h"

#include <QString>

#include <optional>

namespace layout {

// Every caller names the units it reads and writes in: the shop's (`ShopUnits::current()`),
// or fixed ones where a file's format asks for inches.
// A typed length in feet, inches and fractions (or metric text in a metric shop); none unless
// it is a positive finite length.
std::optional<double> parseInches(const QString &text, const ShopUnits &units);
// A length to eighths with fraction glyphs, or in feet and inches, or metric in a metric shop.
QString formatInches(double inches, bool feet, const ShopUnits &units);

} // namespace layout
