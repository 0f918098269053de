/*
 * Paints whole wall elevations into images and checks what ends up at given places on the wall.
 * The tests think in inches: wallPoint and countIn send positions through an ElevationGeometry and
 * then to device pixels, so the expected places follow the scale of the drawing. A document, one
 * of its walls, an ink and options make up an ElevationPainter, which paintElevation renders on a
 * fixed canvas. The last test renders all fixture kitchens in both palettes and also saves the
 * pictures.
 */
#include "drawing_fixtures.h"

#include "features/layout/drawing/elevation_geometry.h"
#include "features/layout/drawing/elevation_painter.h"

#include "core/theme/tv_colors.h"

#include "support/render_folder.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support::elevationpaintertest {

constexpr double kRatio = 2;
// Painting and looking up must use the same canvas size, because the scale and the origin of the
// wall depend on it.
const QSizeF kCanvas(800, 400);
// Countertops and handle marks are both looked for in this colour, so an area searched for one has
// to stay clear of the other.
const QColor kWarm = QColor::fromRgba(0xFFC4922F);

QImage paintElevation(const ElevationPainter &painter)
{
    return paintToImage(
        [&painter](QPainter &canvas, QSizeF logical) { painter.paint(canvas, logical); }, kCanvas,
        kRatio);
}

// Takes inches along the wall and above the floor, so a larger y is higher up in the picture.
QColor wallPoint(const QImage &image, const LayoutWall &wall, double x, double y)
{
    return probe(image, ElevationGeometry(wall, kCanvas).at(x, y), kRatio);
}

// Device pixels near the colour inside the wall rectangle from (x0, y0) to (x1, y1) inches.
int countIn(const QImage &image, const LayoutWall &wall, QRectF inches, const QColor &color,
    int tolerance = 16)
{
    // Heights grow upwards in inches but downwards on the screen, so the two mapped corners come
    // out upside down. Without normalized() the rectangle would have a negative height.
    const ElevationGeometry geometry(wall, kCanvas);
    const QRectF screen = QRectF(
        geometry.at(inches.left(), inches.top()), geometry.at(inches.right(), inches.bottom()))
                              .normalized();
    return countNear(image, color, devicePixels(screen, kRatio), tolerance);
}

// The boxes fill the 144 in wall without gaps: low 0 to 24, high 24 to 54, sel 54 to 90, right 90
// to 108, left 108 to 126 and the toilet up to 144. The tests below probe at fixed inches, so
// changing a width here moves the boxes away from their probes.
LayoutDocument frontsKitchen()
{
    const QString w = u"w1"_s;
    return documentOf({ wallOf(w, 144) },
        { baseBox(u"low"_s, w, 0, 24),
            with(baseBox(u"high"_s, w, 24, 30), [](BoxPlacement &box) { box.heightIn = 36; }),
            baseBox(u"sel"_s, w, 54, 36),
            with(baseBox(u"right"_s, w, 90, 18), [](BoxPlacement &box) { box.hinge = u"R"_s; }),
            with(baseBox(u"left"_s, w, 108, 18), [](BoxPlacement &box) { box.hinge = u"L"_s; }),
            BoxPlacement::makeAppliance(u"toilet"_s, u"wc"_s, w, 126, 0, 18, 30, 28) },
        {}, u"#D6CFC2"_s);
}

TEST(ElevationPainter, CountertopsCoverOnlyLowFloorBoxes)
{
    const LayoutDocument doc = frontsKitchen();
    const LayoutWall &wall = doc.walls().front();
    const QImage image
        = paintElevation(ElevationPainter(doc, wall, {}, DrawingInk(TvColors::light())));
    // The probe at 35.25 in is just above a box of 34.5 in, where its countertop lies. The box of
    // 36 in still covers that height with its own front, and the toilet is low enough but must not
    // get a top.
    EXPECT_TRUE(near(wallPoint(image, wall, 5, 35.25), kWarm, 4)) << "34.5 in base box";
    EXPECT_FALSE(near(wallPoint(image, wall, 27, 35.25), kWarm, 40)) << "36 in box";
    EXPECT_FALSE(near(wallPoint(image, wall, 128, 35.25), kWarm, 40)) << "toilet";
}

TEST(ElevationPainter, TheSelectedBoxIsAccentSoftWithDrawingFronts)
{
    const LayoutDocument doc = frontsKitchen();
    const LayoutWall &wall = doc.walls().front();
    const DrawingInk ink(TvColors::light());
    const QColor door = QColor::fromRgba(0xFF22384F);
    const QImage image = paintElevation(
        ElevationPainter(doc, wall, {}, ink, { .doorColor = door, .selectedId = u"sel"_s }));
    // The point is 1 in from the left edge of the selected box, outside the door frame line at
    // 2.25 in, so it shows the plain fill. The same height on an unselected box keeps the door
    // colour.
    EXPECT_TRUE(near(wallPoint(image, wall, 55, 10), ink.color(u"accent-soft"), 4));
    EXPECT_TRUE(near(wallPoint(image, wall, 5, 10), door, 4));
    // The door frame inside the selected box is 2.25 in in: its front line is in "drawing".
    const double frontX = 54 + 2.25;
    // The strip is only 0.4 in wide around x = 56.25, so that the outline of the box at 54 cannot
    // be counted by mistake.
    EXPECT_GT(countIn(image, wall, QRectF(frontX - 0.2, 12, 0.4, 4), ink.color(u"drawing"), 40), 0);
}

TEST(ElevationPainter, HandleMarksStandOppositeTheHinge)
{
    const LayoutDocument doc = frontsKitchen();
    const LayoutWall &wall = doc.walls().front();
    const QImage image
        = paintElevation(ElevationPainter(doc, wall, {}, DrawingInk(TvColors::light())));
    // Looks between 16 and 28 in above the floor, well below the countertop, which has the same
    // colour.
    const auto warmNear = [&](double from, double to) {
        return countIn(image, wall, QRectF(from, 16, to - from, 12), kWarm, 30);
    };
    // The box hinged right spans 90 to 108 and the one hinged left 108 to 126. Each is searched in
    // the 5 in at either end, so a handle on the wrong side fails two checks.
    EXPECT_GT(warmNear(90, 95), 0) << "hinged right: handle on the left";
    EXPECT_EQ(warmNear(103, 108), 0);
    EXPECT_EQ(warmNear(108, 113), 0) << "hinged left: handle on the right";
    EXPECT_GT(warmNear(121, 126), 0);
}

TEST(ElevationPainter, TintsTheWallBandOnlyWhenAsked)
{
    const LayoutDocument doc = frontsKitchen();
    const LayoutWall &wall = doc.walls().front();
    const DrawingInk ink(TvColors::light());
    // The wall colour is mixed as 45 % over white. For red this gives 0.45 * 214 + 0.55 * 255 =
    // 236.55, rounded to 237.
    const QColor tint = QColor(int(std::lround(0.45 * 0xD6 + 0.55 * 255)),
        int(std::lround(0.45 * 0xCF + 0.55 * 255)), int(std::lround(0.45 * 0xC2 + 0.55 * 255)));
    const QImage shown = paintElevation(ElevationPainter(doc, wall, {}, ink));
    // At 75 in this kitchen has nothing but bare wall, since its tallest box ends at 36 in.
    EXPECT_TRUE(near(wallPoint(shown, wall, 80, 75), tint, 3));
    const QImage plain
        = paintElevation(ElevationPainter(doc, wall, {}, ink, { .showWallColor = false }));
    EXPECT_TRUE(near(wallPoint(plain, wall, 80, 75), Qt::white, 0));
}

TEST(ElevationPainter, OpeningsCutTheWallAndAppliancesKeepTheirOwnFill)
{
    const LayoutDocument doc = applianceKitchen();
    const LayoutWall &wall = doc.walls().front();
    const DrawingInk ink(TvColors::dark());
    const QImage image = paintElevation(ElevationPainter(doc, wall, {}, ink));
    // The door spans 130 to 162 in and is 80 in high, so this is a point in the middle of its
    // opening.
    EXPECT_TRUE(near(wallPoint(image, wall, 146, 60), ink.color(u"ground"), 4)) << "door";
    EXPECT_TRUE(near(wallPoint(image, wall, 99, 60), ink.color(u"surface"), 4)) << "refrigerator";
    // The window reaches from 60 to 96 in and from 42 to 78 in. The searched area stays 2 in
    // inside on each side, which keeps the edges of the opening out of the count.
    EXPECT_GT(countIn(image, wall, QRectF(62, 44, 32, 32), QColor::fromRgba(0xFF4A90C2), 120), 0)
        << "window glass";
}

TEST(ElevationPainter, UpperBoxesGetADimensionRowAboveThem)
{
    const LayoutDocument doc = straightKitchen();
    const LayoutWall &wall = doc.walls().front();
    const DrawingInk ink(TvColors::light());
    const QImage image = paintElevation(ElevationPainter(doc, wall, {}, ink));
    // Wall boxes top out at 84 in; their row runs 10 px above, at about 87 in.
    EXPECT_GT(countIn(image, wall, QRectF(2, 86.5, 26, 1.5), ink.color(u"drawing"), 40), 20);
    // The fixture lists its three base boxes first, so this drops just the wall boxes. It has to
    // change if that order does.
    const LayoutDocument lowOnly = doc.withPlacements(doc.placements().mid(0, 3));
    const QImage none = paintElevation(ElevationPainter(lowOnly, wall, {}, ink));
    EXPECT_EQ(countIn(none, wall, QRectF(2, 86.5, 26, 1.5), ink.color(u"drawing"), 40), 0);
}

TEST(ElevationPainter, RepaintsOnANewDocumentWallSelectionColourOrPalette)
{
    const LayoutDocument doc = blindCornerKitchen();
    const DrawingInk light(TvColors::light());
    const LayoutWall &first = doc.walls()[0];
    const ElevationPainter base(doc, first, {}, light);
    struct RepaintCase {
        const char *name;
        ElevationPainter next;
        bool repaint;
    };
    // Each row differs from base in one respect. The new document is built from the same fields,
    // so equal content alone must not prevent a repaint.
    const QList<RepaintCase> cases {
        { "wall colour shown or not",
            ElevationPainter(doc, first, {}, light, { .showWallColor = false }), false },
        { "another wall", ElevationPainter(doc, doc.walls()[1], {}, light), true },
        { "new document", ElevationPainter(LayoutDocument(doc.fields()), first, {}, light), true },
        { "selection", ElevationPainter(doc, first, {}, light, { .selectedId = u"b1"_s }), true },
        { "palette", ElevationPainter(doc, first, {}, DrawingInk(TvColors::dark())), true },
    };
    for (const RepaintCase &entry : cases) {
        SCOPED_TRACE(entry.name);
        // The new painter is asked and gets the old one as its argument.
        EXPECT_EQ(entry.next.shouldRepaint(base), entry.repaint);
    }
}

TEST(ElevationPainter, PaintsEveryWallOfTheFixtureKitchensInBothPalettes)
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
            // allWalls is used instead of walls, and the wall ids go into the file names. A colon
            // is not allowed in file names on Windows, so it is replaced below.
            for (const LayoutWall &wall : doc.allWalls()) {
                const QImage image = paintElevation(ElevationPainter(doc, wall, {}, ink));
                const QString file
                    = u"elevation-%1-%2-%3.png"_s.arg(name, QString(wall.id).replace(u':', u'-'),
                        palette == &TvColors::light() ? u"light"_s : u"dark"_s);
                image.save(QDir(testsupport::renderFolder()).filePath(file));
                // The strip reaches from 1 in below the floor to 1 in above it along the whole
                // wall. The saved file is not read back; only this count decides the result.
                EXPECT_GT(countIn(image, wall, QRectF(0, -1, wall.lengthIn, 2),
                              ink.color(u"drawing"), 30),
                    100)
                    << file.toStdString() << ": the floor line";
            }
        }
    }
}

} // namespace layout::testing_support::elevationpaintertest
