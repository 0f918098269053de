#include "features/layout/shop/cutting_plan.h"

#include "features/layout/domain/shop_units.h"
#include "features/layout/shop/sheet_nesting.h"

namespace layout {

SheetSize defaultSheet()
{
    if (ShopUnits::current().metric)
        return SheetSize { 3 / kMmPerIn, 2750 / kMmPerIn, 1850 / kMmPerIn };
    return SheetSize { 0.125, 96, 48 };
}

CuttingPlan cuttingPlan(const QList<CutPart> &parts, const CutPrefs &prefs)
{
    return nestPieces(parts, prefs.sheetOr(defaultSheet()), prefs.keepGrain);
}

} // namespace layout
