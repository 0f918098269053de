#pragma once

#include "features/layout/shop/cut_list.h"
#include "features/layout/shop/cut_prefs.h"

#include <QHash>
#include <QList>
#include <QString>

class AppLocalizations;

namespace layout {

// One row of what the shop buys; key is its price key ("sheet_carcass", "banding", "hinge",
// "slide", "pull"), empty for the parts bigger than a sheet.
struct CutTotal {
    QString key {};
    QString label {};
    double qty = 0;
    QString shown {};
};

struct CutCostLine {
    double amount = 0;
    double price = 0;
    CutTotal total {};
};

struct CutCost {
    QList<CutCostLine> lines {};
    double sum = 0;
};

// Sheets by material, oversize pieces, banding, hinges, slides and pulls of a cut list.
QList<CutTotal> cutListTotals(const QList<CutPart> &parts, const AppLocalizations &l10n,
    const CutStock &stock = {}, const CutPrefs &prefs = {});
// The rows that have a price, priced, and their sum.
CutCost cutListCost(const QList<CutTotal> &totals, const QHash<QString, double> &prices);
// Hinges a door of that height takes.
int hingesPerDoor(double lengthIn);

} // namespace layout
