// Prints the tiles a 1280x720 map fetches when it opens and the time of each frame while it
// pans 1200 px to the east over local tiles, with markers, circles, an area and lines on it.

#include "support/local_tiles.h"
#include "support/scripted_server.h"
#include "support/wait.h"

#include "http/client.h"
#include "ui/disk_image_cache.h"
#include "ui/map/map_camera_controller.h"
#include "ui/map/map_view.h"
#include "ui/network_image_loader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Every position is an offset in degrees from the center, so the features stay in view if the map
// opens elsewhere.
ui::MapFeatures sampleFeatures(const ui::GeoPoint &center)
{
    ui::MapFeatures features;
    // A grid of 8 latitudes by 5 longitudes: marker 13 has 13 % 8 = 5 and 13 / 8 = 1, so it lies
    // 0.004 degrees north and 0.008 west of the center. Every third marker has a label, 14 in all.
    for (int i = 0; i < 40; ++i) {
        const ui::GeoPoint at { center.latitude + (i % 8 - 4) * 0.004,
            center.longitude + (i / 8 - 2) * 0.008 };
        features.markers.append({ .id = QString::number(i),
            .position = at,
            .color = QColor(0x1976D2),
            .label = i % 3 == 0 ? u"Crew %1"_s.arg(i) : QString() });
    }
    features.circles.append({ .center = center, .radius = 800, .color = QColor(0x7B1FA2) });
    features.polygons.append({ .points = { { center.latitude + 0.01, center.longitude - 0.02 },
                                   { center.latitude + 0.012, center.longitude + 0.01 },
                                   { center.latitude - 0.004, center.longitude + 0.015 } },
        .color = QColor(0xF57C00) });
    QList<ui::GeoPoint> route;
    // The route runs from 0.03 degrees west of the center to 0.0297 east of it, in a sine wave of
    // 0.01 degrees.
    for (int i = 0; i < 200; ++i)
        route.append(
            { center.latitude + 0.01 * std::sin(i * 0.1), center.longitude - 0.03 + i * 0.0003 });
    features.polylines.append({ .points = route, .color = QColor(0x0097A7), .width = 4 });
    features.polylines.append(
        { .points = route, .color = QColor(0xD32F2F), .width = 2, .dashed = true });
    return features;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt reads this while the application object is constructed, so it has to be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::ScriptedServer server;
    testsupport::scriptLocalTiles(server, u"/tiles"_s, 14, 6055, 6085, 9285, 9305);
    // A new, empty directory for each run, so no tile from an earlier run is found on disk and the
    // opening count stays comparable.
    QTemporaryDir cacheDir;
    ui::NetworkImageLoader tiles(std::make_shared<http::Client>(),
        std::make_shared<ui::DiskImageCache>(cacheDir.path(), 64 * 1024 * 1024), QSize(512, 512));

    ui::MapViewOptions options;
    options.center = { -23.5505, -46.6333 };
    options.zoom = 14;
    ui::MapView map(options, &tiles);
    map.setTileSource(
        { u"http://127.0.0.1:%1/tiles/{z}/{x}/{y}.png"_s.arg(server.port()), u"k"_s });
    map.setFeatures(sampleFeatures(options.center));
    map.resize(1280, 720);
    map.show();
    const int opening = tiles.requestsSent();
    // Waits until the server has received as many requests as the loader had sent right after
    // show(), so panning does not start with the opening requests still on their way.
    testsupport::waitUntil([&] { return server.requests().size() >= opening; });
    std::printf("tiles fetched for a 1280x720 view: %d\n", opening);

    std::vector<double> frames;
    QElapsedTimer timer;
    for (int step = 0; step < 300; ++step) {
        map.camera().panBy({ 4, 0 });
        // Started after panBy, so the frame time covers the painting alone. repaint() paints
        // before it returns, where update() would only queue the work.
        timer.start();
        map.repaint();
        frames.push_back(timer.nsecsElapsed() / 1e6);
        // Lets replies and other events in between frames, after the timer was read, so they do
        // not count in any frame.
        QCoreApplication::processEvents();
    }
    std::sort(frames.begin(), frames.end());
    std::printf("frame time while panning (ms, %zu frames): median %.2f, p95 %.2f, max %.2f\n",
        frames.size(), frames[frames.size() / 2], frames[frames.size() * 95 / 100], frames.back());
    std::printf("tiles fetched after panning 1200 px: %d\n", tiles.requestsSent());
    return 0;
}
