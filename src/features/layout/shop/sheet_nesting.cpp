#include "features/layout/shop/sheet_nesting.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

constexpr double kFitEps = 1e-9;
// The shaken runs after the fixed ones: a run costs about the square of the pieces, so short
// lists get many and long ones a few.
constexpr std::size_t kMaxRounds = 200;
constexpr std::size_t kRoundsEffort = 250000;

// How the board left round a piece is divided: keeping the larger or the smaller remainder whole,
// or always cutting along the sheet's length (the lower remainder whole) or across it.
enum class SplitRule { largerRemainder, smallerRemainder, alongLength, acrossLength };
// Which free rectangle a piece takes: the one left with the least board, or the one whose
// shorter (or longer) leftover side is the smallest.
enum class FitRule { bestArea, bestShortSide, bestLongSide };

struct Rules {
    FitRule fit = FitRule::bestArea;
    SplitRule split = SplitRule::largerRemainder;
};

// A piece to place, as the nesting sees it.
struct Piece {
    double l = 0;
    double w = 0;
    bool mayTurn = true;
    int material = 0;
};

struct Spot {
    qsizetype piece = 0;
    bool turned = false;
    double x = 0;
    double y = 0;
};

struct Board {
    int material = 0;
    std::vector<FreeRect> free;
    std::vector<Spot> spots;
    double used = 0;
    double longestFree = 0; // the largest length and width of any free rectangle
    double widestFree = 0;

    void measureFree()
    {
        longestFree = widestFree = 0;
        for (const FreeRect &rect : free) {
            longestFree = std::max(longestFree, rect.l);
            widestFree = std::max(widestFree, rect.w);
        }
    }
};

struct Place {
    qsizetype board = -1;
    qsizetype rect = -1;
    bool turned = false;
    double score = std::numeric_limits<double>::infinity();
};

// The pieces of one cut list with the sheet they are cut from.
struct Stock {
    QList<CutPart> parts;
    std::vector<Piece> pieces;
    QStringList materials;
    SheetSize sheet;
};

// One nesting run: pieces are placed one by one, in the order given, on the sheets it opens.
class Nesting {
public:
    Nesting(const Stock &stock, Rules rules)
        : _stock(&stock)
        , _rules(rules)
    { }

    void run(const std::vector<qsizetype> &order)
    {
        _order = order;
        for (const qsizetype index : order)
            add(index);
    }

    [[nodiscard]] const std::vector<Board> &boards() const { return _boards; }
    [[nodiscard]] const std::vector<qsizetype> &order() const { return _order; }
    [[nodiscard]] Rules rules() const { return _rules; }

private:
    void add(qsizetype index)
    {
        const Piece &piece = _stock->pieces[std::size_t(index)];
        const SheetSize &sheet = _stock->sheet;
        const auto fits = [&](double l, double w) {
            return l <= sheet.lengthIn + kFitEps && w <= sheet.widthIn + kFitEps;
        };
        if (!fits(piece.l, piece.w) && !(piece.mayTurn && fits(piece.w, piece.l)))
            return;
        Place place;
        const double k = sheet.kerfIn;
        const double shorter = std::min(piece.l, piece.w) + k;
        for (qsizetype b = 0; b < qsizetype(_boards.size()); ++b) {
            const Board &board = _boards[std::size_t(b)];
            if (board.material == piece.material && board.longestFree + kFitEps >= shorter
                && board.widestFree + kFitEps >= shorter)
                place = bestOn(piece, b, place);
        }
        if (place.board < 0) {
            _boards.push_back(Board { .material = piece.material,
                .free = { { sheet.lengthIn + k, sheet.widthIn + k, 0, 0 } },
                .spots = {},
                .used = 0 });
            place = bestOn(piece, qsizetype(_boards.size()) - 1, Place {});
        }
        placeAndSplit(index, place);
    }

    [[nodiscard]] double scoreOf(const FreeRect &rect, double l, double w) const
    {
        const double k = _stock->sheet.kerfIn;
        switch (_rules.fit) {
        case FitRule::bestArea:
            return rect.l * rect.w - (l + k) * (w + k);
        case FitRule::bestShortSide:
            return std::min(rect.l - l - k, rect.w - w - k);
        case FitRule::bestLongSide:
            return std::max(rect.l - l - k, rect.w - w - k);
        }
        return 0;
    }

    [[nodiscard]] Place bestOn(const Piece &piece, qsizetype board, Place best) const
    {
        const double k = _stock->sheet.kerfIn;
        const std::vector<FreeRect> &rects = _boards[std::size_t(board)].free;
        for (qsizetype r = 0; r < qsizetype(rects.size()); ++r) {
            const FreeRect &rect = rects[std::size_t(r)];
            for (const bool turned : { false, true }) {
                if (turned && !piece.mayTurn)
                    break;
                const double l = turned ? piece.w : piece.l;
                const double w = turned ? piece.l : piece.w;
                if (l + k > rect.l + kFitEps || w + k > rect.w + kFitEps)
                    continue;
                const double score = scoreOf(rect, l, w);
                if (score < best.score)
                    best = Place { board, r, turned, score };
            }
        }
        return best;
    }

    void placeAndSplit(qsizetype index, const Place &place)
    {
        Board &board = _boards[std::size_t(place.board)];
        const FreeRect r = board.free[std::size_t(place.rect)];
        board.free.erase(board.free.begin() + place.rect);
        const Piece &piece = _stock->pieces[std::size_t(index)];
        const double l = place.turned ? piece.w : piece.l;
        const double w = place.turned ? piece.l : piece.w;
        const double k = _stock->sheet.kerfIn;
        board.spots.push_back(Spot { index, place.turned, r.x, r.y });
        board.used += l * w;
        const double m = r.l - l - k;
        const double o = r.w - w - k;
        const bool cutA = cutsAlongLength(m, o);
        const FreeRect right = cutA ? FreeRect { m, w + k, r.x + l + k, r.y }
                                    : FreeRect { m, r.w, r.x + l + k, r.y };
        const FreeRect lower = cutA ? FreeRect { r.l, o, r.x, r.y + w + k }
                                    : FreeRect { l + k, o, r.x, r.y + w + k };
        for (const FreeRect &rest : { right, lower }) {
            if (rest.l > k && rest.w > k)
                board.free.push_back(rest);
        }
        board.measureFree();
    }

    [[nodiscard]] bool cutsAlongLength(double m, double o) const
    {
        switch (_rules.split) {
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

    const Stock *_stock;
    Rules _rules;
    std::vector<qsizetype> _order;
    std::vector<Board> _boards;
};

bool isBetter(const Nesting &candidate, const std::optional<Nesting> &best)
{
    if (!best || candidate.boards().size() < best->boards().size())
        return true;
    return candidate.boards().size() == best->boards().size() && !candidate.boards().empty()
        && candidate.boards().back().used < best->boards().back().used;
}

int materialRank(const QString &material)
{
    static const QStringList order { u"carcass"_s, u"back"_s, u"drawer"_s };
    const qsizetype index = order.indexOf(material);
    return index < 0 ? int(order.size()) : int(index);
}

Stock stockOf(const QList<CutPart> &parts, const SheetSize &sheet, bool keepGrain)
{
    Stock stock { .parts = {}, .pieces = {}, .materials = {}, .sheet = sheet };
    for (const CutPart &part : parts) {
        const QString material = part.material == u"front"_s ? u"carcass"_s : part.material;
        qsizetype id = stock.materials.indexOf(material);
        if (id < 0) {
            id = stock.materials.size();
            stock.materials.append(material);
        }
        const bool mayTurn = !(keepGrain && part.material == u"front"_s);
        for (int i = 0; i < part.qty; ++i) {
            stock.parts.append(part);
            stock.pieces.push_back(Piece { part.lengthIn, part.widthIn, mayTurn, int(id) });
        }
    }
    return stock;
}

// The fewest sheets any plan can use: the board the pieces take with their kerf, per material.
qsizetype areaBound(const Stock &stock)
{
    const double k = stock.sheet.kerfIn;
    const double sheetArea = (stock.sheet.lengthIn + k) * (stock.sheet.widthIn + k);
    std::vector<double> area(std::size_t(stock.materials.size()), 0);
    for (const Piece &piece : stock.pieces) {
        const bool fits = (piece.l <= stock.sheet.lengthIn + kFitEps
                              && piece.w <= stock.sheet.widthIn + kFitEps)
            || (piece.mayTurn && piece.w <= stock.sheet.lengthIn + kFitEps
                && piece.l <= stock.sheet.widthIn + kFitEps);
        if (fits)
            area[std::size_t(piece.material)] += (piece.l + k) * (piece.w + k);
    }
    qsizetype bound = 0;
    for (const double a : area)
        bound += qsizetype(std::ceil(a / sheetArea - 1e-9));
    return bound;
}

std::vector<qsizetype> sortedBy(const Stock &stock, const std::function<double(const Piece &)> &key)
{
    std::vector<qsizetype> order(stock.pieces.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = qsizetype(i);
    const auto areaOf = [&](qsizetype i) {
        return stock.pieces[std::size_t(i)].l * stock.pieces[std::size_t(i)].w;
    };
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const double ka = key(stock.pieces[std::size_t(a)]);
        const double kb = key(stock.pieces[std::size_t(b)]);
        return ka != kb ? ka > kb : areaOf(a) > areaOf(b);
    });
    return order;
}

// The run's order with the pieces of its emptiest sheet moved to the front: placed first, they
// get the best of the board, and the others fill round them.
std::vector<qsizetype> emptiestFirst(const Nesting &nesting)
{
    const std::vector<Board> &boards = nesting.boards();
    const auto emptiest = std::min_element(boards.begin(), boards.end(),
        [](const Board &a, const Board &b) { return a.used < b.used; });
    std::vector<bool> moved(nesting.order().size() + 1, false);
    std::vector<qsizetype> order;
    for (const Spot &spot : emptiest->spots) {
        order.push_back(spot.piece);
        moved[std::size_t(spot.piece)] = true;
    }
    for (const qsizetype index : nesting.order()) {
        if (!moved[std::size_t(index)])
            order.push_back(index);
    }
    return order;
}

CuttingPlan planOf(const Stock &stock, const Nesting &nesting, bool keepGrain)
{
    CuttingPlan plan;
    plan.sheetLengthIn = stock.sheet.lengthIn;
    plan.sheetWidthIn = stock.sheet.widthIn;
    plan.kerfIn = stock.sheet.kerfIn;
    plan.keepGrain = keepGrain;
    std::vector<bool> placed(stock.pieces.size(), false);
    for (const Board &board : nesting.boards()) {
        CutSheet sheet { .material = stock.materials[board.material],
            .parts = {},
            .freeRects = QList<FreeRect>(board.free.begin(), board.free.end()) };
        for (const Spot &spot : board.spots) {
            const Piece &piece = stock.pieces[std::size_t(spot.piece)];
            placed[std::size_t(spot.piece)] = true;
            sheet.parts.append(
                SheetPlacement { spot.turned ? piece.w : piece.l, stock.parts[spot.piece],
                    spot.turned, spot.turned ? piece.l : piece.w, spot.x, spot.y });
        }
        plan.sheets.append(sheet);
    }
    for (const qsizetype index : nesting.order()) {
        if (!placed[std::size_t(index)])
            plan.oversize.append(stock.parts[index]);
    }
    std::stable_sort(
        plan.sheets.begin(), plan.sheets.end(), [](const CutSheet &a, const CutSheet &b) {
            return materialRank(a.material) < materialRank(b.material);
        });
    return plan;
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

CuttingPlan nestPieces(const QList<CutPart> &parts, const SheetSize &sheet, bool keepGrain)
{
    const Stock stock = stockOf(parts, sheet, keepGrain);
    const std::function<double(const Piece &)> keys[] {
        [](const Piece &p) { return p.l * p.w; },
        [](const Piece &p) { return std::max(p.l, p.w); },
        [](const Piece &p) { return std::min(p.l, p.w); },
        [](const Piece &p) { return p.l + p.w; },
        [](const Piece &p) { return p.w; },
    };
    std::vector<std::vector<qsizetype>> orders;
    for (const auto &key : keys)
        orders.push_back(sortedBy(stock, key));
    const auto nested = [&](const std::vector<qsizetype> &order, Rules rules) {
        Nesting nesting(stock, rules);
        nesting.run(order);
        return nesting;
    };
    // The six plans first: three orders by the two remainder rules, on the least board left.
    std::optional<Nesting> best;
    for (qsizetype order = 0; order < 3; ++order) {
        for (const SplitRule rule : { SplitRule::largerRemainder, SplitRule::smallerRemainder }) {
            Nesting plan = nested(orders[std::size_t(order)], { FitRule::bestArea, rule });
            if (isBetter(plan, best))
                best = std::move(plan);
        }
    }
    // Further candidates replace it only with strictly fewer sheets, so the six plans keep
    // their places whenever no other rule saves a sheet; none is tried once a plan meets the
    // area bound.
    const qsizetype bound = areaBound(stock);
    const auto tryPlan = [&](const std::vector<qsizetype> &order, Rules rules) {
        if (qsizetype(best->boards().size()) <= bound)
            return false;
        Nesting plan = nested(order, rules);
        if (plan.boards().size() < best->boards().size())
            best = std::move(plan);
        return true;
    };
    for (qsizetype order = 0; order < qsizetype(orders.size()); ++order) {
        for (const FitRule fit : { FitRule::bestArea, FitRule::bestShortSide }) {
            for (const SplitRule rule : { SplitRule::largerRemainder, SplitRule::smallerRemainder,
                     SplitRule::alongLength, SplitRule::acrossLength }) {
                const bool onesOfTheSix = order < 3 && fit == FitRule::bestArea
                    && (rule == SplitRule::largerRemainder || rule == SplitRule::smallerRemainder);
                if (!onesOfTheSix)
                    tryPlan(orders[std::size_t(order)], { fit, rule });
            }
        }
    }
    // Then the best run again and again with its order shaken: the pieces of its emptiest sheet
    // first and a few neighbours swapped, while the effort for the list's size allows.
    const std::size_t n = stock.pieces.size();
    const int rounds
        = int(std::min<std::size_t>(kMaxRounds, kRoundsEffort / std::max<std::size_t>(1, n * n)));
    std::minstd_rand random(1);
    Nesting current = *best;
    for (int round = 0; round < rounds && qsizetype(best->boards().size()) > bound && n > 1;
         ++round) {
        std::vector<qsizetype> order = emptiestFirst(current);
        for (std::size_t swap = 0; swap < n / 10 + 1; ++swap) {
            const std::size_t at = random() % (n - 1);
            std::swap(order[at], order[at + 1]);
        }
        Nesting next = nested(order, current.rules());
        if (next.boards().size() < best->boards().size())
            best = next;
        if (next.boards().size() <= current.boards().size())
            current = std::move(next);
    }
    return planOf(stock, *best, keepGrain);
}

} // namespace layout
