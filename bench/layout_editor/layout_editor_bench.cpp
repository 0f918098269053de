// Times what the kitchen layout editor does on a kitchen of 6 walls and 80 boxes: from the
// backend's reply (the layout's JSON text) to the first paint of the plan and the current wall's
// elevation (reading, fillers, totals, both paintings), and a scripted drag of one box over 120
// pointer steps at 60 Hz, each step snapped and moved by the engine, its fillers rebuilt and
// both drawings painted again. Usage: layout_editor_bench [steps]

#include "features/layout/domain/layout_planner.h"
#include "features/layout/domain/wall_layout_engine.h"
#include "features/layout/drawing/drawing_ink.h"
#include "features/layout/drawing/elevation_painter.h"
#include "features/layout/drawing/plan_painter.h"

#include "core/theme/tv_colors.h"

#include "bench_timing.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
namespace layout {
namespace {

constexpr double kWallLengths[] = { 192, 144, 216, 120, 168, 144 };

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

// Base and wall cabinets of 15 in along every wall, leaving the corners and the last 30 in of
// the first wall free, so the dragged box has room to travel.
LayoutDocument benchKitchen()
{
    LayoutDocument::Fields fields;
    for (int i = 0; i < 6; ++i)
        fields.walls.append({ .id = u"w"_s + QString::number(i), .lengthIn = kWallLengths[i] });
    int made = 0;
    for (int wall = 0; wall < 6; ++wall) {
        const double end = kWallLengths[wall] - 24 - (wall == 0 ? 30 : 0);
        for (const bool upper : { false, true }) {
            for (double x = 24; x + 15 <= end && made < 80; x += 15)
                fields.placements.append(cabinet(u"b"_s + QString::number(made++),
                    u"w"_s + QString::number(wall), x, 15, upper));
        }
    }
    return LayoutDocument(std::move(fields));
}

QList<CatalogItem> benchCatalog()
{
    return { { .id = u"B"_s, .sku = u"B15"_s, .kind = u"base"_s, .widthIn = 15.0 },
        { .id = u"W"_s, .sku = u"W1530"_s, .kind = u"wall"_s, .widthIn = 15.0 },
        { .id = u"F"_s, .sku = u"F3"_s, .kind = u"filler"_s, .widthIn = 3.0 } };
}

void paintBoth(const LayoutDocument &doc, const QHash<QString, BoxSpec> &specs,
    const DrawingInk &ink, QImage &plan, QImage &elevation)
{
    plan.fill(Qt::white);
    QPainter planPainter(&plan);
    PlanPainter(doc, specs, ink).paint(planPainter, plan.size());
    elevation.fill(Qt::white);
    QPainter elevationPainter(&elevation);
    ElevationPainter(doc, doc.walls().first(), specs, ink)
        .paint(elevationPainter, elevation.size());
}

} // namespace
} // namespace layout

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    using namespace layout;
    QGuiApplication application(argc, argv);
    const int steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 120;
    const LayoutPlanner planner(WallLayoutEngine(0.0001));
    const QList<layout::CatalogItem> catalog = benchCatalog();
    const QHash<QString, BoxSpec> specs = boxSpecs(catalog);
    const DrawingInk ink(TvColors::light());
    const std::string reply = nlohmann::ordered_json {
        { "success", true }, { "data", benchKitchen().toJson() }
    }.dump();
    const LayoutDocument shown
        = LayoutDocument::fromJson(nlohmann::ordered_json::parse(reply)["data"]);
    std::printf("kitchen: %lld walls, %lld boxes; reply %zu bytes\n",
        qlonglong(shown.walls().size()), qlonglong(shown.placements().size()), reply.size());
    QImage plan(920, 280, QImage::Format_ARGB32_Premultiplied);
    QImage elevation(920, 440, QImage::Format_ARGB32_Premultiplied);

    bench::report("reply to first paint",
        bench::timed(30,
            [&](int) {
                const LayoutDocument doc
                    = LayoutDocument::fromJson(nlohmann::ordered_json::parse(reply)["data"]);
                const LayoutDocument filled = planner.withFillers(doc, catalog, 30);
                const LayoutSummary summary = planner.summarize(filled, 30);
                (void)summary;
                paintBoth(filled, specs, ink, plan, elevation);
            }),
        150);

    // The last base box of the first wall travels 30 in to the right and back, one step a frame.
    const LayoutDocument start = planner.withFillers(shown, catalog, 30);
    QString dragged;
    double from = 0;
    for (const BoxPlacement &box : start.placements()) {
        if (box.wallId == u"w0" && box.kind == u"base" && !LayoutPlanner::isFiller(box)
            && box.xIn >= from) {
            dragged = box.id;
            from = box.xIn;
        }
    }
    LayoutDocument current = start;
    int refused = 0;
    bench::report("drag step (engine, plan, elevation)",
        bench::timed(steps,
            [&](int i) {
                const double travel = 30 * std::sin(M_PI * i / steps);
                const double x = planner.dragX(start, dragged, from + travel);
                if (const auto moved = planner.tryMove(start, dragged, x))
                    current = planner.withFillers(*moved, catalog, 30);
                else
                    ++refused;
                paintBoth(current, specs, ink, plan, elevation);
            }),
        16.7);
    std::printf("drag: %d of %d steps refused\n", refused, steps);
    return 0;
}
