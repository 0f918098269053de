/*
 * Checks which pictures renderDesignImages makes for a layout, in what order, under which names
 * and at what pixel size. A document from the fixtures and a camera go in, and namesOf reduces the
 * result to its file names so that order and wording are compared together. The 3D view and the
 * plan come first, then the walls, then the sides of freestanding runs.
 */
#include "drawing_fixtures.h"

#include "features/layout/drawing/design_images.h"
#include "features/layout/drawing/kitchen_scene.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support::designimagestest {

QStringList namesOf(const QList<DesignImage> &images)
{
    QStringList names;
    for (const DesignImage &image : images)
        names.append(image.name);
    return names;
}

TEST(DesignImages, ThreeDPlanWallsThenTheRunSidesThatHoldBoxes)
{
    const FreestandingRun island = FreestandingRun::island(u"isl"_s, 72, 12, 30, 60);
    // The island has a box on its work side only, so its seating side must not get a picture.
    const LayoutDocument doc = documentOf({ wallOf(u"w1"_s, 120), wallOf(u"w2"_s, 96) },
        { baseBox(u"b1"_s, u"w1"_s, 0, 30), baseBox(u"i1"_s, island.sideId(RunSide::work), 0, 30) },
        { island });
    const auto images = renderDesignImages(doc, {}, KitchenScene::fromDoc(doc).isoView());
    EXPECT_EQ(namesOf(images),
        (QStringList { u"Kitchen design – 3D view.png"_s, u"Kitchen design – plan.png"_s,
            u"Kitchen design – wall 1.png"_s, u"Kitchen design – wall 2.png"_s,
            u"Kitchen design – island kitchen side.png"_s }));
    const QList<QSize> sizes { { 2400, 1600 }, { 1920, 1280 }, { 1920, 1040 }, { 1920, 1040 },
        { 1920, 1040 } };
    for (qsizetype i = 0; i < images.size(); ++i)
        EXPECT_EQ(QImage::fromData(images[i].bytes, "PNG").size(), sizes[i]) << i;
}

TEST(DesignImages, SecondRunsOfATypeAreNumberedAndAnEmptyLayoutStillHasTwoPictures)
{
    const FreestandingRun first = FreestandingRun::peninsula(true, u"p1"_s, u"w1"_s, 48, 12);
    const FreestandingRun second = FreestandingRun::peninsula(false, u"p2"_s, u"w1"_s, 48, 12);
    const LayoutDocument doc = documentOf({ wallOf(u"w1"_s, 200) },
        { baseBox(u"s"_s, second.sideId(RunSide::seat), 0, 24) }, { first, second });
    // The first peninsula holds no box and gets no picture, but it still counts, so the second one
    // keeps the number 2.
    EXPECT_EQ(namesOf(renderDesignImages(doc, {}, KitchenScene::fromDoc(doc).isoView())).last(),
        u"Kitchen design – peninsula 2 seating side.png"_s);

    const LayoutDocument empty = documentOf({}, {});
    EXPECT_EQ(namesOf(renderDesignImages(empty, {}, OrbitCamera({}, 0, 0.5, 200))),
        (QStringList { u"Kitchen design – 3D view.png"_s, u"Kitchen design – plan.png"_s }));
}

} // namespace layout::testing_support::designimagestest
