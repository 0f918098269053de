/*
 * Measures a layout against kitchen and bath planning distances and lists each shortfall with the
 * boxes, the measure and the requirement. One GuidelineRun serves one document: it works out plan
 * frames and corners up front, caches the counter stretches of each wall or run side, and lets
 * each check append to a shared list. Landing checks go through side, which adds the counter
 * beyond a corner through turn; aisle checks compare rectangles in plan. kitchenGuidelines runs
 * them all, then adds the boxes too small to cut.
 */
#include "features/layout/domain/design_guidelines.h"

#include "features/layout/domain/interval_overlap.h"
#include "features/layout/domain/layout_errors.h"
#include "features/layout/domain/run_geometry.h"
#include "features/layout/domain/wall_corners.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

// Slack for rounding in inches. Limits such as 35.9999 carry the same slack, so an exact 36
// passes.
constexpr double kTol = 0.0001;
// Counter pieces up to half an inch apart count as one surface.
constexpr double kBridge = 0.5;
// The clearance beside an open wall end, which no obstacle has limited yet.
constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// A span along one wall or run side, in inches from its start.
struct Stretch {
    double start;
    double end;
};

// Where the counter bends at a corner, on the wall being measured, and how much of it runs on
// along the other wall.
struct Turn {
    double position;
    double length;
};

// The free width between a box and what stands round the corner, with the wall that holds it. Zero
// or less means they collide.
struct CornerGap {
    double gap;
    QString otherWallId;
};

bool hasAppliance(const BoxPlacement &box, const char16_t *type)
{
    return box.appliance == QString::fromUtf16(type);
}

bool isCook(const BoxPlacement &box)
{
    return hasAppliance(box, u"range") || hasAppliance(box, u"cooktop");
}

bool isFloor(const BoxPlacement &box)
{
    return box.bottomIn <= kTol;
}

// Low enough to carry a counter: standing on the floor with its top under 36 in, bath fixtures
// excepted.
bool isUnderCounter(const BoxPlacement &box)
{
    return isFloor(box) && box.topIn() < 35.9999 && !box.isBathFixture();
}

QString numberOrNull(const std::optional<double> &value)
{
    return value ? layoutNumberText(*value) : u"null"_s;
}

// One run of the checks over one document.
class GuidelineRun {
public:
    // The document and the codes are held by reference, and _sinks keeps pointers to the
    // document's boxes, so both must outlive the run unchanged.
    GuidelineRun(const LayoutDocument &doc, const QHash<QString, QString> &skus)
        : _doc(doc)
        , _skus(skus)
        , _frames(planFrames(doc))
        , _corners(layoutCorners(doc))
    { }

    // The order here is the order of the findings. Call it once per object, since _findings is not
    // emptied.
    QList<GuidelineFinding> all()
    {
        ranges();
        refrigerators();
        ovens();
        sinksCheck();
        dishwashers();
        aisles();
        wallAisles();
        triangle();
        toilets();
        appliancesDrawn();
        return _findings;
    }

private:
    // m is the measured value and r the required one; either may be absent.
    void add(GuidelineCode code, const QList<const BoxPlacement *> &boxes,
        std::optional<QString> wallId = std::nullopt, std::optional<QString> otherId = std::nullopt,
        std::optional<double> m = std::nullopt, std::optional<double> r = std::nullopt)
    {
        GuidelineFinding finding { .code = code, .otherId = std::move(otherId), .m = m, .r = r };
        for (const BoxPlacement *box : boxes)
            finding.ids.append(box->id);
        // Without a wall of its own, a finding takes that of its first box, so the order of boxes
        // matters to callers.
        finding.wallId
            = wallId ? wallId : (boxes.isEmpty() ? std::nullopt : std::optional(boxes[0]->wallId));
        _findings.append(finding);
    }

    QString skuOf(const BoxPlacement &box) const
    {
        return _skus.value(box.catalogItemId).trimmed().toUpper();
    }

    // Vanities and appliances are left out whatever their code, as is a box whose item has no
    // known code.
    bool isSink(const BoxPlacement &box) const
    {
        return !box.appliance && box.kind != u"vanity"_s && _skus.contains(box.catalogItemId)
            && isSinkSku(_skus.value(box.catalogItemId));
    }

    // A sink interrupts the counter, so landing on either side of it is measured up to its edge.
    bool isCounter(const BoxPlacement &box) const { return isUnderCounter(box) && !isSink(box); }

    // A microwave counts as a vent, and so does a cabinet whose code contains HOOD or starts with
    // RH.
    bool isVent(const BoxPlacement &box) const
    {
        const QString sku = skuOf(box);
        return hasAppliance(box, u"hood") || hasAppliance(box, u"microwave")
            || sku.contains(u"HOOD"_s) || sku.startsWith(u"RH"_s);
    }

    // The band covers the lowest inch, so only corner boxes that reach down to the floor are
    // found.
    QList<CornerClaim> floorClaims(const QString &wallId) const
    {
        return cornerClaims(_doc, ElevationBand { 0, 1 }, wallId, kTol);
    }

    // Measured once per id. The reference points into the hash, and measuring another id may move
    // its values, so finish with one result before asking for the next.
    const QList<Stretch> &counter(const QString &id)
    {
        const auto cached = _counters.constFind(id);
        if (cached != _counters.cend())
            return cached.value();
        return _counters.insert(id, measureCounter(id)).value();
    }

    QList<Stretch> measureCounter(const QString &id) const
    {
        QList<Stretch> stretches;
        // A freestanding run has counter along its full length except where a floor box breaks it:
        // a 96 in run with a sink from 30 to 60 gives 0 to 30 and 60 to 96.
        if (const auto area = _doc.runOf(id)) {
            QList<Stretch> breaks;
            for (const BoxPlacement &box : _doc.placements()) {
                if (box.wallId == id && isFloor(box) && !isCounter(box))
                    breaks.append({ box.xIn, box.rightIn() });
            }
            std::sort(breaks.begin(), breaks.end(),
                [](const auto &a, const auto &b) { return a.start < b.start; });
            double running = 0;
            for (const Stretch &interruption : breaks) {
                if (interruption.start - running > kTol)
                    stretches.append({ running, interruption.start });
                // Taking the larger end keeps a break that lies inside an earlier one from
                // reopening the counter.
                running = std::max(running, interruption.end);
            }
            if (area->run.lengthIn - running > kTol)
                stretches.append({ running, area->run.lengthIn });
            return stretches;
        }
        // A wall has counter only above its low boxes and where a low corner box reaches over from
        // the adjoining wall.
        QList<Stretch> pieces;
        for (const BoxPlacement &box : _doc.placements()) {
            if (box.wallId == id && isCounter(box))
                pieces.append({ box.xIn, box.rightIn() });
        }
        for (const CornerClaim &claim : floorClaims(id)) {
            if (isCounter(claim.box))
                pieces.append({ claim.span.startIn, claim.span.endIn });
        }
        std::sort(pieces.begin(), pieces.end(),
            [](const auto &a, const auto &b) { return a.start < b.start; });
        // Needs the pieces sorted by start. Spans of 0 to 24 and 24.3 to 48 join into 0 to 48.
        for (const Stretch &piece : pieces) {
            if (!stretches.isEmpty() && piece.start <= stretches.last().end + kBridge)
                stretches.last().end = std::max(stretches.last().end, piece.end);
            else
                stretches.append(piece);
        }
        return stretches;
    }

    // The box that fills the corner itself: its claim must reach the from-wall's very end or the
    // to-wall's very start. Claims on the from-wall are tried first.
    std::optional<BoxPlacement> occupant(const Corner &corner) const
    {
        const double fromLength = _doc.wall(corner.fromWallId).lengthIn;
        for (const CornerClaim &claim : floorClaims(corner.fromWallId)) {
            if (claim.corner.index == corner.index && claim.span.endIn >= fromLength - kTol)
                return claim.box;
        }
        for (const CornerClaim &claim : floorClaims(corner.toWallId)) {
            if (claim.corner.index == corner.index && claim.span.startIn <= kTol)
                return claim.box;
        }
        return std::nullopt;
    }

    // Gives the counter that continues on the adjoining wall, or nothing when the corner is empty,
    // too high for a counter or of unknown depth. right looks toward the wall's end, otherwise
    // toward its start.
    std::optional<Turn> turn(const QString &wallId, bool right, double reach)
    {
        if (_doc.runOf(wallId))
            return std::nullopt;
        const auto corner = std::find_if(_corners.begin(), _corners.end(),
            [&](const Corner &c) { return right ? c.fromWallId == wallId : c.toWallId == wallId; });
        if (corner == _corners.end())
            return std::nullopt;
        const auto box = occupant(*corner);
        if (!box || !isUnderCounter(*box) || !box->depthIn)
            return std::nullopt;
        const double depth = *box->depthIn;
        const double length = _doc.wall(wallId).lengthIn;
        // The bend lies one corner depth before the wall's end: at 96 on a 120 in wall with a 24
        // in deep box.
        const double position = right ? length - depth : depth;
        // The straight counter must get as far as the bend, give or take half an inch; otherwise
        // something interrupts it first.
        if (right ? reach < position - kBridge : reach > position + kBridge)
            return std::nullopt;
        const QString other = right ? corner->toWallId : corner->fromWallId;
        // The same depth is left out on the other wall, so the corner square is not counted.
        // Counter from 0 to 84 there gives 84 - 24 = 60.
        const double otherPosition = right ? depth : _doc.wall(other).lengthIn - depth;
        double turned = 0;
        for (const Stretch &stretch : counter(other)) {
            if (right && stretch.start <= otherPosition + kBridge && stretch.end > otherPosition) {
                turned = stretch.end - otherPosition;
                break;
            }
            if (!right && stretch.end >= otherPosition - kBridge && stretch.start < otherPosition) {
                turned = otherPosition - stretch.start;
                break;
            }
        }
        if (!(turned > kTol))
            return std::nullopt;
        return Turn { position, turned };
    }

    // Usable counter beside one edge of a box, in inches, including what follows round a corner.
    double side(const BoxPlacement &box, bool right)
    {
        const double edge = right ? box.rightIn() : box.xIn;
        double straight = 0;
        // Without adjoining counter the reach stays at the edge, so a box standing right at the
        // bend can still count the counter on the other wall.
        double reach = edge;
        for (const Stretch &stretch : counter(box.wallId)) {
            if (right && stretch.start <= edge + kBridge && stretch.end > edge + kTol) {
                straight = stretch.end - edge;
                reach = stretch.end;
                break;
            }
            if (!right && stretch.end >= edge - kBridge && stretch.start < edge - kTol) {
                straight = edge - stretch.start;
                reach = stretch.start;
                break;
            }
        }
        if (const auto bend = turn(box.wallId, right, reach)) {
            // From an edge at 80 with the bend at 96 and 60 in beyond it, the result is 16 + 60 =
            // 76. An edge already past the bend adds nothing for the straight part.
            return right ? std::max(0.0, bend->position - edge) + bend->length
                         : std::max(0.0, edge - bend->position) + bend->length;
        }
        return straight;
    }

    // Takes the smallest gap over the corners of the box's wall; a box on no such wall, or with
    // empty corners, gives nothing.
    std::optional<CornerGap> cornerGap(const BoxPlacement &box) const
    {
        std::optional<CornerGap> best;
        const double length = _doc.wall(box.wallId).lengthIn;
        for (const Corner &corner : _corners) {
            if (corner.fromWallId != box.wallId && corner.toWallId != box.wallId)
                continue;
            const bool atEnd = corner.fromWallId == box.wallId;
            const QString other = atEnd ? corner.toWallId : corner.fromWallId;
            auto blocker = occupant(corner);
            if (!blocker)
                continue;
            // When the corner box stands on this same wall, it is not what blocks the front. The
            // first floor box beside it on the other wall is taken instead, and without one the
            // corner does not count.
            if (blocker->wallId == box.wallId) {
                const double occupantDepth = blocker->depthIn.value_or(0);
                const double otherLength = _doc.wall(other).lengthIn;
                const auto &boxes = _doc.placements();
                const auto found = std::find_if(boxes.begin(), boxes.end(), [&](const auto &b) {
                    return b.wallId == other && isFloor(b) && b.depthIn
                        && (atEnd ? b.xIn <= occupantDepth + kBridge
                                  : b.rightIn() >= otherLength - occupantDepth - kBridge);
                });
                if (found == boxes.end())
                    continue;
                blocker = *found;
            }
            const double depth = blocker->depthIn.value_or(0);
            // On a 120 in wall, a right edge at 90 and a blocker 24 in deep leave 6 in. An unknown
            // depth counts as 0.
            const double gap = atEnd ? length - depth - box.rightIn() : box.xIn - depth;
            if (!best || gap < best->gap)
                best = CornerGap { gap, other };
        }
        return best;
    }

    // Whether counter lies within 48 in straight ahead of the box, over its own width. Boxes on
    // its own wall do not count; the counters of freestanding runs do.
    bool counterAcross(const BoxPlacement &box) const
    {
        if (!box.depthIn)
            return false;
        const PlanFrame &frame = _frames[box.wallId];
        const PlanRect zone = planRectOf(
            { frame.at(box.xIn, *box.depthIn), frame.at(box.rightIn(), *box.depthIn + 48) });
        // The rectangles must overlap on both axes; merely touching is not a hit.
        const auto hits = [&](const PlanRect &rect) {
            return overlap(zone.l, zone.r, rect.l, rect.r) > kTol
                && overlap(zone.t, zone.b, rect.t, rect.b) > kTol;
        };
        for (const BoxPlacement &other : _doc.placements()) {
            if (other.wallId != box.wallId && isCounter(other)) {
                if (const auto rect = boxPlanRect(_frames, other); rect && hits(*rect))
                    return true;
            }
        }
        for (const FreestandingRun &run : _doc.runs()) {
            if (hits(runCounterRect(run, _frames)))
                return true;
        }
        return false;
    }

    // Checks ranges and cooktops alike, except for the corner clash, which is for ranges only.
    void ranges()
    {
        for (const BoxPlacement &cook : _doc.placements()) {
            if (!isCook(cook))
                continue;
            const double left = side(cook, false);
            const double right = side(cook, true);
            const double lo = std::min(left, right), hi = std::max(left, right);
            // One side needs 12 in and the other 15. Only the first failure is reported: 10 and 30
            // gives 10 of 12, while 12 and 13 gives 13 of 15.
            if (lo < 11.9999)
                add(GuidelineCode::rangeLanding, { &cook }, {}, {}, lo, 12.0);
            else if (hi < 14.9999)
                add(GuidelineCode::rangeLanding, { &cook }, {}, {}, hi, 15.0);
            // On the work side of a run, the counter behind the cooking surface must be 9 in deep.
            // A 24 in body with a 12 in overhang behind a 27 in deep range leaves exactly 9 and
            // passes.
            if (const auto area = _doc.runOf(cook.wallId); area && area->side == RunSide::work) {
                const FreestandingRun &run = area->run;
                const double behind
                    = run.bodyDepthIn() + run.overhangIn - cook.depthIn.value_or(run.depthIn);
                if (behind < 8.9999)
                    add(GuidelineCode::rangeBehind, { &cook }, {}, run.id, std::max(0.0, behind),
                        9.0);
            }
            if (hasAppliance(cook, u"range")) {
                if (const auto gap = cornerGap(cook); gap && gap->gap <= kTol)
                    add(GuidelineCode::cornerClash, { &cook }, {}, gap->otherWallId);
            }
            // Any opening other than a door counts as a window here.
            const auto &openings = _doc.wall(cook.wallId).openings;
            const bool underWindow
                = std::any_of(openings.begin(), openings.end(), [&](const auto &o) {
                      return o.type != u"door"_s
                          && overlap(o.offsetIn, o.offsetIn + o.widthIn, cook.xIn, cook.rightIn())
                          > kTol;
                  });
            if (underWindow) {
                add(GuidelineCode::rangeUnderWindow, { &cook });
                // Under a window the checks for a hood and for cabinets overhead are skipped.
                continue;
            }
            QList<const BoxPlacement *> above;
            for (const BoxPlacement &box : _doc.placements()) {
                if (box.wallId == cook.wallId && box.bottomIn >= cook.topIn() - kTol
                    && overlap(box.xIn, box.rightIn(), cook.xIn, cook.rightIn()) > kTol)
                    above.append(&box);
            }
            // Lowest first, so the search below finds the cabinet nearest the cooking surface.
            std::stable_sort(above.begin(), above.end(),
                [](const auto *a, const auto *b) { return a->bottomIn < b->bottomIn; });
            // One vent anywhere above is enough, even with a cabinet among the boxes.
            if (std::any_of(above.begin(), above.end(), [&](const auto *b) { return isVent(*b); }))
                continue;
            const auto cabinet = std::find_if(
                above.begin(), above.end(), [](const auto *b) { return !b->appliance; });
            // A cabinet 30 in or more above the surface is no hazard, but the hood is still
            // missing. One at 54 over a top at 36 is reported as 18 of 30.
            if (cabinet == above.end() || (*cabinet)->bottomIn - cook.topIn() >= 29.9999) {
                add(GuidelineCode::rangeNoHood, { &cook });
            } else {
                add(GuidelineCode::cabinetOverRange, { &cook, *cabinet }, {}, {},
                    (*cabinet)->bottomIn - cook.topIn(), 30.0);
            }
        }
    }

    // 15 in on either one side will do, or counter across the aisle.
    void refrigerators()
    {
        for (const BoxPlacement &fridge : _doc.placements()) {
            if (!hasAppliance(fridge, u"refrigerator"))
                continue;
            const double best = std::max(side(fridge, false), side(fridge, true));
            if (best < 14.9999 && !counterAcross(fridge))
                add(GuidelineCode::refrigeratorLanding, { &fridge }, {}, {}, best, 15.0);
        }
    }

    void ovens()
    {
        for (const BoxPlacement &oven : _doc.placements()) {
            // An oven below the counter has its landing on top, so only raised ones are checked.
            if (!hasAppliance(oven, u"wall_oven") || isUnderCounter(oven))
                continue;
            // A tall cabinet around the oven breaks the counter, so landing starts at the
            // cabinet's edges, not the oven's.
            const BoxPlacement *housing = &oven;
            for (const BoxPlacement &box : _doc.placements()) {
                if (box.kind == u"tall"_s && box.wallId == oven.wallId && box.xIn <= oven.xIn + kTol
                    && box.rightIn() >= oven.rightIn() - kTol) {
                    housing = &box;
                    break;
                }
            }
            const double best = std::max(side(*housing, false), side(*housing, true));
            if (best < 14.9999 && !counterAcross(oven))
                add(GuidelineCode::ovenLanding, { &oven }, {}, {}, best, 15.0);
        }
    }

    // Cabinets of a kitchen (not of a bath) with no appliance among them: the landing, clearance
    // and triangle checks have nothing to measure, which is itself worth saying.
    void appliancesDrawn()
    {
        const auto &boxes = _doc.placements();
        const bool kitchenCabinets = std::any_of(boxes.begin(), boxes.end(), [](const auto &box) {
            return !box.appliance
                && (box.kind == u"base"_s || box.kind == u"wall"_s || box.kind == u"tall"_s);
        });
        const bool appliances = std::any_of(
            boxes.begin(), boxes.end(), [](const auto &box) { return box.appliance.has_value(); });
        // Reported without boxes, and so without a wall.
        if (kitchenCabinets && !appliances)
            add(GuidelineCode::noAppliances, {});
    }

    // Gathered on first use. The optional tells "not gathered yet" from "no sinks".
    const QList<const BoxPlacement *> &sinks()
    {
        if (!_sinks) {
            _sinks.emplace();
            for (const BoxPlacement &box : _doc.placements()) {
                if (isSink(box))
                    _sinks->append(&box);
            }
        }
        return *_sinks;
    }

    void sinksCheck()
    {
        const auto &all = sinks();
        if (all.isEmpty())
            return;
        QList<std::pair<double, double>> landings;
        qsizetype main = 0;
        for (qsizetype i = 0; i < all.size(); ++i) {
            landings.append({ side(*all[i], false), side(*all[i], true) });
            const auto sum = [&](qsizetype k) { return landings[k].first + landings[k].second; };
            // The main sink is the one with the most counter on both sides together; on a tie the
            // earlier one stays.
            if (sum(i) > sum(main))
                main = i;
        }
        for (qsizetype i = 0; i < all.size(); ++i) {
            const double lo = std::min(landings[i].first, landings[i].second);
            const double hi = std::max(landings[i].first, landings[i].second);
            // The main sink needs 18 and 24 in beside it, each further one 3 and 18.
            const double first = i == main ? 18 : 3;
            const double second = i == main ? 24 : 18;
            if (lo < first - kTol)
                add(GuidelineCode::sinkLanding, { all[i] }, {}, {}, lo, first);
            else if (hi < second - kTol)
                add(GuidelineCode::sinkLanding, { all[i] }, {}, {}, hi, second);
            else if (i == main && hi < 35.9999)
                add(GuidelineCode::prepArea, { all[i] }, {}, {}, hi, 36.0);
        }
    }

    // Near enough for a dishwasher and sink to work together: one wall, two walls sharing a
    // corner, two sides of one run, or a run and the wall it belongs to.
    bool adjacent(const QString &a, const QString &b) const
    {
        if (a == b)
            return true;
        for (const Corner &corner : _corners) {
            if ((corner.fromWallId == a && corner.toWallId == b)
                || (corner.fromWallId == b && corner.toWallId == a))
                return true;
        }
        const auto runA = _doc.runOf(a), runB = _doc.runOf(b);
        if (runA && runB && runA->run.id == runB->run.id)
            return true;
        return (runA && runA->run.wallId == b) || (runB && runB->run.wallId == a);
    }

    // On one wall the gap is measured along it, and boxes that overlap give 0. Otherwise it is the
    // straight line between the plan rectangles: 3 in across and 4 in along give 5.
    std::optional<double> gapBetween(const BoxPlacement &p, const BoxPlacement &q) const
    {
        if (p.wallId == q.wallId)
            return std::max(0.0, std::max(q.xIn - p.rightIn(), p.xIn - q.rightIn()));
        const auto a = boxPlanRect(_frames, p), b = boxPlanRect(_frames, q);
        if (!a || !b)
            return std::nullopt;
        const double dx = std::max(0.0, std::max(a->l - b->r, b->l - a->r));
        const double dy = std::max(0.0, std::max(a->t - b->b, b->t - a->b));
        return std::sqrt(dx * dx + dy * dy);
    }

    void dishwashers()
    {
        for (const BoxPlacement &washer : _doc.placements()) {
            if (!hasAppliance(washer, u"dishwasher"))
                continue;
            // Without a sink in the layout there is nothing to measure to, so the distance check
            // is skipped.
            if (!sinks().isEmpty()) {
                std::optional<double> nearest;
                for (const BoxPlacement *sink : sinks()) {
                    if (!adjacent(washer.wallId, sink->wallId))
                        continue;
                    if (const auto gap = gapBetween(washer, *sink);
                        gap && (!nearest || *gap < *nearest))
                        nearest = gap;
                }
                // With no sink on an adjacent wall the finding is still made, but carries no
                // measure.
                if (!nearest || *nearest > 36.0001)
                    add(GuidelineCode::dishwasherSink, { &washer }, {}, {}, nearest, 36.0);
            }
            if (const auto gap = cornerGap(washer)) {
                // Contact with the box round the corner is a clash; a gap under 21 in leaves too
                // little room to stand.
                if (gap->gap <= kTol)
                    add(GuidelineCode::cornerClash, { &washer }, {}, gap->otherWallId);
                else if (gap->gap < 20.9999)
                    add(GuidelineCode::dishwasherStanding, { &washer }, {}, gap->otherWallId,
                        gap->gap, 21.0);
            }
        }
    }

    const FreestandingRun *runById(const QString &id) const
    {
        for (const FreestandingRun &run : _doc.runs()) {
            if (run.id == id)
                return &run;
        }
        return nullptr;
    }

    // Under 36 in a passage is too narrow whatever lies beside it. From 36 to 42 in it matters
    // only between the run's work face and something other than the bare wall.
    void aisles()
    {
        for (const Clearance &clearance : islandClearances(_doc, true)) {
            if (clearance.distanceIn < 35.9999) {
                add(GuidelineCode::walkway, {}, clearance.wallId, clearance.runId,
                    clearance.distanceIn, 36.0);
                continue;
            }
            if (clearance.distanceIn >= 41.9999)
                continue;
            const FreestandingRun *run = runById(clearance.runId);
            // With no depth the rectangle shrinks to the line of the work face, and the test below
            // asks whether the measure starts on it.
            const PlanRect face = runRect(*run, _frames, 0, run->lengthIn, 0, 0);
            const bool onWorkFace = clearance.from.x >= face.l - kTol
                && clearance.from.x <= face.r + kTol && clearance.from.y >= face.t - kTol
                && clearance.from.y <= face.b + kTol;
            const PlanFrame &wall = _frames[clearance.wallId];
            // The cross product with the wall's direction gives the distance from its line; zero
            // means the measure ends on the wall itself.
            const bool onWallLine = std::fabs((clearance.to.x - wall.sx) * (-wall.dy)
                                        + (clearance.to.y - wall.sy) * wall.dx)
                <= kTol;
            if (onWorkFace && !onWallLine)
                add(GuidelineCode::workAisle, {}, clearance.wallId, clearance.runId,
                    clearance.distanceIn, 42.0);
        }
    }

    QList<std::pair<const BoxPlacement *, PlanRect>> aisleCandidates(const QString &wallId) const
    {
        QList<std::pair<const BoxPlacement *, PlanRect>> candidates;
        for (const BoxPlacement &box : _doc.placements()) {
            if (box.wallId != wallId || !isFloor(box) || box.isBathFixture())
                continue;
            if (const auto rect = boxPlanRect(_frames, box))
                candidates.append({ &box, *rect });
        }
        return candidates;
    }

    // Each pair of walls is visited once and yields at most one finding, for its closest pair of
    // boxes.
    void wallAisles()
    {
        const QList<LayoutWall> &walls = _doc.walls();
        for (qsizetype i = 0; i < walls.size(); ++i) {
            const PlanFrame &fi = _frames[walls[i].id];
            const auto first = aisleCandidates(walls[i].id);
            for (qsizetype j = i + 1; j < walls.size(); ++j) {
                const PlanFrame &fj = _frames[walls[j].id];
                // Only walls drawn in opposite directions face each other. Their directions
                // multiply to -1, while walls at right angles give 0.
                if (fi.dx * fj.dx + fi.dy * fj.dy > -0.9999)
                    continue;
                const auto second = aisleCandidates(walls[j].id);
                std::optional<std::tuple<double, const BoxPlacement *, const BoxPlacement *>> best;
                for (const auto &[s, sr] : first) {
                    for (const auto &[g, gr] : second) {
                        double gap = 0;
                        // For walls running up and down the plan, boxes must share some height on
                        // the page and the gap is taken sideways; for the others it is the
                        // reverse.
                        if (fi.dx == 0) {
                            if (overlap(sr.t, sr.b, gr.t, gr.b) <= kTol)
                                continue;
                            gap = std::max(sr.l - gr.r, gr.l - sr.r);
                        } else {
                            if (overlap(sr.l, sr.r, gr.l, gr.r) <= kTol)
                                continue;
                            gap = std::max(sr.t - gr.b, gr.t - sr.b);
                        }
                        gap = std::max(0.0, gap);
                        if (!best || gap < std::get<0>(*best))
                            best = std::tuple(gap, s, g);
                    }
                }
                if (!best)
                    continue;
                const auto [gap, s, g] = *best;
                if (gap < 35.9999) {
                    // Between 36 and 42 in a finding needs a low cabinet or an appliance on at
                    // least one side, so 38 in between two tall pantries passes.
                    add(GuidelineCode::walkway, { s, g }, {}, walls[j].id, gap, 36.0);
                } else if (gap < 41.9999
                    && (isUnderCounter(*s) || isUnderCounter(*g) || s->appliance || g->appliance)) {
                    add(GuidelineCode::workAisle, { s, g }, {}, walls[j].id, gap, 42.0);
                }
            }
        }
    }

    // The middle of the front edge: a 30 in box at 60, 24 in deep, gives the point 75 along the
    // wall and 24 out.
    std::optional<PlanPoint> frontCenter(const BoxPlacement &box) const
    {
        if (!box.depthIn)
            return std::nullopt;
        return _frames[box.wallId].at(box.xIn + box.widthIn / 2, *box.depthIn);
    }

    // Tries each combination of sink, cooking surface and refrigerator and judges only the best
    // one, so a second sink cannot cause a finding while another triangle works.
    void triangle()
    {
        struct Candidate {
            const BoxPlacement *boxes[3];
            double legs[3];
            double sum;
            double penalty;
        };
        const auto distance
            = [](PlanPoint a, PlanPoint b) { return std::hypot(a.x - b.x, a.y - b.y); };
        // How far a leg lies outside 48 to 108 in, negative when inside: 40 gives 8, 120 gives 12,
        // 60 gives -12.
        const auto offset = [](double leg) { return std::max(48 - leg, leg - 108); };
        std::optional<Candidate> best;
        for (const BoxPlacement *sink : sinks()) {
            for (const BoxPlacement &cook : _doc.placements()) {
                if (!isCook(cook))
                    continue;
                for (const BoxPlacement &fridge : _doc.placements()) {
                    if (!hasAppliance(fridge, u"refrigerator"))
                        continue;
                    const auto a = frontCenter(*sink), b = frontCenter(cook),
                               c = frontCenter(fridge);
                    if (!a || !b || !c)
                        continue;
                    // Leg k joins box k to the next one, with the last going back to the first.
                    // The report below relies on this order.
                    Candidate candidate { { sink, &cook, &fridge },
                        { distance(*a, *b), distance(*b, *c), distance(*c, *a) }, 0, 0 };
                    for (double leg : candidate.legs) {
                        candidate.sum += leg;
                        candidate.penalty += std::max(0.0, offset(leg));
                    }
                    // A total above 312 in adds to the penalty even when each leg is within its
                    // range.
                    candidate.penalty += std::max(0.0, candidate.sum - 312);
                    if (!best || candidate.penalty < best->penalty)
                        best = candidate;
                }
            }
        }
        if (!best || best->penalty <= kTol)
            return;
        // A total that is too long is reported alone, in place of its legs.
        if (best->sum > 312.0001) {
            add(GuidelineCode::triangleTotal, { best->boxes[0], best->boxes[1], best->boxes[2] },
                {}, {}, best->sum, 312.0);
            return;
        }
        int worst = 0;
        for (int k = 1; k < 3; ++k) {
            if (offset(best->legs[k]) > offset(best->legs[worst]))
                worst = k;
        }
        // The penalty left here comes from a leg out of range, so one of 48 or more must be too
        // long and is held against 108, a shorter one against 48.
        const double leg = best->legs[worst];
        add(GuidelineCode::triangleLeg, { best->boxes[worst], best->boxes[(worst + 1) % 3] }, {},
            {}, leg, leg >= 48 ? 108.0 : 48.0);
    }

    // Needs 15 in from the toilet's centre line to the nearest thing on either side. Toilets on
    // freestanding runs are not checked.
    void toilets()
    {
        for (const BoxPlacement &toilet : _doc.placements()) {
            if (!hasAppliance(toilet, u"toilet") || _doc.runOf(toilet.wallId))
                continue;
            const LayoutWall &wall = _doc.wall(toilet.wallId);
            const double centre = toilet.xIn + toilet.widthIn / 2;
            // A closed wall end limits the space like an obstacle; an open one does not.
            double left = wall.startJoin == WallJoin::open ? kUnbounded : centre;
            double right = wall.endJoin == WallJoin::open ? kUnbounded : wall.lengthIn - centre;
            QList<Stretch> obstacles;
            for (const BoxPlacement &box : _doc.placements()) {
                // Boxes hung wholly above the toilet do not narrow it. The toilet itself is told
                // apart by its address in the document's list.
                if (&box != &toilet && box.wallId == toilet.wallId
                    && box.bottomIn < toilet.topIn() - kTol)
                    obstacles.append({ box.xIn, box.rightIn() });
            }
            for (const CornerClaim &claim : floorClaims(toilet.wallId))
                obstacles.append({ claim.span.startIn, claim.span.endIn });
            for (const Stretch &obstacle : obstacles) {
                if (obstacle.end <= centre + kTol)
                    left = std::min(left, centre - obstacle.end);
                if (obstacle.start >= centre - kTol)
                    right = std::min(right, obstacle.start - centre);
            }
            // With the centre at 20 from a closed start and a vanity beginning at 34, the sides
            // are 20 and 14, reported as 14 of 15.
            const double clearance = std::min(left, right);
            if (clearance < 14.9999)
                add(GuidelineCode::toiletClearance, { &toilet }, {}, {}, clearance, 15.0);
        }
    }

    const LayoutDocument &_doc;
    const QHash<QString, QString> &_skus;
    PlanFrames _frames;
    QList<Corner> _corners;
    QHash<QString, QList<Stretch>> _counters;
    std::optional<QList<const BoxPlacement *>> _sinks;
    QList<GuidelineFinding> _findings;
};

} // namespace

QString codeName(GuidelineCode code)
{
    // Indexed by the code's value, so the names must stand in the order of GuidelineCode, and a
    // new code needs its name in the same place.
    static const QStringList names { u"rangeLanding"_s, u"rangeBehind"_s, u"rangeUnderWindow"_s,
        u"rangeNoHood"_s, u"cabinetOverRange"_s, u"refrigeratorLanding"_s, u"ovenLanding"_s,
        u"sinkLanding"_s, u"prepArea"_s, u"dishwasherSink"_s, u"dishwasherStanding"_s,
        u"cornerClash"_s, u"walkway"_s, u"workAisle"_s, u"triangleLeg"_s, u"triangleTotal"_s,
        u"toiletClearance"_s, u"noAppliances"_s, u"noSize"_s };
    return names[int(code)];
}

GuidelineSeverity severityOf(GuidelineCode code)
{
    switch (code) {
    case GuidelineCode::rangeUnderWindow:
    case GuidelineCode::cabinetOverRange:
    case GuidelineCode::cornerClash:
    case GuidelineCode::walkway:
    case GuidelineCode::toiletClearance:
    case GuidelineCode::noSize:
        return GuidelineSeverity::warning;
    // A code not listed above is advisory, and so is a new one until it is added there.
    default:
        return GuidelineSeverity::advisory;
    }
}

// One line of the form code[ids] @wall measure/required, with the ids joined by commas and "null"
// for an absent wall or number.
QString GuidelineFinding::text() const
{
    return codeName(code) + u'[' + ids.join(u',') + u"] @"_s + wallId.value_or(u"null"_s) + u' '
        + numberOrNull(m) + u'/' + numberOrNull(r);
}

// Accepts codes such as "SB36", "DSB36" and "SBA33", or the word SINK at the start; "SINKS" does
// not match. An absent code is no sink.
bool isSinkSku(const std::optional<QString> &sku)
{
    static const QRegularExpression pattern(u"^([ADCFV]?SB[A-Z]?\\d|SINK\\b)"_s);
    return sku && pattern.match(sku->trimmed().toUpper()).hasMatch();
}

QList<GuidelineFinding> kitchenGuidelines(
    const LayoutDocument &doc, const QHash<QString, QString> &skuByItemId, const ShopUnits &units)
{
    QList<GuidelineFinding> findings = GuidelineRun(doc, skuByItemId).all();
    // These findings follow those of the run. Appliances are not cut in the shop, so they are
    // passed over.
    for (const BoxPlacement &box : doc.placements()) {
        if (box.appliance)
            continue;
        // The smaller of width and height decides, since a box is lost as soon as one of them cuts
        // to nothing.
        const double least = std::min(box.widthIn, box.heightIn);
        if (units.cutsToNothing(least))
            findings.append({ .code = GuidelineCode::noSize,
                .ids = { box.id },
                .wallId = box.wallId,
                .m = least });
    }
    return findings;
}

} // namespace layout
