/*
 * Checks what measureTakeoff derives from a drawing: counter pieces with their exposed edges and
 * splashes, sinks and cooktops, and the running length of each molding kind. Small builders
 * assemble walls, boxes and freestanding runs into a document, and a table of cases pairs such
 * documents with hand-computed figures. Pieces are reduced to a comparable shape first, so a
 * mismatch prints readable measurements. The helpers that turn lengths into sticks and splash runs
 * into square feet are tested directly, without a drawing.
 */
#include "features/layout/shop/counter_geometry.h"
#include "features/layout/shop/layout_takeoff.h"

#include "../domain/layout_fixtures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

LayoutDocument docOf(
    QList<LayoutWall> walls, QList<BoxPlacement> boxes, QList<FreestandingRun> runs = {})
{
    return LayoutDocument(LayoutDocument::Fields {
        .walls = std::move(walls), .placements = std::move(boxes), .runs = std::move(runs) });
}

// Starts from the shared base box and overrides its height and depth, for boxes whose height or
// side returns matter to the expected figure.
BoxPlacement floorBox(
    const QString &id, const QString &wallId, double x, double width, double height, double depth)
{
    return with(baseBox(id, wallId, x, width), [&](BoxPlacement &box) {
        box.heightIn = height;
        box.depthIn = depth;
    });
}

// The part of a CounterPiece that the case table compares; sinks and cooktops are left out and
// have their own test.
struct PieceShape {
    QString wallId;
    double x0;
    double lengthIn;
    double depthIn;
    // Net area: it can be less than length times depth when something standing in the top is
    // deducted.
    double areaSqIn;
};

std::vector<PieceShape> shapesOf(const CounterTakeoff &takeoff)
{
    std::vector<PieceShape> shapes;
    for (const CounterPiece &piece : takeoff.pieces)
        shapes.push_back({ piece.wallId, piece.x0, piece.lengthIn, piece.depthIn, piece.areaSqIn });
    return shapes;
}

// Allows a difference of 1e-6 because positions such as 24.6 have no exact binary form. It lives
// in the same namespace as PieceShape, so comparing two vectors of shapes finds it by
// argument-dependent lookup.
bool operator==(const PieceShape &a, const PieceShape &b)
{
    const auto near = [](double p, double q) { return std::abs(p - q) < 1e-6; };
    return a.wallId == b.wallId && near(a.x0, b.x0) && near(a.lengthIn, b.lengthIn)
        && near(a.depthIn, b.depthIn) && near(a.areaSqIn, b.areaSqIn);
}

// GoogleTest calls this by name when a comparison fails; without it a shape would be printed as
// raw bytes.
void PrintTo(const PieceShape &shape, std::ostream *out)
{
    *out << shape.wallId.toStdString() << " x0 " << shape.x0 << " length " << shape.lengthIn
         << " depth " << shape.depthIn << " area " << shape.areaSqIn;
}

struct CounterCase {
    const char *name;
    LayoutDocument doc;
    std::vector<PieceShape> pieces;
    // Fronts and open ends added up over the pieces, in inches; ends against a wall and seams
    // between pieces do not count.
    double exposedEdgeIn;
    // Length of counter that meets a wall, side walls included.
    double splashRunIn;
    // The same run at the full height of 18 in, before openings are taken off.
    double fullSplashSqIn;
};

// With an open start no side wall stands at x = 0, so a counter beginning there gains an exposed
// end and loses its side splash.
LayoutWall openStartWall(const QString &id, double length)
{
    LayoutWall wall = wallOf(id, length);
    wall.startJoin = WallJoin::open;
    return wall;
}

FreestandingRun islandAt()
{
    return FreestandingRun::island(u"k"_s, 96, 0, 24, 60);
}

// Boxes of 24 in placed edge to edge from 0, so four of them fill the 96 in island exactly.
QList<BoxPlacement> islandBases(int count)
{
    QList<BoxPlacement> boxes;
    for (int i = 0; i < count; ++i)
        boxes.append(baseBox(u"i%1"_s.arg(i), u"k:work"_s, i * 24.0));
    return boxes;
}

// The L case traced: wall a's piece keeps the corner and runs 72 to 120, so wall b's starts at its
// depth of 25 and is 48 - 25 = 23 long. That piece also covers 25 in of a's front, leaving 23
// exposed there. Edges are a's left end 25, its front 23, b's right end 25 and b's front 23, or
// 96. The splash follows a's back 48, its closed end 25 and b's back 23, also 96.
std::vector<CounterCase> counterCases()
{
    const QString a = u"a"_s;
    const QString b = u"b"_s;
    const BoxPlacement range
        = BoxPlacement::makeAppliance(u"range"_s, u"r"_s, a, 30, 0, 30, 36, 24);
    // Same place and width as the range, but 84 in high and 30 deep, so it hides the two 25 in
    // counter sides next to it: 160 in of exposed edge with the range, 110 with the refrigerator.
    const BoxPlacement fridge
        = BoxPlacement::makeAppliance(u"refrigerator"_s, u"f"_s, a, 30, 0, 30, 84, 30);
    // Takes the place of the fourth island base, from 72 to 96. Its footprint of 24 by 24 = 576 sq
    // in comes off the top's 98 by 26 = 2548, while the outer edge stays unchanged.
    const BoxPlacement pantry = floorBox(u"p"_s, u"k:work"_s, 72, 24, 84, 24);
    QList<BoxPlacement> withPantry = islandBases(3);
    withPantry.append(with(pantry, [](BoxPlacement &box) { box.kind = u"tall"_s; }));
    return {
        // A gap of 0.5 in is bridged; the open end and the front count, the closed start splashes.
        { "gap of half an inch",
            docOf({ wallOf(a, 120) }, { baseBox(u"1"_s, a, 0), baseBox(u"2"_s, a, 24.5) }),
            { { a, 0, 48.5, 25, 1212.5 } }, 25 + 48.5, 48.5 + 25, 48.5 * 18 + 25 * 18 },
        { "gap of 0.6 in",
            docOf({ wallOf(a, 120) }, { baseBox(u"1"_s, a, 0), baseBox(u"2"_s, a, 24.6) }),
            { { a, 0, 24, 25, 600 }, { a, 24.6, 24, 25, 600 } }, 24 + 25 + 25 + 24 + 25, 48 + 25,
            48 * 18 + 25 * 18 },
        { "a range splits the top, its sides stay exposed",
            docOf({ openStartWall(a, 120) },
                { baseBox(u"1"_s, a, 0, 30), range, baseBox(u"2"_s, a, 60, 30) }),
            { { a, 0, 30, 25, 750 }, { a, 60, 30, 25, 750 } }, 25 + 30 + 25 + 25 + 30 + 25, 60,
            60 * 18 },
        { "a refrigerator covers the sides beside it",
            docOf({ openStartWall(a, 120) },
                { baseBox(u"1"_s, a, 0, 30), fridge, baseBox(u"2"_s, a, 60, 30) }),
            { { a, 0, 30, 25, 750 }, { a, 60, 30, 25, 750 } }, 25 + 30 + 30 + 25, 60, 60 * 18 },
        // The later wall gives the corner square up; the seam between them is no edge.
        { "an L into the corner",
            docOf({ wallOf(a, 120), wallOf(b, 120) },
                { baseBox(u"1"_s, a, 72), baseBox(u"2"_s, a, 96), baseBox(u"3"_s, b, 0),
                    baseBox(u"4"_s, b, 24) }),
            { { a, 72, 48, 25, 1200 }, { b, 25, 23, 25, 575 } }, 25 + 23 + 25 + 23, 48 + 25 + 23,
            (48 + 25 + 23) * 18 },
        { "a finished left end opens the wall's start",
            docOf({ wallOf(a, 120) },
                { with(baseBox(u"1"_s, a, 0),
                    [](BoxPlacement &box) { box.finishedEndLeft = true; }) }),
            { { a, 0, 24, 25, 600 } }, 25 + 24 + 25, 24, 24 * 18 },
        { "an open start join", docOf({ openStartWall(a, 120) }, { baseBox(u"1"_s, a, 0) }),
            { { a, 0, 24, 25, 600 } }, 25 + 24 + 25, 24, 24 * 18 },
        { "an island with overhangs of one inch",
            docOf({ wallOf(u"w"_s, 200) }, islandBases(4), { islandAt() }),
            { { u"k:work"_s, -1, 98, 26, 2548 } }, 2 * 98 + 2 * 26, 0, 0 },
        { "a tall pantry on an island is deducted",
            docOf({ wallOf(u"w"_s, 200) }, withPantry, { islandAt() }),
            { { u"k:work"_s, -1, 98, 26, 2548 - 576 } }, 2 * 98 + 2 * 26, 0, 0 },
    };
}

TEST(CounterTakeoff, PiecesEdgesAndSplashes)
{
    for (const CounterCase &c : counterCases()) {
        SCOPED_TRACE(c.name);
        const CounterTakeoff takeoff = measureTakeoff(c.doc).counter;
        EXPECT_EQ(shapesOf(takeoff), c.pieces);
        EXPECT_NEAR(takeoff.exposedEdgeIn, c.exposedEdgeIn, 1e-6);
        EXPECT_NEAR(takeoff.splashRunIn, c.splashRunIn, 1e-6);
        EXPECT_NEAR(takeoff.fullSplashSqIn, c.fullSplashSqIn, 1e-6);
    }
}

TEST(CounterTakeoff, WindowsLowerTheFullBacksplashAndDoorsDoNot)
{
    // The three boxes run from 12 to 84, so the plain splash is 72 by 18 = 1296 sq in. The figures
    // place it between 36 and 54 in above the floor: a sill at 40 removes 54 - 40 = 14 in over the
    // window's 30, a sill at 30 removes the whole 18, and a sill at 60 lies above it.
    for (const auto &[type, sill, expected] : std::vector<std::tuple<QString, double, double>> {
             { u"window"_s, 40, 72 * 18 - 30 * 14 }, { u"window"_s, 30, 72 * 18 - 30 * 18 },
             { u"window"_s, 60, 72 * 18 }, { u"door"_s, 0, 72 * 18 } }) {
        const WallOpening opening { .id = u"o"_s,
            .type = type,
            .offsetIn = 24,
            .widthIn = 30,
            .heightIn = 30,
            .sillIn = sill };
        // Starting the boxes 12 in from the wall keeps the side splash out of the figure.
        const LayoutDocument doc = docOf({ wallOf(u"a"_s, 120, { opening }) },
            { baseBox(u"1"_s, u"a"_s, 12), baseBox(u"2"_s, u"a"_s, 36),
                baseBox(u"3"_s, u"a"_s, 60) });
        EXPECT_NEAR(measureTakeoff(doc).counter.fullSplashSqIn, expected, 1e-6)
            << type.toStdString() << " " << sill;
    }
}

TEST(CounterTakeoff, SinksBySkuAndCooktopsByAppliance)
{
    const LayoutDocument doc = docOf({ wallOf(u"a"_s, 120) },
        { baseBox(u"s"_s, u"a"_s, 0, 36), baseBox(u"b"_s, u"a"_s, 36),
            BoxPlacement::makeAppliance(u"cooktop"_s, u"c"_s, u"a"_s, 36, 30, 24, 4, 22) });
    // Keyed by the boxes' catalogItemId. The drawing itself carries no SKUs, so without this map
    // the sink count stays 0, while cooktops are still counted from the appliance placements.
    const QHash<QString, QString> skus { { u"item-s"_s, u"SB36"_s }, { u"item-b"_s, u"B24"_s } };
    const CounterPiece piece = measureTakeoff(doc, skus).counter.pieces.value(0);
    EXPECT_EQ(std::pair(piece.sinks, piece.cooktops), std::pair(1, 1));
    EXPECT_EQ(measureTakeoff(doc).counter.pieces.value(0).sinks, 0);

    // Capital SB may stand behind other letters and have a letter before its digits, as in VSBA30,
    // but with no digit at all, as in SBX, it does not count.
    for (const auto &[sku, sink] : std::vector<std::pair<QString, bool>> { { u"SB36"_s, true },
             { u"DSB42"_s, true }, { u"VSBA30"_s, true }, { u"FSB3"_s, true }, { u"CSB36"_s, true },
             { u"sb36"_s, false }, { u"SBX"_s, false }, { u"B36"_s, false } })
        EXPECT_EQ(isSinkSku(sku), sink) << sku.toStdString();
}

TEST(CounterTakeoff, SplashSquareFeetByChoice)
{
    const CounterTakeoff takeoff { .splashRunIn = 120, .fullSplashSqIn = 288 };
    // The short splash is the run times 4 in, here 480 / 144 = 3.33 sq ft; the full one divides
    // the ready-made area, 288 / 144 = 2.
    EXPECT_NEAR(takeoff.splashSqFt(u"4in"_s), 120.0 * 4 / 144, 1e-9);
    EXPECT_EQ(takeoff.splashSqFt(u"full"_s), 2);
    EXPECT_EQ(takeoff.splashSqFt(u"none"_s), 0);
}

TEST(MoldingTakeoff, ExposedLengthByKind)
{
    const QString a = u"a"_s;
    const BoxPlacement tall = with(
        floorBox(u"t"_s, a, 48, 24, 84, 24), [](BoxPlacement &box) { box.kind = u"tall"_s; });
    const LayoutDocument doc
        = docOf({ wallOf(a, 120) }, { wallBox(u"1"_s, a, 0), wallBox(u"2"_s, a, 24), tall });
    const LayoutTakeoff takeoff = measureTakeoff(doc);
    // Crown: fronts 48 + 24, the tall box's left return above the wall box 12, its right 24.
    EXPECT_NEAR(takeoff.moldingIn(MoldingKind::crown), 108, 1e-6);
    // The crown goes around the change in depth from wall boxes to tall box without a break, so it
    // is one stretch for cutting.
    EXPECT_EQ(takeoff.moldings.at(MoldingKind::crown).size(), 1);
    // Light rail: the tall box hides the wall boxes' right return.
    EXPECT_NEAR(takeoff.moldingIn(MoldingKind::lightRail), 48, 1e-6);
    // The tall box alone stands on the floor: its front of 24 and two free sides of 24 each.
    EXPECT_NEAR(takeoff.moldingIn(MoldingKind::toeKick), 72, 1e-6);

    // A wall without boxes still yields an entry for each of the three kinds, so looking one up
    // works and its length is 0.
    const LayoutTakeoff empty = measureTakeoff(docOf({ wallOf(a, 120) }, {}));
    EXPECT_EQ(empty.moldings.size(), 3);
    EXPECT_EQ(empty.moldingIn(MoldingKind::crown), 0);
}

TEST(MoldingTakeoff, StickLengths)
{
    const auto item = [](const QString &sku, std::optional<double> width) {
        return CatalogItem { .sku = sku, .kind = u"molding"_s, .widthIn = width };
    };
    // The catalogue width comes before the SKU. Both would give 96 in here, so fromSku is what
    // tells the source.
    const std::optional<StickLength> byWidth = stickLength(item(u"CM8"_s, 96));
    ASSERT_TRUE(byWidth);
    EXPECT_EQ(std::pair(byWidth->fromSku, byWidth->inches), std::pair(false, 96.0));
    // Without a width, the number in the SKU is read as feet: LR10 gives 10 × 12 = 120 in, with
    // blanks around it ignored. 20 ft is still accepted, while 21, 0 or no number gives no length.
    for (const auto &[sku, inches] :
        std::vector<std::pair<QString, std::optional<double>>> { { u"CM8"_s, 96 },
            { u" LR10 "_s, 120 }, { u"CM20"_s, 240 }, { u"CM21"_s, std::nullopt },
            { u"CM0"_s, std::nullopt }, { u"CROWN"_s, std::nullopt } }) {
        const std::optional<StickLength> stick = stickLength(item(sku, std::nullopt));
        EXPECT_EQ(stick ? std::optional(stick->inches) : std::nullopt, inches) << sku.toStdString();
    }
    // Rounds up to whole sticks, with no spare when the length fits exactly. Each call rounds by
    // itself, so stretches must be passed one at a time to be cut separately.
    EXPECT_EQ(sticksFor(100, 96), 2);
    EXPECT_EQ(sticksFor(96, 96), 1);
    EXPECT_EQ(sticksFor(50, 96) + sticksFor(50, 96), 2);
}

} // namespace
} // namespace layout::testing_support
