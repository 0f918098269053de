#pragma once

#include "features/layout/shop/cutting_plan.h"

#include <QStringList>

namespace layout {

// What is wrong with a plan of these parts: pieces outside their sheet, closer than the kerf or
// overlapping, sized or turned against their part, fronts turned against the grain, pieces
// placed twice or lost, oversize pieces that would fit, and sheets that no run of edge-to-edge
// cuts divides. Empty for a sound plan.
QStringList planFaults(const CuttingPlan &plan, const QList<CutPart> &parts);

} // namespace layout
