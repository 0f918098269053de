/*
 * Checks that painted cards are kept within a budget in kilobytes and that the least recently
 * shown one is dropped first.
 */
#include "presentation/common/projects/kanban_board/kanban_painted_cards.h"

#include <gtest/gtest.h>

namespace kanbanpaintedcardstest {

// A card of about 64 kilobytes: 128 by 128 pixels of four bytes.
KanbanPaintedCards::Card card()
{
    return { QPixmap(128, 128), {} };
}

TEST(KanbanPaintedCards, TheCardShownLeastRecentlyGoesFirst)
{
    // Room for two cards of 64 and a little over, so the third must push one out.
    KanbanPaintedCards cards(2 * 64 + 2);
    cards.keep(1, card());
    cards.keep(2, card());
    // This lookup counts as a showing: card 1 becomes more recent than card 2, which is then the
    // one to go.
    ASSERT_NE(cards.find(1), nullptr);
    cards.keep(3, card());

    EXPECT_NE(cards.find(1), nullptr);
    EXPECT_EQ(cards.find(2), nullptr);
    EXPECT_NE(cards.find(3), nullptr);
    EXPECT_LE(cards.keptKilobytes(), 2 * 64 + 2);
}

TEST(KanbanPaintedCards, ACardLargerThanTheBudgetIsPaintedButNotKept)
{
    KanbanPaintedCards cards(16);
    // The caller still gets the card to draw, although a later find() has nothing.
    const KanbanPaintedCards::Card *painted = cards.keep(1, card());

    ASSERT_NE(painted, nullptr);
    EXPECT_EQ(painted->pixmap.size(), QSize(128, 128));
    EXPECT_EQ(cards.find(1), nullptr);
    EXPECT_EQ(cards.keptKilobytes(), 0);
}

} // namespace kanbanpaintedcardstest
