/*
 * Measures the inches of molding a layout needs and how many sticks cover them. For each wall or
 * run side, moldingStretches picks the boxes that take the molding, sorts them along it and groups
 * neighbours that touch at the same height. exposedMolding then adds up the open front and sides
 * of each box in a group. Obstacles come from the boxes of the entire layout, so a box on another
 * wall can hide molding too.
 */
#include "features/layout/domain/wall_corners.h"
#include "features/layout/shop/counter_geometry.h"
#include "features/layout/shop/layout_takeoff.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

// One over the square root of two: 24 in of open front on a diagonal corner counts as about 17 in.
constexpr double kDiagonalFrontFactor = 0.7071067811865476;

bool takesMolding(MoldingKind kind, const BoxPlacement &box)
{
    if (box.appliance)
        return false;
    // A filler counts as raised only when its bottom is clearly above zero, so one standing on the
    // floor gets no light rail or crown through this test.
    const bool raisedFiller = isFillerBox(box) && box.bottomIn > kCounterEps;
    switch (kind) {
    case MoldingKind::toeKick:
        return isFloorBox(box);
    case MoldingKind::lightRail:
        return box.kind == u"wall"_s || raisedFiller;
    case MoldingKind::crown:
        return box.kind == u"wall"_s || box.kind == u"tall"_s || raisedFiller;
    }
    return false;
}

double moldingLine(MoldingKind kind, const BoxPlacement &box)
{
    return kind == MoldingKind::crown ? box.topIn() : box.bottomIn;
}

// Tells whether a box's body covers the height at which the molding runs. For a light rail at 54,
// a box from 54 to 84 hides it, but one from 30 to 54 ends below it and does not. For a crown at
// 84, a box from 54 to 84 hides it and one starting at 84 does not. Appliances are not left out
// here: they can hide molding though they never take any.
bool hidesMolding(MoldingKind kind, const BoxPlacement &box, double line)
{
    switch (kind) {
    case MoldingKind::toeKick:
        return isFloorBox(box);
    case MoldingKind::lightRail:
        return box.bottomIn <= line + kCounterEps && line + kCounterEps < box.topIn();
    case MoldingKind::crown:
        return box.bottomIn < line - kCounterEps && line - kCounterEps <= box.topIn();
    }
    return false;
}

// Holds references to the locals of moldingStretches, so it must not outlive that call.
struct MoldingContext {
    const LayoutDocument &doc;
    const PlanFrames &frames;
    const QList<BoxPart> &parts;
    MoldingKind kind;
};

double exposedMolding(const MoldingContext &context, qsizetype index, const LayoutWall &area)
{
    const BoxPart &part = context.parts[index];
    const double line = moldingLine(context.kind, part.box);
    QList<PlanRect> obstacles;
    for (qsizetype other = 0; other < context.parts.size(); ++other) {
        if (other != index && hidesMolding(context.kind, context.parts[other].box, line))
            obstacles.append(partRect(context.frames, context.parts[other]));
    }
    const PlanFrame &frame = context.frames[part.runId];
    double front = openLength(frame, part.x0, part.x1, { 0, 1 }, obstacles, part.depth, part.depth);
    if (part.box.corner == CornerType::diagonal && cornerLeg(context.doc, part.box))
        front *= kDiagonalFrontFactor;
    // A side is left out only when the box reaches that end of the wall and endClosed reports the
    // end closed; the flag is true for the start and false for the far end.
    double exposed = front;
    if (part.x0 > kCounterEps || !endClosed(context.doc, area.id, true, &part.box))
        exposed += openLength(frame, part.x0, part.x0, { -1, 0 }, obstacles, 0, part.depth);
    const bool atClosedEnd = part.x1 >= area.lengthIn - kCounterEps
        && endClosed(context.doc, area.id, false, &part.box);
    if (!atClosedEnd)
        exposed += openLength(frame, part.x1, part.x1, { 1, 0 }, obstacles, 0, part.depth);
    return exposed;
}

} // namespace

QList<MoldingStretch> moldingStretches(const LayoutDocument &doc, MoldingKind kind)
{
    const PlanFrames frames = planFrames(doc);
    const QList<BoxPart> parts = boxPartsOf(doc);
    const MoldingContext context { doc, frames, parts, kind };
    QList<MoldingStretch> stretches;
    for (const LayoutWall &area : doc.allWalls()) {
        QList<qsizetype> onArea;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (parts[i].runId == area.id && takesMolding(kind, parts[i].box))
                onArea.append(i);
        }
        std::stable_sort(onArea.begin(), onArea.end(),
            [&](qsizetype a, qsizetype b) { return parts[a].x0 < parts[b].x0; });
        QList<qsizetype> group;
        double reach = 0;
        // Turns the group into one stretch and empties it; a group with nothing exposed leaves no
        // entry.
        const auto flush = [&] {
            double length = 0;
            for (qsizetype index : group)
                length += exposedMolding(context, index, area);
            if (length > kCounterEps)
                stretches.append(MoldingStretch { .wallId = area.id, .lengthIn = length });
            group.clear();
        };
        for (qsizetype index : onArea) {
            const BoxPart &part = parts[index];
            if (!group.isEmpty()
                && (part.x0 > reach + kCounterEps
                    || std::abs(
                           moldingLine(kind, part.box) - moldingLine(kind, parts[group.last()].box))
                        > kCounterEps))
                flush();
            // Keeps the furthest end in the group, not the last box's: after boxes at 0 to 36 and
            // 10 to 20, a box starting at 36 still joins.
            reach = group.isEmpty() ? part.x1 : std::max(reach, part.x1);
            group.append(index);
        }
        // The loop flushes only when a new group starts, so the last one has to be flushed here.
        flush();
    }
    return stretches;
}

std::optional<StickLength> stickLength(const CatalogItem &item)
{
    if (item.widthIn && *item.widthIn > 0)
        return StickLength { .fromSku = false, .inches = *item.widthIn };
    static const QRegularExpression trailingDigits(u"(\\d+)$"_s);
    const QRegularExpressionMatch match = trailingDigits.match(item.sku.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const int feet = match.captured(1).toInt(&ok);
    // Trailing digits count as feet only from 1 to 20: a SKU ending in 8 gives 96 in, while one
    // ending in 96 gives none.
    if (!ok || feet < 1 || feet > 20)
        return std::nullopt;
    return StickLength { .fromSku = true, .inches = feet * 12.0 };
}

int sticksFor(double lengthIn, double stickIn)
{
    // The small allowance absorbs rounding noise: 192.00001 over 96 takes 2 sticks, while 193
    // takes 3. stickIn must be above zero, as each length from stickLength is.
    return static_cast<int>(std::ceil(lengthIn / stickIn - 1e-6));
}

} // namespace layout
