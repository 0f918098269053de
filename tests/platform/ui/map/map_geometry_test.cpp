/*
 * Checks the map's arithmetic and its tile addresses as plain function calls, with no widget
 * involved. Places are turned into tiles and world pixels and back, zooms are clamped, views are
 * filled with tiles, dashes are fitted to a length and tile URLs are built. Most expectations are
 * rows of a case struct that feeds a parameterised test. Where a row has a name, it becomes the
 * end of the test's name, so it has to be unique within its suite and hold only letters, digits
 * and underscores.
 */
#include "ui/map/map_feature_painter.h"
#include "ui/map/map_geometry.h"
#include "ui/map/map_tile_source.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cmath>

using namespace Qt::StringLiterals;

namespace mapgeometrytest {

using ui::GeoPoint;
using ui::TileId;
namespace mapmath = ui::mapmath;

struct TileCase {
    const char *name;
    GeoPoint point;
    int z;
    // In the order z, x, y, with x counted eastwards and y southwards. London at zoom 10: (180 -
    // 0.1278) / 360 * 1024 = 511.6, so column 511.
    TileId tile;
};

class TileAtTest : public testing::TestWithParam<TileCase> { };

// Known tiles of the standard web-mercator scheme.
INSTANTIATE_TEST_SUITE_P(KnownPlaces, TileAtTest,
    testing::Values(TileCase { "origin_z0", { 0, 0 }, 0, { 0, 0, 0 } },
        TileCase { "origin_z1", { 0, 0 }, 1, { 1, 1, 1 } },
        TileCase { "london_z10", { 51.5074, -0.1278 }, 10, { 10, 511, 340 } },
        TileCase { "saoPaulo_z12", { -23.5505, -46.6333 }, 12, { 12, 1517, 2323 } },
        TileCase { "newYork_z15", { 40.7128, -74.0060 }, 15, { 15, 9647, 12320 } },
        TileCase { "northOfTheWorld", { 89.9, 10 }, 4, { 4, 8, 0 } },
        TileCase { "dateLineEast", { -10, 179.999 }, 3, { 3, 7, 4 } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_P(TileAtTest, FindsTheTileOfAPlace)
{
    // A latitude beyond the projection's edge is held to the outermost row: 89.9 degrees gives row
    // 0, not a negative one.
    EXPECT_EQ(mapmath::tileAt(GetParam().point, GetParam().z), GetParam().tile);
}

TEST(MapMath, WorldPixelsRoundTripAndKnowTheirCorners)
{
    const QPointF origin = mapmath::worldPixel({ 0, 0 }, 0);
    // At zoom 0 the world is one tile of 256 px, so the place at 0, 0 lies at 128, 128.
    EXPECT_DOUBLE_EQ(origin.x(), 128);
    EXPECT_DOUBLE_EQ(origin.y(), 128);
    const QPointF corner = mapmath::worldPixel({ mapmath::kMaxLatitude, -180 }, 2);
    EXPECT_NEAR(corner.x(), 0, 1e-6);
    EXPECT_NEAR(corner.y(), 0, 1e-3);
    // A fractional zoom has to survive the round trip too, not just the whole zooms that tiles
    // come in.
    const GeoPoint back
        = mapmath::geoPoint(mapmath::worldPixel({ -23.5505, -46.6333 }, 13.5), 13.5);
    EXPECT_NEAR(back.latitude, -23.5505, 1e-9);
    EXPECT_NEAR(back.longitude, -46.6333, 1e-9);
}

struct CircleCase {
    double latitude;
    double zoom;
    double radiusMetres;
    double radiusPixels;
};

class CircleRadiusTest : public testing::TestWithParam<CircleCase> { };

// 156543.03 m a pixel at the equator at zoom 0, shrinking with the cosine of the latitude.
INSTANTIATE_TEST_SUITE_P(KnownScales, CircleRadiusTest,
    testing::Values(CircleCase { 0, 0, 156543.03392, 1 }, CircleCase { 0, 15, 1000, 209.32 },
        CircleCase { 60, 15, 1000, 418.64 }, CircleCase { -23.5505, 14, 500, 57.085 }));

TEST_P(CircleRadiusTest, GivesTheRadiusInPixels)
{
    const CircleCase c = GetParam();
    EXPECT_NEAR(c.radiusMetres / mapmath::metresPerPixel(c.latitude, c.zoom), c.radiusPixels, 0.01);
}

TEST(MapMath, ZoomStaysWithinThreeAndTheMaximum)
{
    EXPECT_EQ(mapmath::clampZoom(1), 3);
    // The maximum is 18 unless a second argument gives another. Zooms within the limits pass
    // unrounded, as 12.5 does.
    EXPECT_EQ(mapmath::clampZoom(19), 18);
    EXPECT_EQ(mapmath::clampZoom(19, 19), 19);
    EXPECT_EQ(mapmath::clampZoom(12.5), 12.5);
}

struct CoverCase {
    const char *name;
    GeoPoint center;
    double zoom;
    QSize size;
    // Counts the tiles placed, so a column shown twice counts twice.
    int tiles;
};

class TilesCoveringTest : public testing::TestWithParam<CoverCase> { };

INSTANTIATE_TEST_SUITE_P(Views, TilesCoveringTest,
    testing::Values(
        // From a tile corner 640 px reach 2.5 tiles each way and 360 px 1.4: 6 x 4 tiles; from a
        // tile's middle 5 x 3.
        CoverCase {
            "hdOnACorner", mapmath::geoPoint({ 512 * 256, 512 * 256 }, 10), 10, { 1280, 720 }, 24 },
        CoverCase { "hdInATile", mapmath::geoPoint({ 512 * 256 + 128, 512 * 256 + 128 }, 10), 10,
            { 1280, 720 }, 15 },
        CoverCase { "pole", { 85, 0 }, 3, { 512, 512 }, 4 },
        // Zoom 3 is 2048 px wide: a view twice as wide shows every column twice.
        CoverCase { "wholeWorldWraps", { 0, 0 }, 3, { 4096, 256 }, 32 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_P(TilesCoveringTest, CountsTheTilesOfAView)
{
    const CoverCase c = GetParam();
    const auto placed = mapmath::tilesCovering(c.center, c.zoom, c.size);
    // For the pole the view's middle is about 3 px below the world's upper edge. Nothing is placed
    // above that edge, and the 256 px below it reach just into the second row: two rows by two
    // columns are 4 tiles. The wrapped world has 4096 / 256 = 16 columns by 2 rows.
    EXPECT_EQ(placed.size(), c.tiles);
    for (const auto &tile : placed) {
        EXPECT_GE(tile.tile.x, 0);
        // Repeated columns still carry a column number that exists at this zoom; only the box
        // tells the copies apart.
        EXPECT_LT(tile.tile.x, 1 << tile.tile.z);
        EXPECT_GE(tile.tile.y, 0);
        EXPECT_LT(tile.tile.y, 1 << tile.tile.z);
        EXPECT_TRUE(tile.box.intersects(QRectF(QPointF(0, 0), QSizeF(c.size))));
    }
}

TEST(MapMath, AHalfZoomDrawsTheNearestTilesScaled)
{
    const auto placed = mapmath::tilesCovering({ 0, 0 }, 10.4, { 256, 256 });
    ASSERT_FALSE(placed.isEmpty());
    EXPECT_EQ(placed.first().tile.z, 10);
    // Zoom 10.4 uses the tiles of zoom 10, drawn 2^0.4 = 1.32 times as large, about 338 px wide.
    EXPECT_NEAR(placed.first().box.width(), 256 * std::exp2(0.4), 1e-9);
}

TEST(MapDashes, EndOnAWholeDash)
{
    for (const double length : { 10.0, 50.0, 100.0, 333.3, 1000.0 }) {
        const QVector<qreal> pattern = ui::mappainting::dashPattern(length);
        ASSERT_EQ(pattern.size(), 2);
        EXPECT_NEAR(pattern[0] / pattern[1], 10.0 / 8.0, 1e-9) << length;
        // A line that ends on a dash has one gap fewer than dashes, so its length plus one gap is
        // a whole number of cycles. With dashes of 10 and gaps of 8, a length of 100 gives 108 /
        // 18 = 6; other lengths need both stretched by the same factor.
        const double cycles = (length + pattern[1]) / (pattern[0] + pattern[1]);
        EXPECT_NEAR(cycles, std::round(cycles), 1e-9) << length;
    }
}

struct SourceCase {
    const char *name;
    QString urlTemplate;
    bool usable;
};

class TileSourceTest : public testing::TestWithParam<SourceCase> { };

INSTANTIATE_TEST_SUITE_P(Addresses, TileSourceTest,
    testing::Values(
        SourceCase { "https", u"https://{s}.tiles.example/a/{z}/{x}/{y}{r}.png"_s, true },
        SourceCase { "loopbackHttp", u"http://127.0.0.1:8788/{z}/{x}/{y}.png"_s, true },
        SourceCase { "localhostHttp", u"http://localhost/{z}/{x}/{y}.png"_s, true },
        SourceCase { "remoteHttp", u"http://{s}.tiles.example/{z}/{x}/{y}.png"_s, false },
        SourceCase { "lookalikeHost", u"http://127.0.0.1.tiles.example/{z}/{x}/{y}.png"_s, false },
        SourceCase { "file", u"file:///tmp/{z}/{x}/{y}.png"_s, false },
        SourceCase { "empty", QString(), false }),
    [](const auto &info) { return std::string(info.param.name); });

// Addresses over https are usable, plain http only for the local machine. The lookalike row begins
// with the loopback address but names another host, so comparing the start of the host is not
// enough.
TEST_P(TileSourceTest, UsesOnlySafeAddresses)
{
    const ui::MapTileSource source(GetParam().urlTemplate, u"k"_s);
    EXPECT_EQ(source.isUsable(), GetParam().usable);
    // An unusable source gives an empty URL, so a caller can't request a tile from it by accident.
    EXPECT_EQ(source.urlFor({ 3, 1, 2 }).isEmpty(), !GetParam().usable);
}

TEST(MapTileSource, FillsTheTemplateAndKeepsTheKeyOutOfCacheKeys)
{
    const auto source
        = ui::MapTileSource::hosted(u"tiles.example"_s, u"rastertiles/voyager"_s, u"s3cr&t"_s);
    // The ampersand in the key has to be escaped; left as it is, it would end the parameter and
    // cut the key short.
    EXPECT_EQ(source.urlFor({ 5, 3, 10 }).toString(QUrl::FullyEncoded),
        u"https://b.tiles.example/rastertiles/voyager/5/3/10.png?key=s3cr%26t"_s);
    // The same address without its query, so cached tiles are still found after the key changes.
    EXPECT_EQ(source.cacheKeyFor({ 5, 3, 10 }),
        u"https://b.tiles.example/rastertiles/voyager/5/3/10.png"_s);
    EXPECT_FALSE(ui::MapTileSource::hosted(QString(), u"dark_all"_s, u"k"_s).isUsable());
    EXPECT_FALSE(ui::MapTileSource(u"https://t.example/{z}/{x}/{y}.png"_s, QString())
                     .urlFor({ 1, 0, 0 })
                     .hasQuery());
}

} // namespace mapgeometrytest
