#pragma once

#include "features/layout/shop/cutting_plan.h"

#include <QString>

class AppLocalizations;

namespace layout {

// The nested sheets for a CNC router or panel saw: each sheet side by side, every piece outlined
// on its material's layer with its number, the pieces that fit no sheet in a row below.
QString cuttingPlanDxf(const CuttingPlan &plan, const AppLocalizations &l10n);
// A sheet's board of the stock as the shop reads it: "0.75 in Carcass".
QString boardName(const QString &material, const CutStock &stock, const AppLocalizations &l10n);

} // namespace layout
