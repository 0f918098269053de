/*
 * Tests the map widget from its picture supply up to its pixels. The decoder, the disk cache and
 * the loader are tried first, then a map whose tiles come from a scripted local server, then
 * gestures on maps with no loader, and last the painted shapes. Most checks drive a real widget
 * with mouse events and read colours back from what it drew, so sizes, zooms and offsets are
 * chosen together and changing one moves the expected pixels. Shapes in large numbers arrive in a
 * separate layer after the frame that asks for it, so those tests wait before they compare.
 */
#include "ui/disk_image_cache.h"
#include "ui/limited_image.h"
#include "ui/map/map_camera_controller.h"
#include "ui/map/map_feature_painter.h"
#include "ui/map/map_shapes_layer.h"
#include "ui/map/map_view.h"
#include "ui/network_image_loader.h"

#include "support/image_difference.h"
#include "support/local_tiles.h"
#include "support/log_capture.h"
#include "support/render_folder.h"
#include "support/scripted_server.h"
#include "support/wait.h"

#include "http/client.h"
#include "ui_test_host.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace mapviewtest {

using ui::GeoPoint;
namespace mapmath = ui::mapmath;

// Encodes a plain red picture in memory. The format matters to callers: RGBA64 gives a 16-bit PNG,
// which costs twice as much to decode as the default.
QByteArray pngOf(QSize size, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, format);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

TEST(LimitedImage, DecodesOnlyWithinTheLimits)
{
    EXPECT_FALSE(ui::decodeLimitedImage(pngOf({ 64, 64 }), { 256, 256 }).isNull());
    // Only 3,000 pixels, but 300 is over the 256 allowed for the width, so each side counts and
    // not just the area.
    EXPECT_TRUE(ui::decodeLimitedImage(pngOf({ 300, 10 }), { 256, 256 }).isNull());
    EXPECT_TRUE(ui::decodeLimitedImage("not a picture", { 256, 256 }).isNull());
    // The same picture passes in the first check; here the third argument, 16, is what refuses it.
    EXPECT_TRUE(ui::decodeLimitedImage(pngOf({ 64, 64 }), { 256, 256 }, 16).isNull());
    EXPECT_TRUE(ui::decodeLimitedImage({}, { 256, 256 }).isNull());
    // A 16-bit photo decodes at eight bytes a pixel: 1,000 x 1,000 needs 8 MB, over the
    // allocation a four-byte estimate allows.
    const QImage deep
        = ui::decodeLimitedImage(pngOf({ 1000, 1000 }, QImage::Format_RGBA64), { 4096, 4096 });
    EXPECT_FALSE(deep.isNull());
    EXPECT_EQ(deep.size(), QSize(1000, 1000));
    // A small picture decoded here leaves a large one readable elsewhere in the process.
    ASSERT_FALSE(ui::decodeLimitedImage(pngOf({ 8, 8 }), { 256, 256 }).isNull());
    // QImageReader's allocation limit is one setting for the whole process. A decode that lowered
    // it and left it low would make this plain read of 4000 x 3000 x 4 bytes = 48 MB fail.
    QByteArray large = pngOf({ 4000, 3000 });
    QBuffer buffer(&large);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_FALSE(QImageReader(&buffer).read().isNull());
}

TEST(DiskImageCache, StaysUnderItsCapByDroppingTheLeastRecentlyUsed)
{
    QTemporaryDir dir;
    // Entries of 400 bytes under a cap of 1000: two fit with 800, a third makes 1200, so exactly
    // one has to go.
    ui::DiskImageCache cache(dir.path(), 1000);
    const QByteArray bytes(400, 'x');
    cache.write(u"a"_s, bytes);
    // The pauses keep the writes and the read apart in time, so which entry was used least
    // recently is never a tie.
    QThread::msleep(20);
    cache.write(u"b"_s, bytes);
    QThread::msleep(20);
    ASSERT_TRUE(cache.read(u"a"_s)); // now the more recently used
    QThread::msleep(20);
    cache.write(u"c"_s, bytes);
    EXPECT_LE(cache.totalBytes(), 1000);
    EXPECT_TRUE(cache.read(u"a"_s));
    // Without the read of "a" in between, "a" would be the oldest and this entry would have
    // stayed.
    EXPECT_FALSE(cache.read(u"b"_s));
    EXPECT_EQ(cache.read(u"c"_s), bytes);
    // Larger than the whole cap, so no amount of dropping makes room and the entry must not be
    // kept.
    cache.write(u"huge"_s, QByteArray(2000, 'y'));
    EXPECT_FALSE(cache.read(u"huge"_s));
}

TEST(NetworkImageLoader, EvictForgetsThePictureInMemoryAndOnDisk)
{
    QTemporaryDir dir;
    auto disk = std::make_shared<ui::DiskImageCache>(dir.path(), 100000);
    disk->write(u"pic"_s, pngOf({ 8, 8 }));
    // With no client the loader has nowhere to fetch from, so the picture can only come from the
    // disk entry written above.
    ui::NetworkImageLoader loader(nullptr, disk, { 256, 256 });
    QSignalSpy loaded(&loader, &ui::NetworkImageLoader::loaded);
    loader.load(u"pic"_s, QUrl(u"https://pictures.test/pic.png"_s));
    // The spy counts signals that arrive during the wait, so `loaded` has to come after load() has
    // returned, from the event loop.
    ASSERT_TRUE(loaded.wait(1000));
    // Checked before the eviction, or its absence afterwards would prove nothing.
    ASSERT_TRUE(loader.inMemory(u"pic"_s));
    loader.evict(u"pic"_s);
    EXPECT_FALSE(loader.inMemory(u"pic"_s));
    EXPECT_FALSE(disk->read(u"pic"_s));
}

// A 512x256 map centred on world pixel (800, 700) of zoom 10 shows tiles x 2..4, y 2..3: tile
// (2, 2) at view x -32..224, y -60..196, tile (3, 2) at x 224..480 and tile (3, 3) below it.
class MapTilesTest : public UiTest {
protected:
    // A string distinct enough to be searched for: it must appear in each tile request and in no
    // log line.
    static constexpr auto kKey = "tile-key-4f9a2c";

    void SetUp() override
    {
        UiTest::SetUp();
        // One cache per test, shared by the loaders makeLoader() builds, so a second loader finds
        // what the first one stored.
        cache = std::make_shared<ui::DiskImageCache>(cacheDir.path(), 8 * 1024 * 1024);
    }

    ui::MapTileSource source() const
    {
        // QUrl percent-encodes braces, while the tile template needs them literally: "%7Bz%7D" is
        // turned back into "{z}" before the map gets it.
        return { server.url(u"/tiles/{z}/{x}/{y}.png"_s)
                     .toString(QUrl::PrettyDecoded)
                     .replace(u"%7B"_s, u"{"_s)
                     .replace(u"%7D"_s, u"}"_s),
            QString::fromLatin1(kKey) };
    }

    // A path's first scripted reply answers first, so tests script their failures before this.
    ui::MapView *showMap(ui::NetworkImageLoader *loader)
    {
        testsupport::scriptLocalTiles(server, u"/tiles"_s, 10, 0, 6, 0, 6);
        ui::MapViewOptions options;
        // The centre is given as a world pixel and converted, so tile edges fall on whole view
        // pixels and the tests can name the tile under a point.
        options.center = mapmath::geoPoint({ 800, 700 }, 10);
        options.zoom = 10;
        auto *map = new ui::MapView(options, loader);
        // Size and source are set before the map is placed, so its first frame already asks for
        // the six tiles the tests count on.
        map->setFixedSize(512, 256);
        map->setTileSource(source());
        return place(map);
    }

    // A new loader starts with nothing in memory but works on the same client and disk cache,
    // which is how a test tells the two stores apart.
    std::unique_ptr<ui::NetworkImageLoader> makeLoader()
    {
        return std::make_unique<ui::NetworkImageLoader>(client, cache, QSize(512, 512));
    }

    testsupport::ScriptedServer server;
    QTemporaryDir cacheDir;
    std::shared_ptr<ui::DiskImageCache> cache;
    std::shared_ptr<http::Client> client = std::make_shared<http::Client>();
};

TEST_F(MapTilesTest, DrawsFetchedTilesAndASecondViewReadsThemFromTheDiskCache)
{
    auto loader = makeLoader();
    ui::MapView *map = showMap(loader.get());
    const auto expected = mapmath::tilesCovering(map->camera().center(), 10, map->size());
    // Three columns by two rows; the request count below rests on this number.
    ASSERT_EQ(expected.size(), 6);
    ASSERT_TRUE(server.waitForRequests(6));
    // A request seen by the server is not yet a decoded picture, so the memory of the loader is
    // waited for as well.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return loader->inMemory(source().cacheKeyFor(expected.last().tile)).has_value(); }));
    for (const auto &request : server.requests())
        EXPECT_EQ(request.query.queryItemValue(u"key"_s), QString::fromLatin1(kKey));
    // repaint() draws at once, where update() would only queue a paint that might come after the
    // pixel is read.
    map->repaint();
    EXPECT_NE(pixel(map, { 100, 100 }), QColor(0xE0, 0xE0, 0xE0));

    // The map was given a bare pointer to the loader, so it goes first and the loader after it.
    delete map;
    loader.reset();
    // Forgets the first view's six requests, so an empty list further down speaks for the second
    // view alone.
    server.clearRequests();
    auto second = makeLoader();
    ui::MapView *again = showMap(second.get());
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return second->inMemory(source().cacheKeyFor(expected.last().tile)).has_value(); }));
    // Checked from both ends: the server received nothing, and the loader says it sent nothing.
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(second->requestsSent(), 0);
    again->repaint();
    EXPECT_NE(pixel(again, { 100, 100 }), QColor(0xE0, 0xE0, 0xE0));
}

TEST_F(MapTilesTest, AFailingTileStaysBlankAndNoLogLineCarriesTheKey)
{
    // Starts before the first request, so the lines logged for both failures are among those
    // searched.
    testsupport::LogCapture logs;
    // The view's top-left tile answers 500, its neighbour a picture too large to decode.
    server.script(
        "GET", u"/tiles/10/2/2.png"_s, testsupport::ScriptedReply::json(500, { { "e", 1 } }));
    // 4096 px a side against the loader's limit of 512: the reply succeeds as HTTP and fails only
    // when it is decoded.
    server.script("GET", u"/tiles/10/3/2.png"_s,
        testsupport::ScriptedReply::bytes(200, pngOf({ 4096, 4096 }), "image/png"));
    auto loader = makeLoader();
    ui::MapView *map = showMap(loader.get());
    const ui::MapTileSource tiles = source();
    // Waits for both failures and for one good tile, (3, 3), so the blanks below are failed tiles
    // and not ones still on their way.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return loader->hasFailed(tiles.cacheKeyFor({ 10, 2, 2 }))
            && loader->hasFailed(tiles.cacheKeyFor({ 10, 3, 2 }))
            && loader->inMemory(tiles.cacheKeyFor({ 10, 3, 3 })).has_value();
    }));
    map->repaint();
    // View point (60, 60) is world pixel (604, 632), in tile (2, 2). (300, 60) falls in tile (3,
    // 2) and (300, 230) in tile (3, 3), the only one of the three with a picture.
    EXPECT_EQ(pixel(map, { 60, 60 }), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(pixel(map, { 300, 60 }), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_NE(pixel(map, { 300, 230 }), QColor(0xE0, 0xE0, 0xE0));
    // Bytes that could not be decoded must not stay on disk, or a later view would read them back
    // instead of asking again.
    EXPECT_FALSE(cache->read(tiles.cacheKeyFor({ 10, 3, 2 })));
    for (const QString &line : testsupport::LogCapture::lines())
        EXPECT_FALSE(line.contains(QString::fromLatin1(kKey))) << line.toStdString();
}

// Maps of 400 x 300 without a loader, so the ground stays plain and the middle is at (200, 150).
// Taps that reach the map itself are counted; those taken by a marker or a button are not.
class MapGesturesTest : public UiTest {
protected:
    ui::MapView *showMap(ui::MapViewOptions options)
    {
        // Replaces whatever centre the caller set. A test that needs another one moves the camera
        // afterwards or builds its own map.
        options.center = { -23.55, -46.63 };
        auto *map = new ui::MapView(options, nullptr);
        map->setFixedSize(400, 300);
        map->setOnTap([this](GeoPoint at) {
            ++taps;
            tappedAt = at;
        });
        return place(map);
    }

    static void drag(ui::MapView *map, QPoint from, QPoint to)
    {
        QTest::mousePress(map, Qt::LeftButton, {}, from);
        // The move is built by hand to carry the held left button: the event names no button as
        // its cause, but lists the left one as down, which is what makes it a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(to), map->mapToGlobal(QPointF(to)),
            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(map, &move);
        QTest::mouseRelease(map, Qt::LeftButton, {}, to);
    }

    static void wheel(ui::MapView *map)
    {
        // An angle delta of 120 is one notch of a usual wheel, turned away from the user with the
        // pointer on the middle of the map.
        QWheelEvent event(QPointF(200, 150), map->mapToGlobal(QPointF(200, 150)), {}, { 0, 120 },
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(map, &event);
    }

    // Grows through the whole test, so later checks count on from earlier taps.
    int taps = 0;
    GeoPoint tappedAt;
};

// The two flags given to the map, followed by what a drag and a wheel notch should then do.
struct GestureCase {
    // Becomes part of the test's name, so only letters, digits and underscores will do.
    const char *name;
    bool interactive;
    bool scrollWheelZoom;
    bool pans;
    bool wheelZooms;
};

class MapGestureTableTest : public MapGesturesTest,
                            public testing::WithParamInterface<GestureCase> { };

// "still" leaves the wheel flag on while interaction is off, which shows that the second overrules
// the first.
INSTANTIATE_TEST_SUITE_P(Flags, MapGestureTableTest,
    testing::Values(GestureCase { "still", false, true, false, false },
        GestureCase { "noWheel", true, false, true, false },
        GestureCase { "everything", true, true, true, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_P(MapGestureTableTest, FollowsTheInteractionFlagsWhileATapAlwaysArrives)
{
    ui::MapViewOptions options;
    options.zoom = 12;
    options.interactive = GetParam().interactive;
    options.scrollWheelZoom = GetParam().scrollWheelZoom;
    ui::MapView *map = showMap(options);
    const GeoPoint start = map->camera().center();

    drag(map, { 200, 150 }, { 260, 190 });
    EXPECT_EQ(map->camera().center() != start, GetParam().pans);
    QTest::mouseDClick(map, Qt::LeftButton, {}, { 100, 100 });
    wheel(map);
    // From zoom 12 the double click adds one and the wheel notch another: 14 with everything on,
    // 13 without the wheel, 12 when the map is still.
    const double expectedZoom = GetParam().interactive ? (GetParam().wheelZooms ? 14 : 13) : 12;
    EXPECT_EQ(map->camera().zoom(), expectedZoom);

    // Counted afresh here, so taps reported during the drag or the double click do not matter.
    const int before = taps;
    QTest::mouseClick(map, Qt::LeftButton, {}, { 50, 50 });
    EXPECT_EQ(taps, before + 1);
}

TEST_F(MapGesturesTest, ZoomButtonsStopAtTheLimitsAndStayVisible)
{
    ui::MapViewOptions options;
    options.zoom = 17;
    options.showZoomControls = true;
    ui::MapView *map = showMap(options);
    auto *zoomIn = map->findChild<QAbstractButton *>(u"mapZoomIn"_s);
    auto *zoomOut = map->findChild<QAbstractButton *>(u"mapZoomOut"_s);
    ASSERT_TRUE(zoomIn && zoomOut);
    // There is no user position in the options, so there is no button to go to it.
    EXPECT_FALSE(map->findChild<QAbstractButton *>(u"mapMyLocation"_s));
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(zoomIn, Qt::LeftButton);
    // 17 to 18 on the first click; the other two must change nothing.
    EXPECT_EQ(map->camera().zoom(), 18);
    // Starts between whole levels: a full step down would reach 2.5, so the first click has to
    // stop at 3 and the rest stay there.
    map->camera().move(map->camera().center(), 3.5);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(zoomOut, Qt::LeftButton);
    EXPECT_EQ(map->camera().zoom(), 3);
    EXPECT_TRUE(zoomIn->isVisible() && zoomOut->isVisible());
    // Bottom-right corner, 16 px in, zoom-out lowest.
    EXPECT_EQ(zoomOut->geometry().right(), map->width() - 17);
    // QRect::bottom() is the last row inside the rectangle, so a gap of 16 px ends the button at
    // 300 - 16 - 1 = 283. right() counts the same way.
    EXPECT_EQ(zoomOut->geometry().bottom(), map->height() - 17);
    EXPECT_LT(zoomIn->geometry().bottom(), zoomOut->geometry().top());
    // The six clicks on the buttons must not pass through to the map below them.
    EXPECT_EQ(taps, 0);
}

TEST_F(MapGesturesTest, MyLocationMovesToTheUserAtZoomFourteen)
{
    ui::MapViewOptions options;
    options.zoom = 8;
    // Setting a position is enough to bring the button; the zoom buttons have their own flag and
    // stay away.
    options.userPosition = GeoPoint { 40.7128, -74.006 };
    ui::MapView *map = showMap(options);
    auto *button = map->findChild<QAbstractButton *>(u"mapMyLocation"_s);
    ASSERT_TRUE(button);
    EXPECT_FALSE(map->findChild<QAbstractButton *>(u"mapZoomIn"_s));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(map->camera().center(), (GeoPoint { 40.7128, -74.006 }));
    EXPECT_EQ(map->camera().zoom(), 14);
}

TEST_F(MapGesturesTest, AMarkerTapRunsTheMarkersActionAndItsBoxFollowsTheLabel)
{
    ui::MapView *map = showMap({});
    int markerTaps = 0;
    ui::MapFeatures features;
    features.markers.append({ .id = u"a"_s,
        .position = map->camera().center(),
        .title = u"Shop"_s,
        .color = Qt::blue,
        .onTap = [&] { ++markerTaps; } });
    map->setFeatures(features);
    // 10 px right and down of the middle, inside the marker's 40 px box, which reaches 20 px each
    // way.
    QTest::mouseClick(map, Qt::LeftButton, {}, { 210, 160 });
    EXPECT_EQ(markerTaps, 1);
    // A tap goes to the marker or to the map, never to both.
    EXPECT_EQ(taps, 0);
    QTest::mouseClick(map, Qt::LeftButton, {}, { 20, 20 });
    EXPECT_EQ(taps, 1);

    ui::MapMarkerData labelled;
    labelled.label = u"Depot"_s;
    // A label widens the box from 40 to 64 and makes it 60 high, so the area that takes taps grows
    // with what is drawn.
    EXPECT_EQ(ui::mappainting::markerBox(labelled, { 0, 0 }).size(), QSizeF(64, 60));
    EXPECT_EQ(ui::mappainting::markerBox({}, { 0, 0 }).size(), QSizeF(40, 40));
}

TEST_F(MapGesturesTest, ATapTellsThePlaceUnderTheMouseAndASizedMarkerTakesTapsInItsOwnBox)
{
    ui::MapViewOptions options;
    options.zoom = 9;
    ui::MapView *map = showMap(options);
    map->camera().move({ 40.0, -74.0 }, 9);
    // 100 px right and 50 px up of the centre at zoom 9: 100 * 360 / (256 * 512) degrees east.
    QTest::mouseClick(map, Qt::LeftButton, {}, { 300, 100 });
    ASSERT_EQ(taps, 1);
    // 100 px is about 0.27466 degrees at this zoom, so the longitude should be near -73.72534.
    // Longitude is linear in x, hence the tight tolerance.
    EXPECT_NEAR(tappedAt.longitude, -74.0 + 100 * 360.0 / (256 * 512), 1e-9);
    EXPECT_GT(tappedAt.latitude, 40.0);
    // Projecting the place back must land on the clicked pixel; this covers the latitude too, for
    // which only a direction was checked.
    EXPECT_NEAR(map->pointOf(tappedAt).x(), 300, 1e-6);
    EXPECT_NEAR(map->pointOf(tappedAt).y(), 100, 1e-6);

    int vertexTaps = 0;
    ui::MapFeatures features;
    features.markers.append({ .id = u"edit_pt_0"_s,
        .position = map->camera().center(),
        .color = Qt::blue,
        .onTap = [&] { ++vertexTaps; },
        .diameter = 24,
        .text = u"1"_s });
    map->setFeatures(features);
    // 11 px from the centre lies in the 24 px pin; 14 px lies beside it and is a map tap.
    QTest::mouseClick(map, Qt::LeftButton, {}, { 211, 150 });
    EXPECT_EQ(vertexTaps, 1);
    QTest::mouseClick(map, Qt::LeftButton, {}, { 214, 150 });
    EXPECT_EQ(vertexTaps, 1);
    EXPECT_EQ(taps, 2);
}

TEST_F(MapGesturesTest, TheCameraKeepsItsPlaceWhenFeaturesChangeAndCreationReportsOnce)
{
    ui::MapViewOptions options;
    options.center = { 1, 1 };
    // Built here and not by showMap(), which would replace the centre and place the map before the
    // callback could be set.
    auto *map = new ui::MapView(options, nullptr);
    int created = 0;
    map->setOnMapCreated([&](ui::MapCameraController &camera) {
        ++created;
        // Moves the camera from inside the callback, so the final check shows that neither showing
        // again nor new features put back the centre of the options.
        camera.move({ 10, 20 }, 9);
    });
    place(map);
    // Hiding and showing must not count as a second creation.
    map->hide();
    map->show();
    EXPECT_EQ(created, 1);
    map->setFeatures({});
    EXPECT_EQ(map->camera().center(), (GeoPoint { 10, 20 }));
    EXPECT_EQ(map->camera().zoom(), 9);
}

TEST_F(MapGesturesTest, ACircleIsDrawnAtItsRadiusInMetres)
{
    ui::MapViewOptions options;
    options.zoom = 15;
    ui::MapView *map = showMap(options);
    // 1000 m at -23.55 degrees and zoom 15: 1000 / (156543.03 * cos(23.55) / 2^15) = 228.3 px;
    // at zoom 16 twice that would not fit, at 14 half would miss the check.
    map->camera().move({ 0, 0 }, 15);
    ui::MapFeatures features;
    features.circles.append({ .center = { 0, 0 },
        .radius = 500,
        .color = Qt::red,
        .fillOpacity = 0,
        .borderWidth = 2 });
    map->setFeatures(features);
    const QImage image = map->grab().toImage();
    const int middle = map->height() / 2;
    // Walks from the middle to the right edge and keeps the last red pixel, which is the outer
    // side of the ring. With no fill, the ring is the only red there is.
    int rightmost = -1;
    for (int x = map->width() / 2; x < map->width(); ++x) {
        // The grabbed image is in device pixels, so view coordinates are scaled: at a ratio of 2,
        // x = 300 is column 600.
        const QColor c = image.pixelColor(
            int(x * map->devicePixelRatioF()), int(middle * map->devicePixelRatioF()));
        if (c.red() > 200 && c.green() < 80)
            rightmost = x;
    }
    // 500 m at the equator and zoom 15 is 104.7 px.
    EXPECT_NEAR(rightmost - map->width() / 2.0, 104.7, 2.0);
}

// A square of about 58 px at zoom 12, filled in full, around `center`.
ui::MapPolygonData square(GeoPoint center, QColor color)
{
    // Half a side in degrees. Zoom 12 has 256 * 4096 / 360 = 2912.7 px to a degree of longitude,
    // so a half is some 29 px.
    const double half = 0.01;
    return { .points = { { center.latitude - half, center.longitude - half },
                 { center.latitude - half, center.longitude + half },
                 { center.latitude + half, center.longitude + half },
                 { center.latitude + half, center.longitude - half } },
        .color = color,
        .fillOpacity = 1 };
}

// Reads one view point from a fresh grab, so each call paints a frame of the map as it is now.
QColor pixelAt(ui::MapView *map, QPointF at)
{
    const QImage image = map->grab().toImage();
    const qreal ratio = map->devicePixelRatioF();
    return image.pixelColor(int(at.x() * ratio), int(at.y() * ratio));
}

TEST_F(MapGesturesTest, ShapesAreRedrawnWhenTheFeaturesOrTheZoomChangeUnderAStillCamera)
{
    ui::MapViewOptions options;
    options.zoom = 12;
    ui::MapView *map = showMap(options);
    const GeoPoint center = map->camera().center();
    // 20 px from the middle is inside the first square, which reaches 29 px, and left of the
    // second, which starts 29 px out. After the change neither colour may be here.
    const QPointF inside = map->pointOf(center) + QPointF(20, 0);
    map->setFeatures({ .polygons = { square(center, Qt::red) } });
    EXPECT_EQ(pixelAt(map, inside), QColor(Qt::red));
    // The square moved some 58 px east leaves the place it stood.
    const GeoPoint east { center.latitude, center.longitude + 0.02 };
    map->setFeatures({ .polygons = { square(east, Qt::blue) } });
    const QPointF eastAtTwelve = map->pointOf(east);
    EXPECT_EQ(pixelAt(map, eastAtTwelve), QColor(Qt::blue));
    EXPECT_NE(pixelAt(map, inside), QColor(Qt::red));
    EXPECT_NE(pixelAt(map, inside), QColor(Qt::blue));
    // At zoom 10 it is a quarter of its size, a quarter as far from the middle.
    map->camera().move(center, 10);
    EXPECT_EQ(pixelAt(map, map->pointOf(east)), QColor(Qt::blue));
    // The square's centre has come in from 58 px to about 15 px and its right edge to 22 px, so
    // its old place is bare.
    EXPECT_NE(pixelAt(map, eastAtTwelve), QColor(Qt::blue));
}

TEST_F(MapGesturesTest, ShapesLeftOutOfTheViewAreDrawnAndTakeTapsWhereTheMapPansToThem)
{
    ui::MapViewOptions options;
    options.zoom = 12;
    ui::MapView *map = showMap(options);
    // A tenth of a degree east lies some 290 px right of the middle of a 400 px wide view.
    const GeoPoint east { map->camera().center().latitude, map->camera().center().longitude + 0.1 };
    int markerTaps = 0;
    map->setFeatures({ .markers = { { .id = u"depot"_s,
                           .position = east,
                           .color = Qt::blue,
                           .onTap = [&] { ++markerTaps; } } },
        .polygons = { square(east, Qt::red) } });
    // Beyond the right edge by more than a pin's width, so neither pin nor square shows in the
    // first frame.
    ASSERT_GT(map->pointOf(east).x(), map->width() + 40);
    (void)map->grab();
    // That frame was painted without the shapes in view, so anything kept from it must be redone
    // after this pan. The pan brings `east` to 120 px from the left edge.
    map->camera().panBy({ map->pointOf(east).x() - 120, 0 });
    const QPointF at = map->pointOf(east);
    ASSERT_NEAR(at.x(), 120, 1e-6);
    // The pin's colour between its glyph and its ring, and the square beside the pin.
    EXPECT_EQ(pixelAt(map, at + QPointF(0, 15)), QColor(Qt::blue));
    // 24 px is past the pin's radius of 20 and still within the square's 29.
    EXPECT_EQ(pixelAt(map, at + QPointF(24, 0)), QColor(Qt::red));
    QTest::mouseClick(map, Qt::LeftButton, {}, at.toPoint());
    EXPECT_EQ(markerTaps, 1);
    EXPECT_EQ(taps, 0);
}

// More areas than a frame paints itself: the squares in rows and columns some 87 px apart
// around `center`, reaching past the view's right edge, every other one dotted.
ui::MapFeatures manySquares(GeoPoint center, QColor color)
{
    ui::MapFeatures features;
    // Five rows of nine columns make 45 areas. The columns run from 262 px left of the middle to
    // 437 px right of it, so a pan to the right brings in new ones.
    for (int row = -2; row <= 2; ++row) {
        for (int column = -3; column <= 5; ++column) {
            ui::MapPolygonData area
                = square({ center.latitude + row * 0.03, center.longitude + column * 0.03 }, color);
            area.fillOpacity = 0.5;
            area.borderWidth = 3;
            // Compared with 0 and not 1, because the remainder of a negative odd sum is -1 in C++:
            // row -2 and column 1 give -1.
            area.dotted = (row + column) % 2 != 0;
            features.polygons.append(area);
        }
    }
    return features;
}

// Compares the map on screen with its shapes painted directly for the same camera. The layer may
// lag behind the camera, so a test has to call layerArrives() before it expects the two to be
// equal.
class MapShapesLayerViewTest : public MapGesturesTest {
protected:
    ui::MapView *showMapWith(QColor color)
    {
        ui::MapViewOptions options;
        options.zoom = 12;
        ui::MapView *map = showMap(options);
        map->setFeatures(manySquares(map->camera().center(), color));
        return map;
    }

    // A frame asks for the layer of the map's camera; true once it is in.
    static bool layerArrives(ui::MapView *map)
    {
        (void)map->grab();
        // `latest` is the layer that came in last and `wanted` the key of the one asked for; they
        // differ while a new one is under way.
        const ui::MapShapesLayer &layer = map->shapesLayer();
        return testsupport::waitUntil([&] { return layer.latest().key == layer.wanted(); });
    }

    // What a layer depends on besides the features; zoom, centre, size or pixel ratio each make
    // for a different picture.
    static ui::MapLayerCamera cameraOf(ui::MapView *map)
    {
        return { map->camera().zoom(), map->camera().center(), map->size(),
            map->devicePixelRatioF() };
    }

    // The bare ground of a map with `layer` laid on it at `at`.
    static QImage groundWith(const QImage &like, const QImage &layer, QPointF at)
    {
        // Takes size, format and pixel ratio from the grabbed image, so the two can be compared
        // pixel by pixel and `at` is in view pixels on any screen.
        QImage image(like.size(), like.format());
        image.setDevicePixelRatio(like.devicePixelRatio());
        image.fill(QColor(0xE0, 0xE0, 0xE0));
        QPainter painter(&image);
        painter.drawImage(at, layer);
        return image;
    }

    // The map as its shapes painted straight onto it for its camera show it.
    static QImage directPaint(ui::MapView *map, const QImage &like)
    {
        return groundWith(like, ui::paintMapShapes(map->features(), cameraOf(map)), {});
    }
};

TEST_F(MapShapesLayerViewTest, AFeatureChangeAndAZoomEndInTheLayerADirectPaintGives)
{
    ui::MapView *map = showMapWith(Qt::red);
    const GeoPoint center = map->camera().center();
    ASSERT_TRUE(layerArrives(map));
    const QImage red = map->grab().toImage();
    // A difference of 0 means the layer path changes no pixel at all, not even at the antialiased
    // edges.
    EXPECT_EQ(testsupport::largestDifference(red, directPaint(map, red)), 0);

    // Until the new layer is in, the old one shows.
    map->setFeatures(manySquares(center, Qt::blue));
    EXPECT_EQ(testsupport::largestDifference(map->grab().toImage(), red), 0);
    ASSERT_TRUE(layerArrives(map));
    QImage shown = map->grab().toImage();
    EXPECT_EQ(testsupport::largestDifference(shown, directPaint(map, shown)), 0);
    // Guards the check before it: with the same picture as before, the change of colour would
    // never have been shown.
    EXPECT_GT(testsupport::largestDifference(shown, red), 0);

    // Zoomed in, the old layer shows scaled about the middle: 40 px from it lies outside the
    // square at zoom 12 and inside it at zoom 13.
    const QPointF beside = map->pointOf(center) + QPointF(40, 0);
    EXPECT_EQ(pixelAt(map, beside), QColor(0xE0, 0xE0, 0xE0));
    map->camera().move(center, 13);
    const QColor scaled = pixelAt(map, beside);
    // Half-opaque blue over the ground of 224 gives red 112 and blue about 239. The bare ground
    // has them equal, so a gap of 100 means the scaled fill is there.
    EXPECT_GT(scaled.blue(), scaled.red() + 100);
    ASSERT_TRUE(layerArrives(map));
    // The layer now in was painted for the new zoom and is no longer the old one scaled.
    EXPECT_EQ(map->shapesLayer().latest().key.camera.zoom, 13);
    shown = map->grab().toImage();
    EXPECT_EQ(testsupport::largestDifference(shown, directPaint(map, shown)), 0);
}

TEST_F(MapShapesLayerViewTest, APanShowsTheOldLayerMovedUntilTheNewOneArrivesAndTapsStillLand)
{
    ui::MapView *map = showMapWith(Qt::darkGreen);
    ASSERT_TRUE(layerArrives(map));
    // A copy of its own, so it still holds the old picture when `latest` is replaced.
    const QImage before = map->shapesLayer().latest().image;

    map->camera().panBy({ 37, 0 });
    QImage shown = map->grab().toImage();
    // Had the new layer already come in, the comparison below would say nothing about the old one
    // being moved.
    ASSERT_NE(map->shapesLayer().latest().key, map->shapesLayer().wanted());
    // The camera went 37 px right, so the old picture shifts 37 px left and leaves a bare strip at
    // the right edge.
    const QImage moved = groundWith(shown, before, { -37, 0 });
    EXPECT_EQ(testsupport::largestDifference(shown, moved), 0);
    // A tap while the layer is painted tells the place under the mouse.
    QTest::mouseClick(map, Qt::LeftButton, {}, { 30, 40 });
    ASSERT_EQ(taps, 1);
    EXPECT_NEAR(map->pointOf(tappedAt).x(), 30, 1e-6);
    EXPECT_NEAR(map->pointOf(tappedAt).y(), 40, 1e-6);

    ASSERT_TRUE(layerArrives(map));
    shown = map->grab().toImage();
    EXPECT_EQ(testsupport::largestDifference(shown, directPaint(map, shown)), 0);
    // What the pan brought in from the right is painted now.
    EXPECT_GT(testsupport::largestDifference(shown, moved), 0);

    // A marker over the areas takes its tap while their new layer is under way.
    int markerTaps = 0;
    // Starts from the features now shown, so the areas stay and only the marker is new.
    ui::MapFeatures features = map->features();
    features.markers.append(
        { .id = u"depot"_s, .position = map->camera().center(), .color = Qt::blue, .onTap = [&] {
             ++markerTaps;
         } });
    map->setFeatures(features);
    (void)map->grab();
    // Makes sure the tap falls in the time before the new layer is in.
    ASSERT_NE(map->shapesLayer().latest().key, map->shapesLayer().wanted());
    QTest::mouseClick(map, Qt::LeftButton, {}, map->pointOf(map->camera().center()).toPoint());
    EXPECT_EQ(markerTaps, 1);
    // Still the one tap from the pan; the marker kept the second for itself.
    EXPECT_EQ(taps, 1);
}

TEST(MapPainting, ADottedBorderLeavesGapsWhereASolidOneIsUnbroken)
{
    // A square whose top edge runs along y = 20.
    const QPolygonF outline { { 20, 20 }, { 100, 20 }, { 100, 100 }, { 20, 100 } };
    // Paints the square with one kind of border and counts the red pixels along 60 px of its top
    // edge, clear of the corners at 20 and 100.
    const auto topEdge = [&](bool dotted) {
        QImage image(120, 120, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        // The points stay empty because the painter takes the projected outline as its own
        // argument.
        const ui::MapPolygonData square { .points = {},
            .color = Qt::red,
            .fillOpacity = 0,
            .borderWidth = 4,
            .borderOpacity = 1,
            .dotted = dotted };
        ui::mappainting::paintPolygon(painter, square, outline);
        painter.end();
        int lit = 0;
        for (int x = 30; x < 90; ++x)
            lit += image.pixelColor(x, 20).red() > 200 ? 1 : 0;
        return lit;
    };
    // Solid means each of the 60 pixels is lit. Two fifths of them would be 24, and the dotted
    // bounds leave room around that for where the dots fall.
    EXPECT_EQ(topEdge(false), 60);
    // A dot of 4 every 10 pixels lights about two fifths of the edge.
    EXPECT_GT(topEdge(true), 15);
    EXPECT_LT(topEdge(true), 35);
}

TEST(MapPainting, ABorderedLineShowsItsEdgeBesideTheLineAndANumberedPinItsPill)
{
    QImage image(120, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&image);
        const ui::MapPolylineData line { .points = { { 0, 10 }, { 0, 110 } },
            .color = Qt::red,
            .width = 4,
            .dashed = false,
            .borderColor = Qt::white,
            .borderWidth = 2 };
        // Degrees straight onto pixels: a vertical line at x = 30.
        ui::mappainting::paintPolyline(
            painter, line, [](const GeoPoint &p) { return QPointF(30 + p.latitude, p.longitude); });
    }
    EXPECT_EQ(image.pixelColor(30, 60), QColor(Qt::red));
    // 2 px from the centre is still the line's own 4; 3 px is the white edge; 6 px is clear.
    EXPECT_EQ(image.pixelColor(33, 60), QColor(Qt::white));
    // The line covers x = 28 to 32 and the border widens that to 26 to 34, so 26 is the first
    // white column and 33 the last.
    EXPECT_EQ(image.pixelColor(26, 60), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(36, 60), QColor(Qt::black));

    QImage pin(120, 120, QImage::Format_ARGB32_Premultiplied);
    pin.fill(Qt::black);
    {
        QPainter painter(&pin);
        ui::MapMarkerData numbered { .id = u"s"_s, .position = {}, .color = Qt::blue };
        numbered.badge = u"7"_s;
        ui::mappainting::paintMarker(painter, numbered, { 60, 60 }, nullptr);
    }
    // The pill sits in the pin's lower right corner, edged in white over the dark ground.
    bool edge = false;
    // Looks for one light pixel anywhere along a row near the bottom of the pin's box, so the
    // pill's exact width does not matter.
    for (int x = 62; x < 80 && !edge; ++x)
        edge = pin.pixelColor(x, 79).lightness() > 200;
    EXPECT_TRUE(edge);
}

} // namespace mapviewtest
