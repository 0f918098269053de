/*
 * Measures countertops, backsplashes, exposed edges and moldings from the layout. Boxes are first
 * joined into rectangular pieces, one or more for a wall and at most one for an island or
 * peninsula, each held in the frame of its wall or work side. Overlaps between pieces are then
 * trimmed, and only after that are areas and edges measured, since each piece's edges are checked
 * against the final shape of the others. Lengths are in inches and areas in square inches until
 * sqFt() and splashSqFt() convert them.
 */
#include "features/layout/shop/layout_takeoff.h"

#include "features/layout/shop/counter_geometry.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

constexpr double kPieceGapIn = 0.5;
constexpr double kFrontOverhangIn = 1;
// The splash band runs from 36 to 54 inches above the floor.
constexpr double kSplashBandBottomIn = 36;
constexpr double kSplashBandHeightIn = 18;

// A countertop piece while it is being trimmed.
struct WorkingPiece {
    QString wallId {};
    // x runs along the wall and y across it, from the wall's face towards the front; on a run, y
    // below zero is the seat side.
    double x0 = 0;
    double x1 = 0;
    double y0 = 0;
    double y1 = 0;
    QList<BoxPart> parts {};
    // Square inches taken off the rectangle where trimming could not simply shorten it.
    double cutArea = 0;
    bool onRun = false;
};

// Holds references only, so the document, frames and parts must outlive it.
struct CounterContext {
    const LayoutDocument &doc;
    const PlanFrames &frames;
    const QList<BoxPart> &parts;
};

PlanRect rectOf(const PlanFrames &frames, const WorkingPiece &piece)
{
    return rectInFrame(frames[piece.wallId], piece.x0, piece.x1, piece.y0, piece.y1);
}

QList<WorkingPiece> wallPieces(const CounterContext &context, const LayoutWall &wall)
{
    QList<BoxPart> onWall;
    for (const BoxPart &part : context.parts) {
        if (part.runId == wall.id && carriesCounter(part.box))
            onWall.append(part);
    }
    std::stable_sort(onWall.begin(), onWall.end(),
        [](const BoxPart &a, const BoxPart &b) { return a.x0 < b.x0; });
    QList<WorkingPiece> pieces;
    for (const BoxPart &part : onWall) {
        // Gaps of up to half an inch are bridged. Boxes at 0 to 36 and 36.3 to 60 share one piece;
        // a box at 90 starts another.
        if (pieces.isEmpty() || part.x0 > pieces.last().x1 + kPieceGapIn) {
            pieces.append(
                WorkingPiece { .wallId = wall.id, .x0 = part.x0, .x1 = part.x1, .y0 = 0, .y1 = 0 });
        }
        WorkingPiece &piece = pieces.last();
        piece.x1 = std::max(piece.x1, part.x1);
        // The deepest box sets the depth of the whole piece: with boxes 21 and 24 deep it is 25,
        // overhang included.
        piece.y1 = std::max(piece.y1, part.depth + kFrontOverhangIn);
        piece.parts.append(part);
    }
    return pieces;
}

std::optional<WorkingPiece> runPiece(const CounterContext &context, const FreestandingRun &run)
{
    // Both sides share one top, measured in the work side's frame.
    const QString work = run.sideId(RunSide::work);
    const QString seat = run.sideId(RunSide::seat);
    WorkingPiece piece { .wallId = work, .onRun = true };
    for (const BoxPart &part : context.parts) {
        if ((part.runId == work || part.runId == seat) && carriesCounter(part.box))
            piece.parts.append(part);
    }
    if (piece.parts.isEmpty())
        return std::nullopt;
    const auto [leftExposed, rightExposed] = exposedEnds(context.doc, work).value();
    // Only an exposed end gets the overhang; the other stops flush with the run.
    piece.x0 = leftExposed ? -kFrontOverhangIn : 0;
    piece.x1 = run.lengthIn + (rightExposed ? kFrontOverhangIn : 0);
    // With a back depth of 12, an overhang of 10 and a front depth of 24, the top reaches from -22
    // to 25. A seat overhang under one inch is raised to the usual one inch.
    piece.y0 = -run.backDepthIn - std::max(run.overhangIn, kFrontOverhangIn);
    piece.y1 = run.depthIn + kFrontOverhangIn;
    const PlanRect rect = rectOf(context.frames, piece);
    for (const BoxPart &part : context.parts) {
        if ((part.runId != work && part.runId != seat) || !isFloorBox(part.box)
            || carriesCounter(part.box))
            continue;
        // Floor boxes that carry no counter interrupt the top, so the area they share with it is
        // taken off.
        if (const auto overlap = intersectRects(rect, partRect(context.frames, part)))
            piece.cutArea += (overlap->r - overlap->l) * (overlap->b - overlap->t);
    }
    return piece;
}

// Gives the overlap up from one end of the piece; false when it does not cross the piece.
bool cutBack(const PlanFrames &frames, WorkingPiece &piece, const PlanRect &overlap)
{
    const FrameRange local = localRange(frames[piece.wallId], overlap);
    // Only an overlap across the full depth can be removed by shortening the piece and still leave
    // a rectangle.
    if (local.across0 > piece.y0 + kCounterEps || local.across1 < piece.y1 - kCounterEps)
        return false;
    // A piece from 0 to 100 overlapped from 0 to 25 now starts at 25. An overlap covering the
    // whole length or lying in the middle matches neither case and leaves the piece as it was.
    if (local.along0 <= piece.x0 + kCounterEps && local.along1 < piece.x1 - kCounterEps) {
        piece.x0 = local.along1;
        return true;
    }
    if (local.along1 >= piece.x1 - kCounterEps && local.along0 > piece.x0 + kCounterEps) {
        piece.x1 = local.along0;
        return true;
    }
    return false;
}

void trimOverlaps(const PlanFrames &frames, QList<WorkingPiece> &pieces)
{
    for (qsizetype j = 0; j < pieces.size(); ++j) {
        for (qsizetype k = 0; k < j; ++k) {
            // Worked out anew for each pair, since an earlier cut may have changed either piece.
            const auto overlap
                = intersectRects(rectOf(frames, pieces[j]), rectOf(frames, pieces[k]));
            if (!overlap)
                continue;
            // The later piece gives way first, then the earlier one. If neither can be shortened,
            // the shared area is taken off the later one alone, so it is counted once.
            if (!cutBack(frames, pieces[j], *overlap) && !cutBack(frames, pieces[k], *overlap))
                pieces[j].cutArea += (overlap->r - overlap->l) * (overlap->b - overlap->t);
        }
    }
}

double fullSplash(const LayoutWall &wall, double a, double b)
{
    // Starts from the full band and takes windows off. For 60 inches that is 1080; a window 30
    // wide with its sill at 42 keeps 6 inches under it and takes off 30 * 12 = 360, leaving 720.
    double area = (b - a) * kSplashBandHeightIn;
    for (const WallOpening &opening : wall.openings) {
        if (opening.isDoor())
            continue;
        const double w
            = std::min(b, opening.offsetIn + opening.widthIn) - std::max(a, opening.offsetIn);
        if (w <= 0)
            continue;
        // A sill at or below 36 loses the whole height of the band, and one at 54 or above loses
        // nothing.
        const double kept
            = std::clamp(opening.sillIn - kSplashBandBottomIn, 0.0, kSplashBandHeightIn);
        area -= w * (kSplashBandHeightIn - kept);
    }
    return area;
}

// The parts are sorted by where they start, so the last one need not reach furthest. Needs at
// least one part, and the answer refers into the piece.
const BoxPlacement &furthestBox(const WorkingPiece &piece)
{
    const BoxPart *furthest = &piece.parts.first();
    for (const BoxPart &part : piece.parts) {
        if (part.x1 > furthest->x1)
            furthest = &part;
    }
    return furthest->box;
}

void addSideSplash(CounterTakeoff &takeoff, double depth)
{
    // The depth goes into both sums, as either backsplash style turns the corner along a side
    // wall.
    takeoff.fullSplashSqIn += depth * kSplashBandHeightIn;
    takeoff.splashRunIn += depth;
}

void measureWallPiece(const CounterContext &context, const WorkingPiece &piece,
    const QList<PlanRect> &obstacles, CounterTakeoff &takeoff)
{
    const LayoutWall &wall = context.doc.wall(piece.wallId);
    const PlanFrame &frame = context.frames[piece.wallId];
    const double depth = piece.y1 - piece.y0;
    takeoff.splashRunIn += piece.x1 - piece.x0;
    takeoff.fullSplashSqIn += fullSplash(wall, piece.x0, piece.x1);
    // The piece must reach the wall's end and that end must be closed; an end that stops short is
    // measured as an edge.
    const bool startAgainstWall = piece.x0 <= kCounterEps
        && endClosed(context.doc, wall.id, true, &piece.parts.first().box);
    const BoxPlacement &lastBox = furthestBox(piece);
    const bool endAgainstWall = piece.x1 >= wall.lengthIn - kCounterEps
        && endClosed(context.doc, wall.id, false, &lastBox);
    if (startAgainstWall)
        addSideSplash(takeoff, depth);
    else
        takeoff.exposedEdgeIn
            += openLength(frame, piece.x0, piece.x0, { -1, 0 }, obstacles, piece.y0, piece.y1);
    if (endAgainstWall)
        addSideSplash(takeoff, depth);
    else
        takeoff.exposedEdgeIn
            += openLength(frame, piece.x1, piece.x1, { 1, 0 }, obstacles, piece.y0, piece.y1);
    // The front edge. The back lies along the wall and was counted as splash above.
    takeoff.exposedEdgeIn
        += openLength(frame, piece.x0, piece.x1, { 0, 1 }, obstacles, piece.y1, piece.y1);
}

void measureRunPiece(const CounterContext &context, const WorkingPiece &piece,
    const QList<PlanRect> &obstacles, CounterTakeoff &takeoff)
{
    // Holds only for pieces made from a run; for others runOf() has nothing to point to.
    const FreestandingRun &run = context.doc.runOf(piece.wallId)->run;
    const PlanFrame &frame = context.frames[piece.wallId];
    for (const bool atStart : { true, false }) {
        const double x = atStart ? piece.x0 : piece.x1;
        const EdgeFacing facing { atStart ? -1 : 1, 0 };
        if (!endClosed(context.doc, piece.wallId, atStart)) {
            takeoff.exposedEdgeIn += openLength(frame, x, x, facing, obstacles, piece.y0, piece.y1);
            continue;
        }
        // At a closed end only the seat overhang behind the back boxes can be open. With y from
        // -22 to 25 and a back depth of 12, the edge is looked for from -22 to -12, and the other
        // 37 inches get a side splash.
        takeoff.exposedEdgeIn
            += openLength(frame, x, x, facing, obstacles, piece.y0, -run.backDepthIn);
        addSideSplash(takeoff, piece.y1 - std::max(piece.y0, -run.backDepthIn));
    }
    takeoff.exposedEdgeIn
        += openLength(frame, piece.x0, piece.x1, { 0, 1 }, obstacles, piece.y1, piece.y1);
    // Unlike a wall piece, a run has an edge along its back as well.
    takeoff.exposedEdgeIn
        += openLength(frame, piece.x0, piece.x1, { 0, -1 }, obstacles, piece.y0, piece.y0);
}

int sinksOf(const WorkingPiece &piece, const QHash<QString, QString> &skuById)
{
    // A set of box ids, so a sink box split into several parts counts once.
    QSet<QString> sinks;
    for (const BoxPart &part : piece.parts) {
        if (isSinkSku(skuById.value(part.box.catalogItemId)))
            sinks.insert(part.box.id);
    }
    return static_cast<int>(sinks.size());
}

int cooktopsOf(const CounterContext &context, const PlanRect &rect)
{
    int count = 0;
    for (const BoxPart &part : context.parts) {
        // Found by position rather than from the piece's own parts, since a cooktop need not be
        // one of the boxes that carry the top.
        if (part.box.appliance == u"cooktop"_s
            && intersectRects(rect, partRect(context.frames, part)))
            ++count;
    }
    return count;
}

} // namespace

double CounterTakeoff::sqFt() const
{
    double area = 0;
    for (const CounterPiece &piece : pieces)
        area += piece.areaSqIn;
    return area / 144;
}

double CounterTakeoff::splashSqFt(const QString &backsplash) const
{
    // A run of 120 inches gives 120 * 4 / 144 = 3.33 square feet. A style other than these two
    // gives none.
    if (backsplash == u"4in"_s)
        return splashRunIn * 4 / 144;
    if (backsplash == u"full"_s)
        return fullSplashSqIn / 144;
    return 0;
}

double LayoutTakeoff::moldingIn(MoldingKind kind) const
{
    double length = 0;
    const auto found = moldings.find(kind);
    if (found == moldings.end())
        return 0;
    for (const MoldingStretch &stretch : found->second)
        length += stretch.lengthIn;
    return length;
}

CounterTakeoff measureCounter(const LayoutDocument &doc, const QHash<QString, QString> &skuById)
{
    const PlanFrames frames = planFrames(doc);
    const QList<BoxPart> parts = boxPartsOf(doc);
    const CounterContext context { doc, frames, parts };
    QList<WorkingPiece> pieces;
    for (const LayoutWall &wall : doc.walls())
        pieces.append(wallPieces(context, wall));
    for (const FreestandingRun &run : doc.runs()) {
        if (auto piece = runPiece(context, run))
            pieces.append(*piece);
    }
    // Has to come after both loops above, so that island tops are trimmed against wall tops too.
    trimOverlaps(frames, pieces);

    QList<PlanRect> tallObstacles;
    for (const BoxPart &part : parts) {
        if (isTallObstacle(part.box))
            tallObstacles.append(partRect(frames, part));
    }
    CounterTakeoff takeoff;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const WorkingPiece &piece = pieces[i];
        const double depth = piece.y1 - piece.y0;
        const double area = (piece.x1 - piece.x0) * depth - piece.cutArea;
        // A piece with nothing left after trimming is dropped before it adds any splash or edge.
        if (area <= kCounterEps)
            continue;
        // Tall boxes and the other pieces cover the edges they touch, so a joint between two tops
        // is not measured as exposed. The piece itself is left out, or it would stand in its own
        // way.
        QList<PlanRect> obstacles = tallObstacles;
        for (qsizetype other = 0; other < pieces.size(); ++other) {
            if (other != i)
                obstacles.append(rectOf(frames, pieces[other]));
        }
        if (piece.onRun)
            measureRunPiece(context, piece, obstacles, takeoff);
        else
            measureWallPiece(context, piece, obstacles, takeoff);
        takeoff.pieces.append(CounterPiece { .wallId = piece.wallId,
            .lengthIn = piece.x1 - piece.x0,
            .depthIn = depth,
            .x0 = piece.x0,
            .y0 = piece.y0,
            .areaSqIn = area,
            .sinks = sinksOf(piece, skuById),
            .cooktops = cooktopsOf(context, rectOf(frames, piece)) });
    }
    return takeoff;
}

QHash<QString, QString> skusByItemId(const QList<CatalogItem> &items)
{
    QHash<QString, QString> skus;
    // If an id comes twice, the later item's sku replaces the earlier one.
    for (const CatalogItem &item : items)
        skus.insert(item.id, item.sku);
    return skus;
}

LayoutTakeoff measureTakeoff(const LayoutDocument &doc, const QHash<QString, QString> &skuById)
{
    LayoutTakeoff takeoff;
    // Each kind gets an entry whether or not it was chosen; the quote draft looks them up relying
    // on that.
    for (const MoldingKind kind :
        { MoldingKind::crown, MoldingKind::lightRail, MoldingKind::toeKick })
        takeoff.moldings[kind] = moldingStretches(doc, kind);
    takeoff.counter = measureCounter(doc, skuById);
    return takeoff;
}

} // namespace layout
