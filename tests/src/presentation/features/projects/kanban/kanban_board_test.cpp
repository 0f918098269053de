/*
 * Drives a whole kanban board with mouse events and checks both what it shows and what it asks
 * for. A test builds KanbanBoardInputs, passes them to the fixture's open() and, to change the
 * data later, to setInputs(); the board's requests are then read from moves, taps and reorders.
 * Dragging a card to another column starts with a held press, so tests that steer the pointer
 * themselves wait for dragPreview() before moving it. Input, layout and painting partly run
 * through the event loop, which is why some checks come after queued work has been run.
 */
#include "kanban_board_fixture.h"

#include "presentation/common/projects/kanban_board/kanban_column_header.h"
#include "presentation/common/projects/kanban_board/kanban_drag_preview.h"
#include "presentation/common/projects/kanban_board/scrollable_kanban_wrapper.h"

#include "support/wait.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace kanbanboardtest {

using kanbanboardfixture::boardCard;
using kanbanboardfixture::boardStage;
using kanbanboardfixture::KanbanBoardTest;

// lead → design allowed; design → only lead; done is full at 1.
KanbanBoardInputs threeColumns()
{
    const KanbanStage lead = boardStage(u"lead"_s, 0);
    // Transitions name stage ids, here "lead-id", whereas projectsByStage and column() go by the
    // slug "lead". Mixing the two up would make the allowed move a refused one.
    const KanbanStage design = boardStage(u"design"_s, 1, QStringList { u"lead-id"_s });
    // With a limit of 1 and the single card p5 below, this column is exactly full, so one more
    // card must be refused.
    const KanbanStage done = boardStage(u"done"_s, 2, std::nullopt, 1);
    KanbanBoardInputs inputs;
    inputs.stages = { lead, design, done };
    inputs.projectsByStage = {
        { u"lead"_s,
            { boardCard(u"p1"_s, lead, u"Kitchen"_s), boardCard(u"p2"_s, lead, u"Bath"_s),
                boardCard(u"p3"_s, lead, u"Laundry"_s) } },
        { u"design"_s, { boardCard(u"p4"_s, design, u"Island"_s) } },
        { u"done"_s, { boardCard(u"p5"_s, done, u"Pantry"_s) } },
    };
    // Needed for the limit on "done" to count at all: with limits hidden, a card from "lead" would
    // be accepted there.
    inputs.showWipLimits = true;
    return inputs;
}

TEST_F(KanbanBoardTest, AHeldCardDroppedOnAnAllowedColumnAsksForTheMove)
{
    open(threeColumns());
    // Row 1 of "lead" is p2, and the request pairs that card's id with the target's slug.
    dragCard(u"lead"_s, 1, u"design"_s);
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves.first(), std::make_pair(u"p2"_s, u"design"_s));
    EXPECT_FALSE(board->dragPreview());
    // The release that ends a drag must not also be taken as a tap on the card.
    EXPECT_TRUE(taps.isEmpty());
}

TEST_F(KanbanBoardTest, RefusedDropsAskForNothing)
{
    open(threeColumns());
    dragCard(u"design"_s, 0, u"done"_s); // not an allowed transition
    // "lead" has no transition list, so the full column is the only thing that can refuse this
    // drop.
    dragCard(u"lead"_s, 0, u"done"_s); // the column is at its WIP limit
    dragCard(u"lead"_s, 0, u"lead"_s); // its own column
    EXPECT_TRUE(moves.isEmpty());
}

TEST_F(KanbanBoardTest, HoveringShowsWhetherTheColumnTakesTheCard)
{
    open(threeColumns());
    QWidget *source = column(u"lead"_s)->list()->viewport();
    QTest::mousePress(source, Qt::LeftButton, {}, cardCentre(u"lead"_s, 0));
    // The card is lifted only after the press has lasted a while, so the pointer stays still until
    // the preview exists.
    testsupport::waitUntil([this] { return board->dragPreview() != nullptr; });
    ASSERT_TRUE(board->dragPreview());
    // The moves go to the viewport that received the press, as they would while it holds the
    // mouse. The point over the other column is therefore taken to global coordinates and back
    // into the source's own, where it may lie outside the widget.
    auto hover = [&](const QString &slug) {
        const QPoint global = column(slug)->mapToGlobal(QPoint(100, 200));
        QTest::mouseMove(source, source->mapFromGlobal(global));
        return column(slug)->dropLook();
    };
    EXPECT_EQ(hover(u"design"_s), KanbanColumn::DropLook::Accept);
    EXPECT_EQ(hover(u"done"_s), KanbanColumn::DropLook::Refuse);
    // Moving on to "done" must clear the mark on "design", so that only the column under the
    // pointer shows a look.
    EXPECT_EQ(column(u"design"_s)->dropLook(), KanbanColumn::DropLook::None);
    // Letting go over the card's own column ends the drag without a move, and the refusal mark on
    // "done" must go with it.
    QTest::mouseRelease(source, Qt::LeftButton, {}, cardCentre(u"lead"_s, 0));
    EXPECT_EQ(column(u"done"_s)->dropLook(), KanbanColumn::DropLook::None);
}

TEST_F(KanbanBoardTest, AQuickClickTapsAndAReleaseBeforeTheDelayNeverLifts)
{
    open(threeColumns());
    QWidget *source = column(u"lead"_s)->list()->viewport();
    QTest::mouseClick(source, Qt::LeftButton, {}, cardCentre(u"lead"_s, 2));
    // Row 2 is p3. A click is a press and a release with no hold between them, so it counts as a
    // tap and no preview appears.
    EXPECT_EQ(taps, QStringList { u"p3"_s });
    EXPECT_FALSE(board->dragPreview());
    EXPECT_TRUE(board->wrapper()->hasFocus()) << "the arrow keys reach the board after a tap";
}

TEST_F(KanbanBoardTest, TheHandleReordersAtOnceWithIndexesCountedBeforeRemoval)
{
    open(threeColumns());
    KanbanColumnView *list = column(u"lead"_s)->list();
    QWidget *viewport = list->viewport();
    const QRect first = list->visualRect(list->model()->index(0, 0));
    // The handle sits at the top right of the card's header row.
    const QPoint handle(first.right() - 12 - 13, first.top() + 12 + 13);
    QTest::mousePress(viewport, Qt::LeftButton, {}, handle);
    // Checked straight after the press, with no wait: unlike a lift by holding the card, the
    // handle starts the reorder at once.
    EXPECT_EQ(list->reorderRow(), 0);
    const QRect third = list->visualRect(list->model()->index(2, 0));
    // Just above the third card's bottom edge, which puts the insertion point after the last card.
    QTest::mouseMove(viewport, QPoint(handle.x(), third.bottom() - 2));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(handle.x(), third.bottom() - 2));
    ASSERT_EQ(reorders.size(), 1);
    // The target index counts the list with the dragged card still in it: moving row 0 behind
    // three cards gives 3. Counted after removal it would be 2, so whoever handles the request
    // must allow for the card's own row.
    EXPECT_EQ(reorders.first(), std::make_tuple(u"lead"_s, 0, 3));
    EXPECT_TRUE(moves.isEmpty());
}

TEST_F(KanbanBoardTest, APendingArrivalShowsOnTopVeiledAndIgnoresTaps)
{
    KanbanBoardInputs inputs = threeColumns();
    open(inputs);
    const KanbanStage lead = inputs.stages[0];
    const KanbanStage design = inputs.stages[1];
    const Project moving = inputs.projectsByStage[0].second[0];
    // There is no optimistic copy, only one pending move of p1 from "lead" to "design". The inputs
    // stay as they were, so the new card counts come from the move alone: "lead" falls from 3 to 2
    // and "design" rises from 1 to 2.
    board->setPendingState(std::nullopt, { { moving.id, moving, lead, design } });
    QApplication::processEvents();
    EXPECT_EQ(column(u"lead"_s)->cards().size(), 2);
    ASSERT_EQ(column(u"design"_s)->cards().size(), 2);
    EXPECT_EQ(column(u"design"_s)->cards().first().id, u"p1"_s);
    EXPECT_TRUE(column(u"design"_s)->model()->isPending(0));
    QTest::mouseClick(
        column(u"design"_s)->list()->viewport(), Qt::LeftButton, {}, cardCentre(u"design"_s, 0));
    // The click landed on row 0, the pending card. It must not open while its move is unsettled.
    EXPECT_TRUE(taps.isEmpty());
}

TEST_F(KanbanBoardTest, HeaderBadgeFollowsTheWipLimit)
{
    KanbanBoardInputs inputs = threeColumns();
    inputs.stages[0].wipLimit = 3;
    open(inputs);
    // This pointer is used again after each setInputs(), so the board has to update the existing
    // column in place; a rebuilt one would leave the pointer dangling.
    KanbanColumnHeader *lead = column(u"lead"_s)->header();
    EXPECT_EQ(lead->badgeText(), u"3/3"_s);
    EXPECT_EQ(lead->badgeColor().rgba(), 0xFF8F5E0Fu);
    // The fourth card against a limit of 3 takes the column from at its limit to over it.
    inputs.projectsByStage[0].second << boardCard(u"p6"_s, inputs.stages[0], u"Extra"_s);
    board->setInputs(inputs);
    EXPECT_EQ(lead->badgeText(), u"4/3"_s);
    EXPECT_TRUE(column(u"lead"_s)->wip().overLimit);
    // With limits hidden the badge drops the "/3" and shows the bare count, although the stage
    // still has its limit.
    inputs.showWipLimits = false;
    board->setInputs(inputs);
    EXPECT_EQ(lead->badgeText(), u"4"_s);
}

TEST_F(KanbanBoardTest, EmptyColumnsAreHiddenOnlyWhenAsked)
{
    KanbanBoardInputs inputs = threeColumns();
    inputs.stages << boardStage(u"empty"_s, 3);
    open(inputs);
    // column() gives null for a slug that is not on the board, which is what the check after
    // hiding relies on.
    ASSERT_TRUE(column(u"empty"_s));
    EXPECT_TRUE(column(u"empty"_s)->findChild<QLabel *>(u"kanbanColumnEmpty"_s)->isVisible());
    inputs.showEmptyColumns = false;
    board->setInputs(inputs);
    EXPECT_FALSE(column(u"empty"_s));
    // The other three columns each hold at least one card, so only "empty" goes.
    EXPECT_EQ(board->columns().size(), 3);
}

TEST_F(KanbanBoardTest, ACompactColumnShowsItsLimitAndExpands)
{
    KanbanBoardInputs inputs = threeColumns();
    inputs.compact = true;
    // "lead" has three cards, so a limit of 2 leaves one behind the button: 3 - 2 gives "View 1
    // more". The cut is made in the model, whose row count goes 2, 3 and 2 again as the buttons
    // are pressed.
    inputs.maxProjectsPerColumn = 2;
    open(inputs);
    KanbanColumn *lead = column(u"lead"_s);
    auto *more = lead->findChild<QPushButton *>(u"kanbanColumnViewMore"_s);
    EXPECT_EQ(lead->model()->rowCount(), 2);
    ASSERT_TRUE(more->isVisible());
    EXPECT_EQ(more->text(), u"View 1 more"_s);
    QTest::mouseClick(more, Qt::LeftButton);
    EXPECT_EQ(lead->model()->rowCount(), 3);
    auto *less = lead->findChild<QPushButton *>(u"kanbanColumnShowLess"_s);
    ASSERT_TRUE(less->isVisible());
    QTest::mouseClick(less, Qt::LeftButton);
    EXPECT_EQ(lead->model()->rowCount(), 2);
    // "design" has one card, fewer than the limit, so its button exists but stays hidden.
    EXPECT_FALSE(
        column(u"design"_s)->findChild<QPushButton *>(u"kanbanColumnViewMore"_s)->isVisible());
}

// The support tab stands over the window's right edge, 36 wide when drawn out.
TEST_F(KanbanBoardTest, ScrolledToTheEndTheLastColumnStaysClearOfTheRightEdgeTab)
{
    // A window 700 wide is too narrow for three columns side by side, so there is something to
    // scroll.
    open(threeColumns(), { 700, 600 });
    board->scrollBar()->setValue(board->scrollBar()->maximum());
    testsupport::runQueuedWork();

    QWidget *viewport = board->findChild<ScrollableKanbanWrapper *>()->scrollArea()->viewport();
    KanbanColumn *last = column(u"done"_s);
    // Mapped into the viewport, so the scroll position is already included. In a viewport 700 wide
    // the column's right edge may be at 664 at most.
    const QRect inView(last->mapTo(viewport, QPoint(0, 0)), last->size());
    EXPECT_LE(inView.right(), viewport->width() - 36)
        << inView.right() << " of " << viewport->width();
}

TEST_F(KanbanBoardTest, TheDragPreviewListsEarlierAndLaterTargets)
{
    KanbanBoardInputs inputs = threeColumns();
    open(inputs);
    QWidget *source = column(u"design"_s)->list()->viewport();
    QTest::mousePress(source, Qt::LeftButton, {}, cardCentre(u"design"_s, 0));
    testsupport::waitUntil([this] { return board->dragPreview() != nullptr; });
    ASSERT_TRUE(board->dragPreview());
    // "design" may only go to "lead", which sorts before it, so there is one target back. "done"
    // sorts after it but is not in its transition list, which leaves forward empty.
    EXPECT_EQ(board->dragPreview()->targets().back.size(), 1);
    EXPECT_TRUE(board->dragPreview()->targets().forward.isEmpty());
    QTest::mouseRelease(source, Qt::LeftButton, {}, cardCentre(u"design"_s, 0));
}

// Eight columns of four cards at 1280 wide: four columns in view, the fifth next to it.
KanbanBoardInputs eightColumns()
{
    // Ids take the form p<column>-<card>, such as p4-0, so they are unique across the board. No
    // limits or transition lists are set.
    KanbanBoardInputs inputs;
    for (int i = 0; i < 8; ++i) {
        const KanbanStage stage = boardStage(u"stage%1"_s.arg(i), i);
        inputs.stages << stage;
        QList<Project> cards;
        for (int card = 0; card < 4; ++card) {
            cards << boardCard(u"p%1-%2"_s.arg(i).arg(card), stage,
                u"Cozinha %1.%2 – Conceição"_s.arg(i).arg(card));
        }
        inputs.projectsByStage.emplace_back(stage.slug, cards);
    }
    return inputs;
}

// The column next to the view is painted while the loop has nothing else to do, a few cards at
// a turn, so that scrolling it into view blits pictures instead of painting its cards at once;
// the columns farther away wait until they come near.
TEST_F(KanbanBoardTest, TheColumnsNextToTheViewArePaintedAhead)
{
    open(eightColumns());
    // Painting ahead does a few cards per turn of the event loop, so one run of queued work need
    // not finish a column of four.
    const auto turns = [] {
        for (int turn = 0; turn < 8; ++turn)
            testsupport::runQueuedWork();
    };
    turns();
    // The call paints what is still missing, up to the number given, and returns how many cards
    // that was. 0 means all four were already done; 1 for the far column means it had been left
    // alone.
    EXPECT_EQ(column(u"stage4"_s)->paintCardsAhead(4), 0);
    EXPECT_EQ(column(u"stage6"_s)->paintCardsAhead(1), 1);

    // One column's width and gap scrolls the board by exactly one column, so "stage5" becomes the
    // neighbour while "stage7" is still too far away.
    board->scrollBar()->setValue(kKanbanColumnWidth + kKanbanColumnGap);
    turns();
    EXPECT_EQ(column(u"stage5"_s)->paintCardsAhead(4), 0);
    EXPECT_EQ(column(u"stage7"_s)->paintCardsAhead(1), 1);
}

} // namespace kanbanboardtest
