/*
 * Picks the page size from the shop-wide units at each call, so a later units change affects only
 * formats made afterwards.
 */
#include "features/layout/shop/shop_paper.h"

#include "features/layout/domain/shop_units.h"

namespace layout {

pdf::PageFormat shopPaper(double margin, bool landscape)
{
    pdf::PageFormat format = ShopUnits::current().metric ? pdf::PageFormat::a4(margin)
                                                         : pdf::PageFormat::letter(margin);
    if (landscape)
        format.size.transpose();
    return format;
}

} // namespace layout
