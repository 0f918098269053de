/*
 * Builds the mirror image of a layout by rewriting its JSON form and reading it back, so values
 * not touched here pass through that form unchanged. Walls are listed in reverse with their joins
 * swapped, while openings and boxes are measured from the other end of their wall. Islands are
 * placed in plan coordinates, so they go through a reflection derived from the last wall's frame.
 */
#include "features/layout/domain/mirror_layout.h"

#include "core/utils/json/json_qstring.h"
#include "features/layout/domain/run_geometry.h"

#include <QHash>

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

Json joinJson(const std::optional<WallJoin> &join)
{
    return join ? Json(wireName(*join)) : Json(nullptr);
}

Json mirroredHinge(const std::optional<QString> &hinge)
{
    if (!hinge)
        return nullptr;
    if (*hinge == u"L"_s)
        return "R";
    if (*hinge == u"R"_s)
        return "L";
    return *hinge;
}

} // namespace

LayoutDocument mirrorLayout(const LayoutDocument &doc)
{
    QHash<QString, double> lengths;
    for (const LayoutWall &wall : doc.allWalls())
        lengths.insert(wall.id, wall.lengthIn);
    // The far end of the last wall becomes the origin and that wall, walked backwards, the new
    // first wall along +x; map is the reflection that does this. Without walls the defaults simply
    // turn x into -x.
    double c = -1, s = 0, ox = 0, oy = 0;
    if (!doc.walls().isEmpty()) {
        const PlanFrame last = planFrames(doc)[doc.walls().last().id];
        c = -last.dx;
        s = -last.dy;
        ox = last.sx + last.dx * last.lengthIn;
        oy = last.sy + last.dy * last.lengthIn;
    }
    const auto map = [&](double x, double y) {
        return PlanPoint { c * (x - ox) + s * (y - oy), s * (x - ox) - c * (y - oy) };
    };
    const int quarterTurns = doc.walls().isEmpty() ? 0 : int(doc.walls().size()) - 1;

    Json json = doc.toJson();
    Json walls = Json::array();
    for (auto wall = doc.walls().crbegin(); wall != doc.walls().crend(); ++wall) {
        Json entry = wall->toJson();
        Json openings = Json::array();
        for (const WallOpening &opening : wall->openings) {
            Json openingJson = opening.toJson();
            openingJson["offset_in"]
                = std::max(0.0, wall->lengthIn - (opening.offsetIn + opening.widthIn));
            openings.push_back(std::move(openingJson));
        }
        entry["openings"] = std::move(openings);
        entry["start_join"] = joinJson(wall->endJoin);
        entry["end_join"] = joinJson(wall->startJoin);
        walls.push_back(std::move(entry));
    }
    Json placements = Json::array();
    for (const BoxPlacement &box : doc.placements()) {
        Json entry = box.toJson();
        // A 24 in box at 10 on a wall of 120 lands at 120 - 34 = 86; one that overruns its wall is
        // held at 0.
        entry["x_in"] = std::max(0.0, lengths.value(box.wallId) - (box.xIn + box.widthIn));
        entry["hinge"] = mirroredHinge(box.hinge);
        entry["finished_end_left"] = box.finishedEndRight;
        entry["finished_end_right"] = box.finishedEndLeft;
        placements.push_back(std::move(entry));
    }
    Json runs = Json::array();
    for (const FreestandingRun &run : doc.runs()) {
        Json entry = run.toJson();
        if (run.type == RunType::peninsula) {
            entry["wall_end"] = run.atEnd ? "start" : "end";
        } else {
            const bool across = run.rotation == 90 || run.rotation == 270;
            const double w = across ? run.bodyDepthIn() : run.lengthIn;
            const double h = across ? run.lengthIn : run.bodyDepthIn();
            // The reflection exchanges corners, so the new position is the smaller coordinate of
            // two opposite ones. The run must have both coordinates here.
            const PlanPoint a = map(*run.xIn, *run.yIn);
            const PlanPoint b = map(*run.xIn + w, *run.yIn + h);
            // Adding 0.0 turns a negative zero into a plain one.
            entry["x_in"] = std::min(a.x, b.x) + 0.0;
            entry["y_in"] = std::min(a.y, b.y) + 0.0;
            // The added 4 keeps the remainder from being negative: one wall and 270 degrees give
            // (0 - 3) % 4 = -3, then 1, so 90.
            const int turns = ((quarterTurns - int(run.rotation / 90)) % 4 + 4) % 4;
            entry["rotation"] = turns * 90;
        }
        runs.push_back(std::move(entry));
    }
    json["walls"] = std::move(walls);
    json["placements"] = std::move(placements);
    json["runs"] = std::move(runs);
    return LayoutDocument::fromJson(json);
}

} // namespace layout
