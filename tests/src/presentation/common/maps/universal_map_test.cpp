/*
 * Checks where the map's tiles come from, when its location button appears and how far it zooms,
 * and draws a full map to an image in both themes and two widths. The theme is global state, so
 * the fixture sets it to light before and after each test. Maps made through show borrow the
 * fixture's image loader unless the arguments bring their own, while the drawing test wires up a
 * local tile server with a loader and cache of its own.
 */
#include "presentation/common/maps/carto_tile_layer.h"
#include "presentation/common/maps/universal_map.h"

#include "support/local_tiles.h"
#include "support/render_folder.h"
#include "support/scripted_server.h"
#include "support/wait.h"

#include "http/client.h"
#include "ui/disk_image_cache.h"
#include "ui/map/map_camera_controller.h"
#include "ui/map/map_view.h"
#include "ui/network_image_loader.h"
#include "ui/theme_controller.h"

#include <QAbstractButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace universalmaptest {

class UniversalMapTest : public testing::Test {
protected:
    void SetUp() override { ui::applyTheme(ui::Theme::light()); }
    // Without this, a test that ends in the dark theme would pass it on to whatever runs next in
    // the process.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }

    std::unique_ptr<UniversalMap> show(UniversalMapArgs args)
    {
        // The map gets a plain pointer, so the loader has to outlive it. It does, as the fixture's
        // members go after the test's local map.
        if (!args.tiles)
            args.tiles = &loader;
        auto map = std::make_unique<UniversalMap>(std::move(args));
        map->resize(640, 400);
        map->show();
        return map;
    }

    ui::NetworkImageLoader loader { nullptr, nullptr, QSize(512, 512) };
};

TEST_F(UniversalMapTest, TheTilesFollowTheTheme)
{
    UniversalMapArgs args;
    // The map calls this with the current theme's darkness, and again when the theme changes,
    // which is why the address checked below moves from voyager to dark_all.
    args.tileLayer = [](bool dark) { return cartoTileLayer(dark, u"tiles.example"_s, u"k"_s); };
    auto map = show(std::move(args));
    EXPECT_TRUE(map->mapView().tileSource().urlTemplate().contains(u"/rastertiles/voyager/"_s));
    ui::applyTheme(ui::Theme::dark());
    EXPECT_TRUE(map->mapView().tileSource().urlTemplate().contains(u"/dark_all/"_s));
    // The host is the one passed in, with the subdomain placeholder put in front of it.
    EXPECT_TRUE(
        map->mapView().tileSource().urlTemplate().startsWith(u"https://{s}.tiles.example/"_s));
}

TEST_F(UniversalMapTest, WithoutATileHostTheMapShowsNoTiles)
{
    EXPECT_FALSE(cartoTileLayer(false, QString(), u"k"_s).isUsable());
}

TEST_F(UniversalMapTest, LocalTilesComeOnlyFromABackendOnThisMachine)
{
    // Both loopback forms give tiles. A public host and an address on the local network do not,
    // even though the latter uses the same port as the first case.
    const struct {
        QString origin;
        bool dark;
        QString firstTile; // empty: no tiles
    } cases[] {
        { u"http://127.0.0.1:8787"_s, false,
            u"http://127.0.0.1:8787/api/v1/map-tiles/rastertiles/voyager/3/1/2.png"_s },
        { u"http://localhost:9000"_s, true,
            u"http://localhost:9000/api/v1/map-tiles/dark_all/3/1/2.png"_s },
        { u"https://api.example.com"_s, false, QString() },
        { u"http://192.168.0.10:8787"_s, false, QString() },
    };
    for (const auto &c : cases) {
        const ui::MapTileSource source = localTileLayer(c.dark, c.origin);
        // An empty URL turns into an empty string, which equals the null QString of the cases
        // without tiles. The tile is zoom 3, column 1, row 2.
        EXPECT_EQ(source.urlFor({ 3, 1, 2 }).toString(), c.firstTile) << c.origin.toStdString();
    }
}

TEST_F(UniversalMapTest, MyLocationNeedsBothCoordinatesAndZoomStopsAtEighteen)
{
    UniversalMapArgs half;
    // Only the latitude is set, so there is no point to go to and no button.
    half.userLatitude = -23.5;
    half.maxZoom = 19;
    half.zoom = 19;
    auto map = show(std::move(half));
    EXPECT_FALSE(map->findChild<QAbstractButton *>(u"mapMyLocation"_s));
    // The limit of 18 holds even though the arguments ask for 19 as both the zoom and its maximum.
    EXPECT_EQ(map->mapView().camera().zoom(), 18);

    UniversalMapArgs both;
    both.userLatitude = -23.5;
    both.userLongitude = -46.6;
    // The temporary map lives until the end of this statement, so the button may be tested here
    // but its pointer must not be kept.
    EXPECT_TRUE(show(std::move(both))->findChild<QAbstractButton *>(u"mapMyLocation"_s));
}

struct RenderCase {
    const char *name;
    bool dark;
    int width;
};

class UniversalMapRenderTest : public UniversalMapTest,
                               public testing::WithParamInterface<RenderCase> { };

// The names also end up in the image files, so they must be unique and fit for a file name.
INSTANTIATE_TEST_SUITE_P(Themes, UniversalMapRenderTest,
    testing::Values(RenderCase { "light_1280", false, 1280 },
        RenderCase { "dark_1280", true, 1280 }, RenderCase { "light_500", false, 500 },
        RenderCase { "dark_500", true, 500 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_P(UniversalMapRenderTest, DrawsMarkersShapesAndLinesOverLocalTiles)
{
    ui::applyTheme(GetParam().dark ? ui::Theme::dark() : ui::Theme::light());
    testsupport::ScriptedServer server;
    // The centre used below falls in column 6069 and row 9295 at zoom 14, well inside the scripted
    // columns 6060 to 6075 and rows 9290 to 9305. Moving the centre or the zoom means scripting
    // other tiles.
    testsupport::scriptLocalTiles(server, u"/tiles"_s, 14, 6060, 6075, 9290, 9305);
    // A fresh folder for each run makes every tile come from the server. Tiles left in a cache
    // would keep the request count below what the test waits for.
    QTemporaryDir cacheDir;
    ui::NetworkImageLoader tiles(std::make_shared<http::Client>(),
        std::make_shared<ui::DiskImageCache>(cacheDir.path(), 4 * 1024 * 1024), QSize(512, 512));
    const QString urlTemplate = u"http://127.0.0.1:%1/tiles/{z}/{x}/{y}.png"_s.arg(server.port());

    UniversalMapArgs args;
    args.latitude = -23.5505;
    args.longitude = -46.6333;
    args.zoom = 14;
    args.showZoomControls = true;
    args.userLatitude = -23.55;
    args.userLongitude = -46.63;
    args.tiles = &tiles;
    // The theme is ignored, so light and dark runs draw over the same tiles.
    args.tileLayer = [urlTemplate](bool) { return ui::MapTileSource(urlTemplate, u"k"_s); };
    // The markers differ in what they carry: a title, a label, or a label with an image. The
    // image's host ends in .invalid, a name reserved never to resolve, so that marker is drawn
    // without its picture. QColor ignores the alpha byte of a plain number, so these colours are
    // opaque.
    args.markers = {
        { .id = u"1"_s,
            .position = { -23.5475, -46.6361 },
            .title = u"Showroom"_s,
            .color = QColor(0x1976D2) },
        { .id = u"2"_s,
            .position = { -23.5560, -46.6250 },
            .color = QColor(0xC2185B),
            .label = u"Install crew"_s },
        { .id = u"3"_s,
            .position = { -23.5440, -46.6250 },
            .color = QColor(0x388E3C),
            .imageUrl = u"https://example.invalid/shop.png"_s,
            .label = u"Supplier warehouse north"_s },
    };
    args.circles
        = { { .center = { -23.5505, -46.6333 }, .radius = 600, .color = QColor(0x7B1FA2) } };
    args.polygons = { { .points = { { -23.540, -46.645 }, { -23.538, -46.632 },
                            { -23.546, -46.628 }, { -23.549, -46.642 } },
        .color = QColor(0xF57C00) } };
    args.polylines = {
        { .points = { { -23.560, -46.648 }, { -23.552, -46.640 }, { -23.556, -46.622 } },
            .color = QColor(0x0097A7),
            .width = 4 },
        { .points = { { -23.541, -46.620 }, { -23.561, -46.636 } },
            .color = QColor(0xD32F2F),
            .width = 3,
            .dashed = true },
    };
    // Declared last so that it is destroyed before the loader, the cache folder and the server it
    // draws from.
    auto map = std::make_unique<UniversalMap>(std::move(args));
    map->resize(GetParam().width, 480);
    map->show();
    // The tiles that cover the view: four or more columns of three on a wide one, two of three
    // on a narrow one.
    const qsizetype covering = GetParam().width >= 1280 ? 12 : 6;
    ASSERT_TRUE(testsupport::waitUntil([&] { return server.requests().size() >= covering; }));
    // A request that has arrived is not yet a tile on screen. The condition is always true, so
    // this just keeps the event loop running for 300 ms while replies are decoded and painted.
    ASSERT_TRUE(testsupport::holdsFor([] { return true; }, std::chrono::milliseconds(300)));
    const QImage image = map->grab().toImage();
    // The test passes when the image is written; its pixels are not compared with anything.
    EXPECT_TRUE(
        image.save(testsupport::renderFolder() + u"/universal-map-%1.png"_s.arg(GetParam().name)));
}

} // namespace universalmaptest
