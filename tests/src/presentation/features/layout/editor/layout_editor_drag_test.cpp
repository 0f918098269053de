/*
 * Drives the editor state directly, without a screen, through drags and box moves on one 120 in
 * wall. The fixture prepares two 24 in boxes, at 0 and 48, and the tests drag the first one
 * against the second, the grid and the wall's end. They read back the box position, the refused
 * position and the undo history, since a drag has to leave one undo step or none.
 */
#include "layout_editor_fixture.h"

#include "features/layout/domain/layout_planner.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using layout::LayoutDocument;

namespace layouteditordragtest {

struct DragStep {
    const char *name;
    double pointerIn; // along the wall; the box was grabbed 5 in from its left edge
    double boxAtIn; // where the dragged box stands after the step
    // The refused position, empty when the box could stand where it was dragged.
    std::optional<double> blockedAtIn;
};

// A 10 ft wall with a B24 at 0 and another dragged from 24 to 48.
class LayoutEditorDrag : public layouteditorfixture::LayoutEditorTest,
                         public testing::WithParamInterface<DragStep> {
protected:
    void SetUp() override
    {
        LayoutEditorTest::SetUp();
        state = loadedEditor();
        state->editWall(std::nullopt, 120);
        state->place(item(*state, u"B24"_s));
        first = *state->selectedId();
        state->place(item(*state, u"B24"_s));
        second = *state->selectedId();
        // Grabbed at offset 0, the box's left edge follows the pointer, so 48 is where it lands.
        // This is a finished drag and leaves its own undo step, which the tests below rely on.
        state->dragStart(second, 0);
        state->dragUpdate(48);
        state->dragEnd();
    }

    double xOf(const QString &id) const { return layout::findPlacement(state->doc(), id).xIn; }

    std::unique_ptr<LayoutEditorState> state;
    QString first;
    QString second;
};

TEST_P(LayoutEditorDrag, SnapsOrRefusesEachStepFromWhereTheDragBegan)
{
    const DragStep &step = GetParam();
    state->dragStart(first, 5);
    // The left edge aims at pointer minus 5: 15.03 gives 10.03 and snaps to 10; 28.6 gives 23.6
    // and snaps to 24, where the right edge meets the neighbour at 48; 45 gives 40, which would
    // overlap 48 to 72, so the box stays at 0; 200 is held at 120 - 24 = 96.
    state->dragUpdate(step.pointerIn);
    EXPECT_DOUBLE_EQ(xOf(first), step.boxAtIn);
    EXPECT_EQ(state->blockedX(), step.blockedAtIn);
    EXPECT_FALSE(state->dirty() && !state->canUndo());
}

INSTANTIATE_TEST_SUITE_P(Steps, LayoutEditorDrag,
    testing::Values(DragStep { "toTheGrid", 15.03, 10, std::nullopt },
        DragStep { "toTheNeighboursEdge", 28.6, 24, std::nullopt },
        DragStep { "intoTheNeighbour", 45, 0, 40 },
        DragStep { "clampedToTheWallEnd", 200, 96, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// A separate name for the single tests, so that TEST_F is not mixed with the TEST_P suite above.
class LayoutEditorDragSteps : public LayoutEditorDrag { };

TEST_F(LayoutEditorDragSteps, AWholeDragIsOneUndoStepAndABlockedEndKeepsTheLastFit)
{
    EXPECT_DOUBLE_EQ(xOf(second), 48);
    state->dragStart(first, 5);
    // The box passes 3, 6 and 9; the last pointer asks for 40, inside the neighbour, so 9 stays.
    for (const double pointer : { 8.0, 11.0, 14.0, 45.0 })
        state->dragUpdate(pointer);
    EXPECT_TRUE(state->blockedX().has_value());
    state->dragEnd();
    EXPECT_DOUBLE_EQ(xOf(first), 9);
    EXPECT_FALSE(state->blockedX());
    EXPECT_FALSE(state->dragX());
    state->undo();
    EXPECT_DOUBLE_EQ(xOf(first), 0);
    EXPECT_DOUBLE_EQ(xOf(second), 48) << "one undo takes back one drag, not the one before";
}

TEST_F(LayoutEditorDragSteps, EscapePutsTheBoxBackWithoutAStep)
{
    state->dragStart(first, 5);
    state->dragUpdate(20);
    ASSERT_DOUBLE_EQ(xOf(first), 15);
    state->dragCancel();
    EXPECT_DOUBLE_EQ(xOf(first), 0);
    state->dragUpdate(30); // a move after the end changes nothing
    EXPECT_DOUBLE_EQ(xOf(first), 0);
    state->undo();
    EXPECT_DOUBLE_EQ(xOf(second), 24) << "the last step is still the earlier drag";
}

TEST_F(LayoutEditorDragSteps, ADropWhereItBeganAddsNoStep)
{
    state->undo();
    ASSERT_FALSE(state->canUndo() && xOf(second) == 48);
    state->undo(true);
    const bool couldRedo = state->canRedo();
    state->dragStart(first, 5);
    // The box would move 0.02 in, less than the 0.03 in that the grid case above snaps away.
    state->dragUpdate(5.02);
    state->dragEnd();
    EXPECT_EQ(state->canRedo(), couldRedo) << "no step recorded, so the redo stack is kept";
}

TEST_F(LayoutEditorDragSteps, TheBoxPanelsMovesSizesAndCopiesGoThroughTheEngine)
{
    QSignalSpy misfits(state.get(), &LayoutEditorState::sizeRefused);
    QSignalSpy refusals(state.get(), &LayoutEditorState::refused);
    state->selectBox(first);
    state->slide(1);
    EXPECT_DOUBLE_EQ(xOf(first), 24) << "pushed against its neighbour";
    state->slide(1);
    EXPECT_DOUBLE_EQ(xOf(first), 24);

    state->swap(item(*state, u"B30"_s));
    ASSERT_EQ(misfits.size(), 1);
    EXPECT_EQ(misfits.at(0).at(0).toString(), u"B30"_s);
    // The box stands at 24 and its neighbour begins at 48.
    EXPECT_DOUBLE_EQ(misfits.at(0).at(1).toDouble(), 6) << "30 in wide, 24 in of room";
    EXPECT_DOUBLE_EQ(layout::findPlacement(state->doc(), first).widthIn, 24);

    state->slide(-1);
    state->duplicate();
    const QString copy = *state->selectedId();
    EXPECT_NE(copy, first);
    EXPECT_DOUBLE_EQ(xOf(copy), 24) << "the first free spot after the box";
    // Copying selects the copy, so the next copy starts from there. Boxes at 0, 24, 48, 72 and 96
    // then fill the 120 in wall.
    state->duplicate(); // at 72
    state->duplicate(); // at 96, against the wall's end
    EXPECT_TRUE(refusals.isEmpty());
    state->duplicate();
    EXPECT_EQ(refusals.size(), 1) << "no room left for a copy on the wall";

    const QString last = *state->selectedId();
    state->remove();
    EXPECT_FALSE(state->selectedId());
    EXPECT_FALSE(std::ranges::any_of(
        state->doc().placements(), [&](const auto &box) { return box.id == last; }));
}

} // namespace layouteditordragtest
