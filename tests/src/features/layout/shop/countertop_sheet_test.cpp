/*
 * Builds small layout documents in memory, turns them into sheets with countertopSheet and
 * compares the pieces with sizes worked out in inches. Edges and splashes are flattened to short
 * strings such as "front 23-48 seam 2", so a mismatch prints as readable text and the order of the
 * stretches is tested along with their values. Cutouts, zones without a top and plan positions are
 * compared as tuples instead.
 */
#include "features/layout/domain/kitchen_features.h"
#include "features/layout/shop/countertop_sheet.h"

#include "../domain/layout_fixtures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

LayoutDocument sheetDoc(QList<LayoutWall> walls, QList<BoxPlacement> boxes,
    const QString &backsplash = u"full"_s, QList<FreestandingRun> runs = {})
{
    return LayoutDocument(LayoutDocument::Fields { .walls = std::move(walls),
        .placements = std::move(boxes),
        .runs = std::move(runs),
        .takeoff
        = TakeoffChoices {}.withCountertop(CountertopChoice { .backsplash = backsplash }) });
}

// The names are looked up by the enum's number, so their order has to match PieceSide; a side
// moved there but not here would be reported under the wrong name.
QString sideName(PieceSide side)
{
    static const QStringList names { u"back"_s, u"front"_s, u"left"_s, u"right"_s };
    return names[int(side)];
}

// Writes an edge as side, stretch, kind and, where it has one, a label: the number of the piece
// across a seam, or the name of a tall appliance. The kinds are indexed by enum value too.
QStringList edgesOf(const SheetPiece &piece)
{
    static const QStringList kinds { u"wall"_s, u"finished"_s, u"seam"_s, u"tall"_s };
    QStringList edges;
    for (const SheetEdge &edge : piece.edges) {
        QString text = u"%1 %2-%3 %4"_s.arg(sideName(edge.side))
                           .arg(edge.from)
                           .arg(edge.to)
                           .arg(kinds[int(edge.kind)]);
        if (edge.label)
            text += u' ' + *edge.label;
        edges.append(text);
    }
    return edges;
}

// A stretch of height 0 is written as well, which lets the low sill case tell a stretch without a
// splash from a missing one.
QStringList splashesOf(const SheetPiece &piece)
{
    QStringList splashes;
    for (const SheetSplash &splash : piece.splashes)
        splashes.append(u"%1 %2-%3 %4"_s.arg(sideName(splash.side))
                            .arg(splash.from)
                            .arg(splash.to)
                            .arg(splash.heightIn));
    return splashes;
}

// The start of a lone wall otherwise counts as a wall edge, as the backsplash cases expect on
// their left side. An open join makes that end finished.
LayoutWall openStart(LayoutWall wall)
{
    wall.startJoin = WallJoin::open;
    return wall;
}

// Spans 24 to 54 along the wall, so it splits a 72 in run into three stretches.
const WallOpening kWindow {
    .id = u"o"_s, .type = u"window"_s, .offsetIn = 24, .widthIn = 30, .heightIn = 30, .sillIn = 40
};

// Ids are the wall id plus a counter (a0, a1), and the 24 in step sets the boxes side by side
// without gaps.
QList<BoxPlacement> basesFrom(const QString &wallId, double x, int count)
{
    QList<BoxPlacement> boxes;
    for (int i = 0; i < count; ++i)
        boxes.append(baseBox(u"%1%2"_s.arg(wallId).arg(i), wallId, x + i * 24));
    return boxes;
}

TEST(CountertopSheet, EmptyLayoutKeepsItsWalls)
{
    const CountertopSheet sheet
        = countertopSheet(sheetDoc({ wallOf(u"a"_s, 120), wallOf(u"b"_s, 96) }, {}), {});
    EXPECT_TRUE(sheet.pieces.isEmpty());
    EXPECT_EQ(std::tuple(sheet.edgeIn(), sheet.splashSqIn(), sheet.splashIn()),
        std::tuple(0.0, 0.0, 0.0));
    // The walls are returned even with no piece on them. The second starts where the first ends,
    // at x 120, and turns a right angle, so it keeps that x and runs to y 96.
    ASSERT_EQ(sheet.walls.size(), 2);
    EXPECT_EQ(std::tuple(sheet.walls[1].from.x, sheet.walls[1].to.x, sheet.walls[1].to.y),
        std::tuple(120.0, 120.0, 96.0));
}

struct SplashCase {
    const char *name;
    LayoutWall wall;
    QString backsplash;
    QStringList splashes;
};

TEST(CountertopSheet, BacksplashStretchesByChoice)
{
    const LayoutWall window = wallOf(u"a"_s, 120, { kWindow });
    WallOpening lowSill = kWindow;
    lowSill.sillIn = 30;
    WallOpening door = kWindow;
    door.type = u"door"_s;
    // The back splits at the window's edges even where the height stays the same, as with 4in.
    // Under the window, the height is what fits between a counter top at 36 and the sill: 40 - 36
    // = 4, while a sill at 30 leaves 0. The left side's 25 is a 24 in box plus 1 in of front
    // overhang.
    const std::vector<SplashCase> cases {
        { "none", window, u"none"_s, {} },
        { "four inches everywhere", window, u"4in"_s,
            { u"back 0-24 4"_s, u"back 24-54 4"_s, u"back 54-72 4"_s, u"left 0-25 4"_s } },
        { "full, lowered under the window", window, u"full"_s,
            { u"back 0-24 18"_s, u"back 24-54 4"_s, u"back 54-72 18"_s, u"left 0-25 18"_s } },
        { "a sill at 30 leaves no splash", wallOf(u"a"_s, 120, { lowSill }), u"full"_s,
            { u"back 0-24 18"_s, u"back 24-54 0"_s, u"back 54-72 18"_s, u"left 0-25 18"_s } },
        { "a door is ignored", wallOf(u"a"_s, 120, { door }), u"full"_s,
            { u"back 0-72 18"_s, u"left 0-25 18"_s } },
    };
    for (const SplashCase &c : cases) {
        SCOPED_TRACE(c.name);
        const CountertopSheet sheet
            = countertopSheet(sheetDoc({ c.wall }, basesFrom(u"a"_s, 0, 3), c.backsplash), {});
        ASSERT_EQ(sheet.pieces.size(), 1);
        EXPECT_EQ(splashesOf(sheet.pieces[0]), c.splashes);
        // One expectation serves all the cases: the backsplash choice and the openings change the
        // splashes, not the edges.
        EXPECT_EQ(edgesOf(sheet.pieces[0]),
            QStringList({ u"back 0-72 wall"_s, u"front 0-72 finished"_s, u"left 0-25 wall"_s,
                u"right 0-25 finished"_s }));
    }
}

struct EdgeCase {
    const char *name;
    LayoutDocument doc;
    std::vector<QStringList> edges;
};

TEST(CountertopSheet, EdgesOfEachPiece)
{
    const BoxPlacement fridge
        = BoxPlacement::makeAppliance(u"refrigerator"_s, u"f"_s, u"a"_s, 30, 0, 30, 84, 30);
    const QString fridgeLabel = applianceLabel(fridge, ShopUnits::current());
    // The first piece runs 72 to 120, right into the corner. The second gives up the 25 in that
    // piece covers, so 48 - 25 = 23 in remain. The first one's front is therefore free for 23 in
    // and a seam for the last 25, and each seam names the other piece.
    QList<BoxPlacement> lBoxes = basesFrom(u"a"_s, 72, 2);
    lBoxes.append(basesFrom(u"b"_s, 0, 2));
    // The top follows the run's length, not its boxes: two bases fill 48 in, yet the top is 60 + 1
    // = 61 in long. Of its 37 in deep wall end, 12 to 37 meets the wall and the first 12 in stay
    // finished.
    const auto peninsula = FreestandingRun::peninsula(true, u"p"_s, u"w"_s, 60, 12);
    const std::vector<EdgeCase> cases {
        { "an inside corner", sheetDoc({ wallOf(u"a"_s, 120), wallOf(u"b"_s, 120) }, lBoxes),
            { { u"back 0-48 wall"_s, u"front 0-23 finished"_s, u"front 23-48 seam 2"_s,
                  u"left 0-25 finished"_s, u"right 0-25 wall"_s },
                { u"back 0-23 wall"_s, u"front 0-23 finished"_s, u"left 0-25 seam 1"_s,
                    u"right 0-25 finished"_s } } },
        { "a finished left end at the first wall's start",
            sheetDoc({ wallOf(u"a"_s, 120) },
                { with(baseBox(u"1"_s, u"a"_s, 0),
                    [](BoxPlacement &box) { box.finishedEndLeft = true; }) }),
            { { u"back 0-24 wall"_s, u"front 0-24 finished"_s, u"left 0-25 finished"_s,
                u"right 0-25 finished"_s } } },
        { "against a refrigerator",
            sheetDoc(
                { openStart(wallOf(u"a"_s, 120)) }, { baseBox(u"1"_s, u"a"_s, 0, 30), fridge }),
            { { u"back 0-30 wall"_s, u"front 0-30 finished"_s, u"left 0-25 finished"_s,
                u"right 0-25 tall "_s + fridgeLabel } } },
        { "a peninsula's wall end",
            sheetDoc(
                { wallOf(u"w"_s, 120) }, basesFrom(u"p:work"_s, 0, 2), u"full"_s, { peninsula }),
            { { u"back 0-61 finished"_s, u"front 0-61 finished"_s, u"left 0-12 finished"_s,
                u"left 12-37 wall"_s, u"right 0-37 finished"_s } } },
    };
    for (const EdgeCase &c : cases) {
        SCOPED_TRACE(c.name);
        const CountertopSheet sheet = countertopSheet(c.doc, {});
        ASSERT_EQ(sheet.pieces.size(), qsizetype(c.edges.size()));
        for (qsizetype i = 0; i < sheet.pieces.size(); ++i) {
            EXPECT_EQ(sheet.pieces[i].number, i + 1);
            EXPECT_EQ(edgesOf(sheet.pieces[i]), c.edges[i]);
        }
    }
}

TEST(CountertopSheet, CutoutsWithTheSetbackAndNoTopZones)
{
    const auto island = FreestandingRun::island(u"k"_s, 96, 0, 24, 60, 24);
    QList<BoxPlacement> boxes = basesFrom(u"k:work"_s, 0, 3);
    boxes.append(baseBox(u"sink"_s, u"k:seat"_s, 30, 36));
    boxes.append(with(baseBox(u"p"_s, u"k:work"_s, 72, 24), [](BoxPlacement &box) {
        box.kind = u"tall"_s;
        box.heightIn = 84;
    }));
    boxes.append(baseBox(u"wsink"_s, u"a"_s, 0, 36));
    boxes.append(baseBox(u"under"_s, u"a"_s, 36, 30));
    // Stands over the base box before it, at the same offset; that base adds no cutout of its own,
    // so three boxes on this wall give two cutouts.
    boxes.append(BoxPlacement::makeAppliance(u"cooktop"_s, u"c"_s, u"a"_s, 36, 30, 30, 4, 22));
    const LayoutDocument doc = sheetDoc({ wallOf(u"a"_s, 200) }, boxes, u"none"_s, { island });
    const QHash<QString, QString> skus { { u"item-sink"_s, u"SB36"_s },
        { u"item-wsink"_s, u"SB36"_s } };
    // The 2.5 in setback is expected on the sink cutouts, while the cooktop keeps 0.
    const CountertopSheet sheet = countertopSheet(doc, skus, 2.5);
    ASSERT_EQ(sheet.pieces.size(), 2);

    const SheetPiece &wallPiece = sheet.pieces[0];
    ASSERT_EQ(wallPiece.cutouts.size(), 2);
    EXPECT_EQ(std::tuple(wallPiece.cutouts[0].label, wallPiece.cutouts[0].sink,
                  wallPiece.cutouts[0].setbackIn, wallPiece.cutouts[0].fromBack),
        std::tuple(u"SB36"_s, true, 2.5, false));
    EXPECT_EQ(std::tuple(wallPiece.cutouts[1].sink, wallPiece.cutouts[1].setbackIn,
                  wallPiece.cutouts[1].x0),
        std::tuple(false, 0.0, 36.0));

    // The island's work side runs right to left; its seat-side sink faces the other way.
    const SheetPiece &islandPiece = sheet.pieces[1];
    EXPECT_EQ(islandPiece.location, u"Island"_s);
    EXPECT_EQ(islandPiece.overhangIn, 1);
    ASSERT_EQ(islandPiece.cutouts.size(), 1);
    const SheetCutout &sink = islandPiece.cutouts[0];
    // 30 + 1 in of overhang = 31, and 31 + 36 = 67. The sink is centred on the 96 in run (30 + 36
    // + 30), so measuring from the other end gives the same numbers.
    EXPECT_EQ(std::tuple(sink.x0, sink.x1, sink.y0, sink.y1, sink.fromBack),
        std::tuple(31.0, 67.0, 1.0, 25.0, true));
    ASSERT_EQ(islandPiece.noTop.size(), 1);
    const NoTopZone &zone = islandPiece.noTop[0];
    // The box at 72 shifts by the overhang to 73-97. Its row lies in front of the seat row, hence
    // 25-49 in depth. Without a SKU, the code is the kind in capitals.
    EXPECT_EQ(std::tuple(zone.code, zone.s0, zone.s1, zone.t0, zone.t1),
        std::tuple(u"TALL"_s, 73.0, 97.0, 25.0, 49.0));
    // The piece's origin lands on the far corner in plan: 24 + 96 + 1 = 121 and 60 + 48 + 1 = 109.
    const PlanPoint corner = islandPiece.toPlan(0, 0);
    EXPECT_EQ(std::pair(corner.x, corner.y), std::pair(121.0, 109.0));
}

} // namespace
} // namespace layout::testing_support
