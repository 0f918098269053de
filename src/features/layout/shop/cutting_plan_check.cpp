/*
 * Checks a finished cutting plan against its parts and describes each fault in a line of text.
 * planFaults counts the expected pieces by key, lets checkSheet test the geometry of each sheet,
 * and then compares the counts with the pieces placed or set aside as oversize. The checks use
 * only the positions and sizes in the plan, so they do not depend on how the nesting found them.
 */
#include "features/layout/shop/cutting_plan_check.h"

#include <QHash>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

// Slack in inches for rounding in sums of positions, sizes and kerfs, so that pieces which just
// touch do not count as overlapping.
constexpr double kCheckEps = 1e-6;

// A piece with the kerf it takes beside and below it.
struct Taken {
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
};

// Parts with the same label, name, material and size share a key, and their quantities add up.
// Seventeen significant digits are enough to tell any two different doubles apart.
QString keyOf(const CutPart &part)
{
    return u"%1|%2|%3|%4|%5"_s.arg(part.label, part.part, part.material)
        .arg(part.lengthIn, 0, 'g', 17)
        .arg(part.widthIn, 0, 'g', 17);
}

bool apart(const Taken &a, const Taken &b)
{
    return a.x1 <= b.x0 + kCheckEps || b.x1 <= a.x0 + kCheckEps || a.y1 <= b.y0 + kCheckEps
        || b.y1 <= a.y0 + kCheckEps;
}

// True only if no piece straddles the cut and both sides hold at least one. The second condition
// makes each half smaller than the whole, which is what ends the recursion in isGuillotine.
bool divides(const QList<Taken> &pieces, bool alongX, double cut)
{
    bool before = false;
    bool after = false;
    for (const Taken &piece : pieces) {
        const double lo = alongX ? piece.x0 : piece.y0;
        const double hi = alongX ? piece.x1 : piece.y1;
        if (hi <= cut + kCheckEps)
            before = true;
        else if (lo >= cut - kCheckEps)
            after = true;
        else
            return false;
    }
    return before && after;
}

// Whether edge-to-edge cuts, each dividing a part of the board in two, free every piece.
bool isGuillotine(const QList<Taken> &pieces)
{
    if (pieces.size() <= 1)
        return true;
    for (const bool alongX : { true, false }) {
        for (const Taken &piece : pieces) {
            // Trying the far edges is enough: a dividing line elsewhere can slide back to the last
            // far edge before it and still separate the same pieces.
            const double cut = alongX ? piece.x1 : piece.y1;
            if (!divides(pieces, alongX, cut))
                continue;
            QList<Taken> first;
            QList<Taken> second;
            for (const Taken &other : pieces)
                ((alongX ? other.x1 : other.y1) <= cut + kCheckEps ? first : second).append(other);
            // The first dividing cut settles the answer. If the whole set can be cut apart, so can
            // any subset of it, so starting with another cut would not change the result.
            return isGuillotine(first) && isGuillotine(second);
        }
    }
    return false;
}

bool fitsEmptySheet(const CuttingPlan &plan, const CutPart &part)
{
    const auto fits = [&](double l, double w) {
        return l <= plan.sheetLengthIn + 1e-9 && w <= plan.sheetWidthIn + 1e-9;
    };
    const bool mayTurn = !(plan.keepGrain && part.material == u"front"_s);
    return fits(part.lengthIn, part.widthIn) || (mayTurn && fits(part.widthIn, part.lengthIn));
}

void checkSheet(const CuttingPlan &plan, const CutSheet &sheet, int number, QStringList &faults)
{
    const double k = plan.kerfIn;
    QList<Taken> taken;
    for (const SheetPlacement &p : sheet.parts) {
        const QString where = u"sheet %1 piece at %2, %3: "_s.arg(number).arg(p.x).arg(p.y);
        if (p.x < -kCheckEps || p.y < -kCheckEps || p.x + p.l > plan.sheetLengthIn + kCheckEps
            || p.y + p.w > plan.sheetWidthIn + kCheckEps)
            faults.append(where + u"outside the sheet"_s);
        // l and w are the size as placed, so a turned piece swaps them back first: a 30 by 15 part
        // lies with l 15 and w 30.
        const double length = p.turned ? p.w : p.l;
        const double width = p.turned ? p.l : p.w;
        if (std::abs(length - p.part.lengthIn) > kCheckEps
            || std::abs(width - p.part.widthIn) > kCheckEps)
            faults.append(where + u"not the part's size"_s);
        if (p.turned && plan.keepGrain && p.part.material == u"front"_s)
            faults.append(where + u"a front turned against the grain"_s);
        if (p.part.material != sheet.material)
            faults.append(where + u"on a sheet of another material"_s);
        // The kerf is added on the far sides only. Neighbours must therefore be a kerf apart, yet
        // a piece may end flush with the sheet, since the bounds test above uses its bare size.
        const Taken next { p.x, p.y, p.x + p.l + k, p.y + p.w + k };
        for (const Taken &other : taken) {
            if (!apart(next, other))
                faults.append(where + u"overlaps another piece or its kerf"_s);
        }
        taken.append(next);
    }
    if (!isGuillotine(taken))
        faults.append(u"sheet %1: not cut edge to edge"_s.arg(number));
}

} // namespace

QStringList planFaults(const CuttingPlan &plan, const QList<CutPart> &parts)
{
    QStringList faults;
    QHash<QString, int> expected;
    for (const CutPart &part : parts)
        expected[keyOf(part)] += part.qty;
    QHash<QString, int> found;
    for (qsizetype s = 0; s < plan.sheets.size(); ++s) {
        checkSheet(plan, plan.sheets[s], int(s + 1), faults);
        for (const SheetPlacement &placement : plan.sheets[s].parts)
            ++found[keyOf(placement.part)];
    }
    for (const CutPart &part : plan.oversize) {
        ++found[keyOf(part)];
        if (fitsEmptySheet(plan, part))
            faults.append(u"oversize, yet it fits a sheet: "_s + keyOf(part));
    }
    // This pass finds lost and repeated pieces, while the next finds pieces whose key matches no
    // part.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (found.value(it.key()) != it.value())
            faults.append(u"%1 placed %2 times of %3"_s.arg(it.key())
                              .arg(found.value(it.key()))
                              .arg(it.value()));
    }
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        if (!expected.contains(it.key()))
            faults.append(u"a piece of no part: "_s + it.key());
    }
    return faults;
}

} // namespace layout
