/*
 * Paints kitchens with the 3D painter into images and judges the result by counting or probing
 * pixel colours. The draw order is checked without reading the painted picture: the faces turned
 * to the eye are listed in paint order, rasterised one by one, and the last face on a pixel is
 * compared with the nearest one from a depth buffer. That check repeats the painter's culling and
 * the camera's focal length, so a change to either has to be made here too. Pictures of the
 * fixture kitchens also go to the render folder.
 */
#include "drawing_fixtures.h"

#include "features/layout/drawing/kitchen_3d_painter.h"
#include "features/layout/drawing/kitchen_scene.h"

#include "support/render_folder.h"

#include <QDir>
#include <QPainter>
#include <QPolygonF>

#include <gtest/gtest.h>

#include <limits>
#include <numbers>

using namespace Qt::StringLiterals;

namespace layout::testing_support::kitchen3dpaintertest {

// Builds a new scene on each call, so two calls with equal documents give two distinct objects;
// the repaint test depends on that.
std::shared_ptr<const KitchenScene> sceneOf(const LayoutDocument &doc)
{
    return std::make_shared<const KitchenScene>(KitchenScene::fromDoc(doc));
}

QImage render(const Kitchen3dPainter &painter, QSizeF size, double ratio = 1)
{
    return paintToImage(
        [&painter](QPainter &canvas, QSizeF logical) { painter.paint(canvas, logical); }, size,
        ratio);
}

int countAll(const QImage &image, const QColor &color, int tolerance)
{
    return countNear(image, color, image.rect(), tolerance);
}

TEST(Kitchen3dPainter, ASceneWithoutWallsPaintsOnlyTheBackground)
{
    const LayoutDocument islandOnly = documentOf({}, { baseBox(u"i"_s, u"isl:work"_s, 0, 30) },
        { FreestandingRun::island(u"isl"_s, 72, 12, 0, 0) });
    const auto scene = sceneOf(islandOnly);
    // Without boxes in the scene, an empty picture would say nothing about the missing walls.
    ASSERT_FALSE(scene->boxes().isEmpty());
    const QImage image = render(Kitchen3dPainter(scene, scene->isoView()), { 200, 120 });
    // The camera of the first scene is used again, so the two pictures can differ only through the
    // scene.
    const QImage empty
        = render(Kitchen3dPainter(sceneOf(documentOf({}, {})), scene->isoView()), { 200, 120 });
    EXPECT_EQ(image, empty);
    // The top and the bottom row have different colours, which pins both ends of the background.
    EXPECT_TRUE(near(image.pixelColor(100, 0), QColor::fromRgba(0xFFF8F6F2), 2));
    EXPECT_TRUE(near(image.pixelColor(100, 119), QColor::fromRgba(0xFFE8E3DA), 2));
}

TEST(Kitchen3dPainter, AWallSeenFromBehindIsHiddenButItsBoxesAreNot)
{
    // Green walls and blue boxes let a plain colour count tell which of them was painted.
    const LayoutDocument doc
        = straightKitchen().withWallColor(u"#00A000"_s).withLook(u"#0000C0"_s, std::nullopt);
    const auto scene = sceneOf(doc);
    const OrbitCamera front = scene->wallView(0);
    // Half a turn about the same target puts the eye on the far side of the wall; pitch and
    // distance stay.
    const OrbitCamera behind = front.copyWith({ .yaw = std::numbers::pi });
    const QColor green = QColor::fromRgba(0xFF00A000);
    // Proves that the green is found from the front, as a count of 0 from behind would otherwise
    // mean nothing. The bar of 500 is under one percent of the 57600 pixels.
    EXPECT_GT(countAll(render(Kitchen3dPainter(scene, front), { 320, 180 }), green, 40), 500);
    const QImage back = render(Kitchen3dPainter(scene, behind), { 320, 180 });
    EXPECT_EQ(countAll(back, green, 40), 0);
    EXPECT_GT(countAll(back, QColor::fromRgba(0xFF0000C0), 50), 500)
        << "the boxes' backs are still painted";
}

TEST(Kitchen3dPainter, RepaintsOnANewSceneOrCameraButNotOnSpecs)
{
    const auto scene = sceneOf(straightKitchen());
    const Kitchen3dPainter base(scene, scene->isoView());
    EXPECT_FALSE(Kitchen3dPainter(scene, scene->isoView(), { { u"x"_s, {} } }).shouldRepaint(base));
    EXPECT_TRUE(Kitchen3dPainter(scene, scene->wallView(0)).shouldRepaint(base));
    // The document is equal but the scene is a new object, and that alone asks for a repaint.
    EXPECT_TRUE(Kitchen3dPainter(sceneOf(straightKitchen()), scene->isoView()).shouldRepaint(base));
}

// The faces that the painter fills, in its order, with the plane each lies on.
struct PaintedFace {
    QList<Vec3> corners;
    int axis = 0;
    double plane = 0;
};

// Keeps the order of drawOrder, so a face later in the list covers an earlier one. A box adds at
// most three faces, as the eye can't be outside both sides of one axis.
QList<PaintedFace> paintedFaces(const KitchenScene &scene, Vec3 eye)
{
    QList<PaintedFace> faces;
    for (const SceneBox &box : drawOrder(scene.boxes(), eye)) {
        const bool opening = box.part == ScenePart::window || box.part == ScenePart::door;
        // A window or door counts only when the eye is in front of it, on the side its normal
        // points to.
        if (opening && (eye - box.center()).dot(box.normal) <= 0)
            continue;
        for (int axis = 0; axis < 3; ++axis) {
            for (const bool upper : { false, true }) {
                const Vec3 at = upper ? box.max : box.min;
                const double plane = axis == 0 ? at.x : axis == 1 ? at.y : at.z;
                const double eyeAt = axis == 0 ? eye.x : axis == 1 ? eye.y : eye.z;
                // Keeps a side only if the eye is beyond it. For a box from x = 0 to 30 and an eye
                // at x = 50, the lower side gives -50 and is dropped, the upper gives 20 and
                // stays. An eye at x = 15 sees neither.
                if (!((eyeAt - plane) * (upper ? 1 : -1) > 0))
                    continue;
                // Puts the fixed plane back into the right coordinate. For axis 1, a is z, c is x
                // and b is ignored; for the other two axes c is ignored.
                const auto corner = [&](double a, double b, double c) {
                    return axis == 0 ? Vec3 { plane, a, b }
                        : axis == 1  ? Vec3 { c, plane, a }
                                     : Vec3 { a, b, plane };
                };
                const Vec3 lo = box.min;
                const Vec3 hi = box.max;
                // The corners go round the rectangle in turn, since a crossed order would fill a
                // bow tie instead of the face.
                QList<Vec3> corners;
                if (axis == 0)
                    corners = { corner(lo.y, lo.z, 0), corner(hi.y, lo.z, 0), corner(hi.y, hi.z, 0),
                        corner(lo.y, hi.z, 0) };
                else if (axis == 1)
                    corners = { corner(lo.z, 0, lo.x), corner(lo.z, 0, hi.x), corner(hi.z, 0, hi.x),
                        corner(hi.z, 0, lo.x) };
                else
                    corners = { corner(lo.x, lo.y, 0), corner(hi.x, lo.y, 0), corner(hi.x, hi.y, 0),
                        corner(lo.x, hi.y, 0) };
                faces.append({ corners, axis, plane });
            }
        }
    }
    return faces;
}

// Share of covered pixels where the painter's last face is not the nearest one, found with a
// depth buffer.
double misorderedShare(const KitchenScene &scene, const OrbitCamera &camera, QSize size)
{
    const SceneView view(camera, size);
    const QList<PaintedFace> faces = paintedFaces(scene, view.eye());
    // Must equal the focal length of the camera's projection, because the rays below undo it: 198
    // px for 320 x 180.
    const double focal = 1.1 * std::min(size.width(), size.height());
    const CameraBasis &b = view.basis();
    const auto depthAt = [&](const PaintedFace &face, int px, int py) {
        // Goes through the middle of the pixel, with y negated as image rows run downwards.
        // Forward has weight 1, so the result is depth along the view and not distance from the
        // eye.
        const Vec3 ray = b.forward + b.right * ((px + 0.5 - size.width() / 2.0) / focal)
            + b.up * (-(py + 0.5 - size.height() / 2.0) / focal);
        const double rayAt = face.axis == 0 ? ray.x : face.axis == 1 ? ray.y : ray.z;
        const double eyeAt = face.axis == 0 ? view.eye().x
            : face.axis == 1                ? view.eye().y
                                            : view.eye().z;
        // A ray parallel to the face's plane has no crossing, and infinity keeps it from being
        // nearest.
        return rayAt == 0 ? std::numeric_limits<double>::infinity() : (face.plane - eyeAt) / rayAt;
    };
    QList<int> painted(size.width() * size.height(), -1);
    QList<double> nearest(size.width() * size.height(), std::numeric_limits<double>::infinity());
    QImage mask(size, QImage::Format_Grayscale8);
    for (qsizetype index = 0; index < faces.size(); ++index) {
        const QList<QPointF> polygon = view.clip(faces[index].corners);
        // Nothing with an area is left of a face once the near plane has cut it this far.
        if (polygon.size() < 3)
            continue;
        mask.fill(0);
        QPainter painter(&mask);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawPolygon(QPolygonF(polygon));
        // Painting has to end before the mask's pixels are read.
        painter.end();
        // A clipped face may still reach beyond the picture, so the scan is held within the mask.
        const QRect bounds = QPolygonF(polygon).boundingRect().toAlignedRect() & mask.rect();
        for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
            const uchar *line = mask.constScanLine(y);
            for (int x = bounds.left(); x <= bounds.right(); ++x) {
                if (line[x] == 0)
                    continue;
                const qsizetype at = qsizetype(y) * size.width() + x;
                // Overwritten by each later face, while the depth keeps its minimum.
                painted[at] = int(index);
                nearest[at] = std::min(nearest[at], depthAt(faces[index], x, y));
            }
        }
    }
    int covered = 0;
    int wrong = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const qsizetype at = qsizetype(y) * size.width() + x;
            if (painted[at] < 0)
                continue;
            ++covered;
            // The 0.05 in leave room for rounding and for faces that share a plane, where either
            // may be on top.
            if (depthAt(faces[painted[at]], x, y) > nearest[at] + 0.05)
                ++wrong;
        }
    }
    return covered == 0 ? 0 : double(wrong) / covered;
}

TEST(Kitchen3dPainter, DrawOrderShowsTheNearestFaceOnEveryPresetView)
{
    const QList<std::pair<QString, LayoutDocument>> kitchens {
        { u"straight"_s, straightKitchen() },
        { u"blind-corner"_s, blindCornerKitchen() },
        { u"island"_s, islandKitchen() },
        { u"appliances"_s, applianceKitchen() },
    };
    for (const auto &[name, doc] : kitchens) {
        const KitchenScene scene = KitchenScene::fromDoc(doc);
        QList<std::pair<QString, OrbitCamera>> views { { u"iso"_s, scene.isoView() } };
        for (qsizetype i = 0; i < scene.walls().size(); ++i)
            views.append({ u"wall%1"_s.arg(i + 1), scene.wallView(i) });
        for (const auto &[viewName, camera] : views) {
            SCOPED_TRACE((name + u" "_s + viewName).toStdString());
            // With all 57600 pixels covered, 576 may be wrong.
            EXPECT_LE(misorderedShare(scene, camera, QSize(320, 180)), 0.01);
        }
        const auto shared = std::make_shared<const KitchenScene>(scene);
        render(Kitchen3dPainter(shared, scene.isoView()), { 640, 360 }, 2)
            .save(QDir(testsupport::renderFolder()).filePath(u"kitchen-3d-%1.png"_s.arg(name)));
    }
}

} // namespace layout::testing_support::kitchen3dpaintertest
