/*
 * Holds the table of appliances and bath fixtures and carries out edits to openings and
 * appliances. Each edit drops the fillers first, so the strips they occupy count as free, and then
 * builds a new document. Opening and size changes are validated as a whole before they are
 * returned, while a new appliance is placed through the engine or the planner, first at a fitting
 * host cabinet and then wherever it fits on the wall.
 */
#include "features/layout/domain/kitchen_features.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/layout_errors.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace layout {

// Pairs each width with each depth, or with the single depth when no list is given. The bathtub
// row yields (60, 30) and (60, 32), the range row (30, 25) and (36, 25).
QList<std::pair<double, double>> ApplianceSpec::sizesIn() const
{
    QList<std::pair<double, double>> sizes;
    for (double width : widthsIn) {
        if (depthsIn.isEmpty()) {
            sizes.append({ width, depthIn });
            continue;
        }
        for (double depth : depthsIn)
            sizes.append({ width, depth });
    }
    return sizes;
}

const QList<ApplianceSpec> &applianceSpecs()
{
    using B = ApplianceBand;
    // After key and tag come the widths, the band, the height, the usual depth, the depths to
    // choose from, and the bottom and height inside a tall cabinet. The hood has no height of its
    // own, so the caller supplies it. The list is built once and lives until the program ends,
    // which keeps the pointers from applianceSpecOf valid.
    static const QList<ApplianceSpec> specs {
        { u"range"_s, u"RANGE"_s, { 30, 36 }, B::floor, 36.0, 25, {}, {} },
        { u"cooktop"_s, u"CKT"_s, { 30, 36 }, B::counter, 1.5, 21, {}, {} },
        { u"wall_oven"_s, u"OVEN"_s, { 30, 27, 24 }, B::floor, 34.5, 24, {},
            std::pair(30.0, 29.0) },
        { u"microwave"_s, u"MW"_s, { 30, 24 }, B::wall, 17.0, 16, {}, std::pair(60.0, 17.0) },
        { u"hood"_s, u"HOOD"_s, { 30, 36 }, B::wall, std::nullopt, 20, {}, {} },
        { u"refrigerator"_s, u"REF"_s, { 30, 33, 36 }, B::floor, 70.0, 30, {}, {} },
        { u"dishwasher"_s, u"DW"_s, { 24 }, B::floor, 34.5, 24, {}, {} },
        { u"wine_cooler"_s, u"WINE"_s, { 15, 24 }, B::floor, 34.5, 24, {}, {} },
        { u"toilet"_s, u"WC"_s, { 20 }, B::floor, 30.0, 28, {}, {} },
        { u"bathtub"_s, u"TUB"_s, { 60 }, B::floor, 20.0, 30, { 30, 32 }, {} },
        { u"shower"_s, u"SHWR"_s, { 36, 48, 60 }, B::floor, 80.0, 36, {}, {} },
    };
    return specs;
}

// Gives null for an unknown key, which callers have to check.
const ApplianceSpec *applianceSpecOf(const QString &key)
{
    for (const ApplianceSpec &spec : applianceSpecs()) {
        if (spec.key == key)
            return &spec;
    }
    return nullptr;
}

double bandBottomIn(ApplianceBand band)
{
    switch (band) {
    case ApplianceBand::floor:
        return 0;
    case ApplianceBand::counter:
        return 34.5;
    case ApplianceBand::wall:
        return 54;
    }
    return 0;
}

WallOpening defaultOpening(const QString &type, const QString &id, double offsetIn)
{
    // Any type other than "door" becomes a window, from its sill at 42 up to 78.
    const bool door = type == u"door"_s;
    WallOpening opening { .id = id,
        .type = door ? u"door"_s : u"window"_s,
        .offsetIn = offsetIn,
        .widthIn = door ? 32.0 : 36.0,
        .heightIn = door ? 80.0 : 36.0,
        .sillIn = door ? 0.0 : 42.0 };
    opening.validate();
    return opening;
}

QString applianceLabel(const BoxPlacement &box, const ShopUnits &units)
{
    const ApplianceSpec *spec = applianceSpecOf(box.appliance.value_or(QString()));
    const QString tag = spec ? spec->tag : box.kind.toUpper();
    // The inch mark is dropped for the short tag, so a range 30 wide reads "RANGE 30".
    return tag + u' ' + formatInches(box.widthIn, false, units).remove(u"″"_s);
}

// Finds the leftmost stretch where the opening fits and returns its start, or none. For a door 32
// wide and free spans 0 to 20 and 60 to 100, the answer is 60.
std::optional<double> KitchenFeatures::freeOffset(
    const LayoutDocument &doc, const QString &wallId, const WallOpening &opening) const
{
    const LayoutDocument base = LayoutPlanner::withoutFillers(doc);
    // A door asks for free wall up to 96, not just to its own top, so cabinets hung above it also
    // rule a place out.
    const double top = opening.isDoor() ? 96.0 : opening.blockTopIn();
    const double bottom = opening.blockBottomIn();
    // An opening that blocks no height can go anywhere, so the start of the wall will do.
    if (!(top > bottom))
        return 0.0;
    const auto spans = _planner.engine()
                           .coverage(base, ElevationBand::make(bottom, top - bottom), wallId)
                           .freeSpans;
    for (const WallSpan &span : spans) {
        if (span.widthIn() + _planner.tolerance() >= opening.widthIn)
            return span.startIn;
    }
    return std::nullopt;
}

// Replaces the opening with the same id in its place in the list, or appends it, so one call
// serves for both adding and editing.
LayoutDocument KitchenFeatures::putOpening(
    const LayoutDocument &doc, const QString &wallId, const WallOpening &opening) const
{
    QList<WallOpening> openings = doc.wall(wallId).openings;
    const LayoutDocument base = LayoutPlanner::withoutFillers(doc);
    const auto found = std::find_if(
        openings.begin(), openings.end(), [&](const WallOpening &o) { return o.id == opening.id; });
    if (found != openings.end())
        *found = opening;
    else
        openings.append(opening);
    return withOpenings(base, wallId, openings);
}

LayoutDocument KitchenFeatures::removeOpening(
    const LayoutDocument &doc, const QString &wallId, const QString &openingId) const
{
    const LayoutDocument base = LayoutPlanner::withoutFillers(doc);
    QList<WallOpening> openings = base.wall(wallId).openings;
    openings.removeIf([&](const WallOpening &o) { return o.id == openingId; });
    return withOpenings(base, wallId, openings);
}

LayoutDocument KitchenFeatures::withOpenings(
    const LayoutDocument &doc, const QString &wallId, const QList<WallOpening> &openings) const
{
    const auto &walls = doc.walls();
    // An id found only among run sides is not in this list, and the document comes back without
    // any change to openings.
    if (std::none_of(walls.begin(), walls.end(), [&](const auto &w) { return w.id == wallId; }))
        return doc;
    Json json = doc.toJson();
    Json list = Json::array();
    for (const LayoutWall &wall : walls) {
        Json wallJson = wall.toJson();
        if (wall.id == wallId) {
            Json openingList = Json::array();
            for (const WallOpening &opening : openings)
                openingList.push_back(opening.toJson());
            // Keep the key order of a written wall: openings come right after the length.
            Json ordered = Json::object();
            // The old list has to be skipped: copied after the length, it would overwrite the new
            // one.
            for (const auto &item : wallJson.items()) {
                if (item.key() == "openings")
                    continue;
                ordered[item.key()] = item.value();
                if (item.key() == "length_in")
                    ordered["openings"] = openingList;
            }
            wallJson = std::move(ordered);
        }
        list.push_back(std::move(wallJson));
    }
    json["walls"] = std::move(list);
    const LayoutDocument result = LayoutDocument::fromJson(json);
    requireNoViolation(result);
    return result;
}

// Looks at the whole document, so a violation elsewhere also stops the edit, even if the edit did
// not cause it.
void KitchenFeatures::requireNoViolation(const LayoutDocument &doc) const
{
    QList<LayoutViolation> violations = _planner.engine().validate(doc);
    if (!violations.isEmpty())
        throw LayoutGeometryException(std::move(violations));
}

// Tries the hosts in order and takes the first place the engine accepts. Without one it falls back
// to the first fit along the wall, which may find none.
std::optional<LayoutDocument> KitchenFeatures::placeAppliance(const LayoutDocument &doc,
    const QString &kind, const QString &id, const QString &wallId, double depthIn, double heightIn,
    double widthIn) const
{
    const ApplianceSpec *spec = applianceSpecOf(kind);
    if (!spec)
        throw LayoutArgumentError(u"kind"_s, kind, u"Unknown appliance kind"_s);
    const LayoutDocument base = LayoutPlanner::withoutFillers(doc);
    const double tol = _planner.tolerance();
    QList<const BoxPlacement *> candidates;
    for (const BoxPlacement &box : base.placements()) {
        if (box.wallId == wallId && box.widthIn >= widthIn - tol)
            candidates.append(&box);
    }
    // Hosts are tried from left to right; the pointers stay valid because base is not changed.
    std::stable_sort(candidates.begin(), candidates.end(),
        [](const auto *a, const auto *b) { return a->xIn < b->xIn; });
    QList<std::tuple<const BoxPlacement *, double, double>> hosts;
    for (const BoxPlacement *candidate : candidates) {
        // A cooktop sits on top of a floor-standing base cabinet that is not a corner; a microwave
        // hangs at 54 above a range or cooktop. Both read the height from the table without a
        // check, so their rows must keep one.
        if (kind == u"cooktop"_s && candidate->kind == u"base"_s && candidate->bottomIn == 0
            && !candidate->corner)
            hosts.append({ candidate, candidate->topIn(), *spec->heightIn });
        else if (kind == u"microwave"_s
            && (candidate->appliance == u"range"_s || candidate->appliance == u"cooktop"_s))
            hosts.append({ candidate, 54.0, *spec->heightIn });
    }
    // These come after the hosts above, so a microwave prefers the place over a range. The cabinet
    // must be high enough for the fixed position: 30 + 29 = 59 for a wall oven, 60 + 17 = 77 for a
    // microwave.
    if (spec->fixedIn) {
        const auto [fixedBottom, fixedHeight] = *spec->fixedIn;
        for (const BoxPlacement *candidate : candidates) {
            if (candidate->kind == u"tall"_s && candidate->heightIn >= fixedBottom + fixedHeight)
                hosts.append({ candidate, candidate->bottomIn + fixedBottom, fixedHeight });
        }
    }
    // The appliance is centred on its host: 30 wide on a host 36 wide at 40 starts at 43. A
    // geometry refusal only moves on to the next host; other errors reach the caller.
    for (const auto &[host, bottom, height] : hosts) {
        const BoxPlacement box = BoxPlacement::makeAppliance(kind, id, wallId,
            host->xIn + (host->widthIn - widthIn) / 2, bottom, widthIn, height, depthIn);
        try {
            return _planner.engine().place(base, box);
        } catch (const LayoutGeometryException &) { }
    }
    // The height passed in counts only where the table has none, as for the hood.
    const BoxPlacement box = BoxPlacement::makeAppliance(kind, id, wallId, 0,
        bandBottomIn(spec->band), widthIn, spec->heightIn.value_or(heightIn), depthIn);
    return _planner.placeFirstFit(base, box);
}

LayoutDocument KitchenFeatures::resizeAppliance(const LayoutDocument &doc, const QString &id,
    std::optional<double> depthIn, double widthIn) const
{
    const LayoutDocument base = LayoutPlanner::withoutFillers(doc);
    QList<BoxPlacement> boxes = base.placements();
    for (BoxPlacement &box : boxes) {
        if (box.id != id)
            continue;
        // Going through JSON changes just the size and keeps all else, including the left edge, so
        // a wider appliance grows to the right. Without a depth the old one stays.
        Json json = box.toJson();
        json["width_in"] = widthIn;
        if (depthIn)
            json["depth_in"] = *depthIn;
        box = BoxPlacement::fromJson(json);
    }
    const LayoutDocument result = base.withPlacements(std::move(boxes));
    requireNoViolation(result);
    return result;
}

} // namespace layout
