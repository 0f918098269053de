/*
 * Paints floor plans into images and checks colours at places given in plan inches. The helpers
 * ask the plan geometry for the same view that the painter uses and turn a plan point or rectangle
 * into device pixels, so document, canvas size and pixel ratio must match those the image was
 * painted with. On top of that the tests cover fills and selection, labels, clearances, corners
 * and conflicts, and when a repaint is due. The last test saves each fixture kitchen in both
 * palettes.
 */
#include "drawing_fixtures.h"

#include "features/layout/drawing/plan_geometry.h"
#include "features/layout/drawing/plan_painter.h"
#include "features/layout/drawing/wall_features_painting.h"

#include "core/theme/tv_colors.h"

#include "support/render_folder.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support::planpaintertest {

// Shared by painting and probing; a different ratio in one of them would make the probes read the
// wrong pixels.
constexpr double kRatio = 2;
const QSizeF kCanvas(600, 600);
const QColor kGreen = QColor::fromRgba(0xFF3A5A40);

QImage paintPlan(const PlanPainter &painter, QSizeF size = kCanvas)
{
    return paintToImage(
        [&painter](QPainter &canvas, QSizeF logical) { painter.paint(canvas, logical); }, size,
        kRatio);
}

// Device pixels of the image within a plan rectangle that are near the colour.
int countIn(const QImage &image, const LayoutDocument &doc, const QRectF &plan, const QColor &color,
    int tolerance = 10, QSizeF size = kCanvas)
{
    // The scale depends on the document and the canvas, so a size other than the one painted would
    // shift the rectangle.
    const PlanView view = PlanGeometry(doc).view(size);
    const QRectF screen
        = QRectF(view.toScreen(plan.topLeft()), view.toScreen(plan.bottomRight())).normalized();
    return countNear(image, color, devicePixels(screen, kRatio), tolerance);
}

// Reads one place in plan inches: x runs along the first wall and y leads from it into the room.
QColor at(const QImage &image, const LayoutDocument &doc, QPointF plan, QSizeF size = kCanvas)
{
    return probe(image, PlanGeometry(doc).view(size).toScreen(plan), kRatio);
}

// Gives the opaque colour seen when one colour is laid over another. With alpha 0.18, a channel of
// 200 over 100 gives 36 + 82 = 118.
QColor blend(const QColor &over, double alpha, const QColor &under)
{
    const auto mix
        = [alpha](int a, int b) { return int(std::lround(a * alpha + b * (1 - alpha))); };
    return QColor(mix(over.red(), under.red()), mix(over.green(), under.green()),
        mix(over.blue(), under.blue()));
}

TEST(PlanPainter, FillsBoxesWithTheirDoorColourAndMarksTheSelection)
{
    const LayoutDocument doc = straightKitchen();
    const DrawingInk ink(TvColors::light());
    const QImage image
        = paintPlan(PlanPainter(doc, {}, ink, kGreen, { .wallId = u"w1"_s, .boxId = u"b2"_s }));
    EXPECT_TRUE(near(at(image, doc, { 6, 18 }), kGreen, 4)) << "base box in the door colour";
    EXPECT_TRUE(near(at(image, doc, { 30, 18 }), ink.color(u"accent-soft"), 4)) << "selected";
    EXPECT_TRUE(near(at(image, doc, { 120, 0 }), ink.color(u"accent"), 4)) << "selected wall";
    // No box stands here, so the exact white of the image must remain, with no tolerance.
    EXPECT_TRUE(near(at(image, doc, { 120, 12 }), Qt::white, 0)) << "room left open";

    // Without a selection or a door colour, the wall is back in the normal drawing colour.
    const QImage plain = paintPlan(PlanPainter(doc, {}, ink));
    EXPECT_TRUE(near(at(plain, doc, { 120, 0 }), ink.color(u"drawing"), 4));
    // The rectangle stays inside the outline of the wall box, so its dashes aren't counted.
    EXPECT_EQ(countIn(plain, doc, QRectF(62, 2, 26, 8), ink.color(u"drawing"), 60), 0)
        << "a wall box without a colour is a dashed outline, not filled";
}

// A hood over its range shares the range's footprint: the second label moves across the depth
// to a place clear of the first, a side at a time, and stays put when nothing is in its way.
TEST(PlanLabels, ALabelMovesClearOfTheLabelsAlreadyPlaced)
{
    const QSizeF size(60, 16);
    const QPointF centre(100, 100);
    const QPointF down(0, 1);
    // With no label placed yet, the wanted centre is taken as it is.
    const QRectF first = clearLabelPlace(size, centre, down, {});
    EXPECT_EQ(first.center(), centre);
    const QRectF second = clearLabelPlace(size, centre, down, { first });
    EXPECT_FALSE(second.intersects(first));
    // The step is the label's height of 16 plus 2 of clear space.
    EXPECT_EQ(second.center(), centre + QPointF(0, 18));
    const QRectF third = clearLabelPlace(size, centre, down, { first, second });
    EXPECT_FALSE(third.intersects(first) || third.intersects(second));
    // The place one step down is taken by now, so the label goes the same 18 to the other side
    // instead of further down.
    EXPECT_EQ(third.center(), centre - QPointF(0, 18));
}

TEST(PlanPainter, DarkPaletteDrawsOnItsOwnSurface)
{
    const LayoutDocument doc = straightKitchen();
    const DrawingInk ink(TvColors::dark());
    const QImage image = paintPlan(PlanPainter(doc, {}, ink));
    // Without a door colour the base box is filled with the surface colour of the palette, so this
    // tells the dark palette from the light one.
    EXPECT_TRUE(near(at(image, doc, { 6, 18 }), ink.color(u"surface"), 4));
    EXPECT_TRUE(near(at(image, doc, { 120, 0 }), ink.color(u"drawing"), 4));
}

TEST(PlanPainter, ADocumentWithoutWallsPaintsNothing)
{
    // The island alone would give something to draw, so the blank picture is due to the missing
    // walls.
    const LayoutDocument doc
        = documentOf({}, {}, { FreestandingRun::island(u"isl"_s, 72, 12, 0, 40) });
    const QImage image = paintPlan(PlanPainter(doc, {}, DrawingInk(TvColors::light())));
    // Takes size and format from the painted image, so that only the pixels can make the two
    // differ.
    QImage white(image.size(), image.format());
    white.fill(Qt::white);
    EXPECT_EQ(image, white);
}

TEST(PlanPainter, IslandBoxesTakeTheIslandsOwnDoorColour)
{
    const LayoutDocument doc = islandKitchen();
    // The grey given to the painter applies to the boxes along the wall; the island has its own
    // door colour, and that one wins.
    const QImage image = paintPlan(
        PlanPainter(doc, {}, DrawingInk(TvColors::light()), QColor::fromRgba(0xFFB0B0B0)));
    EXPECT_TRUE(near(at(image, doc, { 90, 70 }), kGreen, 4));
    EXPECT_TRUE(near(at(image, doc, { 6, 18 }), QColor::fromRgba(0xFFB0B0B0), 4));
}

TEST(PlanPainter, CodesShowOnlyWhereTheyFit)
{
    const LayoutDocument doc = straightKitchen();
    // The specs are found by the item's id, not by the id of the box.
    const QHash<QString, BoxSpec> specs { { u"item-b3"_s, BoxSpec { .sku = u"B36"_s } },
        { u"item-b1"_s, BoxSpec { .sku = u"SB24EXTRAWIDECODE"_s } } };
    const DrawingInk ink(TvColors::light());
    const QImage image = paintPlan(PlanPainter(doc, specs, ink, kGreen));
    // The tag takes the green of the door and white text.
    EXPECT_GT(countIn(image, doc, QRectF(64, 8, 16, 8), Qt::white, 30), 0);
    // The box is filled green, so white pixels here could come only from its code.
    EXPECT_EQ(countIn(image, doc, QRectF(2, 13, 20, 10), Qt::white, 30), 0)
        << "a code wider than its box either way is left out";
}

// A box too narrow for its code across carries it along its depth, turned a quarter.
TEST(PlanPainter, ANarrowBoxCarriesItsCodeAlongItsDepth)
{
    // The wide neighbour starts at 9 in, so the narrow box has a filled box beside it and the code
    // has no free room to spill into.
    const LayoutDocument doc = documentOf({ wallOf(u"w1"_s, 144) },
        { baseBox(u"b1"_s, u"w1"_s, 0, 9), baseBox(u"b2"_s, u"w1"_s, 9, 36) });
    const QHash<QString, BoxSpec> specs { { u"item-b1"_s, BoxSpec { .sku = u"B9"_s } },
        { u"item-b2"_s, BoxSpec { .sku = u"B36"_s } } };
    const DrawingInk ink(TvColors::light());
    // At 2 px an inch the 9 in box is 18 px wide: too narrow for B9 across, not along its 24 in.
    const QSizeF small(376, 376);
    const QImage image = paintPlan(PlanPainter(doc, specs, ink, kGreen), small);
    // The rectangle keeps 1 in away from the sides of the 9 in box, and inside the green fill only
    // the text is white.
    EXPECT_GT(countIn(image, doc, QRectF(1, 4, 7, 16), Qt::white, 30, small), 0)
        << "the 9 in box shows B9";
}

// One island clearance: the gap between wall and island in inches, and whether it must show in the
// danger colour.
struct ClearanceCase {
    const char *name;
    double gapIn;
    bool warning;
};

TEST(PlanPainter, IslandClearancesWarnUnder36Inches)
{
    // The limit itself passes: 36 in gives no warning, only less does.
    const QList<ClearanceCase> cases {
        { "30 in", 30, true },
        { "exactly 36 in", 36, false },
        { "40 in", 40, false },
    };
    for (const ClearanceCase &entry : cases) {
        SCOPED_TRACE(entry.name);
        const LayoutDocument doc = documentOf({ wallOf(u"w1"_s, 144) }, {},
            { FreestandingRun::island(u"isl"_s, 72, 12, 36, entry.gapIn) });
        const DrawingInk ink(TvColors::light());
        const QImage image = paintPlan(PlanPainter(doc, {}, ink));
        // The rectangle ends 1 in short of the wall and of the island. For a gap of 30 it covers y
        // from 1 to 29 about x = 72, so their outlines don't count.
        const int red
            = countIn(image, doc, QRectF(68, 1, 8, entry.gapIn - 2), ink.color(u"danger"), 20);
        EXPECT_EQ(red > 0, entry.warning);
        // A narrower strip about x = 72 is enough for the dimension, which keeps the normal
        // drawing colour even when the gap is too small.
        EXPECT_GT(
            countIn(image, doc, QRectF(71, 1, 2, entry.gapIn - 2), ink.color(u"drawing"), 40), 0)
            << "the dimension is drawn in every case";
    }
}

TEST(PlanPainter, BlindCornersHatchTheirReturnAndConflictsShowInTheWarningColour)
{
    const DrawingInk ink(TvColors::light());
    const LayoutDocument doc = blindCornerKitchen();
    const QImage image = paintPlan(PlanPainter(doc, {}, ink));
    // Lies along the second wall, which runs down x = 120, and starts at 26 in, just past the 24
    // in depth of the boxes on the first wall. Only the return of the blind corner can bring
    // hatching there.
    const QRectF zone(98, 26, 20, 14);
    EXPECT_GT(countIn(image, doc, zone, ink.color(u"muted"), 40), 20);

    // A return of 20 in ends within the 24 in depth of the first wall's boxes, so no zone is left
    // to hatch.
    const BoxPlacement shortReturn
        = with(doc.placements()[1], [](BoxPlacement &box) { box.cornerReturnIn = 20.0; });
    // Replaces the corner box alone and keeps the order of the others, so the two pictures differ
    // only by the return.
    const LayoutDocument noZone
        = doc.withPlacements({ doc.placements()[0], shortReturn, doc.placements()[2] });
    EXPECT_EQ(
        countIn(paintPlan(PlanPainter(noZone, {}, ink)), noZone, zone, ink.color(u"muted"), 40), 0);

    // The first box covers 96 to 120 at the end of one wall, the second the first 24 in of the
    // next, so both claim the same corner square.
    const LayoutDocument clash = documentOf({ wallOf(u"w1"_s, 120), wallOf(u"w2"_s, 96) },
        { baseBox(u"end"_s, u"w1"_s, 96, 24), baseBox(u"start"_s, u"w2"_s, 0, 24) });
    const QImage marked = paintPlan(PlanPainter(clash, {}, ink));
    // Both boxes of the clash are tinted, one over the other.
    const QColor danger = ink.color(u"danger");
    // Blended from the inside out: the surface colour first, then one tint of 0.18 for each box. A
    // single tint would be too pale to match.
    const QColor tinted = blend(danger, 0.18, blend(danger, 0.18, ink.color(u"surface")));
    EXPECT_TRUE(near(at(marked, clash, { 100, 12 }), tinted, 6));
}

TEST(PlanPainter, RepaintsOnANewDocumentSelectionColourOrPalette)
{
    const LayoutDocument doc = straightKitchen();
    const DrawingInk light(TvColors::light());
    // Each case below changes one thing against this painter, so a wrong answer points to that one
    // property.
    const PlanPainter base(doc, {}, light, kGreen, { .wallId = u"w1"_s });
    struct RepaintCase {
        const char *name;
        PlanPainter next;
        bool repaint;
    };
    // A document rebuilt from the same fields counts as new although its content is equal, while
    // other specs alone don't ask for a repaint.
    const QList<RepaintCase> cases {
        { "specs only", PlanPainter(doc, { { u"x"_s, {} } }, light, kGreen, { .wallId = u"w1"_s }),
            false },
        { "equal but new document",
            PlanPainter(LayoutDocument(doc.fields()), {}, light, kGreen, { .wallId = u"w1"_s }),
            true },
        { "another wall", PlanPainter(doc, {}, light, kGreen, { .wallId = u"w2"_s }), true },
        { "a box selected",
            PlanPainter(doc, {}, light, kGreen, { .wallId = u"w1"_s, .boxId = u"b1"_s }), true },
        { "no door colour", PlanPainter(doc, {}, light, std::nullopt, { .wallId = u"w1"_s }),
            true },
        { "dark palette",
            PlanPainter(doc, {}, DrawingInk(TvColors::dark()), kGreen, { .wallId = u"w1"_s }),
            true },
    };
    for (const RepaintCase &entry : cases) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(entry.next.shouldRepaint(base), entry.repaint);
    }
}

TEST(PlanPainter, PaintsTheFixtureKitchensInBothPalettes)
{
    const QList<std::pair<QString, LayoutDocument>> kitchens {
        { u"straight"_s, straightKitchen() },
        { u"blind-corner"_s, blindCornerKitchen() },
        { u"island"_s, islandKitchen() },
        { u"appliances"_s, applianceKitchen() },
    };
    for (const auto &[name, doc] : kitchens) {
        for (const TvColors *palette : { &TvColors::light(), &TvColors::dark() }) {
            const DrawingInk ink(*palette);
            // Selects the first wall, so the pictures show the selection too; each fixture needs
            // at least one wall for this.
            const QImage image = paintPlan(
                PlanPainter(doc, {}, ink, std::nullopt, { .wallId = doc.walls().front().id }));
            // Tells the palettes apart by address, which needs light() to return the same object
            // on each call.
            const QString file = u"plan-%1-%2.png"_s.arg(
                name, palette == &TvColors::light() ? u"light"_s : u"dark"_s);
            // Saved before the check, so the picture is there to look at when the count fails.
            image.save(QDir(testsupport::renderFolder()).filePath(file));
            // The image has 1200 x 1200 device pixels, so 500 is a low bar: it shows that a plan
            // was drawn, not that it is right.
            EXPECT_GT(
                countIn(image, doc, PlanGeometry(doc).bounds(), ink.color(u"drawing"), 30), 500)
                << file.toStdString();
        }
    }
}

} // namespace layout::testing_support::planpaintertest
