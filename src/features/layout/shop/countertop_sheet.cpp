/*
 * Builds the fabrication sheet for the countertops: numbered pieces with their edges, splashes,
 * cutouts and places without top, plus the walls as plan segments. countertopSheet first measures
 * the takeoff, places its pieces in their frames and collects the labelled boxes, because a piece
 * is judged against its neighbours. sheetPiece then takes the run path for freestanding runs or
 * the wall path for the rest, sorts the edges and adds the cutouts. Measuring happens in frame
 * coordinates, while stored lengths start at the piece's own left end and back edge.
 */
#include "features/layout/shop/countertop_sheet.h"

#include "features/layout/domain/island_planning.h"
#include "features/layout/domain/kitchen_features.h"
#include "features/layout/drawing/plan_geometry.h"
#include "features/layout/shop/countertop_edges.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

constexpr double kFourInchSplashIn = 4;
constexpr double kEndSplashIn = 18;

// Holds references to data owned by countertopSheet or its caller, so it may not outlive that
// call.
struct SheetContext {
    const LayoutDocument &doc;
    const PlanFrames &frames;
    const QHash<QString, QString> &skuById;
    const QList<LabelledPart> &parts;
    const EdgeSurroundings &around;
    const QString &backsplash;
    double sinkSetbackIn;
};

// A box that is no appliance and has no SKU in the map is labelled with its kind in capitals.
QString labelOf(const BoxPlacement &box, const QHash<QString, QString> &skuById)
{
    if (box.appliance)
        return applianceLabel(box, ShopUnits::current());
    const QString sku = skuById.value(box.catalogItemId);
    return sku.isEmpty() ? box.kind.toUpper() : sku;
}

QList<LabelledPart> labelledParts(
    const LayoutDocument &doc, const PlanFrames &frames, const QHash<QString, QString> &skuById)
{
    QList<LabelledPart> parts;
    for (const BoxPart &part : boxPartsOf(doc))
        parts.append({ part, partRect(frames, part), labelOf(part.box, skuById) });
    return parts;
}

QList<PlacedPiece> placedPieces(const CounterTakeoff &takeoff, const PlanFrames &frames)
{
    QList<PlacedPiece> placed;
    for (qsizetype i = 0; i < takeoff.pieces.size(); ++i) {
        const CounterPiece &piece = takeoff.pieces[i];
        // Numbers start at 1 in takeoff order; they name a piece in seam labels and also keep it
        // from being compared with itself.
        PlacedPiece next { .number = int(i + 1),
            .piece = piece,
            .frame = frames[piece.wallId],
            .s0 = piece.x0,
            .s1 = piece.x0 + piece.lengthIn,
            .t0 = piece.y0,
            .t1 = piece.y0 + piece.depthIn };
        next.rect = rectInFrame(next.frame, next.s0, next.s1, next.t0, next.t1);
        placed.append(next);
    }
    return placed;
}

// A choice of 4in overrides the height passed in, under windows too.
double splashHeight(const QString &backsplash, double fullHeight)
{
    return backsplash == u"4in"_s ? kFourInchSplashIn : fullHeight;
}

// An edge against a wall, with its splash unless the countertop has none.
void addWallEdge(const SheetContext &context, SheetPiece &sheet, PieceSide side, double from,
    double to, double heightIn)
{
    // Both lengths must already be measured from the piece's own edge, since nothing is subtracted
    // here.
    sheet.edges.append(SheetEdge { side, from, to, EdgeKind::wall, std::nullopt });
    if (context.backsplash != u"none"_s)
        sheet.splashes.append({ from, splashHeight(context.backsplash, heightIn), side, to });
}

// Finds a counter-carrying box that reaches the wall's end, whose finished end can make endClosed
// report that end as open; null means that no such box speaks against a wall there.
const BoxPlacement *endBox(const LayoutDocument &doc, const LayoutWall &wall, bool atStart)
{
    for (const BoxPlacement &box : doc.placements()) {
        if (box.wallId != wall.id || !carriesCounter(box))
            continue;
        if (atStart ? box.xIn <= kCounterEps : box.rightIn() >= wall.lengthIn - kCounterEps)
            return &box;
    }
    return nullptr;
}

void buildWallPiece(const SheetContext &context, const PlacedPiece &placed, SheetPiece &sheet)
{
    const LayoutWall &wall = context.doc.wall(placed.piece.wallId);
    sheet.edges.append(
        SheetEdge { PieceSide::back, 0, placed.piece.lengthIn, EdgeKind::wall, std::nullopt });
    if (context.backsplash != u"none"_s) {
        for (const BackStretch &stretch : backStretches(wall, placed.s0, placed.s1)) {
            // Stretches come in wall coordinates: for a piece starting at 30, a stretch from 40 to
            // 70 is stored as 10 to 40.
            sheet.splashes.append(
                { stretch.from - placed.s0, splashHeight(context.backsplash, stretch.heightIn),
                    PieceSide::back, stretch.to - placed.s0 });
        }
    }
    for (const bool atStart : { true, false }) {
        const PieceSide side = atStart ? PieceSide::left : PieceSide::right;
        const bool candidate
            = atStart ? placed.s0 <= kCounterEps : placed.s1 >= wall.lengthIn - kCounterEps;
        // A piece that stops short of the wall's end cannot meet what closes that end, so its side
        // is classified by its neighbours instead.
        if (candidate
            && endClosed(context.doc, wall.id, atStart, endBox(context.doc, wall, atStart)))
            addWallEdge(context, sheet, side, 0, placed.piece.depthIn, kEndSplashIn);
        else
            classifySide(placed, context.around, side, placed.t0, placed.t1, sheet.edges);
    }
    classifySide(placed, context.around, PieceSide::front, placed.s0, placed.s1, sheet.edges);
}

// Looks at both sides of the run, because a unit on the seat side can interrupt the top as well.
// The overlap is found in plan coordinates, where parts from different frames can be compared, and
// then taken into the piece's frame.
QList<NoTopZone> noTopZones(
    const SheetContext &context, const PlacedPiece &placed, const FreestandingRun &run)
{
    const QString work = run.sideId(RunSide::work);
    const QString seat = run.sideId(RunSide::seat);
    QList<NoTopZone> zones;
    for (const LabelledPart &part : context.parts) {
        if ((part.part.runId != work && part.part.runId != seat) || !isFloorBox(part.part.box)
            || carriesCounter(part.part.box))
            continue;
        const auto zone = intersectRects(placed.rect, part.rect);
        if (!zone)
            continue;
        const FrameRange local = localRange(placed.frame, *zone);
        zones.append({ part.label, local.along0 - placed.s0, local.along1 - placed.s0,
            local.across0 - placed.t0, local.across1 - placed.t0 });
    }
    return zones;
}

void buildRunPiece(const SheetContext &context, const PlacedPiece &placed,
    const FreestandingRun &run, SheetPiece &sheet)
{
    const QString &area = placed.piece.wallId;
    for (const bool atStart : { true, false }) {
        const PieceSide side = atStart ? PieceSide::left : PieceSide::right;
        if (!endClosed(context.doc, area, atStart)) {
            classifySide(placed, context.around, side, placed.t0, placed.t1, sheet.edges);
            continue;
        }
        // A wall closes the end only from this line to the front; what reaches beyond it is
        // classified by neighbours. With backDepthIn 24, t0 -36 and a depth of 61.5, the first 12
        // in are classified, the wall edge runs from 12 to 61.5 and overhangIn becomes 12.
        const double back = -run.backDepthIn;
        if (placed.t0 < back)
            classifySide(placed, context.around, side, placed.t0, back, sheet.edges);
        addWallEdge(context, sheet, side, std::max(back, placed.t0) - placed.t0,
            placed.piece.depthIn, kEndSplashIn);
    }
    classifySide(placed, context.around, PieceSide::front, placed.s0, placed.s1, sheet.edges);
    classifySide(placed, context.around, PieceSide::back, placed.s0, placed.s1, sheet.edges);
    sheet.noTop = noTopZones(context, placed, run);
    sheet.overhangIn = -run.backDepthIn - placed.t0;
}

QList<SheetCutout> cutoutsOf(const SheetContext &context, const PlacedPiece &placed)
{
    QList<SheetCutout> cutouts;
    for (const BoxPlacement &box : context.doc.placements()) {
        const QString sku = context.skuById.value(box.catalogItemId);
        // An appliance never counts as a sink, whatever its SKU; of the appliances, cooktops alone
        // get a cutout.
        const bool sink = !box.appliance && isSinkSku(sku);
        if (!sink && box.appliance != u"cooktop"_s)
            continue;
        const PlanFrame &frame = context.frames[box.wallId];
        const double depth = boxDepthIn(box);
        // The box's centre decides which piece gets the cutout, so a box reaching across a seam is
        // not listed on both sides of it; its range may then run past the piece's edge.
        if (!placed.contains(frame.at(box.xIn + box.widthIn / 2, depth / 2)))
            continue;
        const FrameRange local
            = localRange(placed.frame, rectInFrame(frame, box.xIn, box.rightIn(), 0, depth));
        // For fromBack, a negative dot product means that the box's frame runs opposite to the
        // piece's, so the front of the box lies towards the piece's back edge.
        cutouts.append(
            SheetCutout { .label = sink ? sku : applianceLabel(box, ShopUnits::current()),
                .sink = sink,
                .x0 = local.along0 - placed.s0,
                .x1 = local.along1 - placed.s0,
                .y0 = local.across0 - placed.t0,
                .y1 = local.across1 - placed.t0,
                .setbackIn = sink ? context.sinkSetbackIn : 0,
                .fromBack = frame.dx * placed.frame.dx + frame.dy * placed.frame.dy < 0 });
    }
    std::stable_sort(cutouts.begin(), cutouts.end(),
        [](const SheetCutout &a, const SheetCutout &b) { return a.x0 < b.x0; });
    return cutouts;
}

SheetPiece sheetPiece(const SheetContext &context, const PlacedPiece &placed)
{
    SheetPiece sheet { .number = placed.number,
        .piece = placed.piece,
        .location = quoteAreaOf(context.doc, placed.piece.wallId).second,
        .frame = placed.frame };
    if (const auto run = context.doc.runOf(placed.piece.wallId))
        buildRunPiece(context, placed, run->run, sheet);
    else
        buildWallPiece(context, placed, sheet);
    // Edges were appended in the order the sides were handled, which puts the front last; after
    // the sort they run by side and then from start to end, and edgesOf keeps that order.
    std::stable_sort(
        sheet.edges.begin(), sheet.edges.end(), [](const SheetEdge &a, const SheetEdge &b) {
            return a.side != b.side ? a.side < b.side : a.from < b.from;
        });
    sheet.cutouts = cutoutsOf(context, placed);
    return sheet;
}

} // namespace

// Adds the piece's offset in its frame, as lengths on the sheet start at the piece's corner and
// not at the frame's origin.
PlanPoint SheetPiece::toPlan(double along, double across) const
{
    return frame.at(piece.x0 + along, piece.y0 + across);
}

QList<SheetEdge> SheetPiece::edgesOf(PieceSide side) const
{
    QList<SheetEdge> found;
    for (const SheetEdge &edge : edges) {
        if (edge.side == side)
            found.append(edge);
    }
    return found;
}

// Seams and stretches against a wall or a tall unit are left out of the sum.
double CountertopSheet::edgeIn() const
{
    double length = 0;
    for (const SheetPiece &piece : pieces) {
        for (const SheetEdge &edge : piece.edges) {
            if (edge.kind == EdgeKind::finished)
                length += edge.to - edge.from;
        }
    }
    return length;
}

// In square inches: a 100 in splash 4 in high adds 400.
double CountertopSheet::splashSqIn() const
{
    double area = 0;
    for (const SheetPiece &piece : pieces) {
        for (const SheetSplash &splash : piece.splashes)
            area += (splash.to - splash.from) * splash.heightIn;
    }
    return area;
}

double CountertopSheet::splashIn() const
{
    double length = 0;
    for (const SheetPiece &piece : pieces) {
        for (const SheetSplash &splash : piece.splashes)
            length += splash.to - splash.from;
    }
    return length;
}

CountertopSheet countertopSheet(
    const LayoutDocument &doc, const QHash<QString, QString> &skuById, double sinkSetbackIn)
{
    CountertopSheet sheet;
    const std::optional<CountertopChoice> &choice = doc.takeoff().countertop;
    sheet.backsplash = choice ? choice->backsplash : u"none"_s;
    sheet.sinkSetbackIn = sinkSetbackIn;
    sheet.takeoff = measureTakeoff(doc, skuById).counter;
    const PlanFrames frames = planFrames(doc);
    // The full list must exist before the first sheetPiece call, since seams are found by
    // comparing a piece with the others.
    const QList<PlacedPiece> placed = placedPieces(sheet.takeoff, frames);
    const QList<LabelledPart> parts = labelledParts(doc, frames, skuById);
    QList<LabelledPart> tall;
    std::copy_if(parts.begin(), parts.end(), std::back_inserter(tall),
        [](const LabelledPart &part) { return isTallObstacle(part.part.box); });
    const EdgeSurroundings around { placed, tall };
    const SheetContext context { doc, frames, skuById, parts, around, sheet.backsplash,
        sinkSetbackIn };
    for (const PlacedPiece &piece : placed)
        sheet.pieces.append(sheetPiece(context, piece));
    for (const LayoutWall &wall : doc.walls()) {
        const PlanFrame &frame = frames[wall.id];
        sheet.walls.append(PlanSegment { { frame.sx, frame.sy },
            { frame.sx + frame.dx * wall.lengthIn, frame.sy + frame.dy * wall.lengthIn } });
    }
    return sheet;
}

} // namespace layout
