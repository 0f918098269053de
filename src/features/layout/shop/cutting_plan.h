#pragma once

#include "features/layout/shop/cut_list.h"
#include "features/layout/shop/cut_prefs.h"

#include <QList>
#include <QString>

namespace layout {

// Board still free on a sheet: l along the sheet's length, w along its width, from (x, y).
struct FreeRect {
    double l = 0;
    double w = 0;
    double x = 0;
    double y = 0;
};

// One piece on a sheet; turned when the part's length runs along the sheet's width.
struct SheetPlacement {
    double l = 0;
    CutPart part {};
    bool turned = false;
    double w = 0;
    double x = 0;
    double y = 0;
};

struct CutSheet {
    QString material {}; // carcass, front, back or drawer
    QList<SheetPlacement> parts {};
    QList<FreeRect> freeRects {};

    [[nodiscard]] double usedIn2() const;
};

struct CuttingPlan {
    CutStock stock {}; // the boards the sheets are cut from
    double sheetLengthIn = 0;
    double sheetWidthIn = 0;
    double kerfIn = 0;
    bool keepGrain = false;
    QList<CutSheet> sheets {}; // carcass, then front, then back, then drawer
    QList<CutPart> oversize {}; // one entry per piece that fits no sheet

    [[nodiscard]] int count(const QString &material) const;
};

// The guillotine nesting of every piece of the cut list with the fewest sheets of the stock.
CuttingPlan cuttingPlan(
    const QList<CutPart> &parts, const CutStock &stock = {}, const CutPrefs &prefs = {});

} // namespace layout
