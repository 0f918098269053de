/*
 * Splits a cabinet's front rows into single door and drawer fronts, in inches, for the 3D view.
 * Each row from frontRows is divided into equal leaves, each leaf is shrunk by the reveal, and the
 * inset panel and handle are then placed relative to that shrunken rectangle. Nothing is painted
 * here.
 */
#include "features/layout/drawing/cabinet_fronts.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

constexpr double kRevealIn = 0.09;
constexpr double kHandleInsetIn = 1.6;
constexpr double kBarHalfIn = 0.3;

// Puts the handle on the side away from the hinge. With several leaves the first half carry it at
// their right edge and the rest at their left, so a pair's handles meet in the middle.
double handleAcross(const BoxPlacement &placement, int count, int index, double s0, double s1)
{
    if (count == 1)
        return placement.hinge == u"R"_s ? s0 + kHandleInsetIn : s1 - kHandleInsetIn;
    return index < count / 2.0 ? s1 - kHandleInsetIn : s0 + kHandleInsetIn;
}

FaceRect handleOf(const QString &kind, const FaceRect &f, double s)
{
    if (kind == u"drawer"_s) {
        // The bar spans 40% of the front, at most 6 in: a front 10 wide gets a bar of 4. Drawers
        // ignore s.
        const double half = std::min(0.2 * (f.s1 - f.s0), 3.0);
        const double mid = (f.s0 + f.s1) / 2;
        const double ym = (f.y0 + f.y1) / 2;
        return { mid - half, mid + half, ym - kBarHalfIn, ym + kBarHalfIn };
    }
    // Heights grow upwards, so wall doors get the handle near their bottom edge and other doors
    // near their top.
    if (kind == u"door-wall"_s)
        return { s - kBarHalfIn, s + kBarHalfIn, f.y0 + 1.5, f.y0 + 5.5 };
    return { s - kBarHalfIn, s + kBarHalfIn, f.y1 - 5.5, f.y1 - 1.5 };
}

} // namespace

QList<CabinetFront> cabinetFronts(const BoxPlacement &placement, const std::optional<BoxSpec> &spec,
    double bottomIn, double topIn)
{
    QList<CabinetFront> fronts;
    for (const FrontRow &row : frontRows(placement, spec, bottomIn, topIn)) {
        const int count = std::max(1, row.count);
        const double width = placement.widthIn / count;
        for (int i = 0; i < count; ++i) {
            // The reveal comes off each side: 36 in with two leaves gives 0.09 to 17.91 and 18.09
            // to 35.91.
            CabinetFront front { .kind = row.kind,
                .front = { i * width + kRevealIn, (i + 1) * width - kRevealIn,
                    row.bottomIn + kRevealIn, row.topIn - kRevealIn } };
            const FaceRect &f = front.front;
            const double b = std::min(0.26 * (f.y1 - f.y0), 2.25);
            // A panel needs more than 1 in left both ways. A front 5 wide and 30 high has a 2.25
            // border, leaving 0.5, so it stays flat.
            if ((f.s1 - b) - (f.s0 + b) > 1 && (f.y1 - b) - (f.y0 + b) > 1)
                front.panel = FaceRect { f.s0 + b, f.s1 - b, f.y0 + b, f.y1 - b };
            if (row.kind != u"false"_s)
                front.handle = handleOf(row.kind, f, handleAcross(placement, count, i, f.s0, f.s1));
            fronts.append(front);
        }
    }
    return fronts;
}

} // namespace layout
