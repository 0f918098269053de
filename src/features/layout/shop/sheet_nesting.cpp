#include "features/layout/shop/sheet_nesting.h"

#include <algorithm>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

constexpr double kFitEps = 1e-9;

// How the board left round a piece is divided: keeping the larger or the smaller remainder whole,
// or always cutting along the sheet's length (the lower remainder whole) or across it.
enum class SplitRule { largerRemainder, smallerRemainder, alongLength, acrossLength };
// Which free rectangle a piece takes: the one left with the least board, or the one whose
// shorter leftover side is the smallest.
enum class FitRule { bestArea, bestShortSide };

struct Place {
    qsizetype sheet = -1;
    qsizetype rect = -1;
    bool turned = false;
    double score = std::numeric_limits<double>::infinity();
};

// One nesting run: pieces are placed one by one on the sheets it opens.
class Nesting {
public:
    Nesting(const SheetSize &sheet, bool keepGrain, FitRule fit, SplitRule rule)
        : _sheet(sheet)
        , _fit(fit)
        , _rule(rule)
    {
        _plan.sheetLengthIn = sheet.lengthIn;
        _plan.sheetWidthIn = sheet.widthIn;
        _plan.kerfIn = sheet.kerfIn;
        _plan.keepGrain = keepGrain;
    }

    void add(const CutPart &piece)
    {
        const QList<bool> turns = orientations(piece);
        const bool fits = std::any_of(turns.begin(), turns.end(), [&](bool turned) {
            const auto [l, w] = extents(piece, turned);
            return l <= _sheet.lengthIn + kFitEps && w <= _sheet.widthIn + kFitEps;
        });
        if (!fits) {
            _plan.oversize.append(piece);
            return;
        }
        const QString material = piece.material == u"front"_s ? u"carcass"_s : piece.material;
        Place place = bestPlace(piece, material, turns);
        if (place.sheet < 0) {
            const double k = _sheet.kerfIn;
            _plan.sheets.append(CutSheet { .material = material,
                .freeRects = { { _sheet.lengthIn + k, _sheet.widthIn + k, 0, 0 } } });
            place = bestOnSheet(piece, _plan.sheets.size() - 1, turns, Place {});
        }
        placeAndSplit(piece, place);
    }

    [[nodiscard]] const CuttingPlan &plan() const { return _plan; }

private:
    [[nodiscard]] QList<bool> orientations(const CutPart &piece) const
    {
        if (_plan.keepGrain && piece.material == u"front"_s)
            return { false };
        return { false, true };
    }

    static std::pair<double, double> extents(const CutPart &piece, bool turned)
    {
        return turned ? std::pair(piece.widthIn, piece.lengthIn)
                      : std::pair(piece.lengthIn, piece.widthIn);
    }

    [[nodiscard]] Place bestOnSheet(
        const CutPart &piece, qsizetype sheet, const QList<bool> &turns, Place best) const
    {
        const double k = _sheet.kerfIn;
        const QList<FreeRect> &rects = _plan.sheets[sheet].freeRects;
        for (qsizetype r = 0; r < rects.size(); ++r) {
            for (const bool turned : turns) {
                const auto [l, w] = extents(piece, turned);
                if (l + k > rects[r].l + kFitEps || w + k > rects[r].w + kFitEps)
                    continue;
                const double score = _fit == FitRule::bestArea
                    ? rects[r].l * rects[r].w - (l + k) * (w + k)
                    : std::min(rects[r].l - l - k, rects[r].w - w - k);
                if (score < best.score)
                    best = Place { sheet, r, turned, score };
            }
        }
        return best;
    }

    [[nodiscard]] Place bestPlace(
        const CutPart &piece, const QString &material, const QList<bool> &turns) const
    {
        Place best;
        for (qsizetype s = 0; s < _plan.sheets.size(); ++s) {
            if (_plan.sheets[s].material == material)
                best = bestOnSheet(piece, s, turns, best);
        }
        return best;
    }

    void placeAndSplit(const CutPart &piece, const Place &place)
    {
        CutSheet &sheet = _plan.sheets[place.sheet];
        const FreeRect r = sheet.freeRects.takeAt(place.rect);
        const auto [l, w] = extents(piece, place.turned);
        const double k = _sheet.kerfIn;
        sheet.parts.append(SheetPlacement { l, piece, place.turned, w, r.x, r.y });
        const double m = r.l - l - k;
        const double o = r.w - w - k;
        const bool cutA = cutsAlongLength(m, o);
        const FreeRect right = cutA ? FreeRect { m, w + k, r.x + l + k, r.y }
                                    : FreeRect { m, r.w, r.x + l + k, r.y };
        const FreeRect lower = cutA ? FreeRect { r.l, o, r.x, r.y + w + k }
                                    : FreeRect { l + k, o, r.x, r.y + w + k };
        for (const FreeRect &rest : { right, lower }) {
            if (rest.l > k && rest.w > k)
                sheet.freeRects.append(rest);
        }
    }

    SheetSize _sheet;
    [[nodiscard]] bool cutsAlongLength(double m, double o) const
    {
        switch (_rule) {
        case SplitRule::largerRemainder:
            return m < o;
        case SplitRule::smallerRemainder:
            return !(m < o);
        case SplitRule::alongLength:
            return true;
        case SplitRule::acrossLength:
            return false;
        }
        return true;
    }

    FitRule _fit;
    SplitRule _rule;
    CuttingPlan _plan;
};

double areaOf(const CutPart &piece)
{
    return piece.lengthIn * piece.widthIn;
}

bool isBetter(const CuttingPlan &candidate, const std::optional<CuttingPlan> &best)
{
    if (!best || candidate.sheets.size() < best->sheets.size())
        return true;
    return candidate.sheets.size() == best->sheets.size() && !candidate.sheets.isEmpty()
        && candidate.sheets.last().usedIn2() < best->sheets.last().usedIn2();
}

int materialRank(const QString &material)
{
    static const QStringList order { u"carcass"_s, u"back"_s, u"drawer"_s };
    const qsizetype index = order.indexOf(material);
    return index < 0 ? int(order.size()) : int(index);
}

} // namespace

double CutSheet::usedIn2() const
{
    double used = 0;
    for (const SheetPlacement &placement : parts)
        used += placement.l * placement.w;
    return used;
}

int CuttingPlan::count(const QString &material) const
{
    return int(std::count_if(sheets.begin(), sheets.end(),
        [&](const CutSheet &sheet) { return sheet.material == material; }));
}

namespace {

QList<CutPart> sortedBy(
    const QList<CutPart> &pieces, const std::function<double(const CutPart &)> &key)
{
    QList<CutPart> sorted = pieces;
    std::stable_sort(sorted.begin(), sorted.end(), [&](const CutPart &a, const CutPart &b) {
        const double ka = key(a);
        const double kb = key(b);
        return ka != kb ? ka > kb : areaOf(a) > areaOf(b);
    });
    return sorted;
}

CuttingPlan nested(const QList<CutPart> &sorted, const SheetSize &sheet, bool keepGrain,
    FitRule fit, SplitRule rule)
{
    Nesting nesting(sheet, keepGrain, fit, rule);
    for (const CutPart &piece : sorted)
        nesting.add(piece);
    return nesting.plan();
}

} // namespace

CuttingPlan nestPieces(const QList<CutPart> &parts, const SheetSize &sheet, bool keepGrain)
{
    QList<CutPart> pieces;
    for (const CutPart &part : parts) {
        for (int i = 0; i < part.qty; ++i)
            pieces.append(part);
    }
    const std::function<double(const CutPart &)> keys[] {
        areaOf,
        [](const CutPart &p) { return std::max(p.lengthIn, p.widthIn); },
        [](const CutPart &p) { return std::min(p.lengthIn, p.widthIn); },
        [](const CutPart &p) { return p.lengthIn + p.widthIn; },
        [](const CutPart &p) { return p.widthIn; },
    };
    QList<QList<CutPart>> orders;
    for (const auto &key : keys)
        orders.append(sortedBy(pieces, key));
    // The six plans first: three orders by the two remainder rules, on the least board left.
    std::optional<CuttingPlan> best;
    for (qsizetype order = 0; order < 3; ++order) {
        for (const SplitRule rule : { SplitRule::largerRemainder, SplitRule::smallerRemainder }) {
            CuttingPlan plan = nested(orders[order], sheet, keepGrain, FitRule::bestArea, rule);
            if (isBetter(plan, best))
                best = std::move(plan);
        }
    }
    // Further candidates replace it only with strictly fewer sheets, so the six plans keep
    // their places whenever no other rule saves a sheet.
    for (qsizetype order = 0; order < orders.size(); ++order) {
        for (const FitRule fit : { FitRule::bestArea, FitRule::bestShortSide }) {
            for (const SplitRule rule : { SplitRule::largerRemainder, SplitRule::smallerRemainder,
                     SplitRule::alongLength, SplitRule::acrossLength }) {
                const bool onesOfTheSix = order < 3 && fit == FitRule::bestArea
                    && (rule == SplitRule::largerRemainder || rule == SplitRule::smallerRemainder);
                if (onesOfTheSix)
                    continue;
                CuttingPlan plan = nested(orders[order], sheet, keepGrain, fit, rule);
                if (plan.sheets.size() < best->sheets.size())
                    best = std::move(plan);
            }
        }
    }
    std::stable_sort(
        best->sheets.begin(), best->sheets.end(), [](const CutSheet &a, const CutSheet &b) {
            return materialRank(a.material) < materialRank(b.material);
        });
    return *best;
}

} // namespace layout
