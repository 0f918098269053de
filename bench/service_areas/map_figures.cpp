// A facility's map with 100 polygons of 50 corners and 100 circles, as the service area editor
// draws them, panned and zoomed frame by frame; each frame's paint is timed, and so is a full
// paint of the shapes' layer, which the map has painted off the UI thread.
#include "service_areas_bench_figures.h"

#include "presentation/features/facilities/service_areas/service_area_layers.h"

#include "bench_timing.h"

#include "ui/map/map_camera_controller.h"
#include "ui/map/map_shapes_layer.h"
#include "ui/map/map_view.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <numbers>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr ui::GeoPoint kFacility { 41.15, -8.61 };
constexpr int kPolygons = 100;
constexpr int kCorners = 50;
constexpr int kCircles = 100;
constexpr double kFrameBudgetMs = 16.7;
constexpr int kFrameIntervalMs = 17;

// Areas spread over a 10 by 10 grid around the shop, a star-shaped polygon and a circle in each
// cell, so that every frame draws some of each.
QList<ServiceArea> areas()
{
    QList<ServiceArea> all;
    const QList<QString> palette = serviceAreaPalette();
    for (int i = 0; i < kPolygons; ++i) {
        const ui::GeoPoint cell { kFacility.latitude + (i / 10 - 5) * 0.12,
            kFacility.longitude + (i % 10 - 5) * 0.16 };
        ServiceArea polygon;
        polygon.id = QString::number(i);
        polygon.type = u"polygon"_s;
        polygon.color = palette[i % palette.size()];
        for (int c = 0; c < kCorners; ++c) {
            const double angle = 2 * std::numbers::pi * c / kCorners;
            const double reach = c % 2 == 0 ? 0.05 : 0.035;
            polygon.polygonPoints.append({ cell.latitude + reach * std::sin(angle),
                cell.longitude + reach * std::cos(angle) });
        }
        all.append(polygon);
    }
    for (int i = 0; i < kCircles; ++i) {
        ServiceArea circle;
        circle.id = QString::number(kPolygons + i);
        circle.latitude = kFacility.latitude + (i / 10 - 5) * 0.12 + 0.06;
        circle.longitude = kFacility.longitude + (i % 10 - 5) * 0.16 + 0.08;
        circle.radiusMiles = 1.5 + i % 5;
        circle.color = palette[(i + 3) % palette.size()];
        all.append(circle);
    }
    return all;
}

} // namespace

void reportMapFigures()
{
    ServiceAreaEditor editor;
    editor.selectedAreaId = u"12"_s;
    const ui::MapFeatures features = serviceAreaLayers(areas(), editor,
        { .facility = kFacility,
            .facilityName = u"North shop"_s,
            .onArea = [](const QString &) {},
            .onEditedPoint = [](int) {} });
    ui::MapViewOptions options;
    options.center = kFacility;
    options.zoom = 9;
    ui::MapView map(options, nullptr);
    map.setFeatures(features);
    map.resize(1280, 720);
    map.show();

    // Each frame is painted into a picture of the view's size: what a repaint of the shown
    // view paints, measured whatever the platform shows.
    QImage target(map.size(), QImage::Format_ARGB32_Premultiplied);
    // The processor time of a frame (on every thread) beside its wall time tells the frame's
    // own work from the waits a busy machine adds.
    std::vector<double> frames;
    std::vector<double> work;
    std::vector<ui::MapLayerCamera> cameras;
    // A moving map never shows the layer of the frame's own camera, since a layer takes
    // longer than a frame to paint; how often a fresh one comes in is what the user sees.
    int arrived = 0;
    ui::MapLayerKey shown;
    QElapsedTimer timer;
    QElapsedTimer sinceFrame;
    sinceFrame.start();
    // Frames come at the display's rate, and between them the event loop runs, as it does for a
    // user: finished layers come in there. The camera moves after it, so that the frame timed
    // is the first for its camera.
    const auto frame = [&](const auto &moveCamera) {
        QEventLoop between;
        QTimer::singleShot(std::max(0, kFrameIntervalMs - int(sinceFrame.elapsed())),
            Qt::PreciseTimer, &between, &QEventLoop::quit);
        between.exec();
        sinceFrame.start();
        moveCamera();
        const std::clock_t started = std::clock();
        timer.start();
        map.render(&target);
        frames.push_back(double(timer.nsecsElapsed()) / 1e6);
        work.push_back(double(std::clock() - started) * 1000 / CLOCKS_PER_SEC);
        const ui::MapShapesLayer &layer = map.shapesLayer();
        cameras.push_back(layer.wanted().camera);
        arrived += layer.latest().key == shown ? 0 : 1;
        shown = layer.latest().key;
    };
    // Panned east and back, then zoomed in a step at a time and out again.
    for (int step = 0; step < 200; ++step) {
        frame([&] {
            map.camera().panBy({ step < 100 ? 6.0 : -6.0, step % 50 < 25 ? 2.0 : -2.0 });
        });
    }
    for (double zoom = 8; zoom <= 12; zoom += 0.25)
        frame([&] { map.camera().move(kFacility, zoom); });
    for (double zoom = 12; zoom >= 8; zoom -= 0.25)
        frame([&] { map.camera().move(kFacility, zoom); });
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    const bench::Figures figures { .median = bench::percentile(sorted, 0.5),
        .p95 = bench::percentile(sorted, 0.95) };
    bench::report(
        "map of 100 polygons (50 corners) and 100 circles, one frame", figures, kFrameBudgetMs);
    std::printf("  worst of %zu frames: %.2f ms (budget %.1f ms): %s\n", sorted.size(),
        sorted.back(), kFrameBudgetMs, sorted.back() <= kFrameBudgetMs ? "met" : "MISSED");
    std::printf("  processor time of a frame, all threads: median %.2f ms, p95 %.2f ms\n",
        bench::percentile(work, 0.5), bench::percentile(work, 0.95));
    std::printf(
        "  layers that came in while the map moved: %d in %zu frames\n", arrived, frames.size());

    // The layer of each frame's camera painted where the map has it painted, on a thread of the
    // pool, one at a time. (On the UI thread the same paint takes several times longer on a
    // busy machine.)
    const ui::MapFeatures shapes { .circles = features.circles, .polygons = features.polygons };
    std::vector<double> renders;
    for (const ui::MapLayerCamera &camera : cameras) {
        QThreadPool::globalInstance()->start([&] {
            QElapsedTimer render;
            render.start();
            const QImage layer = ui::paintMapShapes(shapes, camera);
            renders.push_back(double(render.nsecsElapsed()) / 1e6);
        });
        QThreadPool::globalInstance()->waitForDone();
    }
    std::printf("  a full layer of the shapes, painted off the UI thread: median %.2f ms, p95 "
                "%.2f ms, worst %.2f ms (%zu cameras)\n",
        bench::percentile(renders, 0.5), bench::percentile(renders, 0.95),
        *std::max_element(renders.begin(), renders.end()), renders.size());
}
