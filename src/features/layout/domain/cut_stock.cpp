/*
 * Gives a company's default boards in inches, converting the metric sizes from millimetres.
 */
#include "features/layout/domain/cut_stock.h"

using namespace Qt::StringLiterals;

namespace layout {

namespace {

double mm(double millimetres)
{
    return millimetres / kMmPerIn;
}

} // namespace

CutStock CutStock::ofSystem(bool metric)
{
    if (!metric)
        return CutStock {};
    // 18 mm becomes about 0.709 in.
    return CutStock { .metric = true,
        .sheet = { .kerfIn = mm(3), .lengthIn = mm(2750), .widthIn = mm(1850) },
        .carcassIn = mm(18),
        .drawerIn = mm(15),
        .backIn = mm(6) };
}

double CutStock::thicknessIn(const QString &material) const
{
    if (material == u"back"_s)
        return backIn;
    if (material == u"drawer"_s)
        return drawerIn;
    // Fronts share the carcass board, and a name not matched above gets it too.
    return carcassIn;
}

} // namespace layout
