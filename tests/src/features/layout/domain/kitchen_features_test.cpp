/*
 * Checks the edits that KitchenFeatures makes on a layout: finding room for doors and windows,
 * adding and removing them, and placing, resizing and labelling appliances. An edit returns a new
 * document or, when it cannot be done, an empty result or a LayoutGeometryException, depending on
 * the method. Most tests lay a few boxes on one wall and compare the position the edit chose with
 * numbers worked out from the heights of the boxes.
 */
#include "features/layout/domain/kitchen_features.h"

#include "layout_fixtures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

class Features : public testing::Test {
protected:
    // Declared before features, which is constructed from it: members are initialised in the order
    // of their declaration.
    LayoutPlanner planner { WallLayoutEngine(0.0001) };
    KitchenFeatures features { planner };

    static LayoutDocument wallWith(QList<BoxPlacement> boxes, double length = 150)
    {
        return LayoutDocument(
            { .walls = { wallOf(u"w"_s, length) }, .placements = std::move(boxes) });
    }

    // Returns a reference, so the document has to live while the box is read: callers keep it in a
    // variable or finish within the same expression.
    static const BoxPlacement &only(const LayoutDocument &doc, const QString &id)
    {
        return findPlacement(doc, id);
    }
};

TEST_F(Features, DefaultOpenings)
{
    const WallOpening door = defaultOpening(u"door"_s, u"d"_s);
    EXPECT_EQ(std::tuple(door.widthIn, door.heightIn, door.sillIn, door.offsetIn),
        std::tuple(32.0, 80.0, 0.0, 0.0));
    // A type that is not known becomes a window, and the type stored is "window", not the text
    // passed in.
    const WallOpening window = defaultOpening(u"skylight"_s, u"x"_s, 12);
    EXPECT_EQ(
        std::tuple(window.type, window.widthIn, window.heightIn, window.sillIn, window.offsetIn),
        std::tuple(u"window"_s, 36.0, 36.0, 42.0, 12.0));
}

TEST_F(Features, FreeOffsetKeepsTheOpeningBandFree)
{
    // Covers 42 to 78 in above the floor. A base ends at 34.5 in and passes below it, while a wall
    // cabinet starts at 54 in and is in its way. That is why the first free offset is 60 although
    // a base stands there.
    const WallOpening window {
        .id = u"o"_s, .type = u"window"_s, .widthIn = 36, .heightIn = 36, .sillIn = 42
    };
    EXPECT_EQ(features.freeOffset(
                  wallWith({ wallBox(u"u"_s, u"w"_s, 0, 60), baseBox(u"b"_s, u"w"_s, 60, 60) }),
                  u"w"_s, window),
        60);
    WallOpening low = window;
    low.sillIn = 0;
    low.heightIn = 30;
    EXPECT_EQ(features.freeOffset(wallWith({}), u"w"_s, low), 0);
    // The door reaches down to the floor, so bases block it. Behind 90 in it ends at 122 in on the
    // 150-in wall; behind 130 in it would need 162, and the result is empty.
    const WallOpening door = defaultOpening(u"door"_s, u"d"_s);
    EXPECT_EQ(features.freeOffset(wallWith({ baseBox(u"b"_s, u"w"_s, 0, 90) }), u"w"_s, door), 90);
    EXPECT_FALSE(features.freeOffset(wallWith({ baseBox(u"b"_s, u"w"_s, 0, 130) }), u"w"_s, door));
}

TEST_F(Features, PutOpeningReplacesOrAppendsAndRefusesBlockedBoxes)
{
    const auto doc = wallWith({ baseBox(u"b"_s, u"w"_s, 0, 40) });
    const auto one = features.putOpening(doc, u"w"_s, defaultOpening(u"window"_s, u"a"_s, 0));
    const auto two = features.putOpening(one, u"w"_s, defaultOpening(u"door"_s, u"c"_s, 100));
    // The id a exists already, so the window is replaced in its place in the list and the count
    // stays at two.
    const auto moved = features.putOpening(two, u"w"_s, defaultOpening(u"window"_s, u"a"_s, 50));
    ASSERT_EQ(moved.walls()[0].openings.size(), 2);
    EXPECT_EQ(moved.walls()[0].openings[0].offsetIn, 50);
    // Caught by hand because the text is checked too: it names the wall and box, then the opening.
    try {
        (void)features.putOpening(wallWith({ wallBox(u"u"_s, u"w"_s, 0) }), u"w"_s,
            defaultOpening(u"window"_s, u"a"_s, 0));
        ADD_FAILURE();
    } catch (const LayoutGeometryException &error) {
        EXPECT_EQ(error.text(), u"Invalid layout: opening: w/u with a"_s);
    }
    // Removing an id that is not on the wall changes nothing and does not throw.
    const auto removed
        = features.removeOpening(features.removeOpening(two, u"w"_s, u"zz"_s), u"w"_s, u"a"_s);
    EXPECT_EQ(removed.walls()[0].openings.size(), 1);
    EXPECT_EQ(features.removeOpening(removed, u"w"_s, u"c"_s).walls()[0].openings.size(), 0);
}

TEST_F(Features, OpeningEditsRefuseAnExistingCornerCollision)
{
    // Box a stands near the end of A and box b at the start of B, so they collide in the corner
    // before any edit.
    const LayoutDocument doc({ .walls = { wallOf(u"A"_s, 120), wallOf(u"B"_s, 120) },
        .placements = { baseBox(u"a"_s, u"A"_s, 96), baseBox(u"b"_s, u"B"_s, 0) } });
    // The window at the start of A is nowhere near that corner, yet the edit is refused.
    EXPECT_THROW((void)features.putOpening(doc, u"A"_s, defaultOpening(u"window"_s, u"o"_s, 0)),
        LayoutGeometryException);
    // Placing an appliance on B still succeeds in the same document.
    EXPECT_TRUE(features.placeAppliance(doc, u"dishwasher"_s, u"d"_s, u"B"_s, 24, 30, 24));
}

TEST_F(Features, CooktopSitsOnAWideEnoughBase)
{
    // The 30-in base takes the cooktop: it moves to the base's x of 40 in and sits on its top at
    // 34.5 in.
    const auto hosted = features.placeAppliance(
        wallWith({ baseBox(u"b"_s, u"w"_s, 40, 30) }), u"cooktop"_s, u"c"_s, u"w"_s, 21, 30, 30);
    ASSERT_TRUE(hosted);
    const BoxPlacement &cooktop = only(*hosted, u"c"_s);
    EXPECT_EQ(std::tuple(cooktop.xIn, cooktop.bottomIn, cooktop.heightIn, *cooktop.depthIn),
        std::tuple(40.0, 34.5, 1.5, 21.0));
    // A 24-in base is too narrow for it, yet the cooktop is not refused: it goes to the start of
    // the wall at the same height.
    const auto loose = features.placeAppliance(
        wallWith({ baseBox(u"b"_s, u"w"_s, 0, 24) }), u"cooktop"_s, u"c"_s, u"w"_s, 21, 30, 30);
    ASSERT_TRUE(loose);
    EXPECT_EQ(
        std::tuple(only(*loose, u"c"_s).xIn, only(*loose, u"c"_s).bottomIn), std::tuple(0.0, 34.5));
}

TEST_F(Features, MicrowaveTriesTheRangeThenATallCabinetThenTheWall)
{
    const auto range = BoxPlacement::makeAppliance(u"range"_s, u"r"_s, u"w"_s, 60, 0, 30, 36, 25);
    const auto overRange
        = features.placeAppliance(wallWith({ range }), u"microwave"_s, u"m"_s, u"w"_s, 16, 30, 30);
    EXPECT_EQ(std::tuple(only(*overRange, u"m"_s).xIn, only(*overRange, u"m"_s).bottomIn,
                  only(*overRange, u"m"_s).heightIn),
        std::tuple(60.0, 54.0, 17.0));
    const auto tall = with(baseBox(u"t"_s, u"w"_s, 100, 30), [](BoxPlacement &b) {
        b.kind = u"tall"_s;
        b.heightIn = 84;
    });
    // The wall cabinet covers 66 to 90 in, which takes the room above the range at 60 to 90 in, so
    // the microwave goes into the tall cabinet at 100 in.
    const auto inTall
        = features.placeAppliance(wallWith({ range, wallBox(u"u"_s, u"w"_s, 66, 24), tall }),
            u"microwave"_s, u"m"_s, u"w"_s, 16, 30, 30);
    EXPECT_EQ(std::tuple(only(*inTall, u"m"_s).xIn, only(*inTall, u"m"_s).bottomIn),
        std::tuple(100.0, 60.0));
    const auto hood = features.placeAppliance(wallWith({}), u"hood"_s, u"h"_s, u"w"_s, 20, 30, 30);
    EXPECT_EQ(std::tuple(only(*hood, u"h"_s).bottomIn, only(*hood, u"h"_s).heightIn),
        std::tuple(54.0, 30.0));
}

TEST_F(Features, ResizeGrowsToTheRightOrFails)
{
    const auto range = BoxPlacement::makeAppliance(u"range"_s, u"r"_s, u"w"_s, 0, 0, 30, 36, 25);
    EXPECT_EQ(only(features.resizeAppliance(wallWith({ range }), u"r"_s, std::nullopt, 36), u"r"_s)
                  .rightIn(),
        36);
    // The base starts where the range ends. It is not pushed aside, so growing from 30 to 36 in
    // fails.
    EXPECT_THROW((void)features.resizeAppliance(
                     wallWith({ range, baseBox(u"b"_s, u"w"_s, 30) }), u"r"_s, std::nullopt, 36),
        LayoutGeometryException);
}

TEST_F(Features, LabelsAndSizes)
{
    const BoxPlacement fridge
        = BoxPlacement::makeAppliance(u"refrigerator"_s, u"f"_s, u"w"_s, 0, 0, 29.5, 70, 30);
    // The label shows the width, not the height or depth; 29.5 in is 74.93 cm, written 74,9.
    EXPECT_EQ(applianceLabel(fridge, {}), u"REF 29½"_s);
    EXPECT_EQ(applianceLabel(baseBox(u"b"_s, u"w"_s, 0, 24), {}), u"BASE 24"_s);
    // In the shop's own units: a metric shop reads centimetres.
    EXPECT_EQ(applianceLabel(fridge, ShopUnits { .metric = true, .decimalComma = true }),
        u"REF 74,9 cm"_s);
    const auto sizes = applianceSpecOf(u"bathtub"_s)->sizesIn();
    EXPECT_EQ(std::vector(sizes.begin(), sizes.end()),
        (std::vector<std::pair<double, double>> { { 60, 30 }, { 60, 32 } }));
}

} // namespace
} // namespace layout::testing_support
