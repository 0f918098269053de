/*
 * Checks how the lines of a quote are gathered into areas and what label each line gets there. A
 * table of cases describes lines and the groups expected from them; one parameterised test builds
 * a quote from each case, groups it and compares keys and labels as ordered lists, so the order of
 * groups and of lines counts too. A separate test follows the label of a single cabinet line as
 * its fields change.
 */
#include "presentation/common/quotes/pdf/quote_area_grouping.h"

#include "data/models/quotes/quote.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quoteareagroupingtest {

// Fields left out of a case stay nullopt, which is a different input from a blank area such as
// three spaces; both must end in the group with the empty key.
struct Line {
    QString name;
    std::optional<QString> area;
    std::optional<QString> type;
};

struct GroupCase {
    const char *name;
    bool withProject;
    QList<Line> lines;
    // Each group as its key and its labels.
    QList<std::pair<QString, QStringList>> groups;
};

class QuoteAreaGrouping : public testing::TestWithParam<GroupCase> { };

TEST_P(QuoteAreaGrouping, GroupsLinesByAreaWithTheirLabels)
{
    const GroupCase &c = GetParam();
    Quote quote;
    // Only whether the project id is empty matters here: it decides if an area may be read out of
    // a line's name.
    quote.projectId = c.withProject ? u"p1"_s : QString();
    for (const Line &l : c.lines) {
        QuoteLineItem item;
        item.name = l.name;
        item.areaName = l.area;
        item.type = l.type;
        quote.lineItems.append(item);
    }
    // Reduced to pairs of plain Qt types, so that one comparison covers keys, labels and their
    // order.
    QList<std::pair<QString, QStringList>> groups;
    for (const QuoteAreaGroup &group : groupQuoteLinesByArea(quote))
        groups.append({ group.key, group.labels });
    EXPECT_EQ(groups, c.groups);
}

// In areasMatchWithoutCase "island " joins "Island", the first spelling stays the key, and the
// groups follow their first lines: Island, the empty key, Bath. Stripping "Kitchen" takes the
// spaced hyphen with it but leaves a colon, hence ": tall". A name with nothing left after its
// area stays whole.
INSTANTIATE_TEST_SUITE_P(Quotes, QuoteAreaGrouping,
    testing::Values(GroupCase { "noLines", true, {}, {} },
        GroupCase { "splitInAProjectsQuote", true, { { u"Pantry - Tall shelf"_s } },
            { { u"Pantry"_s, { u"Tall shelf"_s } } } },
        GroupCase { "noSplitWithoutProject", false, { { u"Pantry - Tall shelf"_s } },
            { { u""_s, { u"Pantry - Tall shelf"_s } } } },
        GroupCase { "splitAtTheFirstSpacedHyphen", true, { { u"Kitchen - Base - 30in"_s } },
            { { u"Kitchen"_s, { u"Base - 30in"_s } } } },
        // A hyphen inside a word is part of the name.
        GroupCase { "hyphenInsideAWordStaysWhole", true, { { u"B-30 base"_s } },
            { { u""_s, { u"B-30 base"_s } } } },
        GroupCase { "leadingHyphenNoSplit", true, { { u"-Shelf"_s }, { u"Shelf -"_s } },
            { { u""_s, { u"-Shelf"_s, u"Shelf -"_s } } } },
        GroupCase { "cabinetNeverSplits", true, { { u"Kitchen - B30"_s, {}, u"cabinet"_s } },
            { { u""_s, { u"Kitchen - B30"_s } } } },
        GroupCase { "blankAreaIsNoArea", false, { { u"Shelf"_s, u"   "_s } },
            { { u""_s, { u"Shelf"_s } } } },
        GroupCase { "prefixStrippedAtWordEnd", false,
            { { u"Kitchen - sink base"_s, u"Kitchen"_s }, { u"kitchen: tall"_s, u"Kitchen"_s } },
            { { u"Kitchen"_s, { u"sink base"_s, u": tall"_s } } } },
        // A prefix inside a longer word is no prefix.
        GroupCase { "kitchenetteStaysWhole", false, { { u"Kitchenette shelf"_s, u"Kitchen"_s } },
            { { u"Kitchen"_s, { u"Kitchenette shelf"_s } } } },
        GroupCase { "nameNoLongerThanArea", false,
            { { u"Kitchen"_s, u"Kitchen"_s }, { u"Kitchen -"_s, u"Kitchen"_s } },
            { { u"Kitchen"_s, { u"Kitchen"_s, u"Kitchen -"_s } } } },
        GroupCase { "areasMatchWithoutCase", false,
            { { u"a"_s, u"Island"_s }, { u"b"_s, u"island "_s }, { u"c"_s },
                { u"d"_s, u"Bath"_s } },
            { { u"Island"_s, { u"a"_s, u"b"_s } }, { u""_s, { u"c"_s } },
                { u"Bath"_s, { u"d"_s } } } }),
    [](const auto &info) { return std::string(info.param.name); });

// The hinge is trimmed before it is put in brackets, and a blank mod is dropped instead of leaving
// an empty entry after the dot.
TEST(QuoteAreaGrouping, CabinetLabelCarriesHingeAndMods)
{
    QuoteLineItem line;
    line.type = u"cabinet"_s;
    line.name = u"B30 Base 30"_s;
    line.sku = u"B30"_s;
    line.hinge = u" L "_s;
    line.mods = { u"Finished end"_s, u"  "_s };
    // The name begins with the SKU, so the hinge goes between the SKU and the rest of the name.
    EXPECT_EQ(cabinetLineLabel(line), u"B30 (L) Base 30 · Finished end"_s);
    line.name = u"Base 30"_s;
    line.mods.clear();
    // Now the name does not begin with the SKU: the hinge moves to the end and the SKU is not
    // added.
    EXPECT_EQ(cabinetLineLabel(line), u"Base 30 (L)"_s);
    line.hinge.reset();
    EXPECT_EQ(cabinetLineLabel(line), u"Base 30"_s);
}

} // namespace quoteareagroupingtest
