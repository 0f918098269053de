/*
 * Checks how the map's shapes are painted apart from the frame that shows them, and how an older
 * picture is moved to fit the current view meanwhile. MapShapesLayer gets its runner from
 * HeldRenders, so a render started by request() waits until the test calls runOldest(). The
 * picture then reaches latest() through the event loop, which is why the tests wait or run queued
 * work before looking. Finished pictures are compared with what paintMapShapes() gives for the
 * same shapes and camera.
 */
#include "ui/map/map_shapes_layer.h"

#include "support/image_difference.h"
#include "support/wait.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <deque>
#include <ostream>

namespace mapshapeslayertest {

using ui::GeoPoint;
using ui::MapLayerCamera;
namespace mapmath = ui::mapmath;

constexpr GeoPoint kShop { 38.7223, -9.1393 };

// Where a place falls in the view a camera shows.
QPointF viewPoint(const MapLayerCamera &camera, const GeoPoint &place)
{
    // World pixels relative to the camera's centre, moved by half the view: in a 400 by 300 view
    // the centre itself lands at 200, 150.
    return mapmath::worldPixel(place, camera.zoom) - mapmath::worldPixel(camera.center, camera.zoom)
        + QPointF(camera.size.width() / 2.0, camera.size.height() / 2.0);
}

struct PlacementCase {
    const char *name;
    MapLayerCamera painted;
    MapLayerCamera shown;
};

// GoogleTest finds this by its name and argument type and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const PlacementCase &c, std::ostream *out)
{
    *out << c.name;
}

class LayerPlacementTest : public testing::TestWithParam<PlacementCase> { };

TEST_P(LayerPlacementTest, PutsEveryPlaceOfTheLayerWhereTheShownViewHasIt)
{
    const QTransform placement = ui::layerPlacement(GetParam().painted, GetParam().shown);
    // The offsets differ in size on the two sides of the shop and between the axes, so a mirrored
    // or swapped axis can't go unnoticed.
    for (const double north : { -0.02, 0.0, 0.013 }) {
        for (const double east : { -0.03, 0.0, 0.021 }) {
            const GeoPoint place { kShop.latitude + north, kShop.longitude + east };
            const QPointF placed = placement.map(viewPoint(GetParam().painted, place));
            const QPointF expected = viewPoint(GetParam().shown, place);
            EXPECT_NEAR(placed.x(), expected.x(), 1e-6) << north << "," << east;
            EXPECT_NEAR(placed.y(), expected.y(), 1e-6) << north << "," << east;
        }
    }
}

// At zoom 12 this is about 32 px east and 15 px north of the shop.
const GeoPoint kEastOfShop { kShop.latitude + 0.004, kShop.longitude + 0.011 };

INSTANTIATE_TEST_SUITE_P(Cameras, LayerPlacementTest,
    testing::Values(
        PlacementCase { "theSameCamera", { 12, kShop, { 400, 300 } }, { 12, kShop, { 400, 300 } } },
        PlacementCase { "panned", { 12, kShop, { 400, 300 } }, { 12, kEastOfShop, { 400, 300 } } },
        PlacementCase { "zoomedInAStep", { 12, kShop, { 400, 300 } }, { 13, kShop, { 400, 300 } } },
        PlacementCase {
            "zoomedOutAQuarter", { 12, kShop, { 400, 300 } }, { 11.75, kShop, { 400, 300 } } },
        PlacementCase {
            "zoomedWhilePanned", { 12, kShop, { 400, 300 } }, { 12.5, kEastOfShop, { 400, 300 } } },
        PlacementCase { "resized", { 12, kShop, { 400, 300 } }, { 12, kShop, { 640, 200 } } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LayerPlacement, ScalesAZoomAboutTheMiddleOfTheView)
{
    const QTransform placement
        = ui::layerPlacement({ 12, kShop, { 400, 300 } }, { 13, kShop, { 400, 300 } });
    EXPECT_EQ(placement.map(QPointF(200, 150)), QPointF(200, 150));
    // One zoom step doubles the distance from the middle: 10 right and 10 up of 200, 150 become 20
    // right and 20 up.
    EXPECT_EQ(placement.map(QPointF(210, 140)), QPointF(220, 130));
}

// Squares about 58 px wide at zoom 12 in rows and columns around the shop, more than a frame
// paints itself; every other one has a dotted border.
ui::MapFeatures squares(int count, QColor color)
{
    ui::MapFeatures features;
    const double half = 0.01;
    for (int i = 0; i < count; ++i) {
        // Six to a row, by whole-number division: i = 8 is row 1, column 2, one row south of the
        // shop and at its longitude. The steps are larger than the 0.02 degree sides, so the
        // squares don't overlap.
        const GeoPoint at { kShop.latitude + (i / 6 - 2) * 0.025,
            kShop.longitude + (i % 6 - 2) * 0.03 };
        features.polygons.append({ .points = { { at.latitude - half, at.longitude - half },
                                       { at.latitude - half, at.longitude + half },
                                       { at.latitude + half, at.longitude + half },
                                       { at.latitude + half, at.longitude - half } },
            .color = color,
            .fillOpacity = 0.6,
            .borderWidth = 3,
            .dotted = i % 2 == 1 });
    }
    features.circles.append({ .center = kShop, .radius = 850, .color = color.darker() });
    return features;
}

// Renders wait here until the test runs them, on its own thread.
class HeldRenders {
public:
    ui::MapShapesLayer::Runner runner()
    {
        // The runner keeps a pointer to this object, which therefore has to outlive the layer that
        // calls it.
        return [this](std::function<void()> render) { _held.push_back(std::move(render)); };
    }

    [[nodiscard]] std::size_t count() const { return _held.size(); }

    void runOldest()
    {
        // A failed assertion leaves only this function, not the test that called it.
        ASSERT_FALSE(_held.empty());
        const std::function<void()> render = std::move(_held.front());
        // Taken off the queue before it runs, so count() afterwards gives only the renders still
        // waiting.
        _held.pop_front();
        render();
    }

private:
    std::deque<std::function<void()>> _held;
};

class MapShapesLayerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Twenty squares are enough to send the work through the runner; three are painted within
        // request() itself.
        const ui::MapFeatures shapes = squares(20, QColor(0x2E, 0x7D, 0x32));
        layer->setShapes(shapes.polygons, shapes.circles);
    }

    // The camera of a 400 by 300 view `east` pixels east of the shop.
    static MapLayerCamera camera(double east, double zoom = 12)
    {
        // Moves by pixels at the given zoom and turns the result back into a place, since a camera
        // is centred on a place.
        return { zoom, mapmath::geoPoint(mapmath::worldPixel(kShop, zoom) + QPointF(east, 0), zoom),
            { 400, 300 } };
    }

    // Compares the camera only. After a change of shapes the old picture can have the same camera,
    // so such tests compare the whole key with wanted().
    bool arrived(const MapLayerCamera &wanted) const
    {
        return testsupport::waitUntil([&] { return layer->latest().key.camera == wanted; });
    }

    HeldRenders renders;
    // Declared after renders, so it is built once the runner's owner exists and destroyed before
    // it.
    std::unique_ptr<ui::MapShapesLayer> layer
        = std::make_unique<ui::MapShapesLayer>(renders.runner());
};

TEST_F(MapShapesLayerTest, RendersOneAtATimeTheNewestAskedReplacingTheOneQueued)
{
    QSignalSpy rendered(layer.get(), &ui::MapShapesLayer::rendered);
    // Nothing has been painted yet, so the picture is null, but the call starts the first render.
    EXPECT_TRUE(layer->request(camera(0)).image.isNull());
    layer->request(camera(40));
    layer->request(camera(80));
    // Only the first request has reached the runner. The newest one waits inside the layer, where
    // camera(80) has replaced camera(40).
    EXPECT_EQ(renders.count(), 1);

    // The first comes in though it is no longer wanted, and shows until the wanted one does;
    // the one asked for in between is never painted.
    renders.runOldest();
    ASSERT_TRUE(arrived(camera(0)));
    EXPECT_EQ(layer->request(camera(80)).key.camera, camera(0));
    ASSERT_EQ(renders.count(), 1);
    renders.runOldest();
    ASSERT_TRUE(arrived(camera(80)));
    EXPECT_EQ(layer->latest().key, layer->wanted());
    EXPECT_EQ(renders.count(), 0);
    // One signal each for camera(0) and camera(80).
    EXPECT_EQ(rendered.count(), 2);
    EXPECT_EQ(testsupport::largestDifference(layer->latest().image,
                  ui::paintMapShapes(squares(20, QColor(0x2E, 0x7D, 0x32)), camera(80))),
        0);
}

TEST_F(MapShapesLayerTest, DropsALayerThatArrivesAfterTheWantedOne)
{
    layer->request(camera(0));
    renders.runOldest();
    ASSERT_TRUE(arrived(camera(0)));
    QSignalSpy rendered(layer.get(), &ui::MapShapesLayer::rendered);
    // Panned away and back before the render of the way there is in.
    layer->request(camera(60));
    // The layer already held fits this camera and is returned at once, while the render for
    // camera(60) is still waiting in the runner.
    EXPECT_EQ(layer->request(camera(0)).key.camera, camera(0));
    renders.runOldest();
    // No change is expected that could be waited for, so the queued delivery is run before
    // checking that nothing changed.
    testsupport::runQueuedWork();
    EXPECT_EQ(layer->latest().key.camera, camera(0));
    EXPECT_EQ(rendered.count(), 0);
    EXPECT_EQ(renders.count(), 0);
}

TEST_F(MapShapesLayerTest, NewShapesShowTheOldLayerUntilTheirsArrives)
{
    layer->request(camera(0));
    renders.runOldest();
    ASSERT_TRUE(arrived(camera(0)));
    const QImage before = layer->latest().image;
    const ui::MapFeatures red = squares(20, QColor(0xC6, 0x28, 0x28));
    layer->setShapes(red.polygons, red.circles);
    // The camera is the same but the shapes are not: the old picture is returned, and a new render
    // starts all the same.
    EXPECT_EQ(layer->request(camera(0)).image, before);
    ASSERT_EQ(renders.count(), 1);
    renders.runOldest();
    ASSERT_TRUE(testsupport::waitUntil([&] { return layer->latest().key == layer->wanted(); }));
    EXPECT_EQ(
        testsupport::largestDifference(layer->latest().image, ui::paintMapShapes(red, camera(0))),
        0);
}

TEST_F(MapShapesLayerTest, AFewShapesOrNoneArePaintedAtOnce)
{
    const ui::MapFeatures few = squares(3, QColor(0x15, 0x65, 0xC0));
    layer->setShapes(few.polygons, few.circles);
    const ui::MapShapesPicture &shown = layer->request(camera(0));
    // The key already matches although no render was run, so the painting took place within the
    // call.
    EXPECT_EQ(shown.key, layer->wanted());
    EXPECT_EQ(testsupport::largestDifference(shown.image, ui::paintMapShapes(few, camera(0))), 0);
    layer->setShapes({}, {});
    // Without shapes there is nothing to paint, and the picture of the earlier ones must not
    // linger.
    EXPECT_TRUE(layer->request(camera(0)).image.isNull());
    EXPECT_EQ(renders.count(), 0);
}

TEST_F(MapShapesLayerTest, ARenderThatOutlivesItsLayerDropsItsPicture)
{
    layer->request(camera(0));
    layer.reset();
    // The render now runs without its layer, so it must not reach into it, and its result has
    // nowhere to go.
    renders.runOldest();
    testsupport::runQueuedWork();
    EXPECT_EQ(renders.count(), 0);
}

TEST(PaintMapShapes, PaintsAtTheDevicePixelRatioAndNothingForAnEmptyView)
{
    const ui::MapFeatures shapes = squares(4, Qt::red);
    const QImage sharp = ui::paintMapShapes(shapes, { 12, kShop, { 200, 100 }, 2 });
    // The camera's size is in logical pixels: 200 by 100 at a ratio of 2 makes an image of 400 by
    // 200. pixelColor() counts image pixels, so 200, 100 is the middle.
    EXPECT_EQ(sharp.size(), QSize(400, 200));
    EXPECT_EQ(sharp.devicePixelRatio(), 2);
    // The circle around the shop fills the middle of the view.
    EXPECT_GT(sharp.pixelColor(200, 100).alpha(), 0);
    EXPECT_TRUE(ui::paintMapShapes(shapes, { 12, kShop, { 0, 0 } }).isNull());
}

} // namespace mapshapeslayertest
