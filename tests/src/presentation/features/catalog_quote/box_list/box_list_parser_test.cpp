/*
 * Checks how parseBoxList turns pasted text into entries of SKU, quantity and optional hinge, and
 * how matchBoxList looks these up among a line's products. The table of cases covers two ways of
 * reading: free lines, where quantity and SKU are picked out as tokens, and rows of cells, where a
 * delimiter splits the columns. Its results are compared entry by entry and in order.
 */
#include "presentation/features/catalog_quote/box_list/box_list_parser.h"

#include "features/layout/domain/line_switch.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace boxlistparsertest {

struct BoxListCase {
    const char *name;
    QString text;
    QList<BoxListEntry> entries;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside BoxListCase. A failure
// then prints the case's name instead of raw bytes.
void PrintTo(const BoxListCase &c, std::ostream *out)
{
    *out << c.name;
}

// No hinge is an empty optional, which differs from an empty string when entries are compared.
BoxListEntry box(const QString &sku, int qty = 1, std::optional<QString> hinge = {})
{
    return { sku, qty, std::move(hinge) };
}

class BoxListReading : public testing::TestWithParam<BoxListCase> { };

TEST_P(BoxListReading, ReadsTheBoxesOfTheList)
{
    const QList<BoxListEntry> read = parseBoxList(GetParam().text);
    // Must be fatal: the loop uses the same index for both lists and would run past the shorter
    // one.
    ASSERT_EQ(read.size(), GetParam().entries.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        // SKUs come out in capitals. A cell also loses its spaces, so "B 24" reads as B24, while
        // the typed "BASE 40" keeps its space.
        EXPECT_EQ(read[i].sku, GetParam().entries[i].sku) << i;
        // Cells round to whole boxes: 1.5 gives 2, while 0,4 gives 0 and drops the row. An empty
        // cell counts as 1, but a word such as "two" drops the row.
        EXPECT_EQ(read[i].qty, GetParam().entries[i].qty) << read[i].sku.toStdString();
        // The hinge is read from the row's last cell: "Right" becomes R, but "2,W3030,R,extra"
        // ends in a cell that is no hinge and so has none.
        EXPECT_EQ(read[i].hinge, GetParam().entries[i].hinge) << read[i].sku.toStdString();
    }
}

// Commas split cells only when more than half of the lines have one: 3 of 6 do not, 4 of 5 do. A
// single tab is enough for tab cells. Equal typed lines add up, 2 + 3 = 5 for B24, but in the
// table with hinges the B24 with L and the one without stay apart.
INSTANTIATE_TEST_SUITE_P(BoxList, BoxListReading,
    testing::Values(BoxListCase { "typedLines",
                        u"2 B24\nW3030 x2\nSB36\n1. B15\n2 BASE 40\nWALL 60 x2\nQTY 0 B24\n"_s,
                        { box(u"B24"_s, 2), box(u"W3030"_s, 2), box(u"SB36"_s), box(u"B15"_s),
                            box(u"BASE 40"_s, 2), box(u"WALL 60"_s, 2) } },
        BoxListCase { "duplicatesJoin", u"2 B24\r\nB24 x3\r\n"_s, { box(u"B24"_s, 5) } },
        BoxListCase { "freeText", u"Kitchen 12\nUpper cabinets\n"_s, { box(u"KITCHEN 12"_s) } },
        BoxListCase { "quantityForms", u"(2) B24\nQTY:3 W3030\nSB36 2PCS\nB12 1000\n"_s,
            { box(u"B24"_s, 2), box(u"W3030"_s, 3), box(u"SB36"_s, 2), box(u"B12"_s) } },
        BoxListCase { "tsvExportWithATitle",
            u"Smith kitchen\nQty\tManufacturer Code\tHinge\n2\tB 24\tL\n1\tW3030\tRight\n"
            "1\tB24\t\n"_s,
            { box(u"B24"_s, 2, u"L"_s), box(u"W3030"_s, 1, u"R"_s), box(u"B24"_s) } },
        BoxListCase { "totalsAndRepeatedHeadersSkipped",
            u"SKU,Qty\nB24,1\nSub Total,3\nSKU,Qty\nW3030,2\nTotal,3\n"_s,
            { box(u"B24"_s), box(u"W3030"_s, 2) } },
        BoxListCase { "quantityCells", u"Code;Qty\nA1;2,0\nA2;1.5\nA3;0,4\nA4;two\nA5;\n"_s,
            { box(u"A1"_s, 2), box(u"A2"_s, 2), box(u"A5"_s) } },
        BoxListCase {
            "quantityPastAnyCountIsSkipped", u"Code;Qty\nA1;1e12\nA2;3\n"_s, { box(u"A2"_s, 3) } },
        BoxListCase { "quotedCells", u"SKU,Qty\n\"W3030, painted\",1\n\"B\"\"24\",2\n"_s,
            { box(u"W3030,PAINTED"_s), box(u"B\"24"_s, 2) } },
        BoxListCase { "exactlyHalfWithCommasIsNoDelimiter",
            u"B24,x\nB27,x\nB30,x\nW3030\nW3330\nW3630\n"_s,
            { box(u"W3030"_s), box(u"W3330"_s), box(u"W3630"_s) } },
        BoxListCase { "moreThanHalfWithCommasAreCells", u"B24,x\nB27,x\nB30,x\nW3030,2\nW3330\n"_s,
            { box(u"B24"_s), box(u"B27"_s), box(u"B30"_s), box(u"W3030"_s, 2), box(u"W3330"_s) } },
        BoxListCase { "oneTabMakesTabCells", u"2 B24\nSB36\tx\n"_s, { box(u"SB36"_s) } },
        BoxListCase { "carriageReturnsAloneDoNotSplit", u"B24\rW3030\r"_s, { box(u"B24"_s) } },
        BoxListCase { "hingeInTheLastCellOfEachRow", u"Qty,SKU,Hinge\n1,B24,L\n2,W3030,R,extra\n"_s,
            { box(u"B24"_s, 1, u"L"_s), box(u"W3030"_s, 2) } },
        BoxListCase {
            "byteOrderMarkAndBlankLines", u"\uFEFF2 B24\n\n   \n"_s, { box(u"B24"_s, 2) } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BoxList, AHeaderBelowTheTwelfthLineIsNotLookedFor)
{
    QString text;
    for (int i = 0; i < 12; ++i)
        text += u"-,-\n"_s;
    // As columns the row would have no quantity and be skipped; as tokens it is a W3030.
    text += u"Qty,SKU\nW3030,B24\n"_s;
    const QList<BoxListEntry> read = parseBoxList(text);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].sku, u"W3030"_s);
}

TEST(BoxList, MatchingKeepsTheEntryOrderAndReportsWhatTheLineLacks)
{
    // The products stand in the opposite order to the list below, so W3030 coming first shows that
    // the list's order is kept.
    const layout::LineSkuMatcher matcher({
        { .id = u"1"_s, .sku = u"B24"_s, .kind = u"base"_s, .widthIn = 24.0 },
        { .id = u"2"_s, .sku = u"W3030"_s, .kind = u"wall"_s, .widthIn = 30.0 },
    });
    const BoxListMatch match = matchBoxList(parseBoxList(u"W3030 x2\nZZ99\n2 B24\n"_s), matcher);
    ASSERT_EQ(match.matched.size(), 2);
    // In each pair, first is the line's product and second the entry that asked for it, with its
    // quantity.
    EXPECT_EQ(match.matched[0].first.id, u"2"_s);
    EXPECT_EQ(match.matched[0].second.qty, 2);
    EXPECT_EQ(match.matched[1].first.id, u"1"_s);
    ASSERT_EQ(match.missing.size(), 1);
    EXPECT_EQ(match.missing[0].sku, u"ZZ99"_s);
}

} // namespace boxlistparsertest
