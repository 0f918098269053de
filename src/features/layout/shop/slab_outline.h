#pragma once

#include "core/pdf/pdf_block.h"
#include "features/layout/domain/run_geometry.h"
#include "features/layout/shop/countertop_sheet.h"

#include <utility>

namespace layout {

// The two ends of an edge, from its start to its end, as (along, across) of the piece.
std::pair<PlanPoint, PlanPoint> edgeEnds(const SheetPiece &piece, const SheetEdge &edge);

// How the piece is drawn: points per inch, the left of the piece in the box and the box's height.
struct PieceDrawingFrame {
    double scale = 0;
    double left = 0;
    double height = 0;
};
PieceDrawingFrame pieceDrawingFrame(const SheetPiece &piece);

// The dimensioned shop drawing of one piece, 540 pt wide: its top, edges, cutouts, no-top
// zones, overhang and the stretches of its sides.
pdf::BlockPtr pieceDrawing(const CountertopSheet &sheet, const SheetPiece &piece);

} // namespace layout
