/*
 * Builds scenes from small documents and checks the coordinates of the boxes that come out, the
 * preset cameras and the order in which boxes are drawn. The first wall runs along x from 0, y
 * points up and z leads from the wall into the room, so most expected numbers follow directly from
 * a box's offset, width and depth in inches. Boxes are picked by part in scene order, and several
 * checks index into that order.
 */
#include "drawing_fixtures.h"

#include "features/layout/drawing/kitchen_scene.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace Qt::StringLiterals;

namespace layout::testing_support::kitchenscenetest {

// Keeps the order of the scene, so an index such as the second cabinet or the last counter has a
// fixed meaning for the tests.
QList<SceneBox> partsOf(const KitchenScene &scene, ScenePart part)
{
    QList<SceneBox> found;
    for (const SceneBox &box : scene.boxes()) {
        if (box.part == part)
            found.append(box);
    }
    return found;
}

// Compares each coordinate by itself, so a failure tells which axis is off; the margin only
// absorbs rounding.
void expectVec(Vec3 actual, Vec3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

TEST(KitchenScene, FloorCabinetsTallerThanEightInchesStandOnAToeKick)
{
    struct ToeCase {
        const char *name;
        double height;
        bool toeKick;
        double bodyBottom;
    };
    // The limit of 8 in is itself without a toe kick: that box starts on the floor, while one of
    // 8.01 in has its body raised by 4 in.
    const QList<ToeCase> cases {
        { "8 in plinth box", 8, false, 0 },
        { "8.01 in", 8.01, true, 4 },
        { "base", 34.5, true, 4 },
    };
    for (const ToeCase &entry : cases) {
        SCOPED_TRACE(entry.name);
        const BoxPlacement box = with(
            baseBox(u"b"_s, u"w1"_s, 10, 30), [&](BoxPlacement &b) { b.heightIn = entry.height; });
        const KitchenScene scene
            = KitchenScene::fromDoc(documentOf({ wallOf(u"w1"_s, 120) }, { box }));
        const auto kicks = partsOf(scene, ScenePart::toeKick);
        // Stops the test on a wrong count, before the list is indexed below.
        ASSERT_EQ(kicks.size(), entry.toeKick ? 1 : 0);
        if (entry.toeKick) {
            // Offset 10 and width 30 give x from 10 to 40. The kick is 4 in high and, at 21 in,
            // ends 3 in behind the front of a 24 in deep box.
            expectVec(kicks[0].min, { 10, 0, 0 });
            expectVec(kicks[0].max, { 40, 4, 21 });
        }
        const auto bodies = partsOf(scene, ScenePart::cabinet);
        ASSERT_EQ(bodies.size(), 1);
        expectVec(bodies[0].min, { 10, entry.bodyBottom, 0 });
        expectVec(bodies[0].normal, { 0, 0, 1 });
    }
}

TEST(KitchenScene, CountertopsJoinAcrossGapsOfHalfAnInchAtMost)
{
    struct CounterCase {
        const char *name;
        QList<BoxPlacement> boxes;
        QList<std::pair<double, double>> spans;
    };
    const auto base
        = [](const QString &id, double x, double width) { return baseBox(id, u"w1"_s, x, width); };
    // A gap of 0.5 in is bridged into one top from 0 to 60.5, and 0.51 in leaves two. Boxes stored
    // as 30 then 0 still give one span, so their position counts and not their place in the list.
    // The height limit lies between the covered 34.5 in and the refused 34.52 in.
    const QList<CounterCase> cases {
        { "0.5 in gap", { base(u"a"_s, 0, 30), base(u"b"_s, 30.5, 30) }, { { 0, 60.5 } } },
        { "0.51 in gap", { base(u"a"_s, 0, 30), base(u"b"_s, 30.51, 30) },
            { { 0, 30 }, { 30.51, 60.51 } } },
        { "stored out of order", { base(u"b"_s, 30, 30), base(u"a"_s, 0, 30) }, { { 0, 60 } } },
        { "34.52 in is too high",
            { with(base(u"a"_s, 0, 30), [](BoxPlacement &b) { b.heightIn = 34.52; }) }, {} },
        { "a tall box is never covered",
            { with(base(u"a"_s, 0, 30),
                [](BoxPlacement &b) {
                    // At 30 in the box is low enough for a top, so only its kind can be what rules
                    // it out.
                    b.kind = u"tall"_s;
                    b.heightIn = 30;
                }) },
            {} },
        { "a toilet is never covered",
            { BoxPlacement::makeAppliance(u"toilet"_s, u"wc"_s, u"w1"_s, 0, 0, 20, 30, 28) }, {} },
        { "a dishwasher is covered",
            { BoxPlacement::makeAppliance(u"dishwasher"_s, u"dw"_s, u"w1"_s, 0, 0, 24, 34.5, 24) },
            { { 0, 24 } } },
    };
    for (const CounterCase &entry : cases) {
        SCOPED_TRACE(entry.name);
        const KitchenScene scene
            = KitchenScene::fromDoc(documentOf({ wallOf(u"w1"_s, 144) }, entry.boxes));
        const auto counters = partsOf(scene, ScenePart::counter);
        // The spans are indexed by counter below, so the counts have to agree first.
        ASSERT_EQ(counters.size(), entry.spans.size());
        for (qsizetype i = 0; i < counters.size(); ++i) {
            EXPECT_NEAR(counters[i].min.x, entry.spans[i].first, 1e-9);
            EXPECT_NEAR(counters[i].max.x, entry.spans[i].second, 1e-9);
            EXPECT_NEAR(counters[i].max.z, 25, 1e-9) << "one inch proud of the 24 in boxes";
            EXPECT_NEAR(counters[i].max.y - counters[i].min.y, 1.5, 1e-9);
        }
    }
    // A box of kind wall at the height of a base box, with no depth of its own. The body falls
    // back to 12 in, but the top reckons with 24 in and adds its overhang of 1 in, giving 25.
    BoxPlacement shallow = baseBox(u"a"_s, u"w1"_s, 0, 30);
    shallow.kind = u"wall"_s;
    shallow.depthIn.reset();
    const KitchenScene scene
        = KitchenScene::fromDoc(documentOf({ wallOf(u"w1"_s, 144) }, { shallow }));
    EXPECT_NEAR(partsOf(scene, ScenePart::cabinet)[0].max.z, 12, 1e-9);
    EXPECT_NEAR(partsOf(scene, ScenePart::counter)[0].max.z, 25, 1e-9)
        << "the countertop takes 24 in for a box without a depth";
}

TEST(KitchenScene, CornerBoxesReturnOnTheNeighbouringWall)
{
    // The box ends at 84 + 36 = 120, the very end of the first wall, so its return of 36 in runs
    // on along the second wall.
    const BoxPlacement susan = with(baseBox(u"ls"_s, u"w1"_s, 84, 36), [](BoxPlacement &box) {
        box.corner = CornerType::lazySusan;
        box.cornerReturnIn = 36.0;
    });
    const KitchenScene scene = KitchenScene::fromDoc(
        documentOf({ wallOf(u"w1"_s, 120), wallOf(u"w2"_s, 96) }, { susan }));
    const auto bodies = partsOf(scene, ScenePart::cabinet);
    // The first body is the part on the first wall. The second leaves out the 24 in of the return
    // which that part already fills, hence 24 to 36.
    ASSERT_EQ(bodies.size(), 2);
    // The second wall runs down x = 120 with its room towards -x; the leg spans 24 to 36 along it.
    expectVec(bodies[1].min, { 96, 4, 24 });
    expectVec(bodies[1].max, { 120, 34.5, 36 });
    // The leg on the second wall has a toe kick and a countertop of its own.
    EXPECT_EQ(partsOf(scene, ScenePart::toeKick).size(), 2);
    EXPECT_EQ(partsOf(scene, ScenePart::counter).size(), 2);

    // The same measures with a blind corner give one body: the return is kept in the data but
    // makes no cabinet on the second wall.
    BoxPlacement blind = susan;
    blind.corner = CornerType::blind;
    EXPECT_EQ(partsOf(KitchenScene::fromDoc(
                          documentOf({ wallOf(u"w1"_s, 120), wallOf(u"w2"_s, 96) }, { blind })),
                  ScenePart::cabinet)
                  .size(),
        1);
}

TEST(KitchenScene, OpeningsAppliancesAndRunsMakeTheirOwnBoxes)
{
    const QString w = u"w1"_s;
    BoxPlacement tall = baseBox(u"tall"_s, w, 0, 30);
    tall.kind = u"tall"_s;
    tall.heightIn = 84;
    // The window starts at 42 in and is 60 in high, so it would end at 102 in, above the wall's 96
    // in. The door stands on the floor and ends at its own 80 in.
    const LayoutDocument doc
        = documentOf({ wallOf(w, 144,
                         { openingOf(u"window"_s, u"o1"_s, 40, 30, 60, 42),
                             openingOf(u"door"_s, u"o2"_s, 100, 32, 80, 0) }) },
            { tall, BoxPlacement::makeAppliance(u"wall_oven"_s, u"ov"_s, w, 0, 30, 30, 29, 24),
                BoxPlacement::makeAppliance(u"shower"_s, u"sh"_s, w, 40, 0, 36, 80, 36) });
    const KitchenScene scene = KitchenScene::fromDoc(doc);
    const auto windows = partsOf(scene, ScenePart::window);
    ASSERT_EQ(windows.size(), 1);
    EXPECT_DOUBLE_EQ(windows[0].max.y, 96) << "cut off at the top of the wall";
    EXPECT_DOUBLE_EQ(partsOf(scene, ScenePart::door)[0].max.y, 80);
    const auto appliances = partsOf(scene, ScenePart::appliance);
    // Two appliances give three boxes, because the shower is made of a porcelain part and a glass
    // part.
    ASSERT_EQ(appliances.size(), 3);
    // The oven shares its place with the tall cabinet, whose front is at 24 in. A slab of 0.4 in
    // before that front keeps it visible instead of buried in the cabinet.
    EXPECT_DOUBLE_EQ(appliances[0].min.z, 24) << "the nested oven stands before its cabinet";
    EXPECT_DOUBLE_EQ(appliances[0].max.z, 24.4);
    EXPECT_EQ(applianceFinish(appliances[1]), u"porcelain"_s);
    EXPECT_EQ(applianceFinish(appliances[2]), u"glass"_s);
    EXPECT_EQ(applianceFinish(appliances[0]), u"steel"_s);

    const LayoutDocument islands = islandKitchen();
    const KitchenScene withRuns = KitchenScene::fromDoc(islands);
    const auto panels = partsOf(withRuns, ScenePart::panel);
    ASSERT_EQ(panels.size(), 3)
        << "two ends and the open back of the island; the peninsula has none";
    const auto counters = partsOf(withRuns, ScenePart::counter);
    // The top of the island is the last counter in the scene, and it carries the island's own door
    // colour. Its normal points up, unlike that of a cabinet body on a wall.
    const SceneBox islandTop = counters.back();
    EXPECT_EQ(islandTop.doorColorHex, u"#3A5A40"_s);
    expectVec(islandTop.normal, { 0, 1, 0 });
    EXPECT_NEAR(islandTop.max.x - islandTop.min.x, 74, 1e-9);
    EXPECT_NEAR(islandTop.max.z - islandTop.min.z, 37, 1e-9);
}

TEST(KitchenScene, PresetViewsFaceTheWallsFromTheRoom)
{
    const KitchenScene open = KitchenScene::fromDoc(straightKitchen());
    const OrbitCamera wall = open.wallView(0);
    // The middle of the 144 in wall, half of its 96 in height, and 12 in into the room.
    expectVec(wall.target(), { 72, 48, 12 });
    EXPECT_DOUBLE_EQ(wall.yaw(), 0) << "the room of the first wall lies towards +z";
    EXPECT_DOUBLE_EQ(wall.pitch(), 0.12);
    // The distance grows with the wall, here 180 in, but a wall shorter than 110 in counts as 110:
    // the 60 in wall is seen from 137.5 in.
    EXPECT_DOUBLE_EQ(wall.distance(), 1.25 * 144);
    EXPECT_DOUBLE_EQ(
        KitchenScene::fromDoc(documentOf({ wallOf(u"w1"_s, 60) }, {})).wallView(0).distance(),
        1.25 * 110);

    // Four walls close a room of 120 x 96 in, so its centre is at x = 60 and z = 48. Opposite
    // walls face each other and their normals add up to zero, which has no direction to look from.
    const KitchenScene room = KitchenScene::fromDoc(documentOf(
        { wallOf(u"w1"_s, 120), wallOf(u"w2"_s, 96), wallOf(u"w3"_s, 120), wallOf(u"w4"_s, 96) },
        {}));
    const OrbitCamera iso = room.isoView();
    EXPECT_DOUBLE_EQ(iso.yaw(), 0) << "normals that cancel out give yaw 0";
    EXPECT_DOUBLE_EQ(iso.pitch(), 0.5);
    expectVec(iso.target(), { 60, 40, 48 });
    // A small kitchen is still seen from at least 160 in.
    EXPECT_DOUBLE_EQ(iso.distance(), std::max(1.35 * room.extent(), 160.0));

    // The normals +z and -x add up to (-1, 0, 1), and the yaw is the angle of that sum, about
    // -0.785, so the camera looks into the corner from the open side.
    const KitchenScene corner = KitchenScene::fromDoc(blindCornerKitchen());
    EXPECT_NEAR(corner.isoView().yaw(), std::atan2(-1, 1), 1e-12);
}

TEST(DrawOrder, HiddenBoxesComeFirstAndInterpenetratingOnesGoByDistance)
{
    // The front box starts at z = 20, beyond the wall box that ends at z = 12, and the eye is at z
    // = 200. The third box stands off to the side.
    const SceneBox wallHung { .min = { 0, 54, 0 }, .max = { 30, 84, 12 } };
    const SceneBox front { .min = { 0, 0, 20 }, .max = { 30, 90, 44 } };
    const SceneBox far { .min = { 60, 0, 0 }, .max = { 90, 30, 24 } };
    const Vec3 eye { 15, 60, 200 };
    // The front box is given first, so an order that merely kept the input would fail.
    const auto order = drawOrder({ front, wallHung, far }, eye);
    // Ordering must neither lose nor repeat a box.
    ASSERT_EQ(order.size(), 3);
    EXPECT_EQ(order.back().min, front.min) << "the box between the eye and the wall box is last";

    // The two overlap from 10 to 20 on all three axes, so no plane parts them and neither is
    // wholly in front. Their centres at 10 and 25 lie about 156 and 130 in from the eye, so the
    // first is drawn before the second.
    const SceneBox a { .min = { 0, 0, 0 }, .max = { 20, 20, 20 } };
    const SceneBox b { .min = { 10, 10, 10 }, .max = { 40, 40, 40 } };
    const auto mixed = drawOrder({ a, b }, Vec3 { 100, 100, 100 });
    EXPECT_EQ(mixed.front().min, a.min) << "the farther centre is drawn first";
}

} // namespace layout::testing_support::kitchenscenetest
