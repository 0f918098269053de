/*
 * Runs sequences of gestures on a project selection and checks which ids remain picked, in which
 * order, and whether selection mode is still on. Each table case carries its gestures as a lambda
 * that gets a fresh selection, so cases share no state. A separate test covers how the shown
 * projects are counted and compared with the picked ones.
 */
#include "presentation/common/projects/project_selection.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace projectselectiontest {

struct SelectionCase {
    const char *name;
    testsupport::CaseCall<void(ProjectSelection &)> gestures;
    QStringList ids;
    bool selectionMode;
};

class ProjectSelectionTest : public testing::TestWithParam<SelectionCase> { };

// The ids are compared as a list, so a right set in the wrong order fails too.
TEST_P(ProjectSelectionTest, GesturesLeaveTheExpectedSelection)
{
    ProjectSelection selection;
    GetParam().gestures(selection);
    EXPECT_EQ(selection.ids, GetParam().ids);
    EXPECT_EQ(selection.selectionMode, GetParam().selectionMode);
}

// At namespace scope the lambdas below can use it without a capture.
const QStringList kShown { u"a"_s, u"b"_s, u"c"_s };

INSTANTIATE_TEST_SUITE_P(Cases, ProjectSelectionTest,
    testing::Values(SelectionCase { "TickingKeepsTheOrderOfPicking",
                        [](auto &s) {
                            s.setChecked(u"b"_s, true);
                            s.setChecked(u"a"_s, true);
                        },
                        { u"b"_s, u"a"_s }, true },
        SelectionCase { "ClearingTheLastTickEndsSelection",
            [](auto &s) {
                // Unticking the last project turns selection mode off as a side effect, unlike
                // deselectAll(), which empties the ids and leaves the mode on.
                s.setChecked(u"a"_s, true);
                s.setChecked(u"a"_s, false);
            },
            {}, false },
        SelectionCase { "LongPressInSelectionModeDoesNothing",
            [](auto &s) {
                // The first long press starts selection mode with "a"; the second finds the mode
                // on and leaves "b" out.
                s.longPress(u"a"_s);
                s.longPress(u"b"_s);
            },
            { u"a"_s }, true },
        SelectionCase { "TapOutsideSelectionModeSelectsNothing",
            [](auto &s) { EXPECT_FALSE(s.tap(u"a"_s)); }, {}, false },
        SelectionCase { "TapTogglesAndTheLastUntapEnds",
            [](auto &s) {
                // The ids go from {a} to {a, b}, then {b}, then none, and the mode ends with the
                // last one. The result of tap() tells whether the tap was used for selecting.
                s.longPress(u"a"_s);
                EXPECT_TRUE(s.tap(u"b"_s));
                s.tap(u"a"_s);
                s.tap(u"b"_s);
            },
            {}, false },
        SelectionCase { "DeselectAllStaysInSelectionMode",
            [](auto &s) {
                s.longPress(u"a"_s);
                s.selectAll(kShown);
                s.deselectAll();
            },
            {}, true },
        SelectionCase { "SelectAllReplacesWithTheShownOrder",
            [](auto &s) {
                // "gone" is not among the shown ids, so its absence afterwards proves that
                // selectAll() replaces the ids and does not add to them.
                s.setChecked(u"gone"_s, true);
                s.selectAll(kShown);
            },
            kShown, true },
        SelectionCase { "CloseEmptiesAndEnds",
            [](auto &s) {
                s.setChecked(u"a"_s, true);
                s.close();
            },
            {}, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProjectSelectionShown, PhaseCardsCountOnceAndOnlyCountsAreCompared)
{
    Project phased;
    phased.id = u"p"_s;
    Project other;
    other.id = u"q"_s;
    // The phased project has a card in both columns: three cards are joined, yet two distinct ids
    // come out, in order of first appearance.
    const KanbanColumns columns { { u"design"_s, { phased, other } }, { u"build"_s, { phased } } };
    const QStringList shown = distinctProjectIds(joinedKanbanCards(columns));
    EXPECT_EQ(shown, (QStringList { u"p"_s, u"q"_s }));

    ProjectSelection selection;
    selection.setChecked(u"hidden1"_s, true);
    selection.setChecked(u"hidden2"_s, true);
    // Two picked, two shown: "Deselect all", though neither picked project is shown.
    EXPECT_TRUE(selection.coversShown(shown));
    // Three picked against two shown: the counts differ, so the selection no longer covers what is
    // shown.
    selection.setChecked(u"hidden3"_s, true);
    EXPECT_FALSE(selection.coversShown(shown));
}

} // namespace projectselectiontest
