#pragma once

#include "backend/server/records.h"

#include <cstdint>
#include <string>

namespace backend {

/// How a line typed by hand on a quote reaches the manufacturer's order, by one rule that the
/// order, its purchase order and the mail that places it share:
/// - a box: a cabinet or a box (a line of kind `cabinet`, `box`, `product` or `item`, or of none)
///   counted in whole pieces;
/// - ordered by its unit: goods in linear feet (`lf`), square feet (`sq_ft`), metres (`m`),
///   square metres (`sq_m`) or pieces (`pieces`: hardware such as hinges, or a line counted in
///   pieces), goods typed beside the boxes of a catalog quote (`custom`), and goods of a
///   fractional quantity (2.5), each at its quantity as typed;
/// - left out, with the reason: work rather than goods (`work`: labour, installation, delivery,
///   fabrication, a service, a discount, hours or a flat rate), or no quantity (`no_quantity`).
struct TypedLineOrder {
    enum class Kind { Box, ByUnit, LeftOut };
    Kind kind = Kind::LeftOut;
    double qty = 0;
    std::string unit; // "each", "lf", "sq_ft", "m", "sq_m" or "pieces"
    std::string reason; // for a line left out: "work" or "no_quantity"
};
TypedLineOrder typedLineOrder(const Json &line);

/// The lines of a quote typed by hand that its order does not count as boxes: `by_unit` (what
/// is ordered by its unit: `line`, `description`, `sku`, `qty`, `unit`, `unit_price`) and
/// `left_out` (`line`, `description`, `reason`), in the quote's order (`line` from 0). Of a
/// quote priced from the catalog, the lines beside its catalog boxes (its own lines, labour).
Json typedLinesBesideBoxes(const Json &quote);

/// The boxes of the quote's saved catalog input as the manufacturer is to make them, in the
/// input's order (`box` from 0): SKU, description, quantity, hinge and modification names of
/// each, and its unit price on the quote's line of that item, then the lines typed beside them
/// that `typedLineOrder` counts as boxes. A quote typed by hand, with no catalog input, gives
/// those lines alone. An order keeps this list as it was when the order was placed.
Json quoteBoxes(Records &records, std::int64_t companyId, const Json &quote);

} // namespace backend
