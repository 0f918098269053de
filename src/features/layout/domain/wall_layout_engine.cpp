/*
 * Checks a layout for boxes that leave their wall, block an opening or collide, and builds edited
 * documents that pass those checks. Edits work on a copy of the placement list, so the caller's
 * document stays as it was and a failed edit throws without a result. Corner collisions are
 * treated more mildly: requireValid ignores them, but place and move refuse to add new ones.
 * coverage and totals call requireValid first, so they measure only layouts free of the other
 * violations. A single tolerance, fixed at construction, governs the comparisons.
 */
#include "features/layout/domain/wall_layout_engine.h"

#include "features/layout/domain/interval_overlap.h"
#include "features/layout/domain/layout_errors.h"
#include "features/layout/domain/run_geometry.h"
#include "features/layout/domain/wall_corners.h"

#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

std::string joinedText(const QList<LayoutViolation> &violations)
{
    QStringList parts;
    for (const LayoutViolation &violation : violations)
        parts.append(violation.text());
    return (u"Invalid layout: "_s + parts.join(u", "_s)).toStdString();
}

// Only these appliances may sit inside another box without counting as a collision.
bool isNestingAppliance(const BoxPlacement &box)
{
    return box.appliance == u"wall_oven"_s || box.appliance == u"microwave"_s;
}

} // namespace

QString codeName(LayoutViolationCode code)
{
    switch (code) {
    case LayoutViolationCode::outOfBounds:
        return u"outOfBounds"_s;
    case LayoutViolationCode::opening:
        return u"opening"_s;
    case LayoutViolationCode::collision:
        return u"collision"_s;
    case LayoutViolationCode::cornerCollision:
        return u"cornerCollision"_s;
    }
    return {};
}

// Besides being shown, this text is the key by which introducedIssues recognises a violation, so
// it must keep the code and all ids. Dropping one would make different violations look the same.
QString LayoutViolation::text() const
{
    QString result = codeName(code) + u": "_s + wallId + u'/' + placementId;
    if (otherId)
        result += u" with "_s + *otherId;
    return result;
}

// The text is built from the stored list because the parameter has already been moved from.
// Members initialise in declaration order, so _violations has to be declared ahead of _text.
LayoutGeometryException::LayoutGeometryException(QList<LayoutViolation> violations)
    : _violations(std::move(violations))
    , _text(joinedText(_violations))
{ }

// A kind that does not occur in the layout gives 0, the same as a kind with no width.
double WidthTotals::widthInFor(const QString &kind) const
{
    for (const auto &[name, width] : _byKind) {
        if (name == kind)
            return width;
    }
    return 0;
}

WallLayoutEngine::WallLayoutEngine(double toleranceIn)
    : _tolerance(toleranceIn)
{
    // NaN must be kept out: every comparison with it is false, so checks of the form "overlap >
    // tolerance" would never report anything. Zero is allowed and means exact comparison.
    if (!std::isfinite(toleranceIn) || toleranceIn < 0)
        throw LayoutArgumentError(
            u"toleranceIn"_s, toleranceIn, u"Must be finite and nonnegative"_s);
}

// Uses the opening's blocked height range. A box that lies wholly above or below that range may
// share the opening's x range.
bool WallLayoutEngine::blocks(const WallOpening &opening, const BoxPlacement &box) const
{
    return overlap(opening.offsetIn, opening.offsetIn + opening.widthIn, box.xIn, box.rightIn())
        > _tolerance
        && overlap(opening.blockBottomIn(), opening.blockTopIn(), box.bottomIn, box.topIn())
        > _tolerance;
}

// The box must lie within the host on all four sides, give or take the tolerance, on the same wall
// and plane. A host that is itself an appliance is refused, so two appliances never nest in each
// other.
bool WallLayoutEngine::nests(const BoxPlacement &box, const BoxPlacement &host) const
{
    return isNestingAppliance(box) && !host.appliance && box.wallId == host.wallId
        && box.plane == host.plane && box.xIn >= host.xIn - _tolerance
        && box.rightIn() <= host.rightIn() + _tolerance
        && box.bottomIn >= host.bottomIn - _tolerance && box.topIn() <= host.topIn() + _tolerance;
}

QList<LayoutViolation> WallLayoutEngine::validate(const LayoutDocument &doc) const
{
    QList<LayoutViolation> violations;
    for (const LayoutWall &wall : doc.walls()) {
        for (const WallOpening &opening : wall.openings) {
            // Here the opening's id fills the placement slot of the violation.
            if (opening.offsetIn + opening.widthIn - wall.lengthIn > _tolerance)
                violations.append({ LayoutViolationCode::outOfBounds, wall.id, opening.id, {} });
        }
    }
    const QList<BoxPlacement> &boxes = doc.placements();
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const BoxPlacement &box = boxes[i];
        const LayoutWall &wall = doc.wall(box.wallId);
        if (box.rightIn() - wall.lengthIn > _tolerance)
            violations.append({ LayoutViolationCode::outOfBounds, wall.id, box.id, {} });
        for (const WallOpening &opening : wall.openings) {
            if (blocks(opening, box))
                violations.append({ LayoutViolationCode::opening, wall.id, box.id, opening.id });
        }
        // Comparing only with earlier boxes reports each pair once, with the later box first. The
        // order of the placement list therefore decides how a collision's text reads.
        for (qsizetype j = 0; j < i; ++j) {
            const BoxPlacement &other = boxes[j];
            if (other.wallId != box.wallId || other.plane != box.plane
                || overlap(box.xIn, box.rightIn(), other.xIn, other.rightIn()) <= _tolerance
                || overlap(box.bottomIn, box.topIn(), other.bottomIn, other.topIn()) <= _tolerance
                || nests(box, other) || nests(other, box))
                continue;
            violations.append({ LayoutViolationCode::collision, wall.id, box.id, other.id });
        }
    }
    violations.append(cornerIssues(doc));
    return violations;
}

QList<LayoutViolation> WallLayoutEngine::cornerIssues(const LayoutDocument &doc) const
{
    QList<LayoutViolation> issues;
    for (const CornerCheck &check : checkCorners(doc, _tolerance)) {
        for (const CornerConflict &conflict : check.conflicts) {
            issues.append({ LayoutViolationCode::cornerCollision, check.corner.fromWallId,
                conflict.fromPlacementId, conflict.toPlacementId });
        }
    }
    // Conflicts between runs and wall boxes share the corner code, so requireValid lets them pass
    // too.
    for (const RunConflict &conflict : runConflicts(doc, _tolerance)) {
        issues.append({ LayoutViolationCode::cornerCollision, conflict.wallId,
            conflict.wallPlacementId, conflict.runPlacementId });
    }
    return issues;
}

void WallLayoutEngine::requireValid(const LayoutDocument &doc) const
{
    QList<LayoutViolation> problems = validate(doc);
    // Existing corner collisions must not stop an edit or a measurement; place and move catch new
    // ones through requireNoNewIssue.
    problems.removeIf([](const LayoutViolation &violation) {
        return violation.code == LayoutViolationCode::cornerCollision;
    });
    if (!problems.isEmpty())
        throw LayoutGeometryException(std::move(problems));
}

// Violations are matched by text, which holds ids but no measurements. A pair that already
// collided in the earlier document stays known even if its overlap has changed.
QList<LayoutViolation> WallLayoutEngine::introducedIssues(
    const LayoutDocument &before, const LayoutDocument &after) const
{
    QSet<QString> known;
    for (const LayoutViolation &violation : validate(before))
        known.insert(violation.text());
    QList<LayoutViolation> introduced;
    for (const LayoutViolation &violation : validate(after)) {
        if (!known.contains(violation.text()))
            introduced.append(violation);
    }
    return introduced;
}

void WallLayoutEngine::requireNoNewIssue(
    const LayoutDocument &before, const LayoutDocument &after) const
{
    QList<LayoutViolation> introduced = introducedIssues(before, after);
    if (!introduced.isEmpty())
        throw LayoutGeometryException(std::move(introduced));
}

// Throws for an unknown id, so callers can use the index without a check.
qsizetype WallLayoutEngine::placementIndex(
    const LayoutDocument &doc, const QString &placementId) const
{
    const QList<BoxPlacement> &boxes = doc.placements();
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        if (boxes[i].id == placementId)
            return i;
    }
    throw LayoutArgumentError(u"placementId"_s, placementId, u"Unknown placement"_s);
}

LayoutDocument WallLayoutEngine::place(const LayoutDocument &doc, const BoxPlacement &box) const
{
    QList<BoxPlacement> boxes = doc.placements();
    boxes.append(box);
    LayoutDocument next = doc.withPlacements(std::move(boxes));
    // An ordinary violation anywhere in the new layout fails here, even one that was there before.
    // What is left for the next call to catch is new corner collisions.
    requireValid(next);
    requireNoNewIssue(doc, next);
    return next;
}

LayoutDocument WallLayoutEngine::move(
    const LayoutDocument &doc, const QString &placementId, double xIn) const
{
    const qsizetype index = placementIndex(doc, placementId);
    // The old position is read from the source document and stays available after the edited list
    // has the moved box.
    const BoxPlacement &old = doc.placements()[index];
    const BoxPlacement moved = old.at(xIn);
    const double shiftX = moved.xIn - old.xIn;
    const double shiftY = moved.bottomIn - old.bottomIn;
    QList<BoxPlacement> boxes = doc.placements();
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        if (i == index) {
            boxes[i] = moved;
        } else if (nests(boxes[i], old)) {
            BoxPlacement carried = boxes[i];
            // Keeps the offset inside the host: if the host goes from 10 to 40, an appliance at 12
            // goes to 42.
            carried.xIn += shiftX;
            carried.bottomIn += shiftY;
            carried.wallId = moved.wallId;
            carried.plane = moved.plane;
            // The fields were changed directly, so the box is validated before it enters the list.
            carried.validate();
            boxes[i] = carried;
        }
    }
    // Replacing boxes in place keeps the list order. A pair that already collided thus has the
    // same text before and after, and is not taken for a new issue.
    LayoutDocument next = doc.withPlacements(std::move(boxes));
    requireValid(next);
    requireNoNewIssue(doc, next);
    return next;
}

LayoutDocument WallLayoutEngine::remove(const LayoutDocument &doc, const QString &placementId) const
{
    const qsizetype index = placementIndex(doc, placementId);
    QList<BoxPlacement> boxes = doc.placements();
    // Only this box goes; an appliance nested in it stays where it is.
    boxes.removeAt(index);
    LayoutDocument next = doc.withPlacements(std::move(boxes));
    requireValid(next);
    return next;
}

// Collects every interval that is taken within the band's height, then sweeps along the wall and
// returns the gaps. Intervals come from the wall's own boxes, boxes around a corner, runs and
// openings, and they may overlap freely.
WallCoverage WallLayoutEngine::coverage(const LayoutDocument &doc, const ElevationBand &band,
    const QString &wallId, const QString &plane) const
{
    requireValid(doc);
    if (plane.trimmed().isEmpty())
        throw LayoutArgumentError(u"plane"_s, plane, u"Must not be blank"_s);
    const LayoutWall &wall = doc.wall(wallId);
    const double length = wall.lengthIn;
    QList<std::pair<double, double>> covered;
    for (const BoxPlacement &box : doc.placements()) {
        if (box.wallId == wallId && box.plane == plane
            && overlap(box.bottomIn, box.topIn(), band.bottomIn, band.topIn()) > _tolerance)
            covered.append({ box.xIn, box.rightIn() });
    }
    for (const CornerClaim &claim : cornerClaims(doc, band, wallId, _tolerance, plane))
        covered.append({ claim.span.startIn, claim.span.endIn });
    for (const WallSpan &claim : runClaims(doc, band, plane, wallId, _tolerance))
        covered.append({ claim.startIn, claim.endIn });
    for (const WallOpening &opening : wall.openings) {
        if (overlap(opening.blockBottomIn(), opening.blockTopIn(), band.bottomIn, band.topIn())
            > _tolerance)
            covered.append({ opening.offsetIn, opening.offsetIn + opening.widthIn });
    }
    // The sweep needs ascending starts; otherwise a later interval could begin inside a gap
    // already reported as free.
    std::sort(covered.begin(), covered.end(),
        [](const auto &a, const auto &b) { return a.first < b.first; });
    WallCoverage result;
    double cursor = 0;
    for (const auto &[start, end] : covered) {
        // Anything beyond the wall's end is cut off, so no free span can pass it.
        const double cutStart = std::min(start, length);
        const double cutEnd = std::min(end, length);
        if (cutStart - cursor > _tolerance)
            result.freeSpans.append(WallSpan { cursor, cutStart });
        // The maximum matters when a short interval lies inside a longer one, as the cursor must
        // not move back. On a 120 in wall, 0..36, 30..60 and 96..120 leave only 60..96 free.
        cursor = std::max(cursor, cutEnd);
    }
    // Closes the gap after the last interval; on an empty wall this is its whole length.
    if (length - cursor > _tolerance)
        result.freeSpans.append(WallSpan { cursor, length });
    return result;
}

// Adds up box widths per kind with Kahan summation, which carries each step's rounding error into
// the next one. Kinds appear in the order in which they first occur.
WidthTotals WallLayoutEngine::totals(const LayoutDocument &doc) const
{
    requireValid(doc);
    QList<std::pair<QString, double>> sums;
    // Runs parallel to sums, one entry per kind at the same index, so both lists must grow
    // together.
    QList<double> compensations;
    for (const BoxPlacement &box : doc.placements()) {
        auto found = std::find_if(
            sums.begin(), sums.end(), [&](const auto &entry) { return entry.first == box.kind; });
        if (found == sums.end()) {
            sums.append({ box.kind, 0.0 });
            compensations.append(0.0);
            // Appending may move the list's storage, so the iterator is taken again before it is
            // used.
            found = sums.end() - 1;
        }
        double &sum = found->second;
        double &compensation = compensations[found - sums.begin()];
        const double y = box.widthIn - compensation;
        const double next = sum + y;
        if (!std::isfinite(next))
            throw LayoutArgumentError(u"Total width exceeds the finite measurement range"_s);
        // The part of y lost to rounding in next; it has to be worked out before sum is
        // overwritten.
        compensation = (next - sum) - y;
        sum = next;
    }
    return WidthTotals(std::move(sums));
}

// Picks the free spans narrow enough for a filler and wide enough to be worth one. Note that the
// largest width comes before the smallest in the parameters.
QList<FillerCandidate> WallLayoutEngine::fillerCandidates(const LayoutDocument &doc,
    const ElevationBand &band, const QString &wallId, double largestIn, double smallestIn) const
{
    // Written as !(smallestIn > 0) so that zero and negative limits fail; equal limits are
    // accepted.
    if (!std::isfinite(smallestIn) || !(smallestIn > 0) || !std::isfinite(largestIn)
        || largestIn < smallestIn)
        throw LayoutArgumentError(u"Filler width limits must be finite, positive and ordered"_s);
    QList<FillerCandidate> candidates;
    // No plane is passed, so coverage uses its default. A layout that fails requireValid throws
    // here.
    for (const WallSpan &span : coverage(doc, band, wallId).freeSpans) {
        const double width = span.widthIn();
        // Both limits are inclusive: with 1 and 6, free spans of 3, 6 and 36 give candidates for 3
        // and 6.
        if (smallestIn <= width && width <= largestIn)
            candidates.append({ span });
    }
    return candidates;
}

} // namespace layout
