/*
 * Draws a starter kitchen or vanity for given wall lengths, and fills free wall length with
 * catalog boxes. Widths are turned into whole sixteenths of an inch, a size chooser picks a
 * combination whose leftover a filler can close, and the planner places the boxes one by one.
 * Documents are replaced rather than edited, so each step reads its free spans from the result of
 * the step before. That makes the order matter: corners come first, then sink, dishwasher and
 * window, then range and hood, then the runs that take what is left, and fillers last.
 */
#include "features/layout/domain/kitchen_templates.h"

#include "features/layout/domain/box_fronts.h"
#include "features/layout/domain/corner_planning.h"
#include "features/layout/domain/design_guidelines.h"
#include "features/layout/domain/island_planning.h"
#include "features/layout/domain/kitchen_features.h"

#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

// Box widths round up while free lengths round down, so a set of boxes that fits in sixteenths
// also fits in inches. For example 11.97 in becomes 191.52 and then 192. The small constant keeps
// floating-point noise just above a whole sixteenth from costing another one.
int sixteenthsUp(double inches)
{
    return int(std::ceil(inches * 16 - 0.000001));
}

int sixteenthsDown(double inches)
{
    return int(std::floor(inches * 16 + 0.000001));
}

// The item's own height wins. Without one, wall boxes follow the requested wall height, while the
// other kinds get a fixed height, so changing wallHeight moves just the wall boxes that have no
// height of their own.
double heightByKind(const CatalogItem &item, double wallHeight)
{
    if (item.heightIn)
        return *item.heightIn;
    if (item.kind == u"wall"_s)
        return wallHeight;
    if (item.kind == u"tall"_s)
        return 84;
    return 34.5;
}

// Orders by length first and by text second. Two different codes are therefore never equal, and
// the choice between them does not depend on catalog order.
bool shorterSku(const QString &a, const QString &b)
{
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// An item without a width gets 0 here, which validate() rejects by throwing, so callers pick items
// with a positive width first.
BoxPlacement catalogBox(
    const CatalogItem &item, const QString &area, const QString &id, double x, double wallHeight)
{
    BoxPlacement box { .id = id,
        .wallId = area,
        .catalogItemId = item.id,
        .kind = item.kind,
        .xIn = x,
        .bottomIn = LayoutPlanner::bottomFor(item.kind),
        .widthIn = item.widthIn.value_or(0),
        .heightIn = heightByKind(item, wallHeight),
        .depthIn = item.depthIn.value_or(depthFor(item.kind)),
        .hinge = defaultHinge(item.kind, item.widthIn.value_or(0)) };
    box.validate();
    return box;
}

// The optional width lets a caller override the first listed one; the hood uses this to match the
// range below it.
BoxPlacement applianceBox(const ApplianceSpec &spec, const QString &area, const QString &id,
    double x, double wallHeight, std::optional<double> width = {})
{
    return BoxPlacement::makeAppliance(spec.key, id, area, x, bandBottomIn(spec.band),
        width.value_or(spec.widthsIn.first()), spec.heightIn.value_or(wallHeight), spec.depthIn);
}

void addOnce(QList<TemplatePart> &parts, TemplatePart part)
{
    if (!parts.contains(part))
        parts.append(part);
}

// The strict comparison keeps the first of equally wide spans. An empty list gives an empty
// result, which callers must test before reading the span.
std::optional<WallSpan> widestSpan(const QList<WallSpan> &spans)
{
    std::optional<WallSpan> widest;
    for (const WallSpan &span : spans) {
        if (!widest || span.widthIn() > widest->widthIn())
            widest = span;
    }
    return widest;
}

} // namespace

QString textForm(KitchenTemplate value)
{
    // Indexed by the enum's numeric value, so this list must keep the order of the KitchenTemplate
    // enumerators.
    static const QStringList names { u"straight"_s, u"l10x10"_s, u"lIsland"_s, u"u"_s, u"galley"_s,
        u"vanity"_s };
    return u"KitchenTemplate."_s + names[int(value)];
}

QString textForm(TemplatePart value)
{
    static const QStringList names { u"sink"_s, u"dishwasher"_s, u"range"_s, u"cornerBase"_s,
        u"baseRun"_s, u"wallRun"_s, u"vanitySink"_s };
    return u"TemplatePart."_s + names[int(value)];
}

// The result is in inches for both unit systems. Metric shops start from round centimetre lengths,
// so a 300 cm wall comes back as about 118.11 in rather than 120.
QList<double> wallsIn(KitchenTemplate value, const ShopUnits &units)
{
    QList<double> inches, centimetres;
    switch (value) {
    case KitchenTemplate::straight:
        inches = { 120 }, centimetres = { 300 };
        break;
    case KitchenTemplate::l10x10:
        inches = { 120, 120 }, centimetres = { 300, 300 };
        break;
    case KitchenTemplate::lIsland:
        inches = { 144, 120 }, centimetres = { 360, 300 };
        break;
    case KitchenTemplate::u:
        inches = { 120, 144, 120 }, centimetres = { 300, 360, 300 };
        break;
    case KitchenTemplate::galley:
        inches = { 120, 96, 120 }, centimetres = { 300, 240, 300 };
        break;
    case KitchenTemplate::vanity:
        inches = { 60 }, centimetres = { 150 };
        break;
    }
    if (!units.metric)
        return inches;
    for (double &length : centimetres)
        length /= 2.54;
    return centimetres;
}

// Plain widest-first picking can strand a gap, so this looks ahead. With length 50, sizes 36, 30,
// 20 and slack 0, taking 36 would leave 14, which nothing closes; 30 leaves 20, which closes, so
// the result is 30 and 20. Sizes should come widest first, since the first usable one wins.
QList<int> greedySizes(int length, const QList<int> &sizes, int slack)
{
    if (length < 0)
        return {};
    // closes[r]: a remainder r is within the slack or can be brought there with the sizes.
    std::vector<char> closes(std::size_t(length) + 1, 0);
    // Built from small remainders to large, because closes[r] looks up closes[r - s], which must
    // already be settled. Sizes of zero or less are skipped; a zero would make an entry depend on
    // itself.
    for (int r = 0; r <= length; ++r) {
        closes[r] = r <= slack || std::any_of(sizes.begin(), sizes.end(), [&](int s) {
            return s > 0 && s <= r && closes[r - s];
        });
    }
    QList<int> chosen;
    int open = length;
    while (true) {
        // first is the widest size that still fits, closing the widest one that leaves a closable
        // remainder. When nothing closes, first is taken so the run is still filled as far as it
        // goes. The loop ends when no size fits, not as soon as the remainder is within the slack.
        std::optional<int> first, closing;
        for (int s : sizes) {
            if (s <= 0 || s > open)
                continue;
            if (!first)
                first = s;
            if (closes[open - s]) {
                closing = s;
                break;
            }
        }
        if (!first)
            return chosen;
        const int take = closing.value_or(*first);
        chosen.append(take);
        open -= take;
    }
}

QList<CatalogItem> runSizes(const QList<CatalogItem> &items, const QString &kind, double wallHeight)
{
    QList<CatalogItem> candidates;
    for (const CatalogItem &item : items) {
        // The positive width tested here is what allows widthIn to be read without a check below
        // and by the callers that get this list. Corner and sink boxes are left out because
        // drawTemplate places them on its own.
        if (item.kind == kind && item.widthIn.value_or(0) > 0 && !cornerTypeForSku(item.sku)
            && !isSinkSku(item.sku))
            candidates.append(item);
    }
    // A wall run keeps one height. If no item has exactly the requested height, the nearest one is
    // used, and on a tie the first listed: for a request of 36 with heights 30 and 42, both are 6
    // away and the earlier item decides.
    if (kind == u"wall"_s && !candidates.isEmpty()) {
        const bool exact = std::any_of(candidates.begin(), candidates.end(),
            [&](const auto &i) { return heightByKind(i, wallHeight) == wallHeight; });
        double target = wallHeight;
        if (!exact) {
            double best = -1;
            for (const CatalogItem &item : candidates) {
                const double distance = std::fabs(heightByKind(item, wallHeight) - wallHeight);
                if (best < 0 || distance < best) {
                    best = distance;
                    target = heightByKind(item, wallHeight);
                }
            }
        }
        candidates.removeIf([&](const auto &i) { return heightByKind(i, wallHeight) != target; });
    }
    QList<CatalogItem> kept;
    for (const CatalogItem &item : candidates) {
        // Widths are compared in sixteenths, the unit the size chooser works in. Keeping one item
        // per width lets fill() turn a chosen size back into exactly one item.
        const int width = sixteenthsUp(*item.widthIn);
        const auto same = std::find_if(kept.begin(), kept.end(),
            [&](const auto &k) { return sixteenthsUp(*k.widthIn) == width; });
        if (same == kept.end())
            kept.append(item);
        else if (shorterSku(item.sku, same->sku))
            *same = item;
    }
    std::stable_sort(kept.begin(), kept.end(),
        [](const auto &a, const auto &b) { return *a.widthIn > *b.widthIn; });
    return kept;
}

// The widest filler sets the largest leftover that counts as closable. Rounding down avoids
// promising more than it covers, and a catalog without fillers gives 0, so just exact fits count
// as closed.
int fillerSlack(const QList<CatalogItem> &items)
{
    double widest = 0;
    for (const CatalogItem &item : items) {
        if (item.kind == u"filler"_s)
            widest = std::max(widest, item.widthIn.value_or(0));
    }
    return sixteenthsDown(widest);
}

// The free spans are read once, from the incoming document, and sizes are chosen for each span
// separately. placeNext gets the area but not the span, and works on the growing document. If it
// returns nothing, that box is skipped and the rest are still tried.
LayoutDocument KitchenTemplates::fill(const LayoutDocument &doc, const QString &areaId,
    const QString &kind, const QList<CatalogItem> &sizes, int slack, double wallHeight,
    const std::function<QString()> &newId) const
{
    QList<int> sixteenths;
    for (const CatalogItem &item : sizes)
        sixteenths.append(sixteenthsUp(*item.widthIn));
    const ElevationBand band = LayoutPlanner::bandFor(kind, wallHeight);
    const auto spans = _planner.engine().coverage(doc, band, areaId).freeSpans;
    LayoutDocument current = doc;
    for (const WallSpan &span : spans) {
        for (int size : greedySizes(sixteenthsDown(span.widthIn()), sixteenths, slack)) {
            // The index is found because greedySizes returns values taken from this same list;
            // sizes and sixteenths must therefore stay parallel.
            const CatalogItem &item = sizes[sixteenths.indexOf(size)];
            if (const auto placed = _planner.placeNext(current, item, newId(), areaId, wallHeight))
                current = *placed;
        }
    }
    return current;
}

LayoutDocument KitchenTemplates::fillWalls(
    const LayoutDocument &doc, const QList<CatalogItem> &items, double wallHeight) const
{
    // Ids already in the document are collected first, since a repeated placement id makes the
    // document's constructor throw. New ids need no entry here because the counter only rises.
    QSet<QString> used;
    for (const BoxPlacement &box : doc.placements())
        used.insert(box.id);
    int counter = 0;
    const auto newId = [&] {
        QString id;
        do {
            id = u"fill"_s + QString::number(++counter);
        } while (used.contains(id));
        return id;
    };
    // Old fillers are taken out first so that the length they cover counts as free again and can
    // go to real boxes.
    LayoutDocument current = LayoutPlanner::withoutFillers(doc);
    const int slack = fillerSlack(items);
    for (const QString &kind : { u"base"_s, u"wall"_s }) {
        const QList<CatalogItem> sizes = runSizes(items, kind, wallHeight);
        // walls() leaves out the sides of islands and peninsulas, so those are not filled here.
        for (const LayoutWall &wall : doc.walls())
            current = fill(current, wall.id, kind, sizes, slack, wallHeight, newId);
    }
    return current;
}

// Works on a local current document that the lambdas below read and replace. Parts the catalog
// lacks go to missing, parts that do not fit go to noRoom, and drawing carries on in both cases.
// One counter serves all id prefixes, so generated ids do not repeat.
TemplateDrawing KitchenTemplates::drawTemplate(KitchenTemplate shape, const LayoutDocument &doc,
    const QList<CatalogItem> &items, const QList<double> &lengths, double wallHeight) const
{
    int counter = 0;
    const auto newId = [&](const QString &prefix) { return prefix + QString::number(++counter); };
    const double tol = _planner.tolerance();
    const WallLayoutEngine &engine = _planner.engine();
    QList<TemplatePart> missing, noRoom;
    QStringList held;

    // Starting from the existing fields keeps the document's other settings, such as colors, notes
    // and takeoff choices, while walls, boxes and runs are drawn anew.
    LayoutDocument::Fields fields = doc.fields();
    fields.walls.clear();
    fields.placements.clear();
    fields.runs.clear();
    for (qsizetype i = 0; i < lengths.size(); ++i)
        fields.walls.append({ .id = u"w"_s + QString::number(i + 1), .lengthIn = lengths[i] });
    LayoutDocument current(std::move(fields));

    // If engine.place throws a geometry error the assignment never happens, so current stays as it
    // was and the caller can simply go on.
    const auto place = [&](const BoxPlacement &box) {
        try {
            current = engine.place(current, box);
            return true;
        } catch (const LayoutGeometryException &) {
            return false;
        }
    };
    // Reserves room for a part the catalog lacks, so that later steps plan around it. The id
    // doubles as the catalog id because validation refuses a blank one, and a corner needs its
    // return length set along with it.
    const auto hold
        = [&](const QString &area, double x, double width, std::optional<CornerType> corner = {}) {
              const QString id = newId(u"hold"_s);
              BoxPlacement box { .id = id,
                  .wallId = area,
                  .catalogItemId = id,
                  .kind = u"base"_s,
                  .xIn = x,
                  .bottomIn = 0,
                  .widthIn = width,
                  .heightIn = 34.5,
                  .depthIn = 24.0,
                  .corner = corner,
                  .cornerReturnIn = corner ? std::optional(width) : std::nullopt };
              if (place(box))
                  held.append(id);
          };
    // The reserving boxes are removed before fillers are added, so the finished drawing holds none
    // of their invented catalog ids. Every return path of this method must go through here.
    const auto finish = [&] {
        QList<BoxPlacement> boxes = current.placements();
        boxes.removeIf([&](const BoxPlacement &b) { return held.contains(b.id); });
        current = _planner.withFillers(current.withPlacements(std::move(boxes)), items, wallHeight);
        return TemplateDrawing { current, missing, noRoom };
    };
    const int slack = fillerSlack(items);
    const auto boxId = [&] { return newId(u"b"_s); };

    if (shape == KitchenTemplate::vanity) {
        if (current.walls().isEmpty())
            return finish();
        const QString wall = current.walls()[0].id;
        const double length = current.walls()[0].lengthIn;
        const QList<CatalogItem> sizes = runSizes(items, u"vanity"_s, wallHeight);
        const double narrowest = sizes.isEmpty() ? 0 : *sizes.last().widthIn;
        QList<CatalogItem> sinkVanities;
        for (const CatalogItem &item : items) {
            if (item.kind == u"vanity"_s && item.widthIn.value_or(0) > 0 && isSinkSku(item.sku))
                sinkVanities.append(item);
        }
        // The first try leaves room for the narrowest plain vanity on both sides: on a 60 in wall
        // with a narrowest box of 12 in, the limit is 60 - 24 = 36 in plus tolerance. Only if
        // nothing is that narrow may the sink take the whole wall.
        const auto widestUpTo = [&](double limit) -> std::optional<CatalogItem> {
            std::optional<CatalogItem> best;
            for (const CatalogItem &item : sinkVanities) {
                if (*item.widthIn <= limit && (!best || *item.widthIn > *best->widthIn))
                    best = item;
            }
            return best;
        };
        auto chosen = widestUpTo(length - 2 * narrowest + tol);
        if (!chosen)
            chosen = widestUpTo(length + tol);
        if (sinkVanities.isEmpty()) {
            addOnce(missing, TemplatePart::vanitySink);
        } else if (!chosen) {
            addOnce(noRoom, TemplatePart::vanitySink);
        } else {
            const double x = LayoutPlanner::snap().snap((length - *chosen->widthIn) / 2);
            current = engine.place(current, catalogBox(*chosen, wall, boxId(), x, wallHeight));
        }
        current = fill(current, wall, u"vanity"_s, sizes, slack, wallHeight, boxId);
        return finish();
    }

    QStringList runWalls;
    for (qsizetype i = 0; i < current.walls().size(); ++i) {
        // The galley's second wall joins the two cabinet walls and stays empty. Corners that touch
        // it are dropped below, because both walls of a corner must carry a run.
        if (!(shape == KitchenTemplate::galley && i == 1))
            runWalls.append(current.walls()[i].id);
    }
    QList<Corner> corners;
    for (const Corner &corner : layoutCorners(current)) {
        if (runWalls.contains(corner.fromWallId) && runWalls.contains(corner.toWallId))
            corners.append(corner);
    }
    const QList<CatalogItem> baseSizes = runSizes(items, u"base"_s, wallHeight);
    const QList<CatalogItem> wallSizes = runSizes(items, u"wall"_s, wallHeight);

    const auto widestOf =
        [&](const std::function<bool(const CatalogItem &)> &accept) -> std::optional<CatalogItem> {
        std::optional<CatalogItem> best;
        for (const CatalogItem &item : items) {
            if (accept(item) && (!best || item.widthIn.value_or(0) > best->widthIn.value_or(0)))
                best = item;
        }
        return best;
    };
    // A lazy susan is preferred whatever its width; a blind corner is looked up just when the
    // catalog has no lazy susan base.
    auto cornerItem = widestOf([](const CatalogItem &i) {
        return i.kind == u"base"_s && cornerTypeForSku(i.sku) == CornerType::lazySusan;
    });
    if (!cornerItem) {
        cornerItem = widestOf([](const CatalogItem &i) {
            return i.kind == u"base"_s && cornerTypeForSku(i.sku) == CornerType::blind;
        });
    }
    for (const Corner &corner : corners) {
        if (!cornerItem) {
            addOnce(missing, TemplatePart::cornerBase);
            hold(corner.toWallId, 0, 36, CornerType::lazySusan);
        } else if (const auto placed = placeCorner(_planner, current, *cornerItem, corner, boxId(),
                       corner.toWallId, wallHeight)) {
            current = *placed;
        }
    }

    // The strict comparison lets the earlier wall win a tie. With two 120 in walls the sink goes
    // to the first, and the later call that excludes the sink wall gives the range the second.
    const auto longestWall = [&](const QString &except) -> std::optional<QString> {
        std::optional<QString> best;
        double bestLength = -1;
        for (const QString &id : runWalls) {
            if (id == except)
                continue;
            const double length = current.wall(id).lengthIn;
            if (length > bestLength) {
                bestLength = length;
                best = id;
            }
        }
        return best;
    };
    const ElevationBand baseBand = LayoutPlanner::bandFor(u"base"_s, wallHeight);
    const auto sinkWall = longestWall(QString());
    if (sinkWall) {
        std::optional<CatalogItem> sinkItem;
        // Widths are tried in order of preference, and the loop stops at the first with a match,
        // so a 36 in sink base beats a 30 in one with a shorter code. The fallback below accepts
        // other widths up to 36 in.
        for (double width : { 36.0, 33.0, 30.0 }) {
            for (const CatalogItem &item : items) {
                if (item.kind == u"base"_s && isSinkSku(item.sku) && item.widthIn == width
                    && (!sinkItem || shorterSku(item.sku, sinkItem->sku)))
                    sinkItem = item;
            }
            if (sinkItem)
                break;
        }
        if (!sinkItem) {
            sinkItem = widestOf([](const CatalogItem &i) {
                return i.kind == u"base"_s && isSinkSku(i.sku) && i.widthIn.value_or(0) > 0
                    && *i.widthIn <= 36;
            });
        }
        const double e = sinkItem ? *sinkItem->widthIn : 36.0;
        const double t = current.wall(*sinkWall).lengthIn;
        const auto spans = engine.coverage(current, baseBand, *sinkWall).freeSpans;
        std::optional<WallSpan> spot;
        // The sink belongs in the middle of the wall, so the free span containing the midpoint is
        // preferred over a wider one elsewhere.
        for (const WallSpan &span : spans) {
            if (span.startIn <= t / 2 && t / 2 <= span.endIn) {
                spot = span;
                break;
            }
        }
        if (!spot)
            spot = widestSpan(spans);
        if (!spot || spot->widthIn() < e - tol) {
            addOnce(noRoom, TemplatePart::sink);
        } else {
            const double s0 = spot->startIn, s1 = spot->endIn;
            const double d = applianceSpecOf(u"dishwasher"_s)->widthsIn.first();
            // The inner max keeps the upper bound from falling below s0 when the span is narrower
            // than the sink by less than the tolerance; std::clamp requires ordered bounds.
            double x
                = std::clamp(LayoutPlanner::snap().snap(t / 2 - e / 2), s0, std::max(s0, s1 - e));
            // The dishwasher goes right of the sink, else left, else the sink moves by the smaller
            // distance. With a free 70 in wall, a 36 in sink at 17 and d = 24, both gaps are 17.
            // The candidates are right = 10 and left = 24, both 7 away, so right wins: sink at 10,
            // dishwasher at 46.
            std::optional<double> washerX;
            if (s1 - (x + e) >= d - tol) {
                washerX = x + e;
            } else if (x - s0 >= d - tol) {
                washerX = x - d;
            } else if (s1 - s0 >= e + d - tol) {
                const double right = s1 - d - e, left = s0 + d;
                if (std::fabs(right - x) <= std::fabs(left - x)) {
                    x = right;
                    washerX = s1 - d;
                } else {
                    x = left;
                    washerX = s0;
                }
            } else {
                addOnce(noRoom, TemplatePart::dishwasher);
            }
            if (sinkItem) {
                place(catalogBox(*sinkItem, *sinkWall, boxId(), x, wallHeight));
            } else {
                addOnce(missing, TemplatePart::sink);
                hold(*sinkWall, x, e);
            }
            if (washerX)
                place(applianceBox(*applianceSpecOf(u"dishwasher"_s), *sinkWall, newId(u"a"_s),
                    *washerX, wallHeight));
            // The window is a nicety: if it does not fit, the kitchen is kept without it. It
            // starts 18 in left of the sink's middle, so a 36 in sink at 42 puts it at 42. Adding
            // it now means the wall runs are planned with it in place.
            try {
                current = KitchenFeatures(_planner).putOpening(current, *sinkWall,
                    defaultOpening(u"window"_s, newId(u"o"_s), std::max(0.0, x + e / 2 - 18)));
            } catch (const LayoutGeometryException &) { }
        }
    }

    // runSizes leaves a single height in the list, so the first item speaks for the whole run. A
    // diagonal corner of another height is not used.
    const double wallCornerHeight
        = wallSizes.isEmpty() ? wallHeight : heightByKind(wallSizes.first(), wallHeight);
    const auto wallCorner = widestOf([&](const CatalogItem &i) {
        return i.kind == u"wall"_s && cornerTypeForSku(i.sku) == CornerType::diagonal
            && heightByKind(i, wallHeight) == wallCornerHeight;
    });
    if (wallCorner) {
        for (const Corner &corner : corners) {
            if (const auto placed = placeCorner(
                    _planner, current, *wallCorner, corner, boxId(), corner.toWallId, wallHeight))
                current = *placed;
        }
    }

    // The range goes to the longest wall other than the sink's, and shares the sink wall when that
    // is the only one.
    std::optional<QString> rangeWall = sinkWall ? longestWall(*sinkWall) : std::nullopt;
    if (!rangeWall)
        rangeWall = sinkWall;
    if (rangeWall) {
        const ApplianceSpec &range = *applianceSpecOf(u"range"_s);
        const double r = range.widthsIn.first();
        const auto span = widestSpan(engine.coverage(current, baseBand, *rangeWall).freeSpans);
        if (!span || span->widthIn() < r - tol) {
            addOnce(noRoom, TemplatePart::range);
        } else {
            const double s0 = span->startIn, s1 = span->endIn;
            const double c = std::clamp(
                LayoutPlanner::snap().snap(s0 + (s1 - s0 - r) / 2), s0, std::max(s0, s1 - r));
            QList<int> sizes16;
            for (const CatalogItem &item : baseSizes)
                sizes16.append(sixteenthsUp(*item.widthIn));
            const auto filled = [&](int length) {
                int sum = 0;
                for (int size : greedySizes(length, sizes16, slack))
                    sum += size;
                return sum;
            };
            // The centred position is tried first, then one-inch steps from the start of the span.
            // The small constant keeps the last step from being lost to rounding.
            QList<double> candidates { c };
            for (double x = s0; x <= s0 + (s1 - s0 - r) + 1e-9; x += 1)
                candidates.append(x);
            double bestX = c;
            double bestScore = 0;
            bool first = true;
            for (double x : candidates) {
                const int a = sixteenthsDown(x - s0);
                const int b = sixteenthsDown(s1 - x - r);
                // Score is the length left unfilled on both sides, in sixteenths, with distance
                // from the centre as tie-breaker. The factor lets a single sixteenth outweigh any
                // realistic distance: no leftover at 10 in off centre scores 10, while one
                // sixteenth at the centre scores 1000000.
                const double score
                    = double(a + b - filled(a) - filled(b)) * 1000000 + std::fabs(x - c);
                if (first || score < bestScore) {
                    bestScore = score;
                    bestX = x;
                    first = false;
                }
            }
            place(applianceBox(range, *rangeWall, newId(u"a"_s), bestX, wallHeight));
            place(applianceBox(
                *applianceSpecOf(u"hood"_s), *rangeWall, newId(u"a"_s), bestX, wallHeight, r));
        }
    }

    if (!runWalls.isEmpty()) {
        if (baseSizes.isEmpty())
            addOnce(missing, TemplatePart::baseRun);
        if (wallSizes.isEmpty())
            addOnce(missing, TemplatePart::wallRun);
    }
    // Base and wall runs come after the fixed parts because they take whatever length is still
    // free. An empty size list leaves the document unchanged.
    for (const QString &wall : runWalls)
        current = fill(current, wall, u"base"_s, baseSizes, slack, wallHeight, boxId);
    for (const QString &wall : runWalls)
        current = fill(current, wall, u"wall"_s, wallSizes, slack, wallHeight, boxId);

    if (shape == KitchenTemplate::lIsland && current.walls().size() >= 2) {
        current = addIsland(_planner, current, u"i1"_s);
        // The island is copied because current is replaced below. The reference to the second wall
        // points into current, so it must not be used after that.
        const FreestandingRun island = current.runs().last();
        const LayoutWall &second = current.walls()[1];
        double deepest = 0;
        for (const BoxPlacement &box : current.placements()) {
            if (box.wallId == second.id && box.bottomIn == 0)
                deepest = std::max(deepest, box.depthIn.value_or(depthFor(box.kind)));
        }
        // Keeps 42 in between the island and the deepest floor-standing box on the second wall.
        // With a 144 in first wall, 24 in boxes and a 60 in island, x is at most 144 - 24 - 42 -
        // 60 = 18. A negative limit becomes 0.
        const double x = std::max(0.0,
            std::min(*island.xIn, current.walls()[0].lengthIn - deepest - 42 - island.lengthIn));
        current = moveRun(_planner, current, island.id, x, *island.yIn);
        current = fill(
            current, island.sideId(RunSide::work), u"base"_s, baseSizes, slack, wallHeight, boxId);
    }
    return finish();
}

} // namespace layout
