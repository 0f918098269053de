#pragma once

#include "backend/server/records.h"

#include <cstdint>

namespace backend {

/// The boxes of the quote's saved catalog input as the manufacturer is to make them, in the
/// input's order (`box` from 0): SKU, description, quantity, hinge and modification names of
/// each, and its unit price on the quote's line of that item. A quote typed by hand, with no
/// catalog input, gives its lines of goods of a whole quantity instead. An order keeps this
/// list as it was when the order was placed.
Json quoteBoxes(Records &records, std::int64_t companyId, const Json &quote);

} // namespace backend
