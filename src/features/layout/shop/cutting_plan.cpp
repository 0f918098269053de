/*
 * Nests the parts on the stock's sheet, then stores the stock in the plan for its readers.
 */
#include "features/layout/shop/cutting_plan.h"

#include "features/layout/shop/sheet_nesting.h"

namespace layout {

CuttingPlan cuttingPlan(const QList<CutPart> &parts, const CutStock &stock, const CutPrefs &prefs)
{
    CuttingPlan plan = nestPieces(parts, stock.sheet, prefs.keepGrain);
    plan.stock = stock;
    return plan;
}

} // namespace layout
