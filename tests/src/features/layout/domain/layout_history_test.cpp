/*
 * Checks undo and redo of layout documents: the size limit, the steps in both directions and the
 * version a restored document gets. The caller holds the current document and hands it in with
 * each step, so that the opposite step can bring it back.
 */
#include "features/layout/domain/layout_history.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

// The wall length serves as a mark by which the tests tell documents apart.
LayoutDocument docOf(double wallLength, std::int64_t version = 1)
{
    return LayoutDocument(
        { .walls = { LayoutWall { .id = u"w"_s, .lengthIn = wallLength } }, .version = version });
}

TEST(LayoutHistory, KeepsTheLastFiftyDocuments)
{
    LayoutHistory history;
    for (int i = 1; i <= 51; ++i)
        history.record(docOf(i));
    LayoutDocument current = docOf(100);
    double oldest = 0;
    while (const auto previous = history.undo(current)) {
        oldest = previous->walls()[0].lengthIn;
        current = *previous;
    }
    // The 51 records exceed the limit by one, so length 1 was dropped and the last undo gives 2.
    EXPECT_EQ(oldest, 2);
}

TEST(LayoutHistory, StepsBackAndForthAndRecordingDropsTheRedo)
{
    LayoutHistory history;
    const auto a = docOf(10), b = docOf(20), c = docOf(30);
    EXPECT_FALSE(history.canUndo());
    history.record(a);
    history.record(b);
    const auto undone = history.undo(c);
    ASSERT_TRUE(undone);
    EXPECT_TRUE(undone->isSameAs(b));
    EXPECT_TRUE(history.canRedo());
    EXPECT_TRUE(history.redo(*undone)->isSameAs(c));
    EXPECT_TRUE(history.undo(c)->isSameAs(b));
    // Until this call c could still be redone; recording discards it.
    history.record(b);
    EXPECT_FALSE(history.canRedo());
    EXPECT_FALSE(history.redo(b));
}

TEST(LayoutHistory, RestoredDocumentTakesTheCurrentVersion)
{
    LayoutHistory history;
    history.record(docOf(10, 5));
    const auto restored = history.undo(docOf(20, 7));
    ASSERT_TRUE(restored);
    // The contents come from the recorded document with version 5, the version from the one handed
    // in.
    EXPECT_EQ(restored->version(), 7);
    EXPECT_EQ(restored->walls()[0].lengthIn, 10);
    const auto again = history.redo(*restored);
    EXPECT_EQ(again->version(), 7);
    EXPECT_EQ(again->walls()[0].lengthIn, 20);
}

} // namespace
} // namespace layout
