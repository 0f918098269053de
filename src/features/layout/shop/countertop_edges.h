#pragma once

#include "features/layout/shop/counter_geometry.h"
#include "features/layout/shop/countertop_sheet.h"

#include <QList>
#include <QString>

namespace layout {

// A takeoff piece placed in the frame of its wall or run side.
struct PlacedPiece {
    int number = 0;
    CounterPiece piece {};
    PlanFrame frame {};
    double s0 = 0;
    double s1 = 0;
    double t0 = 0;
    double t1 = 0;
    PlanRect rect {};

    [[nodiscard]] bool contains(const PlanPoint &point) const;
};

// A box footprint with the label the sheet shows for it.
struct LabelledPart {
    BoxPart part {};
    PlanRect rect {};
    QString label {};
};

// What stands around the pieces, against which their edges are told apart.
struct EdgeSurroundings {
    const QList<PlacedPiece> &pieces;
    const QList<LabelledPart> &tallParts;
};

// The edges of one side over a to b (along for back and front, across for the ends), each
// a seam, against a tall unit, or finished; appended to `edges`.
void classifySide(const PlacedPiece &placed, const EdgeSurroundings &around, PieceSide side,
    double a, double b, QList<SheetEdge> &edges);

struct BackStretch {
    double from = 0;
    double to = 0;
    double heightIn = 0;
};

// Full backsplash heights along a wall from s0 to s1, lowered under windows.
QList<BackStretch> backStretches(const LayoutWall &wall, double s0, double s1);

} // namespace layout
