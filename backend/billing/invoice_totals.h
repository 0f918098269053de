#pragma once

#include "backend/server/http_types.h"

namespace backend {

/// An amount rounded to cents as the invoice editor rounds it: to the two-decimal value nearest
/// to the number's exact binary value, an exact half away from zero (0.125 gives 0.13, 1.005,
/// held just below, gives 1.00).
double invoiceCents(double amount);

/// The invoice's amounts as the server computes them from its lines: each line's total is its
/// quantity times its price, the subtotal their sum in cents, the total the subtotal plus the
/// tax less the discount, in cents. The tax and the discount stay as the user gave them,
/// rounded to cents. An invoice without lines keeps the amounts it was given.
Json withAmountsFromLines(Json invoice);

} // namespace backend
