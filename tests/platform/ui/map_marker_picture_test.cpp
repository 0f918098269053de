/*
 * Shows two markers side by side, one whose picture the scripted server delivers and one whose
 * picture it refuses, and reads the pins' colours back from the map. The marker's picture address
 * doubles as the loader's key, so the test waits on the loader by address before it repaints.
 */
#include "ui/disk_image_cache.h"
#include "ui/map/map_view.h"
#include "ui/network_image_loader.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include "http/client.h"
#include "ui_test_host.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace mapmarkerpicturetest {

// Pure blue, so it cannot be mistaken for the green of the pins.
QByteArray bluePng()
{
    QImage image(QSize(64, 64), QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

class MarkerPictureTest : public UiTest {
protected:
    ui::MapMarkerData marker(const QString &id, double longitude, const QString &imageUrl) const
    {
        ui::MapMarkerData data;
        data.id = id;
        data.position = { 0, longitude };
        data.color = QColor(0, 160, 0);
        data.imageUrl = imageUrl;
        return data;
    }

    testsupport::ScriptedServer server;
    QTemporaryDir cacheDir;
    // Declared after `cacheDir`, whose path it needs when it is built.
    ui::NetworkImageLoader pictures { std::make_shared<http::Client>(),
        std::make_shared<ui::DiskImageCache>(cacheDir.path(), 1024 * 1024), QSize(256, 256) };
};

TEST_F(MarkerPictureTest, ALoadedPictureFillsItsRingAndAFailedOneKeepsTheShopIcon)
{
    server.script("GET", u"/people/ana.png"_s,
        testsupport::ScriptedReply::bytes(200, bluePng(), "image/png"));
    server.script("GET", u"/people/gone.png"_s, testsupport::ScriptedReply::json(404, {}));
    const QString loaded = server.url(u"/people/ana.png"_s).toString();
    const QString failing = server.url(u"/people/gone.png"_s).toString();
    ui::MapViewOptions options;
    options.center = { 0, 0 };
    options.zoom = 3;
    // The map has no tile loader; pictures of markers come through the loader set below.
    auto *map = new ui::MapView(options, nullptr);
    map->setFixedSize(400, 200);
    map->setPictureLoader(&pictures);
    // At zoom 3 a degree is 256 * 8 / 360 = 5.69 px, so the pins stand 114 px either side of the
    // middle, at x = 86 and 314.
    map->setFeatures({ .markers = { marker(u"a"_s, -20, loaded), marker(u"b"_s, 20, failing) } });
    place(map);

    ASSERT_TRUE(testsupport::waitUntil([&] { return pictures.inMemory(loaded).has_value(); }));
    ASSERT_TRUE(server.waitForRequests(2));
    ASSERT_TRUE(testsupport::waitUntil([&] { return pictures.hasFailed(failing); }));
    map->repaint();

    const QPointF a = map->pointOf({ 0, -20 });
    const QPointF b = map->pointOf({ 0, 20 });
    EXPECT_EQ(pixel(map, (a + QPointF(10, 0)).toPoint()), QColor(0, 0, 255));
    // 14 px out, the pin that got no picture shows its own green beside the icon.
    EXPECT_EQ(pixel(map, (b + QPointF(14, 0)).toPoint()), QColor(0, 160, 0));
}

} // namespace mapmarkerpicturetest
