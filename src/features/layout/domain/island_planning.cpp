/*
 * Adds, edits and removes freestanding runs, and answers questions about their exposed ends,
 * clearances and quote labels. Every change to the runs starts from the document without its
 * fillers and returns a new document, so a caller that wants fillers has to plan them again. Moves
 * and edits go through one shared helper that has the engine compare the result with the starting
 * point; adding and removing rebuild the run list directly.
 */
#include "features/layout/domain/island_planning.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

const SnapGrid &wholeInch()
{
    static const SnapGrid grid(1);
    return grid;
}

// Base and candidate both lack fillers, so the comparison sees only the effect of the changed run,
// and issues already in the base need not block an edit. An id that matches no run leaves the runs
// as they were.
LayoutDocument replaceRun(const LayoutPlanner &planner, const LayoutDocument &doc,
    const QString &runId, const std::function<FreestandingRun(const FreestandingRun &)> &change)
{
    const LayoutDocument base = LayoutPlanner::withoutFillers(doc);
    QList<FreestandingRun> runs = base.runs();
    for (FreestandingRun &run : runs) {
        if (run.id == runId)
            run = change(run);
    }
    const LayoutDocument candidate = base.withRuns(std::move(runs));
    planner.engine().requireNoNewIssue(base, candidate);
    return candidate;
}

} // namespace

LayoutDocument addIsland(const LayoutPlanner &, const LayoutDocument &doc, const QString &id)
{
    // Without walls these defaults put the island at 0 along and 42 out.
    double wallLength = 72;
    double deepest = 0;
    if (!doc.walls().isEmpty()) {
        const LayoutWall &first = doc.walls().first();
        wallLength = first.lengthIn;
        for (const BoxPlacement &box : doc.placements()) {
            // Only boxes standing on the floor push the island outwards; one without its own depth
            // counts with the default of its kind.
            if (box.wallId == first.id && box.bottomIn == 0)
                deepest = std::max(deepest, box.depthIn.value_or(depthFor(box.kind)));
        }
    }
    // Centred on the first wall and 42 inches clear of its deepest floor box. A wall of 120 with a
    // box 24 deep gives (120 - 72) / 2 = 24 and 42 + 24 = 66; a wall shorter than 72 gives 0
    // instead of a negative offset.
    const FreestandingRun island
        = FreestandingRun::island(id, 72, 12, std::max(0.0, (wallLength - 72) / 2), 42 + deepest);
    const LayoutDocument base = LayoutPlanner::withoutFillers(doc);
    QList<FreestandingRun> runs = base.runs();
    runs.append(island);
    return base.withRuns(std::move(runs));
}

LayoutDocument addPeninsula(
    const LayoutPlanner &, const LayoutDocument &doc, const QString &id, const QString &wallId)
{
    const LayoutDocument base = LayoutPlanner::withoutFillers(doc);
    QList<FreestandingRun> runs = base.runs();
    runs.append(FreestandingRun::peninsula(true, id, wallId, 60, 12));
    return base.withRuns(std::move(runs));
}

LayoutDocument moveRun(const LayoutPlanner &planner, const LayoutDocument &doc,
    const QString &runId, double xIn, double yIn)
{
    // Snapped before the check, so the engine judges the position that is really stored.
    const double x = wholeInch().snap(xIn);
    const double y = wholeInch().snap(yIn);
    return replaceRun(planner, doc, runId,
        [&](const FreestandingRun &run) { return run.copyWith({ .xIn = x, .yIn = y }); });
}

LayoutDocument updateRun(
    const LayoutPlanner &planner, const LayoutDocument &doc, const FreestandingRun &edited)
{
    // The run is validated by itself first, then replaces the one with the same id as a whole.
    edited.validate();
    return replaceRun(planner, doc, edited.id, [&](const FreestandingRun &) { return edited; });
}

LayoutDocument removeRun(const LayoutPlanner &, const LayoutDocument &doc, const QString &runId)
{
    const LayoutDocument base = LayoutPlanner::withoutFillers(doc);
    QList<FreestandingRun> runs = base.runs();
    runs.removeIf([&](const FreestandingRun &run) { return run.id == runId; });
    return base.withRuns(std::move(runs));
}

// Marks an end as finished when the box reaches an exposed end of its run side. On a side of 72, a
// box from 36 to 72 gets its right end marked if that end is exposed. Marks are only added, never
// cleared, so one set earlier survives a move away from the end.
LayoutDocument withExposedEnds(
    const LayoutPlanner &planner, const LayoutDocument &doc, const QString &placementId)
{
    const BoxPlacement &box = findPlacement(doc, placementId);
    const auto ends = exposedEnds(doc, box.wallId);
    if (!ends || box.appliance)
        return doc;
    const double length = doc.wall(box.wallId).lengthIn;
    const bool left = ends->first && box.xIn <= planner.tolerance();
    const bool right = ends->second && length - box.rightIn() <= planner.tolerance();
    if (!left && !right)
        return doc;
    QList<BoxPlacement> boxes = doc.placements();
    for (BoxPlacement &candidate : boxes) {
        if (candidate.id == placementId) {
            candidate.finishedEndLeft = candidate.finishedEndLeft || left;
            candidate.finishedEndRight = candidate.finishedEndRight || right;
            break;
        }
    }
    return doc.withPlacements(std::move(boxes));
}

QList<Clearance> islandWarnings(const LayoutPlanner &planner, const LayoutDocument &doc)
{
    QList<Clearance> warnings;
    for (const Clearance &clearance : islandClearances(doc)) {
        // The tolerance keeps a passage of 36 that comes out a hair short from being reported.
        if (clearance.distanceIn < 36 - planner.tolerance())
            warnings.append(clearance);
    }
    return warnings;
}

std::pair<QString, QString> quoteAreaOf(const LayoutDocument &doc, const QString &id)
{
    const auto area = doc.runOf(id);
    if (!area) {
        // Walls are numbered from 1 in document order; an id that is neither a wall nor part of a
        // run keeps position 0.
        int position = 0;
        for (qsizetype i = 0; i < doc.walls().size(); ++i) {
            if (doc.walls()[i].id == id) {
                position = int(i + 1);
                break;
            }
        }
        return { id, u"Wall "_s + QString::number(position) };
    }
    const RunType type = area->run.type;
    QString label = type == RunType::island ? u"Island"_s : u"Peninsula"_s;
    int count = 0;
    int position = 0;
    for (const FreestandingRun &run : doc.runs()) {
        if (run.type != type)
            continue;
        ++count;
        if (run.id == area->run.id)
            position = count;
    }
    // Runs are counted per type and numbered only when there are several: one island is "Island",
    // two are "Island 1" and "Island 2". The key is the run's id, so all its sides fall into one
    // quote area.
    if (count != 1)
        label += u' ' + QString::number(position);
    return { area->run.id, label };
}

} // namespace layout
