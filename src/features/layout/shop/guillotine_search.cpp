#include "features/layout/shop/guillotine_search.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <unordered_map>

namespace layout {

namespace {

constexpr double kEps = 1e-9;

using Set = std::uint64_t;

// One of the smallest boards holding a set of pieces: a single piece either way round, or two
// parts of the set side by side along the sheet's length or one above the other.
struct Box {
    double l = 0;
    double w = 0;
    Set first = 0; // the first part's pieces; none for a single piece
    std::size_t firstBox = 0;
    std::size_t secondBox = 0;
    bool sideBySide = false;
    bool turned = false;
};

// The pieces left beside the largest, in order, and the board each of them and all after it take.
struct Others {
    std::vector<std::size_t> pieces;
    std::vector<double> after;
};

class Search {
public:
    Search(const std::vector<SearchPiece> &pieces, const SheetSize &sheet, std::size_t steps)
        : _k(sheet.kerfIn)
        , _length(sheet.lengthIn + sheet.kerfIn)
        , _width(sheet.widthIn + sheet.kerfIn)
        , _steps(steps)
    {
        // The largest first, so that each sheet starts from the hardest piece to place, and
        // pieces of one size side by side, so that they are taken in turn.
        _index.resize(pieces.size());
        std::iota(_index.begin(), _index.end(), std::size_t(0));
        std::stable_sort(_index.begin(), _index.end(), [&](std::size_t a, std::size_t b) {
            const SearchPiece &p = pieces[a];
            const SearchPiece &q = pieces[b];
            if (p.l * p.w != q.l * q.w)
                return p.l * p.w > q.l * q.w;
            return p.l != q.l ? p.l > q.l : p.mayTurn > q.mayTurn;
        });
        for (const std::size_t i : _index) {
            const SearchPiece &piece = pieces[i];
            // Over half the sheet both ways, however it lies: no two such share a sheet.
            const auto large = [&](double l, double w) {
                return 2 * (l + _k) > _length + kEps && 2 * (w + _k) > _width + kEps;
            };
            if (large(piece.l, piece.w) && (!piece.mayTurn || large(piece.w, piece.l)))
                _large |= Set(1) << _pieces.size();
            _pieces.push_back(piece);
            _areas.push_back((piece.l + _k) * (piece.w + _k));
        }
    }

    std::optional<std::vector<SearchSheet>> run(std::size_t sheets)
    {
        if (_pieces.size() > kSearchMostPieces)
            return std::nullopt;
        const Set all = _pieces.size() == 64 ? ~Set(0) : (Set(1) << _pieces.size()) - 1;
        if (!fill(all, sheets))
            return std::nullopt;
        std::vector<SearchSheet> found;
        for (const Set set : _chosen) {
            SearchSheet sheet;
            const Box &box = boxes(set).front();
            place(set, 0, 0, 0, sheet);
            for (const FreeRect &rest : { FreeRect { _length - box.l, _width, box.l, 0 },
                     FreeRect { box.l, _width - box.w, 0, box.w } })
                keep(rest, sheet);
            found.push_back(std::move(sheet));
        }
        return found;
    }

private:
    [[nodiscard]] bool same(std::size_t a, std::size_t b) const
    {
        return _pieces[a].l == _pieces[b].l && _pieces[a].w == _pieces[b].w
            && _pieces[a].mayTurn == _pieces[b].mayTurn;
    }

    [[nodiscard]] double areaOf(Set set) const
    {
        double area = 0;
        for (std::size_t i = 0; i < _pieces.size(); ++i) {
            if (set >> i & 1)
                area += _areas[i];
        }
        return area;
    }

    // The smallest boards holding the set within the sheet, none when it does not fit; a board
    // holding it has both sides at least those of one of them.
    const std::vector<Box> &boxes(Set set)
    {
        if (const auto known = _boxes.find(set); known != _boxes.end())
            return known->second;
        std::vector<Box> made;
        const auto offer = [&](Box box) {
            if (box.l <= _length + kEps && box.w <= _width + kEps)
                made.push_back(box);
        };
        const Set lowest = set & (~set + 1);
        if (set == lowest) {
            const std::size_t i = std::size_t(__builtin_ctzll(set));
            const double l = _pieces[i].l + _k;
            const double w = _pieces[i].w + _k;
            offer(Box { .l = l, .w = w });
            if (_pieces[i].mayTurn)
                offer(Box { .l = w, .w = l, .turned = true });
        } else if (areaOf(set) <= _length * _width + kEps) {
            const Set rest = set ^ lowest;
            // Each way of dividing the set in two once: the first part holds its lowest piece.
            for (Set part = rest;; part = (part - 1) & rest) {
                const Set first = lowest | part;
                const Set second = set ^ first;
                if (second != 0) {
                    const std::vector<Box> &a = boxes(first);
                    const std::vector<Box> &b = a.empty() ? a : boxes(second);
                    for (std::size_t i = 0; i < a.size(); ++i) {
                        for (std::size_t j = 0; j < b.size(); ++j) {
                            offer(Box {
                                a[i].l + b[j].l, std::max(a[i].w, b[j].w), first, i, j, true });
                            offer(Box {
                                std::max(a[i].l, b[j].l), a[i].w + b[j].w, first, i, j, false });
                        }
                    }
                    _steps -= std::min(_steps, a.size() * b.size());
                }
                if (part == 0 || _steps == 0)
                    break;
            }
        }
        // Only the boards no other one is within.
        std::sort(made.begin(), made.end(),
            [](const Box &a, const Box &b) { return a.l != b.l ? a.l < b.l : a.w < b.w; });
        std::vector<Box> smallest;
        for (const Box &box : made) {
            if (smallest.empty() || box.w < smallest.back().w - kEps)
                smallest.push_back(box);
        }
        return _boxes.emplace(set, std::move(smallest)).first->second;
    }

    // Whether the pieces left go on so many sheets, the chosen sets holding them when they do.
    bool fill(Set left, std::size_t sheets)
    {
        if (left == 0)
            return true;
        if (sheets == 0 || _steps == 0)
            return false;
        --_steps;
        if (const auto failed = _failed.find(left);
            failed != _failed.end() && failed->second >= sheets)
            return false;
        const double area = areaOf(left);
        if (area > double(sheets) * _length * _width + kEps)
            return false;
        if (std::size_t(__builtin_popcountll(left & _large)) > sheets)
            return false;
        const std::size_t largest = std::size_t(__builtin_ctzll(left));
        const Set start = Set(1) << largest;
        if (boxes(start).empty())
            return false;
        const double least = area - double(sheets - 1) * _length * _width;
        std::vector<std::size_t> others;
        for (std::size_t i = largest + 1; i < _pieces.size(); ++i) {
            if (left >> i & 1)
                others.push_back(i);
        }
        std::vector<double> after(others.size() + 1, 0);
        for (std::size_t c = others.size(); c-- > 0;)
            after[c] = after[c + 1] + _areas[others[c]];
        if (grow(left, sheets, start, _areas[largest], { others, after }, 0, least))
            return true;
        if (_steps > 0)
            _failed[left] = std::max(_failed[left], sheets);
        return false;
    }

    // Adds the others from the given one on to the sheet's set in every way the sheet holds, and
    // fills the other sheets with what is left of each set none of the others fits beside.
    bool grow(Set left, std::size_t sheets, Set set, double area, const Others &others,
        std::size_t from, double least)
    {
        // Not even all the others from here on make the sheet as full as it must be.
        if (area + others.after[from] < least - kEps)
            return false;
        bool grown = false;
        const std::vector<std::size_t> &pieces = others.pieces;
        for (std::size_t c = from; c < pieces.size() && _steps > 0; ++c) {
            const std::size_t i = pieces[c];
            // Of pieces of one size, the first left is taken before the next.
            if (c > 0 && same(pieces[c - 1], i) && !(set >> pieces[c - 1] & 1))
                continue;
            const Set more = set | Set(1) << i;
            if (area + _areas[i] > _length * _width + kEps || boxes(more).empty())
                continue;
            grown = true;
            if (grow(left, sheets, more, area + _areas[i], others, c + 1, least))
                return true;
        }
        if (grown || area < least - kEps || _steps == 0)
            return false;
        for (const std::size_t i : pieces) {
            const Set more = set | Set(1) << i;
            if (more != set && area + _areas[i] <= _length * _width + kEps && !boxes(more).empty())
                return false;
        }
        _chosen.push_back(set);
        if (fill(left & ~set, sheets - 1))
            return true;
        _chosen.pop_back();
        return false;
    }

    // Lays the set's pieces out as its box is made, from the corner given.
    void place(Set set, std::size_t box, double x, double y, SearchSheet &sheet)
    {
        const Box made = boxes(set)[box];
        if (made.first == 0) {
            sheet.spots.push_back(
                SearchSpot { _index[std::size_t(__builtin_ctzll(set))], x, y, made.turned });
            return;
        }
        const Set second = set ^ made.first;
        const Box a = boxes(made.first)[made.firstBox];
        const Box b = boxes(second)[made.secondBox];
        place(made.first, made.firstBox, x, y, sheet);
        if (made.sideBySide) {
            place(second, made.secondBox, x + a.l, y, sheet);
            const Box &lower = a.w < b.w ? a : b;
            keep(FreeRect { lower.l, made.w - lower.w, a.w < b.w ? x : x + a.l, y + lower.w },
                sheet);
        } else {
            place(second, made.secondBox, x, y + a.w, sheet);
            const Box &shorter = a.l < b.l ? a : b;
            keep(FreeRect { made.l - shorter.l, shorter.w, x + shorter.l, a.l < b.l ? y : y + a.w },
                sheet);
        }
    }

    void keep(const FreeRect &rest, SearchSheet &sheet) const
    {
        if (rest.l > _k + kEps && rest.w > _k + kEps)
            sheet.free.push_back(rest);
    }

    double _k;
    double _length;
    double _width;
    std::size_t _steps;
    std::vector<std::size_t> _index; // each piece's place among those given
    std::vector<SearchPiece> _pieces;
    std::vector<double> _areas; // with the kerf
    Set _large = 0; // the pieces over half the sheet both ways
    std::unordered_map<Set, std::vector<Box>> _boxes;
    // The most sheets each set of pieces left was shown not to go on.
    std::unordered_map<Set, std::size_t> _failed;
    std::vector<Set> _chosen;
};

} // namespace

std::optional<std::vector<SearchSheet>> searchSheets(const std::vector<SearchPiece> &pieces,
    const SheetSize &sheet, std::size_t sheets, std::size_t steps)
{
    return Search(pieces, sheet, steps).run(sheets);
}

} // namespace layout
