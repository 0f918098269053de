/*
 * Checks the geometry behind the two flat drawings: the plan seen from above and the elevation of
 * one wall. PlanGeometry chains the walls of a document from (0, 0), with y growing downwards, and
 * yields bounds, outlines and a view that maps inches to pixels and back. ElevationGeometry maps
 * distances along a wall and heights above the floor to the canvas, and finds the box under a
 * point. Sizes are in inches until a view or an elevation turns them into pixels.
 */
#include "drawing_fixtures.h"

#include "features/layout/domain/layout_errors.h"
#include "features/layout/drawing/elevation_geometry.h"
#include "features/layout/drawing/plan_geometry.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support::drawinggeometrytest {

// Compares point by point, so the starting corner and the direction of an outline matter as well
// as its shape. The size check comes first because the loop indexes both lists; when it fails, it
// leaves this helper but not the calling test.
void expectPoints(const QList<QPointF> &actual, const QList<QPointF> &expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x(), expected[i].x(), 1e-9) << "point " << i;
        EXPECT_NEAR(actual[i].y(), expected[i].y(), 1e-9) << "point " << i;
    }
}

struct BoundsCase {
    const char *name;
    LayoutDocument doc;
    QRectF bounds;
};

TEST(PlanGeometry, BoundsTakeInWallsTheirInwardDepthAndRunCountertops)
{
    // One wall reaches 24 in into the room. The first island ends at x = 100 + 72 = 172 and y = 60
    // + 24 + 12 = 96, its 12 in overhang included. The island that stands alone at (50, 50) still
    // gives bounds that begin at (0, 0), so the origin is always part of these expected bounds.
    const QList<BoundsCase> cases {
        { "one wall", documentOf({ wallOf(u"w1"_s, 120) }, {}), QRectF(0, 0, 120, 24) },
        { "closed room",
            documentOf({ wallOf(u"w1"_s, 120), wallOf(u"w2"_s, 96), wallOf(u"w3"_s, 120),
                           wallOf(u"w4"_s, 96) },
                {}),
            QRectF(0, 0, 120, 96) },
        { "island beyond the wall",
            documentOf({ wallOf(u"w1"_s, 120) }, {},
                { FreestandingRun::island(u"isl"_s, 72, 12, 100, 60) }),
            QRectF(0, 0, 172, 96) },
        { "island alone below and right of the origin",
            documentOf({}, {}, { FreestandingRun::island(u"isl"_s, 40, 0, 50, 50) }),
            QRectF(0, 0, 90, 74) },
    };
    for (const BoundsCase &entry : cases) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(PlanGeometry(entry.doc).bounds(), entry.bounds);
    }
}

TEST(PlanGeometry, ChainsWallsClockwiseAndFitsTheViewInTheMiddleOfTheCanvas)
{
    const LayoutDocument doc = documentOf({ wallOf(u"w1"_s, 120), wallOf(u"w2"_s, 96) }, {});
    const PlanGeometry geometry(doc);
    // The first wall runs right for 120 in and the second turns down from its end. With y pointing
    // down this is clockwise, and the normal (0, 1) of the first wall points into the room.
    EXPECT_EQ(geometry.starts().value(u"w2"_s), QPointF(120, 0));
    EXPECT_EQ(geometry.directions().value(u"w2"_s), QPointF(0, 1));
    EXPECT_EQ(geometry.normal(u"w1"_s), QPointF(0, 1));
    EXPECT_EQ(geometry.end(u"w2"_s), QPointF(120, 96));
    EXPECT_THROW((void)geometry.end(u"nowhere"_s), LayoutArgumentError);

    const PlanGeometry single(documentOf({ wallOf(u"w1"_s, 120) }, {}));
    const PlanView view = single.view(QSizeF(400, 300));
    // The 120 in of wall fill 400 px less a margin of 44 px on each side: 312 / 120 = 2.6.
    EXPECT_DOUBLE_EQ(view.scale, 2.6);
    // The width sets the scale and keeps its margin; the 62.4 px of height sit in the middle.
    EXPECT_EQ(view.toScreen(QPointF(0, 0)), QPointF(44, (300 - 24 * 2.6) / 2));
    EXPECT_EQ(view.toScreen(QPointF(120, 24)), QPointF(356, (300 + 24 * 2.6) / 2));
    // Mapping to the screen and back must return the same plan point, or positions picked on the
    // canvas would drift.
    const QPointF back = view.toPlan(view.toScreen(QPointF(37.5, 11.25)));
    EXPECT_NEAR(back.x(), 37.5, 1e-9);
    EXPECT_NEAR(back.y(), 11.25, 1e-9);
}

TEST(PlanGeometry, CornerBoxesHaveAnOutlineOnlyWhenTheyStandExactlyInTheCorner)
{
    // At x = 84 the 36 in box ends exactly at the corner of the 120 in wall. The return of 36 in
    // is the length it takes up along the second wall.
    const auto lazySusan = [](double x, std::optional<CornerType> type) {
        return with(baseBox(u"c"_s, u"w1"_s, x, 36), [type](BoxPlacement &box) {
            box.corner = type;
            box.cornerReturnIn = 36.0;
        });
    };
    const auto footprintOf = [](const BoxPlacement &box) {
        return PlanGeometry(documentOf({ wallOf(u"w1"_s, 120), wallOf(u"w2"_s, 96) }, { box }))
            .footprint(box);
    };
    // The first wall ends at (120, 0); the second runs down from there.
    expectPoints(footprintOf(lazySusan(84, CornerType::lazySusan)),
        { { 84, 0 }, { 120, 0 }, { 120, 36 }, { 96, 36 }, { 96, 24 }, { 84, 24 } });
    // The diagonal front runs straight from (96, 36) to (84, 24), so the inner corner (96, 24) of
    // the L shape is left out.
    expectPoints(footprintOf(lazySusan(84, CornerType::diagonal)),
        { { 84, 0 }, { 120, 0 }, { 120, 36 }, { 96, 36 }, { 84, 24 } });
    // A gap of 0.001 in to the corner is enough to fall back to the plain rectangle, which ignores
    // the return.
    expectPoints(footprintOf(lazySusan(83.999, CornerType::lazySusan)),
        { { 83.999, 0 }, { 119.999, 0 }, { 119.999, 24 }, { 83.999, 24 } });
    // A blind corner box stays a rectangle even when it stands exactly in the corner.
    expectPoints(footprintOf(lazySusan(84, CornerType::blind)),
        { { 84, 0 }, { 120, 0 }, { 120, 24 }, { 84, 24 } });

    // At x = 0 of the second wall the box fills the same corner from the other side. The outline
    // has the same six points but starts at (120, 0), where its own wall starts.
    BoxPlacement onSecond = lazySusan(0, CornerType::lazySusan);
    onSecond.wallId = u"w2"_s;
    expectPoints(footprintOf(onSecond),
        { { 120, 0 }, { 120, 36 }, { 96, 36 }, { 96, 24 }, { 84, 24 }, { 84, 0 } });
}

TEST(PlanGeometry, FillersWithoutADepthTakeTheDepthOfTheirBand)
{
    const auto depthOf = [](double bottom) {
        BoxPlacement filler = baseBox(u"filler-1"_s, u"w1"_s, 0, 3);
        filler.kind = u"filler"_s;
        filler.depthIn.reset();
        filler.bottomIn = bottom;
        const auto outline
            = PlanGeometry(documentOf({ wallOf(u"w1"_s, 120) }, { filler })).footprint(filler);
        // The fourth point of a rectangle is the front corner below its start. The wall lies on y
        // = 0, so its y is the depth.
        return outline[3].y();
    };
    EXPECT_DOUBLE_EQ(depthOf(0), 24);
    EXPECT_DOUBLE_EQ(depthOf(54), 12);
}

TEST(PlanGeometry, RunRectanglesStayAxisParallelWhenTheIslandTurns)
{
    // The last argument turns the island by 90 degrees, so its length of 72 in becomes the height
    // and its depth of 24 in the width. The overhang then widens the countertop to 24 + 12 = 36
    // in.
    const LayoutDocument doc = documentOf({ wallOf(u"w1"_s, 120) }, {},
        { FreestandingRun::island(u"isl"_s, 72, 12, 20, 60, 0, 24, 90) });
    const PlanGeometry geometry(doc);
    EXPECT_DOUBLE_EQ(geometry.runBody(u"isl"_s).width(), 24);
    EXPECT_DOUBLE_EQ(geometry.runBody(u"isl"_s).height(), 72);
    EXPECT_DOUBLE_EQ(geometry.runCounter(u"isl"_s).width(), 36);
}

TEST(DoorColorFromHex, AcceptsOnlyAHashAndSixDigits)
{
    // Upper and lower case digits both count, and the result is opaque. The form with eight digits
    // has to be refused explicitly, since QColor itself would read it as a colour with alpha.
    const QList<std::pair<QString, std::optional<QRgb>>> cases {
        { u"#3a5A40"_s, 0xFF3A5A40 },
        { u"#FFFFFF"_s, 0xFFFFFFFF },
        { u"3A5A40"_s, std::nullopt },
        { u"#3A5A4"_s, std::nullopt },
        { u"#FF3A5A40"_s, std::nullopt },
        { u"#3A5A4G"_s, std::nullopt },
    };
    for (const auto &[text, expected] : cases) {
        SCOPED_TRACE(text.toStdString());
        const auto color = doorColorFromHex(text);
        ASSERT_EQ(color.has_value(), expected.has_value());
        if (color) {
            EXPECT_EQ(color->rgba(), *expected);
        }
    }
    EXPECT_FALSE(doorColorFromHex(std::nullopt));
}

TEST(ElevationGeometry, CentresTheWallAndHitsBoxesWithATwoPixelSlop)
{
    const ElevationGeometry geometry(wallOf(u"w1"_s, 120), QSizeF(600, 400));
    // The height sets the scale here: 96 in between y = 24 and y = 336 make 312 / 96 = 3.25. The
    // wall is then 390 px wide and starts at (600 - 390) / 2 = 105.
    EXPECT_DOUBLE_EQ(geometry.scale(), 3.25);
    EXPECT_EQ(geometry.origin(), QPointF(105, 336));
    EXPECT_EQ(geometry.at(0, 96), QPointF(105, 24));

    const BoxPlacement first = baseBox(u"b1"_s, u"w1"_s, 20, 24);
    const BoxPlacement second = baseBox(u"b2"_s, u"w1"_s, 30, 24);
    const BoxPlacement elsewhere = baseBox(u"b3"_s, u"w2"_s, 20, 24);
    const QRectF r = geometry.rect(first);
    EXPECT_EQ(r, QRectF(QPointF(170, 336 - 34.5 * 3.25), QPointF(248, 336)));

    struct HitCase {
        const char *name;
        QPointF point;
        std::optional<QString> hit;
    };
    // The slop includes its limit on the left and top but not on the right and bottom, so exactly
    // 2 px hits on two sides and misses on the other two.
    const QList<HitCase> cases {
        { "2 px left of the left edge", QPointF(r.left() - 2, r.center().y()), u"b1"_s },
        { "2 px above the top", QPointF(r.left() + 1, r.top() - 2), u"b1"_s },
        { "2 px right of the right edge", QPointF(r.right() + 2, r.top() + 1), std::nullopt },
        { "2 px below the bottom", QPointF(r.left() + 1, r.bottom() + 2), std::nullopt },
    };
    for (const HitCase &entry : cases) {
        SCOPED_TRACE(entry.name);
        // The box on the other wall has the same position and size and comes first in the list, so
        // it would win if the wall were not compared.
        const auto hit = geometry.hit({ elsewhere, first }, entry.point);
        EXPECT_EQ(hit ? std::optional(hit->id) : std::nullopt, entry.hit);
    }
    // Where two boxes overlap, the first of the list wins.
    EXPECT_EQ(geometry.hit({ first, second }, r.center() + QPointF(20, 0))->id, u"b1"_s);
    // The point is at x = 209 + 20 = 229 px, or about 38.2 in along the wall, inside both 20 to 44
    // and 30 to 54.
    EXPECT_EQ(geometry.hit({ second, first }, r.center() + QPointF(20, 0))->id, u"b2"_s);
}

} // namespace layout::testing_support::drawinggeometrytest
