#include "features/layout/domain/layout_planner.h"

#include "features/layout/domain/box_fronts.h"
#include "features/layout/domain/corner_planning.h"
#include "features/layout/domain/interval_overlap.h"
#include "features/layout/domain/island_planning.h"
#include "features/layout/domain/layout_errors.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

constexpr double kBaseHeightIn = 34.5;

double heightFor(const QString &kind, double wallHeight, double tallHeight)
{
    if (kind == u"wall"_s)
        return wallHeight;
    if (kind == u"tall"_s)
        return tallHeight;
    return kBaseHeightIn;
}

} // namespace

SnapGrid::SnapGrid(double stepIn, double originIn)
    : _step(stepIn)
    , _origin(originIn)
{
    if (!std::isfinite(stepIn) || !(stepIn > 0))
        throw LayoutArgumentError(u"stepIn"_s, stepIn, u"Must be finite and positive inches"_s);
}

double SnapGrid::snap(double value) const
{
    if (!std::isfinite(value))
        throw LayoutArgumentError(u"valueIn"_s, value, u"Must be finite inches"_s);
    const double q = (value - _origin) / _step;
    if (!std::isfinite(q))
        throw LayoutArgumentError(u"Snap exceeds the finite measurement range"_s);
    const double r = std::round(q) * _step + _origin;
    if (!std::isfinite(r))
        throw LayoutArgumentError(u"Snapped position exceeds the finite measurement range"_s);
    return r == 0 ? 0.0 : r;
}

double depthFor(const QString &kind)
{
    return kind == u"wall"_s ? 12 : 24;
}

const BoxPlacement &findPlacement(const LayoutDocument &doc, const QString &id)
{
    for (const BoxPlacement &box : doc.placements()) {
        if (box.id == id)
            return box;
    }
    throw LayoutArgumentError(u"placementId"_s, id, u"No such placement"_s);
}

LayoutPlanner::LayoutPlanner(WallLayoutEngine engine, ShopUnits units)
    : _engine(engine)
    , _units(units)
{ }

const SnapGrid &LayoutPlanner::snap()
{
    static const SnapGrid grid(0.0625);
    return grid;
}

ElevationBand LayoutPlanner::bandFor(const QString &kind, double wallHeight)
{
    if (kind == u"wall"_s)
        return ElevationBand::make(54, wallHeight);
    return ElevationBand::make(0, kBaseHeightIn);
}

double LayoutPlanner::bottomFor(const QString &kind)
{
    return kind == u"wall"_s ? 54 : 0;
}

bool LayoutPlanner::isFiller(const BoxPlacement &box)
{
    return box.id.startsWith(u"filler-"_s);
}

LayoutDocument LayoutPlanner::withoutFillers(const LayoutDocument &doc)
{
    const auto &boxes = doc.placements();
    if (std::none_of(boxes.begin(), boxes.end(), &LayoutPlanner::isFiller))
        return doc;
    QList<BoxPlacement> kept;
    kept.reserve(boxes.size());
    for (const BoxPlacement &box : boxes) {
        if (!isFiller(box))
            kept.append(box);
    }
    return doc.withPlacements(std::move(kept));
}

std::optional<LayoutDocument> LayoutPlanner::placeNext(const LayoutDocument &doc,
    const CatalogItem &item, const QString &id, const QString &wallId, double wallHeight,
    double tallHeight) const
{
    if (!item.widthIn || !(*item.widthIn > 0))
        return std::nullopt;
    BoxPlacement box { .id = id,
        .wallId = wallId,
        .catalogItemId = item.id,
        .kind = item.kind,
        .xIn = 0,
        .bottomIn = bottomFor(item.kind),
        .widthIn = *item.widthIn,
        .heightIn = item.heightIn.value_or(heightFor(item.kind, wallHeight, tallHeight)),
        .depthIn = item.depthIn.value_or(depthFor(item.kind)),
        .hinge = defaultHinge(item.kind, *item.widthIn) };
    box.validate();
    const auto placed = firstFit(withoutFillers(doc), box);
    if (!placed)
        return std::nullopt;
    return withExposedEnds(*this, *placed, id);
}

std::optional<LayoutDocument> LayoutPlanner::placeFirstFit(
    const LayoutDocument &doc, const BoxPlacement &box) const
{
    return firstFit(withoutFillers(doc), box);
}

std::optional<LayoutDocument> LayoutPlanner::firstFit(
    const LayoutDocument &doc, const BoxPlacement &box, double preferFromIn) const
{
    const ElevationBand band = ElevationBand::make(box.bottomIn, box.heightIn);
    const QList<WallSpan> spans = _engine.coverage(doc, band, box.wallId, box.plane).freeSpans;
    QList<WallSpan> ordered;
    for (const WallSpan &span : spans) {
        if (span.startIn >= preferFromIn - tolerance())
            ordered.append(span);
    }
    for (const WallSpan &span : spans) {
        if (span.startIn < preferFromIn - tolerance())
            ordered.append(span);
    }
    for (const WallSpan &span : ordered) {
        double x = _units.metric ? span.startIn : snap().snap(span.startIn);
        if (x < span.startIn - 1e-9)
            x = span.startIn;
        if (x + box.widthIn > span.endIn + tolerance())
            continue;
        try {
            return _engine.place(doc, box.at(x));
        } catch (const LayoutGeometryException &) { }
    }
    return std::nullopt;
}

std::optional<LayoutDocument> LayoutPlanner::duplicate(
    const LayoutDocument &doc, const QString &id, const QString &newId) const
{
    const LayoutDocument base = withoutFillers(doc);
    const BoxPlacement &original = findPlacement(base, id);
    if (original.corner)
        return std::nullopt;
    BoxPlacement copy = original;
    copy.id = newId;
    copy.xIn = 0;
    copy.corner.reset();
    copy.cornerReturnIn.reset();
    copy.validate();
    return firstFit(base, copy, original.rightIn());
}

QList<std::pair<double, double>> LayoutPlanner::bandNeighbors(
    const LayoutDocument &doc, const BoxPlacement &box) const
{
    QList<std::pair<double, double>> stops;
    for (const BoxPlacement &other : doc.placements()) {
        if (other.id != box.id && other.wallId == box.wallId && other.plane == box.plane
            && overlap(other.bottomIn, other.topIn(), box.bottomIn, box.topIn()) > tolerance())
            stops.append({ other.xIn, other.rightIn() });
    }
    return stops;
}

QList<std::pair<double, double>> LayoutPlanner::openingStops(
    const LayoutDocument &doc, const BoxPlacement &box) const
{
    QList<std::pair<double, double>> stops;
    for (const WallOpening &opening : doc.wall(box.wallId).openings) {
        BoxPlacement probe = box;
        probe.id = opening.id;
        probe.kind = opening.type;
        probe.xIn = opening.offsetIn;
        probe.widthIn = opening.widthIn;
        if (_engine.blocks(opening, probe))
            stops.append({ opening.offsetIn, opening.offsetIn + opening.widthIn });
    }
    return stops;
}

BoxRoom LayoutPlanner::room(const LayoutDocument &doc, const QString &id) const
{
    const LayoutDocument base = withoutFillers(doc);
    const BoxPlacement &box = findPlacement(base, id);
    for (const BoxPlacement &host : base.placements()) {
        if (_engine.nests(box, host))
            return { host.xIn, host.rightIn() };
    }
    QList<std::pair<double, double>> stops = bandNeighbors(base, box);
    stops.append(openingStops(base, box));
    stops.append(cornerStops(*this, base, box));
    double start = 0;
    double end = base.wall(box.wallId).lengthIn;
    for (const auto &[stopStart, stopEnd] : stops) {
        if (stopEnd <= box.xIn + tolerance())
            start = std::max(start, stopEnd);
        if (stopStart >= box.rightIn() - tolerance())
            end = std::min(end, stopStart);
    }
    return { start, end };
}

LayoutDocument LayoutPlanner::nudge(
    const LayoutDocument &doc, const QString &id, double distanceIn) const
{
    const LayoutDocument base = withoutFillers(doc);
    const BoxPlacement &box = findPlacement(base, id);
    const BoxRoom limits = room(base, id);
    const double x = std::clamp(
        box.xIn + distanceIn, limits.startIn, std::max(limits.startIn, limits.endIn - box.widthIn));
    return _engine.move(base, id, x);
}

LayoutDocument LayoutPlanner::slide(
    const LayoutDocument &doc, const QString &id, int direction) const
{
    const LayoutDocument base = withoutFillers(doc);
    const BoxPlacement &box = findPlacement(base, id);
    const BoxRoom limits = room(base, id);
    return _engine.move(base, id, direction < 0 ? limits.startIn : limits.endIn - box.widthIn);
}

std::optional<LayoutDocument> LayoutPlanner::tryMove(
    const LayoutDocument &doc, const QString &id, double xIn) const
{
    try {
        return _engine.move(withoutFillers(doc), id, xIn);
    } catch (const LayoutGeometryException &) {
        return std::nullopt;
    }
}

double LayoutPlanner::dragX(const LayoutDocument &doc, const QString &id, double xIn) const
{
    const LayoutDocument base = withoutFillers(doc);
    const BoxPlacement &box = findPlacement(base, id);
    const double length = base.wall(box.wallId).lengthIn;
    const double width = box.widthIn;
    QList<double> candidates { 0, length - width };
    QList<std::pair<double, double>> neighbours = bandNeighbors(base, box);
    neighbours.append(openingStops(base, box));
    for (const auto &[start, end] : neighbours) {
        candidates.append(end);
        candidates.append(start - width);
    }
    std::optional<double> winner;
    double best = 1;
    for (double candidate : candidates) {
        const double distance = std::fabs(candidate - xIn);
        if (distance <= best) {
            best = distance;
            winner = candidate;
        }
    }
    double result = (!winner || *winner == xIn) ? snap().snap(xIn) : *winner;
    return std::clamp(result, 0.0, std::max(0.0, length - width));
}

LayoutDocument LayoutPlanner::swapSize(
    const LayoutDocument &doc, const QString &id, const CatalogItem &item) const
{
    if (!item.widthIn)
        throw LayoutArgumentError(u"widthIn"_s, item.sku, u"The item has no width"_s);
    const LayoutDocument base = withoutFillers(doc);
    const qsizetype index = _engine.placementIndex(base, id);
    const BoxPlacement &old = base.placements()[index];
    BoxPlacement next { .id = old.id,
        .wallId = old.wallId,
        .catalogItemId = item.id,
        .kind = item.kind,
        .plane = old.plane,
        .xIn = old.xIn,
        .bottomIn = old.bottomIn,
        .widthIn = *item.widthIn,
        .heightIn = item.heightIn.value_or(old.heightIn),
        .depthIn = item.depthIn ? item.depthIn : old.depthIn,
        .hinge = hingeAfterResize(old, item.kind, *item.widthIn),
        .finishedEndLeft = old.finishedEndLeft,
        .finishedEndRight = old.finishedEndRight };
    if (old.corner)
        next = swapCorner(base, old, next);
    next.validate();
    QList<BoxPlacement> boxes = base.placements();
    boxes[index] = next;
    const LayoutDocument result = base.withPlacements(std::move(boxes));
    _engine.requireNoNewIssue(base, result);
    return result;
}

QList<CatalogItem> LayoutPlanner::sizeOptions(
    const QList<CatalogItem> &items, const QString &kind, std::optional<CornerType> corner)
{
    QList<CatalogItem> options;
    for (const CatalogItem &item : items) {
        if (item.kind == kind && item.widthIn.value_or(0) > 0
            && cornerTypeForSku(item.sku) == corner)
            options.append(item);
    }
    std::stable_sort(options.begin(), options.end(), [](const auto &a, const auto &b) {
        const double wa = a.widthIn.value_or(0), wb = b.widthIn.value_or(0);
        if (wa != wb)
            return wa < wb;
        const double ha = a.heightIn.value_or(0), hb = b.heightIn.value_or(0);
        if (ha != hb)
            return ha < hb;
        return a.sku < b.sku;
    });
    return options;
}

LayoutSummary LayoutPlanner::summarize(const LayoutDocument &doc, double wallHeight) const
{
    const WidthTotals totals = _engine.totals(doc);
    LayoutSummary summary;
    for (const LayoutWall &wall : doc.allWalls()) {
        QList<GapEntry> entries;
        for (const QString &kind : { u"base"_s, u"wall"_s }) {
            const auto &boxes = doc.placements();
            const bool hasKind = std::any_of(boxes.begin(), boxes.end(), [&](const auto &box) {
                return box.wallId == wall.id && box.kind == kind && !isFiller(box);
            });
            if (!hasKind)
                continue;
            const auto spans = _engine.coverage(doc, bandFor(kind, wallHeight), wall.id).freeSpans;
            for (const WallSpan &span : spans) {
                if (_units.metric && span.widthIn() < 0.125)
                    continue;
                entries.append({ kind, span });
            }
        }
        if (!entries.isEmpty())
            summary.openGaps.append({ wall.id, entries });
    }
    trimDeadCorners(doc, summary.openGaps, tolerance());
    for (const CornerCheck &check : checkCorners(doc, tolerance())) {
        if (!check.conflicts.isEmpty())
            summary.cornerConflicts.append(check);
    }
    summary.islandWarnings = islandWarnings(*this, doc);
    summary.peninsulaConflicts = runConflicts(doc, tolerance());
    for (const BoxPlacement &box : doc.placements()) {
        if (box.appliance)
            summary.appliances.append(box);
        else if (!isFiller(box))
            ++summary.boxCount;
    }
    summary.baseFeet = totals.linearFeetFor(u"base"_s) + totals.linearFeetFor(u"vanity"_s);
    summary.wallFeet = totals.linearFeetFor(u"wall"_s);
    return summary;
}

} // namespace layout
