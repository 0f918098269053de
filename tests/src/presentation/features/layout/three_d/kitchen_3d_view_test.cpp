/*
 * Checks how the 3D view turns mouse and wheel events into camera changes, without any screen or
 * backend around it. The fixture builds a scene of one wall and one base cabinet, takes its corner
 * view as home and sends made-up events straight to the view. Each test compares the resulting
 * camera with home, so the expected numbers are the view's steps and limits.
 */
#include "presentation/features/layout/three_d/kitchen_3d_view.h"

#include "features/layout/domain/layout_document.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kitchen3dviewtest {

using layout::KitchenScene;
using layout::LayoutDocument;
using layout::OrbitCamera;

std::shared_ptr<const KitchenScene> straightScene()
{
    LayoutDocument::Fields fields;
    fields.walls.append({ .id = u"w1"_s, .lengthIn = 144 });
    fields.placements.append({ .id = u"b1"_s,
        .wallId = u"w1"_s,
        .catalogItemId = u"i"_s,
        .kind = u"base"_s,
        .widthIn = 30,
        .heightIn = 34.5,
        .depthIn = 24.0 });
    return std::make_shared<const KitchenScene>(
        KitchenScene::fromDoc(LayoutDocument(std::move(fields))));
}

class Kitchen3dViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        view.resize(400, 300);
        view.show();
    }

    void mouse(QEvent::Type type, QPointF at, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, view.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }

    // The move is made in two halves, so the view has to add up its steps: the total must be the
    // full distance however many moves it takes.
    void drag(QPointF from, QPointF to)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        mouse(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    // Qt counts wheel angles in eighths of a degree, so 120 is one notch of 15 degrees. Positive
    // values turn the wheel away from the user.
    void wheel(int eighths)
    {
        const QPointF at(200, 150);
        QWheelEvent event(at, view.mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &event);
    }

    // Declaration order is needed: home is taken from the scene, and the view is built from both.
    std::shared_ptr<const KitchenScene> scene = straightScene();
    OrbitCamera home = scene->isoView();
    Kitchen3dView view { scene, home, {} };
};

TEST_F(Kitchen3dViewTest, DraggingOrbitsWithoutZooming)
{
    drag({ 100, 100 }, { 200, 150 });
    // The drag goes 100 pixels right and 50 down: yaw falls by 0.008 a pixel, making 0.8, and
    // pitch rises by 0.006 a pixel, making 0.3.
    EXPECT_NEAR(view.camera().yaw(), home.yaw() - 0.8, 1e-9);
    EXPECT_NEAR(view.camera().pitch(), home.pitch() + 0.3, 1e-9);
    EXPECT_DOUBLE_EQ(view.camera().distance(), home.distance());

    // Each drag up of 290 pixels asks for 1.74 less pitch, so the two together run well past the
    // lower limit.
    drag({ 100, 290 }, { 100, 0 });
    drag({ 100, 290 }, { 100, 0 });
    EXPECT_DOUBLE_EQ(view.camera().pitch(), 0.03) << "the pitch stops above the horizon";
    const double yaw = view.camera().yaw();
    drag({ 100, 10 }, { 300, 10 });
    EXPECT_DOUBLE_EQ(view.camera().pitch(), 0.03);
    EXPECT_NEAR(view.camera().yaw(), yaw - 1.6, 1e-9);
}

TEST_F(Kitchen3dViewTest, TheWheelZoomsWithinItsLimitsAndADoubleClickGoesHome)
{
    int changes = 0;
    QObject::connect(&view, &Kitchen3dView::cameraChanged, [&changes] { ++changes; });
    wheel(-120);
    EXPECT_NEAR(view.camera().distance(), home.distance() * 1.1, 1e-9)
        << "scrolling down backs off";
    wheel(120);
    // Zooming in multiplies by 0.9 and out by 1.1, so one notch each way leaves 0.99 of the
    // distance, not the distance itself.
    EXPECT_NEAR(view.camera().distance(), home.distance() * 1.1 * 0.9, 1e-9);
    // Eighty steps of 0.9 shrink a distance to about 0.0002 of itself, enough to reach the near
    // limit from anywhere in the range.
    for (int i = 0; i < 80; ++i)
        wheel(120);
    EXPECT_DOUBLE_EQ(view.camera().distance(), 40);
    // From 40 to 3000 is a factor of 75, which 46 steps of 1.1 already cover.
    for (int i = 0; i < 200; ++i)
        wheel(-120 * 4);
    EXPECT_DOUBLE_EQ(view.camera().distance(), 3000);
    EXPECT_GT(changes, 2);

    // Each drag shifts the yaw by 3.12, 15.6 in all. The comparison below is exact, so the double
    // click has to restore the stored camera rather than undo the turning.
    for (int turn = 0; turn < 5; ++turn)
        drag({ 0, 100 }, { 390, 100 });
    mouse(QEvent::MouseButtonDblClick, { 200, 150 }, Qt::LeftButton);
    EXPECT_EQ(view.camera(), home);
}

} // namespace kitchen3dviewtest
