/*
 * Drags islands on the plan with mouse events and checks where they land and what undo keeps. Plan
 * points in inches are turned into layer pixels, a press on an island's counter starts the drag,
 * and each move writes the new position to the document. Release ends the drag as one undo step,
 * and Escape brings back the document from before it. The drawing's geometry follows the document,
 * so points are worked out anew from the current one.
 */
#include "../editor/layout_editor_fixture.h"

#include "features/layout/domain/island_planning.h"
#include "features/layout/drawing/plan_geometry.h"
#include "presentation/features/layout/islands/island_plan_drag.h"

using namespace Qt::StringLiterals;
using layout::FreestandingRun;
using layout::LayoutDocument;

namespace islandplandragtest {

/// The editor of a project with a 12 ft wall and an island 42 in out from it.
class IslandPlanDragTest : public layouteditorfixture::LayoutEditorTest {
protected:
    // Draws two walls and adds the island straight to the document, so the last undo step before
    // each test is the added island. The layer must accept the mouse at the end, or no drag could
    // start.
    void SetUp() override
    {
        LayoutEditorTest::SetUp();
        screen = openEditor(projectId);
        ASSERT_TRUE(screen);
        state().editWall(std::nullopt, 144);
        state().editWall(std::nullopt, 144);
        island = state().newId(u"isl"_s);
        state().set(layout::addIsland(state().planner(), state().doc(), island));
        layer = screen->findChild<IslandPlanDrag *>(u"layout-plan-drag"_s);
        ASSERT_TRUE(layer);
        ASSERT_FALSE(layer->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    LayoutEditorState &state() const { return screen->state(); }

    // The id must belong to a run of the current document, as the search result is dereferenced
    // without a check.
    const FreestandingRun &runOf(const QString &id) const
    {
        return *std::ranges::find_if(
            state().doc().runs(), [&](const FreestandingRun &run) { return run.id == id; });
    }

    /// Where a plan point (inches) of the drawing shown now is on the layer.
    QPoint onLayer(QPointF plan) const
    {
        // The geometry is built anew on each call, because it depends on the document, which
        // changes during a drag.
        const layout::PlanGeometry geometry(state().doc());
        return geometry.view(QSizeF(layer->size())).toScreen(plan).toPoint();
    }

    QPointF counterCentre(const QString &id) const
    {
        return layout::PlanGeometry(state().doc()).runCounter(id).center();
    }

    /// Presses on the island's counter and moves the pointer by `byIn` plan inches.
    void dragBy(const QString &id, QPointF byIn)
    {
        const QPointF from = counterCentre(id);
        // The target is worked out before the press, while the document still has the island at
        // its starting point.
        const QPoint to = onLayer(from + byIn);
        QTest::mousePress(layer, Qt::LeftButton, {}, onLayer(from));
        QTest::mouseMove(layer, to);
        // A step of one pixel and back makes the pointer really move, even when the distance is
        // zero, and still ends at the target.
        QTest::mouseMove(layer, to + QPoint(0, 1));
        QTest::mouseMove(layer, to);
    }

    LayoutEditorScreen *screen = nullptr;
    IslandPlanDrag *layer = nullptr;
    QString island;
};

TEST_F(IslandPlanDragTest, ADragLandsOnTheWholeInchGridAndIsOneUndoStep)
{
    const FreestandingRun before = runOf(island);
    const layout::PlanView view = layout::PlanGeometry(state().doc()).view(QSizeF(layer->size()));
    const QPoint pressed = onLayer(counterCentre(island));
    const QPoint released = onLayer(counterCentre(island) + QPointF(10.4, 6.6));
    // Where the pointer says the island goes, before the grid.
    const QPointF raw
        = view.toPlan(released) - view.toPlan(pressed) + QPointF(*before.xIn, *before.yIn);
    // If the position were whole already, the test couldn't show that the grid rounds it.
    ASSERT_NE(raw.x(), std::round(raw.x()));
    QTest::mousePress(layer, Qt::LeftButton, {}, pressed);
    QTest::mouseMove(layer, pressed + QPoint(3, 3));
    QTest::mouseMove(layer, released);
    ASSERT_TRUE(layer->dragging());
    // The document already has the new position before the release, so the island follows the
    // pointer.
    EXPECT_DOUBLE_EQ(*runOf(island).xIn, std::round(raw.x()));
    EXPECT_DOUBLE_EQ(*runOf(island).yIn, std::round(raw.y()));
    EXPECT_FALSE(state().canRedo());
    QTest::mouseRelease(layer, Qt::LeftButton, {}, released);
    EXPECT_FALSE(layer->dragging());
    EXPECT_TRUE(state().dirty());
    state().undo();
    EXPECT_EQ(runOf(island).xIn, before.xIn) << "one undo takes back the whole drag";
    EXPECT_EQ(runOf(island).yIn, before.yIn);
}

// The island is moved away by 12 inches and brought back before the release, so the document ends
// up equal to the one at the start.
TEST_F(IslandPlanDragTest, DroppingWhereItStartedRecordsNoStep)
{
    const LayoutDocument before = state().doc();
    dragBy(island, { 12, 0 });
    dragBy(island, { 0, 0 });
    const QPoint back = onLayer(counterCentre(island) - QPointF(12, 0));
    QTest::mouseMove(layer, back);
    QTest::mouseRelease(layer, Qt::LeftButton, {}, back);
    EXPECT_EQ(state().doc().encoded(), before.encoded());
    // The step on top must be the one that added the island. Had the drag left a step, this undo
    // would take back the drag and the island would still be there.
    state().undo();
    EXPECT_TRUE(state().doc().runs().isEmpty()) << "the undo before the drag adds the island";
}

TEST_F(IslandPlanDragTest, EscapePutsTheIslandBack)
{
    const LayoutDocument before = state().doc();
    dragBy(island, { 20, 0 });
    // Makes sure the drag has changed the document, as Escape would otherwise have nothing to put
    // back.
    ASSERT_NE(state().doc().encoded(), before.encoded());
    QTest::keyClick(layer, Qt::Key_Escape);
    EXPECT_FALSE(layer->dragging());
    EXPECT_EQ(state().doc().encoded(), before.encoded());
}

// A point 200 inches to the side of the counter hits no island, and a peninsula is joined to a
// wall, so neither press may start a drag.
TEST_F(IslandPlanDragTest, APressOutsideEveryIslandStartsNoDragAndPeninsulasStayPut)
{
    const QPointF outside = counterCentre(island) + QPointF(200, 0);
    QTest::mousePress(layer, Qt::LeftButton, {}, onLayer(outside));
    EXPECT_FALSE(layer->dragging());
    QTest::mouseRelease(layer, Qt::LeftButton, {}, onLayer(outside));

    const QString peninsula = state().newId(u"pen"_s);
    state().set(layout::addPeninsula(
        state().planner(), state().doc(), peninsula, state().doc().walls().last().id));
    QTest::mousePress(layer, Qt::LeftButton, {}, onLayer(counterCentre(peninsula)));
    EXPECT_FALSE(layer->dragging());
    QTest::mouseRelease(layer, Qt::LeftButton, {}, onLayer(counterCentre(peninsula)));

    // The peninsula stays in the document, which shows that the layer depends on islands and not
    // on runs in general.
    state().set(layout::removeRun(state().planner(), state().doc(), island));
    EXPECT_TRUE(layer->testAttribute(Qt::WA_TransparentForMouseEvents))
        << "without an island the layer takes no gestures";
}

TEST_F(IslandPlanDragTest, OfTwoOverlappingIslandsTheEarlierOneIsGrabbed)
{
    const QString second = state().newId(u"isl"_s);
    const LayoutDocument twice = layout::addIsland(state().planner(), state().doc(), second);
    state().set(twice);
    ASSERT_EQ(state().doc().runs().size(), 2);
    const FreestandingRun secondBefore = runOf(second);
    // The press is on the first island's counter, which the second one overlaps. Only the first
    // may move, by 30 inches along y.
    dragBy(island, { 0, 30 });
    EXPECT_EQ(runOf(second).yIn, secondBefore.yIn);
    EXPECT_NE(runOf(island).yIn, secondBefore.yIn);
}

} // namespace islandplandragtest
