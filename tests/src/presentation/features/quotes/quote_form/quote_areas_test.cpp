/*
 * Checks how a quote's areas are listed, counted, added, renamed and removed, on an editor state
 * held in memory. An area name can sit in the state's own list, on a line, or in both, and the
 * cases fix how the two are merged and changed together. Each test builds a state from both
 * sources, calls the function under test and compares the outcome, reading the lines back in order
 * where they may change. Names match once trimmed, but capitals count.
 */
#include "presentation/features/quotes/quote_form/quote_areas.h"

#include "presentation/features/quotes/quote_form/quote_editor_state.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quoteareastest {

using Areas = std::vector<std::optional<QString>>;

// A state with the form's own areas and one line per given area name.
QuoteEditorState stateWith(const QStringList &created, const Areas &lines)
{
    QuoteEditorState state;
    state.areas = created;
    for (const std::optional<QString> &area : lines) {
        QuoteEditorLine line;
        // Stored as given, untrimmed and possibly nullopt, so that the functions under test meet
        // the raw names.
        line.areaName = area;
        state.lineItems.append(line);
    }
    return state;
}

// The raw names in line order: a stray space, or an empty string in place of nullopt, fails the
// comparison.
Areas lineAreas(const QuoteEditorState &state)
{
    Areas areas;
    for (const QuoteEditorLine &line : state.lineItems)
        areas.push_back(line.areaName);
    return areas;
}

struct ListCase {
    // Becomes the test's name suffix, so it must be unique within the suite and hold only letters,
    // digits or underscores.
    const char *name;
    QStringList created;
    Areas lines;
    QStringList expected;
};

class QuoteAreaList : public testing::TestWithParam<ListCase> { };

TEST_P(QuoteAreaList, CreatedFirstThenTheLinesEachOnce)
{
    const ListCase &c = GetParam();
    EXPECT_EQ(quoteAreas(stateWith(c.created, c.lines)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuoteAreaList,
    testing::Values(ListCase { "none", {}, { std::nullopt }, {} },
        ListCase { "createdBeforeLines", { u"Laundry"_s }, { u"Kitchen"_s },
            { u"Laundry"_s, u"Kitchen"_s } },
        ListCase { "trimmedAndOnce", {}, { u"Kitchen"_s, u"  Kitchen "_s }, { u"Kitchen"_s } },
        ListCase { "blankSkipped", {}, { u"   "_s, u""_s }, {} },
        ListCase { "capitalsAreTwoAreas", {}, { u"Kitchen"_s, u"kitchen"_s },
            { u"Kitchen"_s, u"kitchen"_s } },
        ListCase { "createdAlsoOnALine", { u"Kitchen"_s }, { u"Kitchen"_s }, { u"Kitchen"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(QuoteAreas, AddingANameTheQuoteHasChangesNothing)
{
    QuoteEditorState state = stateWith({}, { u" Kitchen"_s });
    // Refused although state.areas is empty, since the line's " Kitchen" trims to the same name.
    // The list checked below holds only "kitchen", so the refused call added nothing.
    EXPECT_FALSE(addQuoteArea(state, u"Kitchen"_s));
    EXPECT_TRUE(addQuoteArea(state, u"kitchen"_s));
    EXPECT_EQ(state.areas, QStringList { u"kitchen"_s });
}

TEST(QuoteAreas, CountsTheLinesOfAnAreaByTheirTrimmedName)
{
    const QuoteEditorState state
        = stateWith({}, { u"Kitchen"_s, u" Kitchen "_s, u"kitchen"_s, std::nullopt });
    // The first two lines trim to "Kitchen"; "kitchen" and the line without an area don't count.
    EXPECT_EQ(itemsInArea(state, u"Kitchen"_s), 2);
    EXPECT_EQ(itemsInArea(state, u"Island"_s), 0);
}

struct RenameCase {
    const char *name;
    QStringList created;
    Areas lines;
    QString from;
    QString to;
    // Both outcomes are compared, as a rename has to reach the form's list and the lines alike.
    QStringList createdAfter;
    Areas linesAfter;
};

class QuoteAreaRename : public testing::TestWithParam<RenameCase> { };

TEST_P(QuoteAreaRename, MovesTheLinesWithTheName)
{
    const RenameCase &c = GetParam();
    QuoteEditorState state = stateWith(c.created, c.lines);
    renameQuoteArea(state, c.from, c.to);
    EXPECT_EQ(state.areas, c.createdAfter);
    EXPECT_EQ(lineAreas(state), c.linesAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuoteAreaRename,
    testing::Values(RenameCase { "createdKeepsItsPlace", { u"A"_s, u"Kitchen"_s, u"B"_s },
                        { u"Kitchen"_s }, u"Kitchen"_s, u"Main Kitchen"_s,
                        { u"A"_s, u"Main Kitchen"_s, u"B"_s }, { u"Main Kitchen"_s } },
        // Known only from its lines, the area is kept by the form under its new name.
        RenameCase { "fromLinesBecomesCreated", {}, { u" Kitchen "_s, u"Island"_s }, u"Kitchen"_s,
            u"Main Kitchen"_s, { u"Main Kitchen"_s }, { u"Main Kitchen"_s, u"Island"_s } },
        RenameCase { "unchangedName", { u"Kitchen"_s }, { u"Kitchen"_s }, u"Kitchen"_s,
            u"Kitchen"_s, { u"Kitchen"_s }, { u"Kitchen"_s } },
        // Onto another area of the form: both share the name, which the form keeps once.
        RenameCase { "ontoAnotherCreated", { u"Kitchen"_s, u"Island"_s },
            { u"Kitchen"_s, u"Island"_s }, u"Kitchen"_s, u"Island"_s, { u"Island"_s },
            { u"Island"_s, u"Island"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(QuoteAreas, RemovingAnAreaKeepsItsLinesWithoutOne)
{
    QuoteEditorState state
        = stateWith({ u"Kitchen"_s, u"Laundry"_s }, { u"Kitchen"_s, u" Kitchen"_s, u"Laundry"_s });
    removeQuoteArea(state, u"Kitchen"_s);
    EXPECT_EQ(state.areas, QStringList { u"Laundry"_s });
    // The parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(lineAreas(state), (Areas { std::nullopt, std::nullopt, u"Laundry"_s }));
    // A name left on any line would bring the area back into this list.
    EXPECT_EQ(quoteAreas(state), QStringList { u"Laundry"_s });
}

} // namespace quoteareastest
