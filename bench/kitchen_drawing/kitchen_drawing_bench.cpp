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
namespace layout {
namespace {

BoxPlacement cabinet(const QString &id, const QString &wall, double x, double width, bool upper)
{
    return BoxPlacement { .id = id,
        .wallId = wall,
        .catalogItemId = upper ? u"W"_s : u"B"_s,
        .kind = upper ? u"wall"_s : u"base"_s,
        .xIn = x,
        .bottomIn = upper ? 54.0 : 0.0,
        .widthIn = width,
        .heightIn = upper ? 30.0 : 34.5,
        .depthIn = upper ? 12.0 : 24.0,
        .hinge = u"L"_s };
}

LayoutDocument kitchen()
{
    LayoutDocument::Fields fields;
    const double lengths[] = { 216, 168, 216, 168 };
    for (int i = 0; i < 4; ++i)
        fields.walls.append({ .id = u"w"_s + QString::number(i), .lengthIn = lengths[i] });
    fields.walls[0].openings.append({ .id = u"win"_s,
        .type = u"window"_s,
        .offsetIn = 90,
        .widthIn = 36,
        .heightIn = 36,
        .sillIn = 42 });
    fields.runs.append(FreestandingRun::island(u"isl"_s, 96, 12, 60, 70));
    int made = 0;
    for (int wall = 0; wall < 4 && made < 80; ++wall) {
        for (const bool upper : { false, true }) {
            for (double x = 0; x + 18 <= lengths[wall] - 24 && made < 72; x += 18) {
                if (upper && wall == 0 && x + 18 > 90 && x < 126)
                    continue;
                fields.placements.append(cabinet(u"b"_s + QString::number(made++),
                    u"w"_s + QString::number(wall), x, 18, upper));
            }
        }
    }
    for (double x = 0; made < 80; x += 12)
        fields.placements.append(
            cabinet(u"b"_s + QString::number(made++), u"isl:work"_s, x, 12, false));
    return LayoutDocument(std::move(fields));
}

} // namespace
} // namespace layout

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    using namespace layout;
    QGuiApplication application(argc, argv);
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 240;
    const LayoutDocument doc = kitchen();
    std::printf("kitchen: %lld walls, %lld runs, %lld boxes\n", qlonglong(doc.walls().size()),
        qlonglong(doc.runs().size()), qlonglong(doc.placements().size()));
    const QHash<QString, BoxSpec> specs { { u"B"_s, BoxSpec { .sku = u"B18"_s } },
        { u"W"_s, BoxSpec { .sku = u"W1830"_s } } };
    const auto scene = std::make_shared<const KitchenScene>(KitchenScene::fromDoc(doc));
    std::printf("scene: %lld boxes\n", qlonglong(scene->boxes().size()));
    const OrbitCamera home = scene->isoView();
    const DrawingInk ink(TvColors::light());

    QImage frame(1280, 720, QImage::Format_ARGB32_Premultiplied);
    bench::report("3D 1280x720 orbit frame",
        bench::timed(frames,
            [&](int i) {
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
                ElevationPainter(doc, doc.walls()[i % 4], specs, ink).paint(painter, flat.size());
            }),
        8);

    bench::report("design images (3D, plan, walls)",
        bench::timed(3,
            [&](int) {
                paintToPng([&](QPainter &p,
                               QSizeF s) { Kitchen3dPainter(scene, home, specs).paint(p, s); },
                    { 1280, 720 }, 2);
                paintToPng([&](QPainter &p, QSizeF s) { PlanPainter(doc, specs, ink).paint(p, s); },
                    { 1200, 900 }, 2);
                for (const LayoutWall &wall : doc.allWalls())
                    paintToPng(
                        [&](QPainter &p, QSizeF s) {
                            ElevationPainter(doc, wall, specs, ink).paint(p, s);
                        },
                        { 1200, 700 }, 2);
            }),
        2000);
    return 0;
}
