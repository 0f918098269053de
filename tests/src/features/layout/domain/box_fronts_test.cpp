/*
 * Checks how a cabinet front is divided into rows of doors and drawers, how a box specification is
 * read from catalog options, and how the hinge side is chosen, kept and flipped. Front cases turn
 * the rows into one string, so a single comparison covers heights, kinds, counts and order. The
 * hinge test works on a small document and reads the results from the documents returned, while
 * the original stays as it was.
 */
#include "features/layout/domain/box_fronts.h"

#include "layout_fixtures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

struct FrontCase {
    const char *name;
    BoxPlacement box;
    // Empty for a box without a specification; the tall split case shows that such a box still
    // gets rows.
    std::optional<BoxSpec> spec;
    double top;
    QString rows; // "bottom-top kind×count" joined by "; "
    // Overrides whether the front counts as a high one. With false, a wall box gets door-base
    // instead of door-wall.
    std::optional<bool> high = std::nullopt;
};

// QString::number writes six significant digits by default, so 23.5 / 3 reads 7.83333 and 47 / 3
// reads 15.6667; expected texts must be rounded the same way.
QString rowsText(const QList<FrontRow> &rows)
{
    QStringList parts;
    for (const FrontRow &row : rows) {
        parts.append(QString::number(row.bottomIn) + u'-' + QString::number(row.topIn) + u' '
            + row.kind + u'x' + QString::number(row.count));
    }
    return parts.join(u"; "_s);
}

class FrontRows : public testing::TestWithParam<FrontCase> { };

TEST_P(FrontRows, DivideTheFront)
{
    const FrontCase &c = GetParam();
    // Each front starts at 0, so c.top is also its height.
    EXPECT_EQ(rowsText(frontRows(c.box, c.spec, 0, c.top, c.high)), c.rows);
}

// An option left out stays empty, which differs from 0 or false: SB36 has a false front by its sku
// alone, and only an explicit false turns that row back into drawers.
BoxSpec spec(const QString &sku, std::optional<int> doors = {}, std::optional<int> drawers = {},
    std::optional<bool> sink = {}, std::optional<bool> falseFront = {})
{
    return BoxSpec { sku, doors, drawers, sink, falseFront };
}

BoxPlacement tallBox(double width = 24)
{
    return with(baseBox(u"t"_s, u"w"_s, 0, width), [](BoxPlacement &b) {
        b.kind = u"tall"_s;
        b.heightIn = 84;
    });
}

// In a 30 high base the top row takes 6.5, from 23.5 up, and other rows share the rest: a
// three-drawer bank splits 23.5 into two of 11.75. Tall fronts put 58 percent of the door height
// below: 84 * 0.58 = 48.72, and above two drawers of 10 the split is 20 + 64 * 0.58 = 57.12. Doors
// stated without drawers do not count, so that row gets the default two.
INSTANTIATE_TEST_SUITE_P(Fronts, FrontRows,
    testing::Values(FrontCase { "plainBase", baseBox(u"b"_s, u"w"_s, 0, 30), spec(u"B30"_s), 30,
                        u"0-23.5 door-basex2; 23.5-30 drawerx2"_s },
        FrontCase { "sinkBaseHasAFalseFront", baseBox(u"b"_s, u"w"_s, 0, 30), spec(u"SB36"_s), 30,
            u"0-23.5 door-basex2; 23.5-30 falsex2"_s },
        FrontCase { "falseFrontOptionOff", baseBox(u"b"_s, u"w"_s, 0, 30),
            spec(u"SB36"_s, {}, {}, {}, false), 30, u"0-23.5 door-basex2; 23.5-30 drawerx2"_s },
        FrontCase { "sinkOption", baseBox(u"b"_s, u"w"_s, 0, 30), spec(u"B36"_s, {}, {}, true), 30,
            u"0-23.5 door-basex2; 23.5-30 falsex2"_s },
        FrontCase { "drawerBankOfThree", baseBox(u"b"_s, u"w"_s, 0, 18), spec(u"DB18"_s), 30,
            u"0-11.75 drawerx1; 11.75-23.5 drawerx1; 23.5-30 drawerx1"_s },
        FrontCase { "drawerBankOfTwo", baseBox(u"b"_s, u"w"_s, 0, 18), spec(u"2DB18"_s), 30,
            u"0-15 drawerx1; 15-30 drawerx1"_s },
        FrontCase {
            "lowBase", baseBox(u"b"_s, u"w"_s, 0, 18), spec(u"B18"_s), 18, u"0-18 door-basex1"_s },
        FrontCase { "lazySusan",
            with(baseBox(u"b"_s, u"w"_s, 0, 36),
                [](BoxPlacement &b) {
                    // A lazy susan front is all doors, with no drawer row above them, although the
                    // box is a base of full height.
                    b.corner = CornerType::lazySusan;
                    b.cornerReturnIn = 36.0;
                }),
            spec(u"LS36"_s), 30, u"0-30 door-basex2"_s },
        FrontCase { "tallSplits", tallBox(), std::nullopt, 84,
            u"0-48.72 door-basex1; 48.72-84 door-wallx1"_s },
        FrontCase { "tallWithStatedFronts", tallBox(), spec(u"T24"_s, 4, 2), 84,
            u"0-10 drawerx1; 10-20 drawerx1; 20-57.12 door-basex2; 57.12-84 door-wallx2"_s },
        FrontCase {
            "noFrontsAtAll", baseBox(u"b"_s, u"w"_s, 0, 30), spec(u"X"_s, 0, 0), 30, u""_s },
        FrontCase { "statedDrawerBank", baseBox(u"b"_s, u"w"_s, 0, 30), spec(u"X"_s, 0, 4), 30,
            u"0-7.83333 drawerx1; 7.83333-15.6667 drawerx1; 15.6667-23.5 drawerx1; "
            "23.5-30 drawerx1"_s },
        FrontCase { "onlyDoorsStatedFallsBack", baseBox(u"b"_s, u"w"_s, 0, 30), spec(u"B30"_s, 1),
            30, u"0-23.5 door-basex2; 23.5-30 drawerx2"_s },
        FrontCase {
            "wallBox", wallBox(u"u"_s, u"w"_s, 0), spec(u"W24"_s), 30, u"0-30 door-wallx1"_s },
        FrontCase { "wallBoxDrawnLow", wallBox(u"u"_s, u"w"_s, 0), spec(u"W24"_s), 30,
            u"0-30 door-basex1"_s, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BoxSpecOf, ReadsCountsAndFlagsFromOptions)
{
    CatalogItem item { .id = u"i"_s,
        .sku = u"B30"_s,
        .kind = u"base"_s,
        .options = nlohmann::ordered_json::parse(
            R"({"doors":2.0,"drawers":2.5,"sink":"yes","false_front":true})") };
    // Values must fit their type exactly: 2.0 is a whole number and counts as 2, while 2.5 and the
    // text "yes" leave their fields empty instead of being rounded or read as true.
    const BoxSpec spec = BoxSpec::of(item);
    EXPECT_EQ(spec.doors, 2);
    EXPECT_FALSE(spec.drawers);
    EXPECT_FALSE(spec.sink);
    EXPECT_EQ(spec.falseFront, true);
}

TEST(Hinges, DefaultsResizeAndFlip)
{
    // The limit is inclusive: 24 still has one door hinged left, 24.5 has a pair. Appliances and
    // fillers have no hinge at all.
    EXPECT_EQ(defaultHinge(u"base"_s, 24), u"L"_s);
    EXPECT_EQ(defaultHinge(u"base"_s, 24.5), u"both"_s);
    EXPECT_FALSE(defaultHinge(u"appliance"_s, 24));
    EXPECT_FALSE(defaultHinge(u"filler"_s, 3));
    const auto b18
        = with(baseBox(u"b"_s, u"w"_s, 0, 18), [](BoxPlacement &b) { b.hinge = u"R"_s; });
    // The chosen side survives while the box stays single-door and of the same kind. At 30 it
    // becomes both, and a change from base to wall falls back to the default L even at the same
    // width.
    EXPECT_EQ(hingeAfterResize(b18, u"base"_s, 21), u"R"_s);
    EXPECT_EQ(hingeAfterResize(b18, u"base"_s, 30), u"both"_s);
    EXPECT_EQ(hingeAfterResize(b18, u"wall"_s, 18), u"L"_s);

    const LayoutDocument doc({ .walls = { wallOf(u"w"_s, 200) },
        .placements
        = { with(baseBox(u"b"_s, u"w"_s, 0, 18), [](BoxPlacement &b) { b.hinge = u"L"_s; }),
            baseBox(u"n"_s, u"w"_s, 20, 18), wallBox(u"u"_s, u"w"_s, 0, 30) } });
    EXPECT_EQ(flipHinge(doc, u"b"_s)->placements()[0].hinge, u"R"_s);
    EXPECT_EQ(flipHinge(doc, u"n"_s)->placements()[1].hinge, u"L"_s);
    // Nothing to flip: a 30 wide box has doors on both sides, and x names no box. Both give an
    // empty result, not an unchanged document.
    EXPECT_FALSE(flipHinge(doc, u"u"_s));
    EXPECT_FALSE(flipHinge(doc, u"x"_s));
    // An empty hinge means keep it, so b still has L. The earlier flip gave a new document and
    // left doc alone.
    const auto ends = setBoxOptions(doc, u"b"_s, std::nullopt, true);
    EXPECT_EQ(ends.placements()[0].hinge, u"L"_s);
    EXPECT_TRUE(ends.placements()[0].finishedEndLeft);
}

} // namespace
} // namespace layout::testing_support
