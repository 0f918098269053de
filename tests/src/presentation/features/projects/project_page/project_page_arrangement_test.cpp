/*
 * Checks how the project page spreads its cards: how many columns a width gives, which cards land
 * in the columns and which in the row below, and how children are dealt to fixed columns. The
 * first two are tables of parameterised cases. Expected positions are lists of slots that start
 * with the header and may hold empty slots as placeholders.
 */
#include "presentation/features/projects/project_page/project_page_arrangement.h"

#include <gtest/gtest.h>

namespace projectpagearrangementtest {

using Card = ProjectDetailCardId;
using Slot = ProjectPageSlot;

struct ColumnCase {
    double width;
    bool rows;
    int columns;
};

class ProjectPageColumns : public testing::TestWithParam<ColumnCase> { };

TEST_P(ProjectPageColumns, followTheWidth)
{
    EXPECT_EQ(projectPageColumnCount(GetParam().width, GetParam().rows), GetParam().columns);
}

// The values sit on both sides of each step: two columns from 900, three from 1204, four from
// 1600. With rows the count is 1 even at 1700, and below 900 it is 0 in either layout.
INSTANTIATE_TEST_SUITE_P(Widths, ProjectPageColumns,
    testing::Values(ColumnCase { 899.9, false, 0 }, ColumnCase { 900, false, 2 },
        ColumnCase { 1203, false, 2 }, ColumnCase { 1204, false, 3 }, ColumnCase { 1599, false, 3 },
        ColumnCase { 1600, false, 4 }, ColumnCase { 3000, false, 4 }, ColumnCase { 1700, true, 1 },
        ColumnCase { 899, true, 0 }));

struct ArrangementCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char *name;
    ProjectPageLayoutInput input;
    QList<Slot> positions;
    QList<Card> below;
};

class ProjectPageArrangements : public testing::TestWithParam<ArrangementCase> { };

TEST_P(ProjectPageArrangements, placeTheVisibleCards)
{
    const ArrangementCase &c = GetParam();
    const ProjectPageArrangement arrangement = arrangeProjectPage(c.input);
    EXPECT_EQ(arrangement.positions, c.positions);
    EXPECT_EQ(arrangement.below, c.below);
}

const Slot kHeader = Slot::header();
const Slot kEmpty = Slot::emptySlot();
Slot card(Card id)
{
    return Slot::of(id);
}

// Built from kHeader and kEmpty, so it must stay below them: constants of one file are initialised
// in the order they are written.
const QList<Slot> kWideWithPhases { kHeader, card(Card::progressTimeline), card(Card::notes),
    card(Card::chat), card(Card::schedule), card(Card::phases), kEmpty, card(Card::billing),
    card(Card::contractsSignOffs), card(Card::aiVisualizer), card(Card::companyCam) };

// Missing phases leave an empty slot in their place, giving two in a row, whereas phases hidden by
// preference leave none, as do cards switched off. At 600 the schedule comes before the notes, and
// checklists and files join the positions, so nothing is left below. A custom order also takes
// those two into the columns; a card it does not name is not placed, and the phases it names are
// skipped while hasPhases is left unset.
INSTANTIATE_TEST_SUITE_P(Cases, ProjectPageArrangements,
    testing::Values(ArrangementCase { "wideDefault", { .width = 1300, .hasPhases = true },
                        kWideWithPhases, { Card::checklists, Card::files } },
        ArrangementCase { "wideWithoutPhasesKeepsAPlaceholder", { .width = 1300 },
            { kHeader, card(Card::progressTimeline), card(Card::notes), card(Card::chat),
                card(Card::schedule), kEmpty, kEmpty, card(Card::billing),
                card(Card::contractsSignOffs), card(Card::aiVisualizer), card(Card::companyCam) },
            { Card::checklists, Card::files } },
        ArrangementCase { "rowsPutChecklistsInTheColumn",
            { .width = 1300, .rowsLayout = true, .hasPhases = true },
            kWideWithPhases + QList { card(Card::checklists) }, { Card::files } },
        ArrangementCase { "hiddenAndSwitchedOffCardsLeave",
            { .width = 1300,
                .prefs = { .hidden = { Card::phases, Card::files } },
                .switchedOff = { Card::chat, Card::companyCam },
                .hasPhases = true },
            { kHeader, card(Card::progressTimeline), card(Card::notes), card(Card::schedule),
                kEmpty, card(Card::billing), card(Card::contractsSignOffs),
                card(Card::aiVisualizer) },
            { Card::checklists } },
        ArrangementCase { "narrowDefault", { .width = 600 },
            { kHeader, card(Card::progressTimeline), card(Card::schedule), card(Card::notes),
                card(Card::chat), card(Card::billing), card(Card::contractsSignOffs),
                card(Card::aiVisualizer), card(Card::companyCam), card(Card::checklists),
                card(Card::files) },
            {} },
        ArrangementCase { "customOrderHasNoPlaceholdersNorRowBelow",
            { .width = 1300,
                .prefs = { .hidden = { Card::billing },
                    .order = QList { Card::files, Card::chat, Card::billing, Card::phases,
                        Card::notes, Card::progressTimeline, Card::schedule,
                        Card::contractsSignOffs, Card::checklists, Card::aiVisualizer } } },
            { kHeader, card(Card::files), card(Card::chat), card(Card::notes),
                card(Card::progressTimeline), card(Card::schedule), card(Card::contractsSignOffs),
                card(Card::checklists), card(Card::aiVisualizer) },
            {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProjectPageFixedColumns, dealChildrenInTurn)
{
    // Three columns of the default arrangement: header, chat, placeholder, visualizer first.
    const QList<QList<int>> dealt = fixedColumnSlots(10, 3);
    // Child i goes to column i % 3, so 0, 3, 6 and 9 share the first.
    EXPECT_EQ(dealt, (QList<QList<int>> { { 0, 3, 6, 9 }, { 1, 4, 7 }, { 2, 5, 8 } }));
    EXPECT_EQ(kWideWithPhases.at(3), card(Card::chat));
    EXPECT_EQ(kWideWithPhases.at(9), card(Card::aiVisualizer));
    // Zero columns still give one list with all children, so none is lost; with more columns than
    // children the spare ones stay empty.
    EXPECT_EQ(fixedColumnSlots(2, 0), (QList<QList<int>> { { 0, 1 } }));
    EXPECT_EQ(fixedColumnSlots(1, 4), (QList<QList<int>> { { 0 }, {}, {}, {} }));
}

} // namespace projectpagearrangementtest
