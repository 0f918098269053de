/*
 * Splits the sides of a countertop piece into stretches by what stands against them, and a wall's
 * backsplash into stretches by height. For a side, neighbouring pieces and tall units are taken
 * into the piece's own frame and clipped to covers; the ends of the covers cut the side, and the
 * middle of a slice decides its kind. Covers stay in frame coordinates until classifySide
 * subtracts the side's origin, whereas backStretches returns wall coordinates that its caller must
 * shift.
 */
#include "features/layout/shop/countertop_edges.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace layout {

namespace {

constexpr double kFullSplashIn = 18;
constexpr double kSplashBottomIn = 36;

struct Cover {
    double from = 0;
    double to = 0;
    EdgeKind kind = EdgeKind::seam;
    QString label {};
};

// The side as a fixed coordinate in the piece's frame: facesUp means that outside lies towards
// larger values, and origin is what turns a frame coordinate into a length along the side.
struct SideLine {
    double line = 0;
    bool facesUp = false;
    double origin = 0;
};

SideLine sideLineOf(const PlacedPiece &placed, PieceSide side)
{
    switch (side) {
    case PieceSide::back:
        return { placed.t0, false, placed.s0 };
    case PieceSide::front:
        return { placed.t1, true, placed.s0 };
    case PieceSide::left:
        return { placed.s0, false, placed.t0 };
    case PieceSide::right:
        return { placed.s1, true, placed.t0 };
    }
    return {};
}

// Returns the neighbour's overlap with a to b if it reaches the side and continues past it; a
// neighbour that lies wholly on the inner side, or meets the side at a mere corner, gives nothing.
std::optional<Cover> coverOf(const PlacedPiece &placed, PieceSide side, const SideLine &line,
    double a, double b, const PlanRect &rect)
{
    const FrameRange local = localRange(placed.frame, rect);
    const bool alongSide = side == PieceSide::back || side == PieceSide::front;
    const double m0 = std::max(alongSide ? local.along0 : local.across0, a);
    const double m1 = std::min(alongSide ? local.along1 : local.across1, b);
    const double k0 = alongSide ? local.across0 : local.along0;
    const double k1 = alongSide ? local.across1 : local.along1;
    const bool meets = line.facesUp ? k0 <= line.line + kCounterEps && k1 > line.line + kCounterEps
                                    : k1 >= line.line - kCounterEps && k0 < line.line - kCounterEps;
    if (!meets || m1 - m0 <= kCounterEps)
        return std::nullopt;
    return Cover { .from = m0, .to = m1 };
}

QList<Cover> coversOf(const PlacedPiece &placed, const EdgeSurroundings &around, PieceSide side,
    const SideLine &line, double a, double b)
{
    QList<Cover> covers;
    for (const PlacedPiece &other : around.pieces) {
        if (other.number == placed.number)
            continue;
        if (auto cover = coverOf(placed, side, line, a, b, other.rect)) {
            cover->label = QString::number(other.number);
            covers.append(*cover);
        }
    }
    for (const LabelledPart &tall : around.tallParts) {
        if (auto cover = coverOf(placed, side, line, a, b, tall.rect)) {
            cover->kind = EdgeKind::tall;
            cover->label = tall.label;
            covers.append(*cover);
        }
    }
    return covers;
}

// A seam wins over a tall unit where both cover the point. The result points into covers, so the
// list must stay unchanged while it is used.
const Cover *chosenCover(const QList<Cover> &covers, double mid)
{
    const Cover *first = nullptr;
    for (const Cover &cover : covers) {
        if (cover.from > mid || mid > cover.to)
            continue;
        if (cover.kind == EdgeKind::seam)
            return &cover;
        if (!first)
            first = &cover;
    }
    return first;
}

} // namespace

// The border itself is outside, so a point on the seam between two pieces belongs to neither.
bool PlacedPiece::contains(const PlanPoint &point) const
{
    return rect.l + kCounterEps < point.x && point.x < rect.r - kCounterEps
        && rect.t + kCounterEps < point.y && point.y < rect.b - kCounterEps;
}

// With a tall unit over 30 to 54 of a 100 in front, the result is finished 0 to 30, tall 30 to 54
// and finished 54 to 100.
void classifySide(const PlacedPiece &placed, const EdgeSurroundings &around, PieceSide side,
    double a, double b, QList<SheetEdge> &edges)
{
    const SideLine line = sideLineOf(placed, side);
    const QList<Cover> covers = coversOf(placed, around, side, line, a, b);
    std::set<double> points { a, b };
    for (const Cover &cover : covers) {
        points.insert(cover.from);
        points.insert(cover.to);
    }
    const std::vector<double> breaks(points.begin(), points.end());
    // An index rather than a pointer, since append may move the list's elements. It starts empty
    // on each call, so edges left by earlier calls are never extended.
    std::optional<qsizetype> lastOfSide;
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        const double p = breaks[i];
        const double q = breaks[i + 1];
        if (q - p <= kCounterEps)
            continue;
        const Cover *cover = chosenCover(covers, (p + q) / 2);
        const EdgeKind kind = cover ? cover->kind : EdgeKind::finished;
        const std::optional<QString> label
            = cover ? std::optional(cover->label) : std::optional<QString>();
        if (lastOfSide) {
            SheetEdge &last = edges[*lastOfSide];
            if (last.kind == kind && last.label == label
                && std::abs(last.to - (p - line.origin)) <= kCounterEps) {
                last.to = q - line.origin;
                continue;
            }
        }
        edges.append(SheetEdge { side, p - line.origin, q - line.origin, kind, label });
        lastOfSide = edges.size() - 1;
    }
}

QList<BackStretch> backStretches(const LayoutWall &wall, double s0, double s1)
{
    QList<const WallOpening *> windows;
    for (const WallOpening &opening : wall.openings) {
        if (!opening.isDoor())
            windows.append(&opening);
    }
    std::set<double> points { s0, s1 };
    for (const WallOpening *window : windows) {
        // A window side beyond the piece adds no break, but the window still lowers the part it
        // covers.
        for (const double x : { window->offsetIn, window->offsetIn + window->widthIn }) {
            if (s0 < x && x < s1)
                points.insert(x);
        }
    }
    const std::vector<double> breaks(points.begin(), points.end());
    QList<BackStretch> stretches;
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        const double mid = (breaks[i] + breaks[i + 1]) / 2;
        double height = kFullSplashIn;
        const auto under = std::find_if(windows.begin(), windows.end(), [&](const WallOpening *w) {
            return w->offsetIn < mid && mid < w->offsetIn + w->widthIn;
        });
        // The splash starts at 36 in, so a sill at 42 leaves 6 in; one at 30 leaves 0, and one at
        // 60 still gets 18.
        if (under != windows.end())
            height = std::clamp((*under)->sillIn - kSplashBottomIn, 0.0, kFullSplashIn);
        if (!stretches.isEmpty() && stretches.last().heightIn == height)
            stretches.last().to = breaks[i + 1];
        else
            stretches.append(BackStretch { breaks[i], breaks[i + 1], height });
    }
    return stretches;
}

} // namespace layout
