#pragma once

#include "backend/server/http_types.h"

namespace backend {

/// The quote with the figures its lines give, worked out as the quote editor does: each line's
/// total after its discount and its tax, the general discount on the lines that allow it, the
/// subtotal, the tax (the lines' taxes when a line carries a rate, else the single rate's tax
/// sent), the total and the deposit, amounts in cents. A quote without lines is left as sent.
Json withQuoteFigures(Json quote);

} // namespace backend
