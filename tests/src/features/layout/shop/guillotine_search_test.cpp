#include "features/layout/shop/guillotine_search.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace layout {
namespace {

// The search finds a plan on so many sheets exactly when one exists, within its steps: where the
// board the pieces take fits but no cut edge to edge frees them, or the kerf leaves no room, it
// finds none.
TEST(GuillotineSearch, FindsAPlanOnTheSheetsGivenOnlyWhereOneExists)
{
    struct Case {
        const char *name;
        std::vector<SearchPiece> pieces;
        SheetSize sheet;
        std::size_t sheets;
        std::size_t steps;
        bool found;
    };
    const std::vector<SearchPiece> quarters(4, SearchPiece { 48, 24, true });
    const Case cases[] {
        { "quarters, no kerf", quarters, { 0, 96, 48 }, 1, 100000, true },
        { "quarters, the kerf between them", quarters, { 0.125, 96, 48 }, 1, 100000, false },
        { "quarters on two sheets", quarters, { 0.125, 96, 48 }, 2, 100000, true },
        // The strips beside the large panel are too narrow for the small one.
        { "board enough, no room", { { 90, 90, true }, { 30, 30, true } }, { 0, 100, 100 }, 1,
            100000, false },
        // Side by side on the sheet only with the second turned, which its grain forbids.
        { "free to turn", { { 40, 30, false }, { 30, 50, true } }, { 0, 90, 30 }, 1, 100000, true },
        { "held to its grain", { { 40, 30, false }, { 30, 50, false } }, { 0, 90, 30 }, 1, 100000,
            false },
        { "steps spent", quarters, { 0, 96, 48 }, 1, 1, false },
    };
    for (const Case &c : cases) {
        const auto found = searchSheets(c.pieces, c.sheet, c.sheets, c.steps);
        ASSERT_EQ(found.has_value(), c.found) << c.name;
        if (!found)
            continue;
        EXPECT_LE(found->size(), c.sheets) << c.name;
        std::vector<int> held(c.pieces.size(), 0);
        for (const SearchSheet &sheet : *found) {
            for (const SearchSpot &spot : sheet.spots) {
                ++held[spot.piece];
                EXPECT_TRUE(c.pieces[spot.piece].mayTurn || !spot.turned) << c.name;
            }
        }
        EXPECT_TRUE(std::all_of(held.begin(), held.end(), [](int n) { return n == 1; })) << c.name;
    }
}

} // namespace
} // namespace layout
