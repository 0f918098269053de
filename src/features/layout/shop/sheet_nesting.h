#pragma once

#include "features/layout/shop/cutting_plan.h"

namespace layout {

// Nests every piece of the parts (each repeated by its quantity) on sheets of that size in six
// ways, three orders by two ways of splitting the board left, and keeps the plan with the
// fewest sheets; further orders and rules, a plan filled sheet by sheet, then shaken orders of
// the best run, then the emptiest sheet's pieces nested again with a few other sheets', plainly and
// then with each sheet searched for a fuller fill, then plans drawn sheet by sheet from the fullest
// sheets those re-nestings met, and last, on few pieces, a search through every way of cutting a
// material's pieces from one sheet fewer, replace it only with strictly fewer sheets, until a plan
// meets a lower bound on the sheets. The result hangs on the parts alone: every draw is seeded and
// every search bounded by a count of tries.
CuttingPlan nestPieces(const QList<CutPart> &parts, const SheetSize &sheet, bool keepGrain);

} // namespace layout
