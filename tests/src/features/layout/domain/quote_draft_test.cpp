/*
 * Checks how a layout becomes a parts list: quoteQuantities counts pieces per catalogue item, and
 * quoteDraft turns the same document and catalogue into grouped quote lines. The tests build a
 * LayoutDocument from fixture boxes, pass it with kItems to one or both functions and compare the
 * result with values worked out by hand. A box reaches its catalogue entry through catalogItemId,
 * so that id decides which sku a line shows. Results are read by index, which makes the order of
 * the lines part of what is checked.
 */
#include "features/layout/domain/quote_draft.h"

#include "layout_fixtures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

// F is 3 in wide and G has no width, so the filler count is tried both with a divisor and without
// one.
const QList<CatalogItem> kItems {
    { .id = u"A"_s, .sku = u"B24"_s, .kind = u"base"_s, .description = u"Base"_s, .widthIn = 24.0 },
    { .id = u"W"_s, .sku = u"W24"_s, .kind = u"wall"_s, .widthIn = 24.0 },
    { .id = u"F"_s, .sku = u"F3"_s, .kind = u"filler"_s, .widthIn = 3.0 },
    { .id = u"G"_s, .sku = u"F0"_s, .kind = u"filler"_s },
};

BoxPlacement boxOf(
    const QString &id, const QString &item, double x, std::optional<QString> hinge = {})
{
    return with(baseBox(id, u"w"_s, x), [&](BoxPlacement &b) {
        b.catalogItemId = item;
        b.hinge = hinge;
    });
}

struct FillerCountCase {
    const char *name;
    double width;
    QString item;
    int pieces;
};

class FillerPieces : public testing::TestWithParam<FillerCountCase> { };

TEST_P(FillerPieces, CountWholePiecesOfTheItem)
{
    const auto filler
        = with(baseBox(u"filler-0"_s, u"w"_s, 0, GetParam().width), [&](BoxPlacement &b) {
              b.catalogItemId = GetParam().item;
              b.kind = u"filler"_s;
          });
    const LayoutDocument doc({ .walls = { wallOf(u"w"_s, 100) }, .placements = { filler } });
    EXPECT_EQ(quoteQuantities(doc, kItems)[0].second, GetParam().pieces);
}

// The count is the filler width divided by the item width, rounded up: 5 / 3 gives 2 and 6.01 / 3
// gives 3. A tiny excess such as 6.0001 must not cost a third piece. Without an item width there
// is nothing to divide by, and the filler counts as one piece.
INSTANTIATE_TEST_SUITE_P(Quote, FillerPieces,
    testing::Values(FillerCountCase { "five", 5, u"F"_s, 2 },
        FillerCountCase { "six", 6, u"F"_s, 2 },
        FillerCountCase { "sixWithinTheTolerance", 6.0001, u"F"_s, 2 },
        FillerCountCase { "justOverSix", 6.01, u"F"_s, 3 },
        FillerCountCase { "fourAndAHalf", 4.5, u"F"_s, 2 },
        FillerCountCase { "itemWithoutWidth", 4.5, u"G"_s, 1 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(QuoteDraft, GroupsByAreaHingeAndFinishedEnds)
{
    const auto ended = with(boxOf(u"e"_s, u"A"_s, 96), [](BoxPlacement &b) {
        b.finishedEndLeft = true;
        b.finishedEndRight = true;
    });
    // The boxes are listed out of wall order (48, 0, 24) to show that lines follow the position on
    // the wall. The second wall holds no box and must not produce a line.
    const LayoutDocument doc({ .walls = { wallOf(u"w"_s, 200), wallOf(u"empty"_s, 100) },
        .placements = { boxOf(u"c"_s, u"A"_s, 48, u"R"_s), boxOf(u"a"_s, u"A"_s, 0, u"L"_s),
            boxOf(u"b"_s, u"A"_s, 24, u"L"_s), ended, boxOf(u"x"_s, u"missing"_s, 120),
            BoxPlacement::makeAppliance(u"refrigerator"_s, u"f"_s, u"w"_s, 150, 0, 36, 70, 30),
            with(boxOf(u"k"_s, u"A"_s, 0), [](BoxPlacement &b) { b.wallId = u"i1:seat"_s; }),
            with(boxOf(u"m"_s, u"A"_s, 0), [](BoxPlacement &b) { b.wallId = u"i2:work"_s; }) },
        .runs = { FreestandingRun::island(u"i1"_s, 72, 0, 0, 100),
            FreestandingRun::island(u"i2"_s, 72, 0, 100, 100) } });
    const auto quantities = quoteQuantities(doc, kItems);
    ASSERT_EQ(quantities.size(), 2);
    // Six boxes use A: four on the wall and one on each island. The refrigerator has no entry
    // here, while the unknown item id is still counted.
    EXPECT_EQ(quantities[0], std::pair(u"A"_s, 6));
    EXPECT_EQ(quantities[1], std::pair(u"missing"_s, 1));

    const CatalogQuoteDraft draft = quoteDraft(doc, kItems);
    QStringList lines;
    for (const DraftItem &line : draft.items()) {
        // Flattens a line to one string, with a dash for an absent value, so that a mismatch shows
        // the whole line at once.
        lines.append(line.areaName.value_or(u"-"_s) + u'/' + line.wallRef.value_or(u"-"_s) + u' '
            + line.sku + u" x"_s + QString::number(line.qty) + u" h"_s + line.hinge.value_or(u"-"_s)
            + u" @"_s + QString::number(line.position.value_or(0)) + u" mods"_s
            + QString::number(line.mods.size()));
    }
    // Boxes a and b share area, hinge and ends, so they merge into x2 at position 1, and the next
    // line starts at 3. The finished ends become two mods and keep that box apart. The item
    // missing from the catalogue gets no line.
    EXPECT_EQ(lines,
        (QStringList { u"Wall 1/w B24 x2 hL @1 mods0"_s, u"Wall 1/w B24 x1 hR @3 mods0"_s,
            u"Wall 1/w B24 x1 h- @4 mods2"_s, u"Island 1/i1:seat B24 x1 h- @1 mods0"_s,
            u"Island 2/i2:work B24 x1 h- @1 mods0"_s }));
    EXPECT_EQ(draft.items()[2].mods[0].name, u"Finished end left"_s);
    EXPECT_EQ(draft.items()[0].label, u"B24 Base"_s);
}

TEST(QuoteDraft, WallBoxesAndBasesFollowTheWallThenTheHeight)
{
    // b0 and the wall box both start at 0, where the base comes first. The hinge on b3 stops it
    // from merging with b0, which leaves three lines.
    const LayoutDocument doc({ .walls = { wallOf(u"w"_s, 200) },
        .placements = { boxOf(u"b3"_s, u"A"_s, 3, u"R"_s),
            with(wallBox(u"u"_s, u"w"_s, 0), [](BoxPlacement &b) { b.catalogItemId = u"W"_s; }),
            boxOf(u"b0"_s, u"A"_s, 0) } });
    const auto draft = quoteDraft(doc, kItems);
    ASSERT_EQ(draft.items().size(), 3);
    EXPECT_EQ(draft.items()[0].sku, u"B24"_s);
    EXPECT_EQ(draft.items()[1].sku, u"W24"_s);
    EXPECT_EQ(draft.setDiscount(10).toRequest()["discount"].dump(),
        R"({"type":"percentage","value":10.0})");
    // A zero discount leaves the key out of the request instead of sending a value of 0.
    EXPECT_FALSE(draft.setDiscount(0).toRequest().contains("discount"));
}

} // namespace
} // namespace layout::testing_support
