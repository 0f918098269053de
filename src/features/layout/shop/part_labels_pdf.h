#pragma once

#include "features/layout/shop/cutting_plan.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;
struct PdfTheme;

namespace layout {

struct PartLabel {
    CutPart part {};
    QString tag {}; // "S2 · 3": sheet 2, piece 3; "S—" for a piece that fits no sheet
};

// One label a piece: the sheets' pieces in plan order, then the oversize ones.
QList<PartLabel> partLabels(const CuttingPlan &plan);
// The labels on Avery 5160 sheets: 30 of 2 5/8 by 1 in on a Letter page; in a metric shop on
// Avery L7160 sheets: 21 of 63.5 by 38.1 mm on an A4 page.
QByteArray buildPartLabelsPdf(const CuttingPlan &plan, const AppLocalizations &l10n,
    const std::optional<QString> &jobName, const PdfTheme &theme);

} // namespace layout
