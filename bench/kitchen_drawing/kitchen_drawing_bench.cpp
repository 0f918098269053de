// Times the kitchen drawings on a kitchen of 4 walls, an island and 80 boxes: the 3D picture at
// 1280 x 720 over a scripted orbit of 240 frames (scene order included), the plan and one
// elevation at 900 x 600, and the design images (3D view, plan and every wall as PNG at pixel
// ratio 2). Usage: kitchen_drawing_bench [frames]

#include "features/layout/domain/box_fronts.h"
#include "features/layout/drawing/drawing_ink.h"
#include "features/layout/drawing/elevation_painter.h"
#include "features/layout/drawing/kitchen_3d_painter.h"
#include "features/layout/drawing/kitchen_scene.h"
#include "features/layout/drawing/paint_to_png.h"
#include "features/layout/drawing/plan_painter.h"

#include "eighty_box_kitchen.h"

#include "core/theme/tv_colors.h"

#include "bench_timing.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    // Set before the application object is made, as that is when Qt picks its platform; the
    // drawings then need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    using namespace layout;
    QGuiApplication application(argc, argv);
    // atoi gives 0 for text that is not a number, and max raises that to 1, so at least one frame
    // is drawn.
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 240;
    const LayoutDocument doc = eightyBoxKitchen();
    std::printf("kitchen: %lld walls, %lld runs, %lld boxes\n", qlonglong(doc.walls().size()),
        qlonglong(doc.runs().size()), qlonglong(doc.placements().size()));
    const QHash<QString, BoxSpec> specs = eightyBoxKitchenSpecs();
    // Built once, outside the timings, and shared as const by each painter, so a frame's time does
    // not include making the scene from the document.
    const auto scene = std::make_shared<const KitchenScene>(KitchenScene::fromDoc(doc));
    std::printf("scene: %lld boxes\n", qlonglong(scene->boxes().size()));
    const OrbitCamera home = scene->isoView();
    const DrawingInk ink(TvColors::light());

    // Qt's raster painter works fastest on premultiplied formats, so the conversion cost of other
    // formats stays out of the figures.
    QImage frame(1280, 720, QImage::Format_ARGB32_Premultiplied);
    bench::report("3D 1280x720 orbit frame",
        bench::timed(frames,
            [&](int i) {
                // The camera depends on the frame index alone, so each run draws the same views.
                // Over 240 frames the yaw advances by about 6.24, just short of 2 pi, while the
                // pitch swings between 0.1 and 0.5.
                const OrbitCamera camera = home.copyWith(
                    { .yaw = home.yaw() + i * 0.026, .pitch = 0.3 + 0.2 * std::sin(i * 0.05) });
                QPainter painter(&frame);
                Kitchen3dPainter(scene, camera, specs).paint(painter, frame.size());
            }),
        16.7);

    QImage flat(900, 600, QImage::Format_ARGB32_Premultiplied);
    bench::report("plan 900x600",
        bench::timed(60,
            [&](int) {
                // The image is reused, so it is cleared of the last run's drawing first; the fill
                // is part of the measured time.
                flat.fill(Qt::white);
                QPainter painter(&flat);
                PlanPainter(doc, specs, ink).paint(painter, flat.size());
            }),
        8);
    bench::report("elevation 900x600",
        bench::timed(60,
            [&](int i) {
                flat.fill(Qt::white);
                QPainter painter(&flat);
                // Takes the four walls in turn, 15 runs each, so the figures mix the wall that has
                // a window with the three that have none.
                ElevationPainter(doc, doc.walls()[i % 4], specs, ink).paint(painter, flat.size());
            }),
        8);

    bench::report("design images (3D, plan, walls)",
        bench::timed(3,
            [&](int) {
                // One run makes the whole set of images, so the figure reported is for the set and
                // not for a single picture. The 3D view uses the fixed home camera, not the orbit.
                paintToPng([&](QPainter &p,
                               QSizeF s) { Kitchen3dPainter(scene, home, specs).paint(p, s); },
                    { 1280, 720 }, 2);
                paintToPng([&](QPainter &p, QSizeF s) { PlanPainter(doc, specs, ink).paint(p, s); },
                    { 1200, 900 }, 2);
                for (const LayoutWall &wall : doc.allWalls())
                    paintToPng(
                        [&](QPainter &p, QSizeF s) {
                            // Each wall gets a painter and a PNG of its own, so the time of a run
                            // grows with the number of walls.
                            ElevationPainter(doc, wall, specs, ink).paint(p, s);
                        },
                        { 1200, 700 }, 2);
            }),
        2000);
    return 0;
}
