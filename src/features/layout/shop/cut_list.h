#pragma once

#include "features/layout/domain/box_fronts.h"
#include "features/layout/domain/cut_stock.h"
#include "features/layout/domain/layout_document.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;

namespace layout {

// One panel the shop cuts; lengthIn runs with the grain (the height of fronts, fillers and panels).
struct CutPart {
    int banded = 0; // 0 none, 1 one long edge, 2 both long edges, 3 and one short edge, 4 all
    int box = 0;
    QString label {};
    double lengthIn = 0;
    QString material {}; // carcass, back, front or drawer
    std::optional<QString> note {};
    QString part {};
    int qty = 1;
    double widthIn = 0;
};

// Every panel of the drawing's cabinets, fillers and panels, box by box, cut from the stock's
// boards.
QList<CutPart> cutList(const LayoutDocument &doc, const QHash<QString, BoxSpec> &specs,
    const AppLocalizations &l10n, const CutStock &stock = {});
// A length as every shop file writes it: whole millimetres, or inches to the nearest 1/32.
QString cutLength(double inches);

} // namespace layout
