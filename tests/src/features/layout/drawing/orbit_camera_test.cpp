/*
 * Checks the camera maths behind the 3D view: the limits on pitch and distance, the projection of
 * points, and the clipping and shading done by the scene view. A camera gives an eye and a basis
 * of forward, right and up; projection turns a point into pixels from these and the canvas size.
 * The scene view holds both for one canvas and cuts polygons and lines at depth 2 before they are
 * projected. Test points are built from the eye and the basis, so their depths are known exactly.
 */
#include "features/layout/drawing/orbit_camera.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <numbers>

namespace layout::orbitcameratest {

// Pitch and distance lie well within their limits, so a clamped result can come only from the
// change under test.
const OrbitCamera kCamera(Vec3 { 60, 40, 50 }, 0.4, 0.5, 200);

TEST(OrbitCamera, CopyWithClampsPitchAndDistanceWhateverChanges)
{
    struct ClampCase {
        const char *name;
        OrbitCamera::Changes changes;
        double pitch;
        double distance;
    };
    // Starts with pitch 3 and distance 10, both out of range. Changing only the yaw must still
    // bring them to 1.45 and 40.
    const OrbitCamera wild(Vec3 {}, 0, 3, 10);
    const QList<std::pair<ClampCase, OrbitCamera>> cases {
        { { "pitch above", { .pitch = 2 }, 1.45, 200 }, kCamera },
        { { "pitch below", { .pitch = -1 }, 0.03, 200 }, kCamera },
        { { "too near", { .distance = 10 }, 0.5, 40 }, kCamera },
        { { "too far", { .distance = 5000 }, 0.5, 3000 }, kCamera },
        { { "only yaw", { .yaw = 1 }, 1.45, 40 }, wild },
    };
    for (const auto &[entry, camera] : cases) {
        SCOPED_TRACE(entry.name);
        const OrbitCamera next = camera.copyWith(entry.changes);
        EXPECT_DOUBLE_EQ(next.pitch(), entry.pitch);
        EXPECT_DOUBLE_EQ(next.distance(), entry.distance);
    }
    // An angle of 40 is more than six full turns and is kept as it is.
    EXPECT_DOUBLE_EQ(kCamera.copyWith({ .yaw = 40 }).yaw(), 40) << "yaw is not wrapped";
}

TEST(OrbitCamera, TheTargetProjectsToTheCentreAndTheFocalFollowsTheShorterSide)
{
    // The yaws include one of more than a full turn, and the pitch and distance of the first
    // camera sit on their lower limits.
    for (const auto &[yaw, pitch, distance] : { std::tuple(0.0, 0.03, 40.0),
             std::tuple(2.5, 1.2, 900.0), std::tuple(-7.0, 0.5, 160.0) }) {
        const OrbitCamera camera(Vec3 { 10, 20, 30 }, yaw, pitch, distance);
        const auto centre = OrbitCamera::project(
            camera.target(), QSizeF(1200, 800), camera.basis(), camera.eye());
        ASSERT_TRUE(centre);
        EXPECT_NEAR(centre->x(), 600, 1e-9);
        EXPECT_NEAR(centre->y(), 400, 1e-9);
    }
    // Yaw 0 stands on +z; a point 1 in to the right at depth 100 lies 8.8 px right on 1200 x 800.
    const OrbitCamera front(Vec3 {}, 0, 0.03, 100);
    const CameraBasis basis = front.basis();
    const Vec3 eye = front.eye();
    // Both canvases have a shorter side of 800, so the focal length is 1.1 x 800 = 880 px either
    // way, and 1 in at depth 100 gives 880 / 100 = 8.8 px.
    for (const QSizeF canvas : { QSizeF(1200, 800), QSizeF(800, 1200) }) {
        const Vec3 point = eye + basis.forward * 100 + basis.right * 1;
        const auto projected = OrbitCamera::project(point, canvas, basis, eye);
        ASSERT_TRUE(projected);
        EXPECT_NEAR(projected->x() - canvas.width() / 2, 8.8, 1e-9);
    }
    // Projecting a single point has a nearer limit than clipping: depth 1.5 still projects, though
    // a polygon is cut at 2.
    EXPECT_TRUE(OrbitCamera::project(eye + basis.forward * 1.5, { 800, 600 }, basis, eye));
    EXPECT_FALSE(OrbitCamera::project(eye + basis.forward * 0.9, { 800, 600 }, basis, eye));
    EXPECT_FALSE(OrbitCamera::project(eye - basis.forward * 10, { 800, 600 }, basis, eye));
}

TEST(SceneView, PolygonsAreClippedAtDepthTwo)
{
    const OrbitCamera camera(Vec3 {}, 0, 0.03, 100);
    const SceneView view(camera, { 800, 600 });
    const CameraBasis &b = view.basis();
    // Places a point by its depth along the view and its offsets to the right and up.
    const auto at = [&](double depth, double right, double up) {
        return view.eye() + b.forward * depth + b.right * right + b.up * up;
    };
    struct ClipCase {
        const char *name;
        QList<Vec3> polygon;
        qsizetype points;
    };
    // Each run of corners behind the plane is replaced by two crossings. With two behind, two
    // corners and two crossings make 4; with three behind, one corner and two crossings make 3. A
    // depth of 1.5 is before the eye but still too near.
    const QList<ClipCase> cases {
        { "in front", { at(10, 0, 0), at(10, 5, 0), at(20, 5, 5), at(20, 0, 5) }, 4 },
        { "two behind", { at(1, 0, 0), at(1, 5, 0), at(20, 5, 5), at(20, 0, 5) }, 4 },
        { "three behind", { at(1, 0, 0), at(1.5, 5, 0), at(20, 5, 5), at(-3, 0, 5) }, 3 },
        { "wholly behind", { at(1.5, 0, 0), at(1, 5, 0), at(-2, 5, 5) }, 0 },
    };
    for (const ClipCase &entry : cases) {
        SCOPED_TRACE(entry.name);
        const QList<QPointF> clipped = view.clip(entry.polygon);
        EXPECT_EQ(clipped.size(), entry.points);
        EXPECT_EQ(view.path(entry.polygon).isEmpty(), entry.points < 3);
    }
    // The crossing of the "two behind" quad lies on the near plane, straight ahead of the edge.
    const QList<QPointF> cut = view.clip({ at(1, 0, 0), at(3, 0, 0), at(3, 1, 0), at(1, 1, 0) });
    // The corners at depth 3 stay and those at depth 1 give way to crossings at depth 2.
    ASSERT_EQ(cut.size(), 4);
    EXPECT_NEAR(cut[0].x(), view.projected(at(2, 0, 0)).x(), 1e-9);
}

TEST(SceneView, LinesAreCutAtTheNearPlaneAndFacesShadeByTheLight)
{
    const OrbitCamera camera(Vec3 {}, 0, 0.03, 100);
    const SceneView view(camera, { 100, 100 });
    const CameraBasis &b = view.basis();
    // Draws on a fresh white image and counts what is no longer white, so 0 means that nothing was
    // drawn.
    const auto inkedPixels = [&](Vec3 from, Vec3 to) {
        QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        view.line(painter, from, to, QPen(Qt::black, 2));
        painter.end();
        int count = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x)
                count += image.pixelColor(x, y) != Qt::white ? 1 : 0;
        }
        return count;
    };
    const Vec3 eye = view.eye();
    EXPECT_EQ(inkedPixels(eye + b.forward * 1, eye + b.forward * 1.5 + b.up * 3), 0);
    // Starts behind the eye, so only the part past the near plane may show. The offset to the
    // right keeps the line from running through the eye, where it would shrink to a point.
    EXPECT_GT(
        inkedPixels(eye - b.forward * 5 + b.right * 1, eye + b.forward * 20 + b.right * 1), 0);

    // A normal along the light scales the colour by 1.02 and the opposite one by 0.8: 0.5 becomes
    // 0.51 or 0.4. White stops at 1, and alpha isn't touched.
    const QColor grey = QColor::fromRgbF(0.5, 0.5, 0.5, 0.5);
    EXPECT_NEAR(view.shade(grey, view.light() * -1).redF(), 0.4, 1e-4);
    EXPECT_NEAR(view.shade(grey, view.light()).redF(), 0.51, 1e-4);
    EXPECT_NEAR(view.shade(grey, view.light()).alphaF(), 0.5, 1e-4);
    EXPECT_NEAR(view.shade(Qt::white, view.light()).redF(), 1.0, 1e-4);
}

} // namespace layout::orbitcameratest
