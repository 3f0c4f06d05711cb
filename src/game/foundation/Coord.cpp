/*
 * Lists the board cells around a cell, nearest first, and keeps each list for later calls. The
 * GetNear functions all lead to Neighbourhood, which builds a list on the first request for a cell
 * and range and then hands out the stored one. Coord::Sort relies on DistanceSorter, whose exact
 * steps settle the ties, so another algorithm could change the results while still sorting by
 * distance.
 */
#include "game/foundation/Coord.h"

#include "engine/base/Format.h"
#include "engine/core/Math.h"
#include "game/foundation/Define.h"

#include <algorithm>
#include <map>

namespace orvale {
namespace {

bool IsOnGrid(Coord cell) {
    return cell.x >= 0 && cell.x < Define::BoardCol && cell.y >= 0 && cell.y < Define::BoardRowMax;
}

/// Spelt out rather than left to std::sort, because the order it leaves among cells of equal
/// distance must be the same on every platform.
class DistanceSorter {
public:
    DistanceSorter(std::vector<Coord>& cells, Coord origin) : _cells(cells), _origin(origin) {}

    void SortRange(int lo, int hi) {
        // Recursion takes the right part and the loop goes on with the left. An empty list arrives
        // as 0 and -1 and reaches an insertion sort that does nothing.
        while (hi - lo + 1 > SmallRange) {
            const int pivot = Partition(lo, hi);
            SortRange(pivot + 1, hi);
            hi = pivot - 1;
        }
        // Three cells need their own case because ties come out differently: distances 2a, 2b, 1
        // become 1, 2b, 2a here, but 1, 2a, 2b in InsertionSort.
        if (hi - lo == 2) {
            OrderThree(lo, hi - 1, hi);
        } else {
            InsertionSort(lo, hi);
        }
    }

private:
    static constexpr int SmallRange = 16;

    int DistanceAt(int index) const {
        // The larger offset counts, so a diagonal step is 1 and a whole ring of cells is tied.
        return std::max(std::abs(_origin.x - _cells[index].x), std::abs(_origin.y - _cells[index].y));
    }

    void Swap(int a, int b) { std::swap(_cells[a], _cells[b]); }

    void OrderTwo(int a, int b) {
        if (DistanceAt(a) > DistanceAt(b)) {
            Swap(a, b);
        }
    }

    void OrderThree(int a, int b, int c) {
        OrderTwo(a, b);
        OrderTwo(a, c);
        OrderTwo(b, c);
    }

    void InsertionSort(int lo, int hi) {
        for (int next = lo + 1; next <= hi; ++next) {
            for (int at = next; at > lo && DistanceAt(at) < DistanceAt(at - 1); --at) {
                Swap(at, at - 1);
            }
        }
    }

    int Partition(int lo, int hi) {
        const int mid = lo + (hi - lo) / 2;
        // Leaves a cell no farther than the pivot at lo, and the swap below puts the pivot itself
        // at hi - 1; these stop both scans before they run off the range.
        OrderThree(lo, mid, hi);
        const int pivot = DistanceAt(mid);
        Swap(mid, hi - 1);
        for (int left = lo, right = hi - 1;;) {
            while (DistanceAt(++left) < pivot) {
            }
            while (pivot < DistanceAt(--right)) {
            }
            if (left >= right) {
                Swap(left, hi - 1);
                return left;
            }
            Swap(left, right);
        }
    }

    std::vector<Coord>& _cells;
    Coord _origin;
};

std::vector<Coord> SideNeighbours(Coord cell) {
    std::vector<Coord> cells{{cell.x, cell.y - 1}, {cell.x, cell.y + 1}, {cell.x - 1, cell.y}, {cell.x + 1, cell.y}};
    std::erase_if(cells, std::not_fn(IsOnGrid));
    return cells;
}

std::vector<Coord> CellsWithin(Coord centre, int range) {
    std::vector<Coord> cells;
    // This row-by-row starting order also decides how ties fall in the sort below.
    for (int y = centre.y - range; y <= centre.y + range; ++y) {
        for (int x = centre.x - range; x <= centre.x + range; ++x) {
            if (const Coord cell{x, y}; IsOnGrid(cell) && cell != centre) {
                cells.push_back(cell);
            }
        }
    }
    Coord::Sort(cells, centre);
    return cells;
}

// Shares the cache key with real ranges, which GetNearRange keeps at 0 or more so that none
// collides with it.
constexpr int SidesOnly = -1;

const std::vector<Coord>& Neighbourhood(Coord cell, int range) {
    // References handed out stay valid: entries are never removed, and a std::map does not move
    // them when it grows.
    static std::map<std::pair<Coord, int>, std::vector<Coord>> cache;
    const auto [entry, isNew] = cache.try_emplace({cell, range});
    if (isNew) {
        entry->second = range == SidesOnly ? SideNeighbours(cell) : CellsWithin(cell, range);
    }
    return entry->second;
}

}  // namespace

std::string Coord::ToString() const { return Format("x:{0}, y{1}", x, y); }

Vec2 Coord::ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

const std::vector<Coord>& Coord::GetNearHorizontalAndVertical() const { return Neighbourhood(*this, SidesOnly); }

const std::vector<Coord>& Coord::GetNearRange(int range) const { return Neighbourhood(*this, std::max(range, 0)); }

const std::vector<Coord>& Coord::GetNearAll() const {
    // The larger side, 9, exceeds the distance between any two cells of the grid, which is at most
    // 8.
    return GetNearRange(std::max(Define::BoardCol, Define::BoardRowMax));
}

const std::vector<Coord>& Coord::GetNear(AreaType area) const {
    switch (area) {
        case AreaType::NearHorizontalAndVertical: return GetNearHorizontalAndVertical();
        case AreaType::Near1x1: return GetNear1x1();
        case AreaType::Near3x3: return GetNear3x3();
    }
    throw std::invalid_argument(Format("not found area {0}", area));
}

void Coord::Sort(std::vector<Coord>& list, Coord origin) {
    DistanceSorter(list, origin).SortRange(0, static_cast<int>(list.size()) - 1);
}

}  // namespace orvale
