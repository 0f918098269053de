#include "features/layout/shop/sheet_nesting.h"

#include "features/layout/shop/guillotine_search.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

constexpr double kFitEps = 1e-9;
// The further runs after the six are cut short on long lists, whose runs cost more: the other
// orders and rules up to kExtraEffort over the number of pieces; the shaken runs, each costing
// about the square of the pieces, up to kRoundsEffort over that square.
constexpr std::size_t kExtraEffort = 3400;
constexpr std::size_t kMaxRounds = 200;
constexpr std::size_t kRoundsEffort = 250000;
// The most work of re-nesting a plan's sheets a few at a time: each nesting run counts the pieces
// it places times the sheets they come from.
constexpr std::size_t kRepackEffort = 800000;
// Re-nesting stops once so many tries in a row have saved no sheet: so many per sheet of the plan,
// up to the most.
constexpr std::size_t kRepackTriesPerSheet = 5;
constexpr std::size_t kRepackTries = 100;
// The most sheets re-nested with the emptiest one.
constexpr std::size_t kMostPartners = 4;
// A sheet filled by itself counts each piece by its area to this power, so that of two fills of
// about the same area the one taking the larger pieces wins and the small ones are kept for
// filling round the rest.
constexpr double kFillWeight = 1.3;
// The most steps of the search for a fuller sheet than the single-sheet fills found, per sheet
// the last re-nesting makes sheet by sheet.
constexpr std::size_t kSheetSearchSteps = 200;
// The most thresholds of the side functions a bound on the sheets is taken over, across the sheet
// and along it.
constexpr std::size_t kBoundSides = 24;
// The most plans drawn from the pool, each weighing more the pieces of the last one's emptiest
// sheet by kDrawWeighing, and the most work of them: pieces times sheets, over all of them.
constexpr std::size_t kDraws = 8;
constexpr std::size_t kDrawsEffort = 12000;
constexpr double kDrawWeighing = 1.3;
// The least share of the sheet a sheet holds to be kept in the pool plans are drawn from.
constexpr double kPoolFill = 0.75;
// The most steps of the search through every way of cutting a material's pieces from one sheet
// fewer than the best plan uses.
constexpr std::size_t kFewerSheetsSteps = 1000000;

// How the board left round a piece is divided: keeping the larger or the smaller remainder whole,
// or always cutting along the sheet's length (the lower remainder whole) or across it.
enum class SplitRule { largerRemainder, smallerRemainder, alongLength, acrossLength };
// Which free rectangle a piece takes: the one left with the least board, or the one whose
// shorter leftover side is the smallest.
enum class FitRule { bestArea, bestShortSide };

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
    double value = 0; // the area to the power kFillWeight, which single-sheet fills weigh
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
    double value = 0; // the pieces' areas to the power kFillWeight
    double longestFree = 0; // the largest length and width of any free rectangle
    double widestFree = 0;

    // Takes the piece at the spot into the board's fill.
    void hold(const Spot &spot, const Piece &piece)
    {
        spots.push_back(spot);
        used += piece.l * piece.w;
        value += piece.value;
    }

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
    // Each piece's kind: pieces of one size, material and grain are one kind, any of which may
    // take another's place on a sheet.
    std::vector<std::size_t> kinds;
    std::size_t kindCount = 0;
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
        _order.insert(_order.end(), order.begin(), order.end());
        for (const qsizetype index : order)
            add(index);
    }

    [[nodiscard]] const std::vector<Board> &boards() const { return _boards; }
    [[nodiscard]] const std::vector<qsizetype> &order() const { return _order; }
    [[nodiscard]] Rules rules() const { return _rules; }

    // Places what fits of the pieces not yet placed, in order, on one new sheet only, of the
    // material of the first piece it takes.
    void fillOne(const std::vector<qsizetype> &order, const std::vector<bool> &placed)
    {
        for (const qsizetype index : order) {
            const Piece &piece = _stock->pieces[std::size_t(index)];
            if (placed[std::size_t(index)] || !fitsSheet(piece))
                continue;
            if (_boards.empty()) {
                _order.push_back(index);
                placeAndSplit(index, openBoard(piece));
                continue;
            }
            if (piece.material != _boards.front().material || !mayFit(_boards.front(), piece))
                continue;
            const Place place = bestOn(piece, 0, Place {});
            if (place.board >= 0) {
                _order.push_back(index);
                placeAndSplit(index, place);
            }
        }
    }

    // Takes a sheet filled by another run as this plan's next one.
    void append(const Board &board)
    {
        for (const Spot &spot : board.spots)
            _order.push_back(spot.piece);
        _boards.push_back(board);
    }

    // Lists a piece no sheet holds, so that the plan reports it as oversize.
    void leaveOut(qsizetype index) { _order.push_back(index); }

private:
    [[nodiscard]] bool fitsSheet(const Piece &piece) const
    {
        const SheetSize &sheet = _stock->sheet;
        const auto fits = [&](double l, double w) {
            return l <= sheet.lengthIn + kFitEps && w <= sheet.widthIn + kFitEps;
        };
        return fits(piece.l, piece.w) || (piece.mayTurn && fits(piece.w, piece.l));
    }

    // Whether the board's largest free extents leave room for the piece's shorter side at all.
    [[nodiscard]] bool mayFit(const Board &board, const Piece &piece) const
    {
        const double k = _stock->sheet.kerfIn;
        const auto within = [&](double l, double w) {
            return l + k <= board.longestFree + kFitEps && w + k <= board.widestFree + kFitEps;
        };
        return within(piece.l, piece.w) || (piece.mayTurn && within(piece.w, piece.l));
    }

    Place openBoard(const Piece &piece)
    {
        const SheetSize &sheet = _stock->sheet;
        const double k = sheet.kerfIn;
        _boards.push_back(Board { .material = piece.material,
            .free = { { sheet.lengthIn + k, sheet.widthIn + k, 0, 0 } },
            .spots = {},
            .used = 0 });
        return bestOn(piece, qsizetype(_boards.size()) - 1, Place {});
    }

    void add(qsizetype index)
    {
        const Piece &piece = _stock->pieces[std::size_t(index)];
        if (!fitsSheet(piece))
            return;
        Place place;
        for (qsizetype b = 0; b < qsizetype(_boards.size()); ++b) {
            const Board &board = _boards[std::size_t(b)];
            if (board.material == piece.material && mayFit(board, piece))
                place = bestOn(piece, b, place);
        }
        if (place.board < 0)
            place = openBoard(piece);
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
        board.hold(Spot { index, place.turned, r.x, r.y }, piece);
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
    static const QStringList order { u"carcass"_s, u"front"_s, u"back"_s, u"drawer"_s };
    const qsizetype index = order.indexOf(material);
    return index < 0 ? int(order.size()) : int(index);
}

Stock stockOf(const QList<CutPart> &parts, const SheetSize &sheet, bool keepGrain)
{
    Stock stock { .parts = {}, .pieces = {}, .materials = {}, .sheet = sheet };
    for (const CutPart &part : parts) {
        qsizetype id = stock.materials.indexOf(part.material);
        if (id < 0) {
            id = stock.materials.size();
            stock.materials.append(part.material);
        }
        const bool mayTurn = !(keepGrain && part.material == u"front"_s);
        for (int i = 0; i < part.qty; ++i) {
            stock.parts.append(part);
            stock.pieces.push_back(Piece { part.lengthIn, part.widthIn, mayTurn, int(id),
                std::pow(part.lengthIn * part.widthIn, kFillWeight) });
        }
    }
    for (std::size_t i = 0; i < stock.pieces.size(); ++i) {
        const Piece &piece = stock.pieces[i];
        std::size_t kind = 0;
        while (kind < i) {
            const Piece &other = stock.pieces[kind];
            if (other.l == piece.l && other.w == piece.w && other.mayTurn == piece.mayTurn
                && other.material == piece.material)
                break;
            ++kind;
        }
        stock.kinds.push_back(kind < i ? stock.kinds[kind] : stock.kindCount++);
    }
    return stock;
}

// Up to kBoundSides of the sides under half the sheet's, spread over them, from the least: the
// thresholds of the side functions the sheet bounds use.
std::vector<double> thresholdsOf(std::vector<double> sides, double sheet)
{
    std::erase_if(sides, [&](double side) { return side > sheet / 2; });
    std::sort(sides.begin(), sides.end());
    sides.erase(std::unique(sides.begin(), sides.end()), sides.end());
    std::vector<double> thresholds { 0 };
    const std::size_t n = sides.size();
    for (std::size_t i = 0; i < std::min(n, kBoundSides); ++i)
        thresholds.push_back(sides[n <= kBoundSides ? i : i * n / kBoundSides]);
    return thresholds;
}

// The fewest sheets of each material any plan can use. A function of a piece's side that keeps
// any sides fitting side by side within the sheet's fitting gives a bound: the pieces' sides so
// changed, across the sheet by along it, take no more board on a sheet than it has, so their sum
// over the sheet's board bounds the sheets. With e a side up to half the sheet's, sides under e
// dropped and those over the sheet's less e made whole is such a function, and with e = 0 it is
// the identity, which gives the board the pieces take. The bound is the largest over pairs of
// them: pieces too large to share a sheet count a sheet each, the pieces beside them only the
// board they leave. A piece free to turn counts the lesser of its two ways, and every side has
// its kerf.
std::vector<qsizetype> sheetBounds(const Stock &stock)
{
    const double k = stock.sheet.kerfIn;
    const double across = stock.sheet.lengthIn + k;
    const double along = stock.sheet.widthIn + k;
    const auto fits = [&](double l, double w) {
        return l <= stock.sheet.lengthIn + kFitEps && w <= stock.sheet.widthIn + kFitEps;
    };
    std::vector<qsizetype> bounds;
    for (qsizetype material = 0; material < stock.materials.size(); ++material) {
        // Each piece that fits, as it lies when it fits unturned, and whether it may also turn.
        struct Lying {
            double x;
            double y;
            bool turns;
        };
        std::vector<Lying> lyings;
        std::vector<double> xs;
        std::vector<double> ys;
        for (const Piece &piece : stock.pieces) {
            if (piece.material != int(material))
                continue;
            const bool upright = fits(piece.l, piece.w);
            const bool turned = piece.mayTurn && fits(piece.w, piece.l);
            if (!upright && !turned)
                continue;
            const double x = (upright ? piece.l : piece.w) + k;
            const double y = (upright ? piece.w : piece.l) + k;
            lyings.push_back(Lying { x, y, upright && turned });
            xs.push_back(x);
            ys.push_back(y);
            if (upright && turned) {
                xs.push_back(y);
                ys.push_back(x);
            }
        }
        const auto side = [](double e, double sheet, double x) {
            return x > sheet - e + 2 * kFitEps ? sheet : x < e ? 0 : x;
        };
        double most = 0;
        for (const double e : thresholdsOf(xs, across)) {
            for (const double f : thresholdsOf(ys, along)) {
                double sum = 0;
                for (const Lying &lying : lyings) {
                    const double upright = side(e, across, lying.x) * side(f, along, lying.y);
                    sum += lying.turns
                        ? std::min(upright, side(e, across, lying.y) * side(f, along, lying.x))
                        : upright;
                }
                most = std::max(most, sum);
            }
        }
        bounds.push_back(qsizetype(std::ceil(most / (across * along) - 1e-9)));
    }
    return bounds;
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

// A search for the fullest single sheet of the pieces left, beyond what one pass in an order
// finds: depth first over the sheet's free rectangles, each given in its corner one of the pieces
// that fit there, either way round and with either cut of the board left, or kept as offcut.
// Pieces of one size are one choice. A branch is dropped when even its free board filled with its
// largest pieces could not beat the fullest sheet found, and the search stops after its steps.
class SheetSearch {
public:
    SheetSearch(
        const Stock &stock, const std::vector<bool> &placed, Board fullest, std::size_t steps)
        : _stock(&stock)
        , _best(std::move(fullest))
        , _steps(steps)
    {
        for (qsizetype index = 0; index < qsizetype(stock.pieces.size()); ++index) {
            const Piece &piece = stock.pieces[std::size_t(index)];
            if (placed[std::size_t(index)] || piece.material != _best.material)
                continue;
            const auto same = std::find_if(_sizes.begin(), _sizes.end(), [&](const Size &size) {
                return size.l == piece.l && size.w == piece.w && size.mayTurn == piece.mayTurn;
            });
            if (same != _sizes.end()) {
                same->pieces.push_back(index);
                continue;
            }
            _sizes.push_back(Size { piece.l, piece.w, piece.mayTurn, piece.value, { index }, 0 });
        }
        std::stable_sort(_sizes.begin(), _sizes.end(),
            [](const Size &a, const Size &b) { return a.l * a.w > b.l * b.w; });
        const double k = stock.sheet.kerfIn;
        _sheet.material = _best.material;
        _open.push_back(FreeRect { stock.sheet.lengthIn + k, stock.sheet.widthIn + k, 0, 0 });
    }

    // The fullest sheet found, or the one it started from when none beats it.
    Board run()
    {
        visit();
        _best.measureFree();
        return std::move(_best);
    }

private:
    struct Size {
        double l = 0;
        double w = 0;
        bool mayTurn = true;
        double value = 0;
        std::vector<qsizetype> pieces;
        std::size_t taken = 0;
    };

    [[nodiscard]] bool fits(const Size &size, bool turned, const FreeRect &rect) const
    {
        const double k = _stock->sheet.kerfIn;
        const double l = turned ? size.w : size.l;
        const double w = turned ? size.l : size.w;
        return l + k <= rect.l + kFitEps && w + k <= rect.w + kFitEps;
    }

    // Whether the free board, filled with the largest pieces left that fit somewhere, could give
    // a fuller sheet than the best.
    [[nodiscard]] bool mayBeat() const
    {
        double freeArea = 0;
        for (const FreeRect &rect : _open)
            freeArea += rect.l * rect.w;
        double piecesArea = 0;
        double largest = 0;
        for (const Size &size : _sizes) {
            const std::size_t left = size.pieces.size() - size.taken;
            if (left == 0)
                continue;
            const bool fitsAny = std::any_of(_open.begin(), _open.end(), [&](const FreeRect &rect) {
                return fits(size, false, rect) || (size.mayTurn && fits(size, true, rect));
            });
            if (!fitsAny)
                continue;
            piecesArea += double(left) * size.l * size.w;
            largest = std::max(largest, size.l * size.w);
        }
        const double reach = std::min(freeArea, piecesArea) * std::pow(largest, kFillWeight - 1);
        return _sheet.value + reach > _best.value + kFitEps;
    }

    void visit()
    {
        if (_steps == 0)
            return;
        --_steps;
        if (_sheet.value > _best.value + kFitEps) {
            _best = _sheet;
            _best.free.insert(_best.free.end(), _open.begin(), _open.end());
        }
        if (_open.empty() || !mayBeat())
            return;
        const FreeRect rect = _open.back();
        _open.pop_back();
        for (Size &size : _sizes) {
            if (size.taken == size.pieces.size())
                continue;
            for (const bool turned : { false, true }) {
                if (turned && !size.mayTurn)
                    break;
                if (fits(size, turned, rect))
                    place(size, turned, rect);
            }
        }
        _sheet.free.push_back(rect);
        visit();
        _sheet.free.pop_back();
        _open.push_back(rect);
    }

    // Visits the piece of this size in the rectangle's corner with each cut of the board left.
    void place(Size &size, bool turned, const FreeRect &r)
    {
        const double k = _stock->sheet.kerfIn;
        const double l = turned ? size.w : size.l;
        const double w = turned ? size.l : size.w;
        const double m = r.l - l - k;
        const double o = r.w - w - k;
        _sheet.spots.push_back(Spot { size.pieces[size.taken++], turned, r.x, r.y });
        _sheet.used += l * w;
        _sheet.value += size.value;
        for (const bool alongLength : { true, false }) {
            // With no board left on one side both cuts leave the same rectangles.
            if (!alongLength && (m <= k || o <= k))
                break;
            const FreeRect right = alongLength ? FreeRect { m, w + k, r.x + l + k, r.y }
                                               : FreeRect { m, r.w, r.x + l + k, r.y };
            const FreeRect lower = alongLength ? FreeRect { r.l, o, r.x, r.y + w + k }
                                               : FreeRect { l + k, o, r.x, r.y + w + k };
            std::size_t pushed = 0;
            for (const FreeRect &rest : { right, lower }) {
                if (rest.l > k && rest.w > k) {
                    _open.push_back(rest);
                    ++pushed;
                }
            }
            visit();
            _open.resize(_open.size() - pushed);
        }
        _sheet.value -= size.value;
        _sheet.used -= l * w;
        _sheet.spots.pop_back();
        --size.taken;
    }

    const Stock *_stock;
    std::vector<Size> _sizes;
    Board _sheet;
    std::vector<FreeRect> _open;
    Board _best;
    std::size_t _steps;
};

// Well filled sheets met in any nesting run, each kept once by the kinds of piece it holds, so that
// a plan can be drawn from sheets that different runs filled best.
class SheetPool {
public:
    explicit SheetPool(const Stock &stock)
        : _stock(&stock)
        , _least(kPoolFill * stock.sheet.lengthIn * stock.sheet.widthIn)
    { }

    void add(const std::vector<Board> &boards)
    {
        for (const Board &board : boards) {
            if (board.used < _least)
                continue;
            std::vector<std::size_t> kinds;
            for (const Spot &spot : board.spots)
                kinds.push_back(_stock->kinds[std::size_t(spot.piece)]);
            std::sort(kinds.begin(), kinds.end());
            if (_seen.insert(kinds).second)
                _sheets.push_back(board);
        }
    }

    // The pool's sheet holding the most of the pieces left, weighed as the single-sheet fills
    // are, with the pieces it holds of kinds none is left of dropped; none when no sheet beats
    // the value given.
    [[nodiscard]] std::optional<Board> fullest(
        const Stock &weighing, const std::vector<bool> &placed, double beat) const
    {
        std::vector<std::vector<qsizetype>> left(_stock->kindCount);
        for (std::size_t i = placed.size(); i-- > 0;) {
            if (!placed[i])
                left[_stock->kinds[i]].push_back(qsizetype(i));
        }
        const Board *best = nullptr;
        std::vector<std::size_t> taken(_stock->kindCount, 0);
        for (const Board &board : _sheets) {
            double value = 0;
            for (const Spot &spot : board.spots) {
                const std::size_t kind = _stock->kinds[std::size_t(spot.piece)];
                if (taken[kind]++ < left[kind].size())
                    value += weighing.pieces[std::size_t(spot.piece)].value;
            }
            for (const Spot &spot : board.spots)
                taken[_stock->kinds[std::size_t(spot.piece)]] = 0;
            if (value > beat + kFitEps) {
                beat = value;
                best = &board;
            }
        }
        if (!best)
            return std::nullopt;
        Board sheet { .material = best->material, .free = best->free, .spots = {} };
        for (const Spot &spot : best->spots) {
            std::vector<qsizetype> &pieces = left[_stock->kinds[std::size_t(spot.piece)]];
            const Piece &piece = _stock->pieces[std::size_t(spot.piece)];
            const double l = spot.turned ? piece.w : piece.l;
            const double w = spot.turned ? piece.l : piece.w;
            if (pieces.empty()) {
                // The piece's board, cut out with its kerf, is left as offcut.
                const double k = _stock->sheet.kerfIn;
                sheet.free.push_back(FreeRect { l + k, w + k, spot.x, spot.y });
                continue;
            }
            sheet.spots.push_back(Spot { pieces.back(), spot.turned, spot.x, spot.y });
            pieces.pop_back();
            sheet.used += l * w;
            sheet.value += weighing.pieces[std::size_t(spot.piece)].value;
        }
        sheet.measureFree();
        return sheet;
    }

private:
    const Stock *_stock;
    double _least;
    std::set<std::vector<std::size_t>> _seen;
    std::vector<Board> _sheets;
};

// A plan made one sheet at a time: each sheet takes the fullest of several single-sheet fills of
// the pieces left, one per order and rule, or of the pool's sheets, or a fuller one the search
// finds in its steps, where fullest weighs large pieces above their area.
Nesting sheetBySheet(const Stock &stock, const std::vector<std::vector<qsizetype>> &orders,
    std::vector<bool> placed, std::size_t searchSteps = 0, const SheetPool *pool = nullptr)
{
    static const Rules fills[] { { FitRule::bestArea, SplitRule::largerRemainder },
        { FitRule::bestArea, SplitRule::smallerRemainder },
        { FitRule::bestShortSide, SplitRule::largerRemainder },
        { FitRule::bestShortSide, SplitRule::smallerRemainder } };
    Nesting plan(stock, Rules {});
    for (;;) {
        std::optional<Nesting> fullest;
        for (const std::vector<qsizetype> &order : orders) {
            for (const Rules rules : fills) {
                Nesting one(stock, rules);
                one.fillOne(order, placed);
                if (!one.boards().empty()
                    && (!fullest || one.boards().front().value > fullest->boards().front().value))
                    fullest = std::move(one);
            }
        }
        if (!fullest)
            break;
        Board sheet = fullest->boards().front();
        if (pool) {
            if (std::optional<Board> drawn = pool->fullest(stock, placed, sheet.value))
                sheet = std::move(*drawn);
        }
        if (searchSteps > 0)
            sheet = SheetSearch(stock, placed, std::move(sheet), searchSteps).run();
        for (const Spot &spot : sheet.spots)
            placed[std::size_t(spot.piece)] = true;
        plan.append(sheet);
    }
    for (const qsizetype index : orders.front()) {
        if (!placed[std::size_t(index)])
            plan.leaveOut(index);
    }
    return plan;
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

namespace {

using Order = std::vector<qsizetype>;

Nesting nested(const Stock &stock, const Order &order, Rules rules)
{
    Nesting nesting(stock, rules);
    nesting.run(order);
    return nesting;
}

// The six plans: three orders by the two remainder rules, on the least board left.
Nesting sixPlans(const Stock &stock, const std::vector<Order> &orders)
{
    std::optional<Nesting> best;
    for (qsizetype order = 0; order < 3; ++order) {
        for (const SplitRule rule : { SplitRule::largerRemainder, SplitRule::smallerRemainder }) {
            Nesting plan = nested(stock, orders[std::size_t(order)], { FitRule::bestArea, rule });
            if (isBetter(plan, best))
                best = std::move(plan);
        }
    }
    return *best;
}

// Every order by both fit rules and all four remainder rules, less the six plans.
std::vector<std::pair<const Order *, Rules>> otherRules(const std::vector<Order> &orders)
{
    std::vector<std::pair<const Order *, Rules>> runs;
    for (qsizetype order = 0; order < qsizetype(orders.size()); ++order) {
        for (const FitRule fit : { FitRule::bestArea, FitRule::bestShortSide }) {
            for (const SplitRule rule : { SplitRule::largerRemainder, SplitRule::smallerRemainder,
                     SplitRule::alongLength, SplitRule::acrossLength }) {
                const bool onesOfTheSix = order < 3 && fit == FitRule::bestArea
                    && (rule == SplitRule::largerRemainder || rule == SplitRule::smallerRemainder);
                if (!onesOfTheSix)
                    runs.emplace_back(&orders[std::size_t(order)], Rules { fit, rule });
            }
        }
    }
    return runs;
}

// The run's order with its emptiest sheet's pieces first and a few neighbours swapped.
Order shaken(const Nesting &nesting, std::minstd_rand &random)
{
    Order order = emptiestFirst(nesting);
    const std::size_t n = order.size();
    for (std::size_t swap = 0; n > 1 && swap < n / 10 + 1; ++swap) {
        const std::size_t at = random() % (n - 1);
        std::swap(order[at], order[at + 1]);
    }
    return order;
}

// Every fit rule by every remainder rule.
std::vector<Rules> allRules()
{
    std::vector<Rules> rules;
    for (const FitRule fit : { FitRule::bestArea, FitRule::bestShortSide }) {
        for (const SplitRule split : { SplitRule::largerRemainder, SplitRule::smallerRemainder,
                 SplitRule::alongLength, SplitRule::acrossLength })
            rules.push_back(Rules { fit, split });
    }
    return rules;
}

// How a material's sheets are filled: fewer sheets first, then more board on the fuller sheets
// (the least sum of the squares of the board each sheet holds comes last).
std::pair<std::size_t, double> fillingOf(const std::vector<Board> &boards)
{
    double squares = 0;
    for (const Board &board : boards)
        squares += board.used * board.used;
    return { boards.size(), -squares };
}

// The plan on these sheets, listing what the given plan left out as it did.
Nesting withBoards(const Stock &stock, const Nesting &plan, const std::vector<Board> &boards)
{
    Nesting result(stock, plan.rules());
    std::vector<bool> placed(stock.pieces.size(), false);
    for (const Board &board : boards) {
        result.append(board);
        for (const Spot &spot : board.spots)
            placed[std::size_t(spot.piece)] = true;
    }
    for (const qsizetype index : plan.order()) {
        if (!placed[std::size_t(index)])
            result.leaveOut(index);
    }
    return result;
}

// Nests the pieces of a plan's sheets afresh a few sheets at a time: the emptiest sheet with one
// to kMostPartners others of its material drawn at random (seeded), in every rule and several
// orders of their pieces, and sheet by sheet. A nesting on fewer sheets saves one; one on as many
// sheets with more board on the fuller ones is kept too, so that the emptiest sheet drains into the
// others until it empties. The work is counted in pieces placed and tries, never in time.
class Repacking {
public:
    Repacking(const Stock &stock, const std::vector<Order> &orders, const Nesting &plan,
        std::size_t searchSteps, SheetPool &pool)
        : _stock(&stock)
        , _orders(&orders)
        , _plan(&plan)
        , _searchSteps(searchSteps)
        , _pool(&pool)
        , _boards(plan.boards())
    { }

    // Re-nests until the effort is spent or every material meets its bound or has had so many
    // tries in a row that saved no sheet.
    Nesting run(std::size_t effort, const std::vector<qsizetype> &bounds)
    {
        std::vector<std::size_t> sinceSaved(bounds.size(), 0);
        for (std::size_t spent = 0; spent < effort;) {
            const std::vector<std::size_t> chosen = pick(bounds, sinceSaved);
            if (chosen.empty())
                break;
            const std::size_t sheets = _boards.size();
            const auto material = std::size_t(_boards[chosen.front()].material);
            spent += repack(chosen);
            sinceSaved[material] = _boards.size() < sheets ? 0 : sinceSaved[material] + 1;
        }
        return result();
    }

private:
    // The emptiest sheet of a material still open, first, and others of its material drawn; none
    // when no material is: one is open while it has more sheets than its bound and fewer tries
    // in a row that saved none than its sheets allow.
    std::vector<std::size_t> pick(
        const std::vector<qsizetype> &bounds, const std::vector<std::size_t> &sinceSaved)
    {
        std::vector<qsizetype> count(bounds.size(), 0);
        for (const Board &board : _boards)
            ++count[std::size_t(board.material)];
        const auto open = [&](std::size_t material) {
            const std::size_t tries
                = std::min(kRepackTries, kRepackTriesPerSheet * std::size_t(count[material]));
            return count[material] > bounds[material] && sinceSaved[material] < tries;
        };
        std::optional<std::size_t> emptiest;
        for (std::size_t b = 0; b < _boards.size(); ++b) {
            if (open(std::size_t(_boards[b].material))
                && (!emptiest || _boards[b].used < _boards[*emptiest].used))
                emptiest = b;
        }
        if (!emptiest)
            return {};
        std::vector<std::size_t> others;
        for (std::size_t b = 0; b < _boards.size(); ++b) {
            if (b != *emptiest && _boards[b].material == _boards[*emptiest].material)
                others.push_back(b);
        }
        // Partners come from the emptier half, where the emptiest sheet's pieces likeliest find
        // room.
        std::stable_sort(others.begin(), others.end(),
            [&](std::size_t a, std::size_t b) { return _boards[a].used < _boards[b].used; });
        others.resize(std::max(std::min(kMostPartners, others.size()), (others.size() + 1) / 2));
        const std::size_t partners = 1 + _random() % std::min(kMostPartners, others.size());
        std::vector<std::size_t> chosen { *emptiest };
        for (std::size_t i = 0; i < partners; ++i) {
            std::swap(others[i], others[i + _random() % (others.size() - i)]);
            chosen.push_back(others[i]);
        }
        return chosen;
    }

    // Nests the chosen sheets' pieces afresh, takes the best nesting unless it fills them worse,
    // and answers the work done.
    std::size_t repack(const std::vector<std::size_t> &chosen)
    {
        std::vector<Board> pooled;
        std::vector<bool> outside(_stock->pieces.size(), true);
        for (const std::size_t b : chosen) {
            pooled.push_back(_boards[b]);
            for (const Spot &spot : _boards[b].spots)
                outside[std::size_t(spot.piece)] = false;
        }
        std::vector<Order> orders;
        for (const Order &order : *_orders) {
            orders.emplace_back();
            std::copy_if(order.begin(), order.end(), std::back_inserter(orders.back()),
                [&](qsizetype index) { return !outside[std::size_t(index)]; });
        }
        orders.push_back(orders.front());
        std::shuffle(orders.back().begin(), orders.back().end(), _random);

        const auto before = fillingOf(pooled);
        std::optional<std::vector<Board>> best;
        const auto offer = [&](const Nesting &trial) {
            if (fillingOf(trial.boards()) <= (best ? fillingOf(*best) : before))
                best = trial.boards();
        };
        offer(sheetBySheet(*_stock, orders, outside, _searchSteps));
        for (const Order &order : orders) {
            for (const Rules rules : allRules())
                offer(nested(*_stock, order, rules));
        }
        if (best) {
            _pool->add(*best);
            std::vector<Board> boards;
            for (std::size_t b = 0; b < _boards.size(); ++b) {
                if (std::find(chosen.begin(), chosen.end(), b) == chosen.end())
                    boards.push_back(std::move(_boards[b]));
            }
            boards.insert(boards.end(), best->begin(), best->end());
            _boards = std::move(boards);
        }
        // The runs, and the single-sheet fills of four rules per order for each sheet made.
        const std::size_t runs = orders.size() * (allRules().size() + 4 * chosen.size());
        return runs * orders.front().size() * chosen.size();
    }

    [[nodiscard]] Nesting result() const { return withBoards(*_stock, *_plan, _boards); }

    const Stock *_stock;
    const std::vector<Order> *_orders;
    const Nesting *_plan;
    std::size_t _searchSteps;
    SheetPool *_pool;
    std::vector<Board> _boards;
    std::minstd_rand _random { 1 };
};

// The emptiest sheet of a plan with sheets.
const Board &emptiestOf(const Nesting &plan)
{
    return *std::min_element(plan.boards().begin(), plan.boards().end(),
        [](const Board &a, const Board &b) { return a.used < b.used; });
}

// Plans made sheet by sheet from fresh fills and the pool's sheets, one after another, each
// weighing the pieces of the last one's emptiest sheet more by kDrawWeighing, so that they are
// placed earlier.
class PoolDraws {
public:
    PoolDraws(const Stock &stock, const std::vector<Order> &orders, const SheetPool &pool)
        : _stock(&stock)
        , _orders(&orders)
        , _pool(&pool)
        , _weighing(stock)
        , _weights(stock.kindCount, 1)
    { }

    // The next plan's sheets.
    std::vector<Board> next()
    {
        const Nesting plan = sheetBySheet(
            _weighing, *_orders, std::vector<bool>(_stock->pieces.size(), false), 0, _pool);
        if (plan.boards().empty())
            return {};
        for (const Spot &spot : emptiestOf(plan).spots)
            _weights[_stock->kinds[std::size_t(spot.piece)]] *= kDrawWeighing;
        for (std::size_t i = 0; i < _stock->pieces.size(); ++i)
            _weighing.pieces[i].value = _stock->pieces[i].value * _weights[_stock->kinds[i]];
        return plan.boards();
    }

private:
    const Stock *_stock;
    const std::vector<Order> *_orders;
    const SheetPool *_pool;
    Stock _weighing;
    std::vector<double> _weights;
};

// The plan with one material's sheets replaced by fewer, for the first material over its bound
// whose pieces the search through every way of cutting them from one sheet fewer fits; none when
// it fits none in its steps.
std::optional<Nesting> searchedFewer(
    const Stock &stock, const Nesting &plan, const std::vector<qsizetype> &bounds)
{
    for (qsizetype material = 0; material < qsizetype(bounds.size()); ++material) {
        std::vector<Board> kept;
        std::vector<qsizetype> indices;
        std::vector<SearchPiece> pieces;
        for (const Board &board : plan.boards()) {
            if (board.material != int(material)) {
                kept.push_back(board);
                continue;
            }
            for (const Spot &spot : board.spots) {
                const Piece &piece = stock.pieces[std::size_t(spot.piece)];
                indices.push_back(spot.piece);
                pieces.push_back(SearchPiece { piece.l, piece.w, piece.mayTurn });
            }
        }
        const std::size_t sheets = plan.boards().size() - kept.size();
        if (qsizetype(sheets) <= bounds[std::size_t(material)] || pieces.size() > kSearchMostPieces)
            continue;
        const std::optional<std::vector<SearchSheet>> found
            = searchSheets(pieces, stock.sheet, sheets - 1, kFewerSheetsSteps);
        if (!found)
            continue;
        for (const SearchSheet &sheet : *found) {
            Board board { .material = int(material), .free = sheet.free, .spots = {}, .used = 0 };
            for (const SearchSpot &spot : sheet.spots) {
                const qsizetype index = indices[spot.piece];
                board.hold(
                    Spot { index, spot.turned, spot.x, spot.y }, stock.pieces[std::size_t(index)]);
            }
            board.measureFree();
            kept.push_back(std::move(board));
        }
        return withBoards(stock, plan, kept);
    }
    return std::nullopt;
}

} // namespace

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
    std::vector<Order> orders;
    for (const auto &key : keys)
        orders.push_back(sortedBy(stock, key));
    std::optional<Nesting> best = sixPlans(stock, orders);
    // Further candidates replace it only with strictly fewer sheets, so the six plans keep
    // their places whenever no other one saves a sheet; none is tried once a plan meets the
    // bound on its sheets.
    const std::vector<qsizetype> bounds = sheetBounds(stock);
    const qsizetype bound = std::accumulate(bounds.begin(), bounds.end(), qsizetype(0));
    const std::size_t n = std::max<std::size_t>(1, stock.pieces.size());
    const auto open = [&] { return qsizetype(best->boards().size()) > bound; };
    SheetPool pool(stock);
    const auto offer = [&](Nesting plan) {
        pool.add(plan.boards());
        if (plan.boards().size() < best->boards().size())
            best = std::move(plan);
    };
    const auto others = otherRules(orders);
    for (std::size_t run = 0; run < std::min(others.size(), kExtraEffort / n) && open(); ++run)
        offer(nested(stock, *others[run].first, others[run].second));
    if (open()) {
        std::vector<Order> sheetOrders = orders;
        sheetOrders.push_back(sortedBy(stock, [](const Piece &p) { return p.l; }));
        offer(sheetBySheet(stock, sheetOrders, std::vector<bool>(stock.pieces.size(), false)));
    }
    // Then the best run again and again with its order shaken, each run kept when it uses no
    // more sheets than the one it came from.
    std::minstd_rand random(1);
    Nesting current = *best;
    const std::size_t rounds = std::min(kMaxRounds, kRoundsEffort / (n * n));
    for (std::size_t round = 0; round < rounds && open(); ++round) {
        Nesting next = nested(stock, shaken(current, random), current.rules());
        offer(next);
        if (next.boards().size() <= current.boards().size())
            current = std::move(next);
    }
    if (open())
        offer(Repacking(stock, orders, *best, 0, pool).run(kRepackEffort, bounds));
    // Then the re-nesting once more from the best plan, with each sheet searched for a fuller
    // fill: it only ever adds to what the plain re-nesting saved.
    if (open())
        offer(Repacking(stock, orders, *best, kSheetSearchSteps, pool).run(kRepackEffort, bounds));
    // Last, on short lists, plans made sheet by sheet that may take any of the fullest sheets met
    // so far; the one of them on as many sheets as the best plan that leaves least on its emptiest
    // sheet is then re-nested plainly, with a quarter of the effort: a start the re-nestings did
    // not have.
    if (open()) {
        pool.add(best->boards());
        PoolDraws draws(stock, orders, pool);
        const std::size_t work = n * std::size_t(best->boards().size());
        std::optional<Nesting> drained;
        for (std::size_t draw = 0; draw < std::min(kDraws, kDrawsEffort / work) && open(); ++draw) {
            Nesting plan = withBoards(stock, *best, draws.next());
            if (plan.boards().size() == best->boards().size()
                && (!drained || emptiestOf(plan).used < emptiestOf(*drained).used))
                drained = plan;
            offer(std::move(plan));
        }
        if (drained && open())
            offer(Repacking(stock, orders, *drained, 0, pool).run(kRepackEffort / 4, bounds));
    }
    // Last, on few pieces of a material, a search through every way of cutting them from one
    // sheet fewer.
    if (open()) {
        if (std::optional<Nesting> fewer = searchedFewer(stock, *best, bounds))
            offer(std::move(*fewer));
    }
    return planOf(stock, *best, keepGrain);
}

} // namespace layout
