#pragma once

#include "features/layout/shop/cutting_plan.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace layout {

// A piece's size as the search sees it: along the sheet's length and across it, unturned.
struct SearchPiece {
    double l = 0;
    double w = 0;
    bool mayTurn = true;
};

// A piece as a sheet found holds it: its index among the pieces given, its corner and whether it
// is turned.
struct SearchSpot {
    std::size_t piece = 0;
    double x = 0;
    double y = 0;
    bool turned = false;
};

struct SearchSheet {
    std::vector<SearchSpot> spots;
    std::vector<FreeRect> free; // the board left, each piece's board counted with its kerf
};

// The most pieces the search takes: each set of pieces is a bit in a 64-bit word.
inline constexpr std::size_t kSearchMostPieces = 64;

// A search through every way of cutting the pieces (up to kSearchMostPieces) from at most the
// given number of sheets, each sheet cut edge to edge again and again: the sheets are filled one by
// one, each taking the largest piece left and any set of the others that it can hold with none of
// the rest fitting beside them. Answers the sheets of the first plan found; none when there is
// none or the search spends its steps first. A set of pieces fits on a sheet when one of the
// smallest boards that hold it, cut into two with each part holding a part of the set, fits.
std::optional<std::vector<SearchSheet>> searchSheets(const std::vector<SearchPiece> &pieces,
    const SheetSize &sheet, std::size_t sheets, std::size_t steps);

} // namespace layout
