/*
 * Checks how a layout is moved from one cabinet line to another. SKUs are first reduced to a
 * comparable core by removing the line prefix, and then matched with regard to the hand.
 * switchLine applies this to a whole kitchen or to one run, keeps what has no equivalent and
 * reports it. The last test covers the memory that ties a layout's content to the line it was
 * switched to.
 */
#include "features/layout/domain/line_switch.h"

#include "layout_fixtures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

// The id joins line and SKU, so an expected id such as "T/b 30" shows which line a box ended up
// in.
CatalogItem lineItem(const QString &line, const QString &sku, const QString &kind = u"base"_s,
    std::optional<double> width = 30.0, std::optional<double> height = 34.5)
{
    return CatalogItem { .id = line + u'/' + sku,
        .lineId = line,
        .sku = sku,
        .kind = kind,
        .widthIn = width,
        .heightIn = height };
}

struct MatchCase {
    const char *name;
    QString source;
    QStringList sourceLine; // SKUs of the source lineItem's line, for its prefix
    QStringList target; // SKUs of the target line, in order
    // Used only when the source SKU names no hand itself; with B15R and hinge L, the R of the SKU
    // wins.
    std::optional<QString> hinge;
    std::optional<QString> expected;
};

class SkuMatch : public testing::TestWithParam<MatchCase> { };

TEST_P(SkuMatch, FindsTheSameCabinet)
{
    const MatchCase &c = GetParam();
    QList<CatalogItem> target;
    for (const QString &sku : c.target)
        target.append(lineItem(u"T"_s, sku));
    const LineSkuMatcher matcher(target);
    const auto found = matcher.match(lineItem(u"S"_s, c.source), linePrefix(c.sourceLine), c.hinge);
    EXPECT_EQ(found ? std::optional(found->sku) : std::nullopt, c.expected);
}

// Case, spaces and hyphens do not count, and each side loses its own prefix, so ABC-W3012 meets
// XY-W3012 at W3012. A handed SKU may fall back to a neutral one but not to the opposite hand. If
// the hinge does not settle the hand, the first candidate in target order is taken.
INSTANTIATE_TEST_SUITE_P(LineSwitch, SkuMatch,
    testing::Values(MatchCase { "caseAndSpaces", u"b30 l"_s, {}, { u"B30L"_s }, {}, u"B30L"_s },
        MatchCase { "acrossPrefixes", u"ABC-W3012"_s, { u"ABC-W3012"_s, u"ABC-B30"_s },
            { u"XY-W3012"_s, u"XY-B30"_s }, {}, u"XY-W3012"_s },
        MatchCase { "sourceWithoutPrefix", u"W3012"_s, { u"W3012"_s },
            { u"XY-W3012"_s, u"XY-B30"_s }, {}, u"XY-W3012"_s },
        MatchCase {
            "skuHandBeatsHinge", u"B15R"_s, {}, { u"B15L"_s, u"B15R"_s }, u"L"_s, u"B15R"_s },
        MatchCase { "handedToNeutral", u"B24R"_s, {}, { u"B24"_s }, {}, u"B24"_s },
        MatchCase { "neverTheOtherHand", u"B24R"_s, {}, { u"B24L"_s }, {}, std::nullopt },
        MatchCase { "hingeChoosesTheHand", u"W3012"_s, {}, { u"W3012R"_s, u"W3012L"_s }, u"L"_s,
            u"W3012L"_s },
        MatchCase { "bothTakesTheFirst", u"W3012"_s, {}, { u"W3012R"_s, u"W3012L"_s }, u"both"_s,
            u"W3012R"_s },
        MatchCase {
            "hyphenatedHand", u"W3012-R"_s, {}, { u"W3012L"_s, u"W3012R"_s }, {}, u"W3012R"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LinePrefix, NeedsAStrictMajorityOfAtLeastTwo)
{
    // Two of three SKUs share ABC-, which is more than half. One of two and two of four are not,
    // and a single SKU proves nothing.
    EXPECT_EQ(linePrefix({ u"ABC-B30"_s, u"ABC-B36"_s, u"W3030"_s }), u"ABC-"_s);
    EXPECT_FALSE(linePrefix({ u"ABC-B30"_s, u"W3030"_s }));
    EXPECT_FALSE(linePrefix({ u"AB-1"_s, u"AB-2"_s, u"CD-1"_s, u"CD-2"_s }));
    EXPECT_FALSE(linePrefix({}));
    EXPECT_FALSE(linePrefix({ u"AB-1"_s }));
    // A SKU that consists only of the prefix is kept whole, so the core does not become empty.
    EXPECT_EQ(skuCore(u"ABC-"_s, u"ABC-"_s), u"ABC-"_s);
    // Measures are equal when they differ by less than 0.01. Two missing measures are equal, but a
    // missing one never equals a number.
    EXPECT_TRUE(sameMeasure(30, 30.009));
    EXPECT_FALSE(sameMeasure(30, 30.01));
    EXPECT_TRUE(sameMeasure(std::nullopt, std::nullopt));
    EXPECT_FALSE(sameMeasure(30, std::nullopt));
}

class SwitchLine : public testing::Test {
protected:
    QList<CatalogItem> source { lineItem(u"S"_s, u"B30"_s),
        lineItem(u"S"_s, u"B24R"_s, u"base"_s, 24.0), lineItem(u"S"_s, u"CR8"_s, u"molding"_s) };
    // B30 has an equivalent despite case and space. B24R has none: B24L is the other hand and B24X
    // another SKU, so they can serve only as suggestions of the same width.
    QList<CatalogItem> target { lineItem(u"T"_s, u"b 30"_s),
        lineItem(u"T"_s, u"B24L"_s, u"base"_s, 24.0),
        lineItem(u"T"_s, u"B24X"_s, u"base"_s, 24.0) };

    // Each box stands for one outcome: a match, two boxes sharing an unmatched item, an item
    // missing from the catalog, a filler, an appliance, and a box on an island that carries its
    // own line.
    LayoutDocument kitchen() const
    {
        auto island = FreestandingRun::island(u"k"_s, 72, 0, 0, 100);
        island.lineId = u"S"_s;
        const auto box
            = [](const QString &id, const QString &wall, const QString &itemId, double x) {
                  return with(
                      baseBox(id, wall, x, 30), [&](BoxPlacement &b) { b.catalogItemId = itemId; });
              };
        return LayoutDocument({ .walls = { wallOf(u"w"_s, 300) },
            .placements = { box(u"a"_s, u"w"_s, u"S/B30"_s, 0),
                box(u"b"_s, u"w"_s, u"S/B24R"_s, 30), box(u"c"_s, u"w"_s, u"S/B24R"_s, 60),
                box(u"d"_s, u"w"_s, u"gone"_s, 90), box(u"filler-0"_s, u"w"_s, u"S/B30"_s, 120),
                BoxPlacement::makeAppliance(u"range"_s, u"r"_s, u"w"_s, 150, 0, 30, 36, 25),
                box(u"i"_s, u"k:work"_s, u"S/B30"_s, 0) },
            .runs = { island },
            .lineId = u"S"_s,
            .takeoff = TakeoffChoices {}.withMolding(MoldingKind::crown, { u"S/CR8"_s, false }) });
    }
};

TEST_F(SwitchLine, MovesTheKitchenAndReportsWhatHasNoEquivalent)
{
    QList<CatalogItem> known = source;
    known.append(target);
    const LineSwitch result = switchLine(kitchen(), known, u"T"_s, target, ShopUnits {});
    QStringList items;
    for (const BoxPlacement &b : result.doc.placements())
        items.append(b.catalogItemId);
    // Positions follow the order in kitchen(). The filler and the island box keep S/B30 although
    // an equivalent exists, the first because fillers are skipped, the second because its run has
    // its own line.
    EXPECT_EQ(items,
        (QStringList {
            u"T/b 30"_s, u"S/B24R"_s, u"S/B24R"_s, u"gone"_s, u"S/B30"_s, u""_s, u"S/B30"_s }));
    EXPECT_EQ(result.doc.lineId(), u"T"_s);
    // The crown molding has no equivalent in the new line, so it is switched off as well as
    // reported.
    EXPECT_FALSE(result.doc.takeoff().moldings.at(MoldingKind::crown).enabled);
    ASSERT_EQ(result.unmatched.size(), 3);
    EXPECT_EQ(result.unmatched[0].sku, u"B24R"_s);
    // Boxes b and c use the same item and are reported as one entry with a count of 2.
    EXPECT_EQ(result.unmatched[0].count, 2);
    EXPECT_EQ(result.unmatched[0].suggestion->sku, u"B24L"_s);
    // The item of box d is unknown, so there is no SKU to show and the box is described by kind
    // and width.
    EXPECT_EQ(result.unmatched[1].sku, u"base 30″"_s);
    EXPECT_FALSE(result.unmatched[1].suggestion);
    EXPECT_EQ(result.unmatched[2].sku, u"CR8"_s);
}

TEST_F(SwitchLine, RunSwitchTouchesOnlyThatRun)
{
    QList<CatalogItem> known = source;
    known.append(target);
    const LineSwitch result = switchLine(kitchen(), known, u"T"_s, target, ShopUnits {}, u"k"_s);
    EXPECT_EQ(result.doc.placements()[0].catalogItemId, u"S/B30"_s);
    // Index 6 is the box on the island. The wall boxes, the layout's own line and the moldings
    // stay as they are, so nothing is reported as unmatched.
    EXPECT_EQ(result.doc.placements()[6].catalogItemId, u"T/b 30"_s);
    EXPECT_EQ(result.doc.lineId(), u"S"_s);
    EXPECT_TRUE(result.unmatched.isEmpty());
}

TEST_F(SwitchLine, OutsideLineListsForeignBoxesAndMoldings)
{
    const OutsideLine outside = outsideLine(kitchen(), { u"S/B30"_s, u"S/B24R"_s });
    // Only d refers to an item outside the given ids; the appliance has an empty item id and is
    // not listed.
    EXPECT_EQ(idsOf(outside.boxes), QStringList { u"d"_s });
    EXPECT_EQ(outside.moldings.size(), 1);
}

TEST(LineSwitchSteps, RemembersTheLineAcrossVersions)
{
    LineSwitchSteps steps;
    const auto doc = [](std::int64_t version) {
        return LayoutDocument({ .walls = { wallOf(u"w"_s, 100) }, .version = version });
    };
    EXPECT_FALSE(steps.lineFor(doc(3)));
    steps.mark(doc(3), u"T"_s);
    // The version is ignored: the same content at version 7 still finds the line marked at version
    // 3, while a wall one inch longer does not.
    EXPECT_EQ(steps.lineFor(doc(7)), u"T"_s);
    EXPECT_FALSE(steps.lineFor(LayoutDocument({ .walls = { wallOf(u"w"_s, 101) } })));
}

} // namespace
} // namespace layout::testing_support
