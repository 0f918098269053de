#pragma once

#include "features/layout/shop/cutting_plan.h"

#include <QByteArray>
#include <QString>

class AppLocalizations;
struct PdfTheme;

namespace layout {

// The cutting plan for the saw: a landscape page a sheet with its scale drawing and parts table,
// and a last page of the parts that fit no sheet.
QByteArray buildCuttingPlanPdf(
    const CuttingPlan &plan, const AppLocalizations &l10n, const PdfTheme &theme);
// The edges to band of a part, long edges first: "2 × 30 + 1 × 15".
QString bandedEdges(const CutPart &part);

} // namespace layout
