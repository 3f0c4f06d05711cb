#pragma once

#include "engine/base/Fields.h"
#include "game/foundation/Enums.h"

#include <compare>
#include <functional>

namespace orvale {

struct Vec2;

/// A cell of a merge board: column x, row y.
///
/// Neighbourhoods always span the largest board; callers drop the rows they do not have. Their
/// order decides which free cell a new item takes, so it is part of the rules.
struct Coord {
    int x = 0;
    int y = 0;
    ORVALE_FIELDS(x, y)

    static const Coord Invalid;
    static const Coord Zero;

    constexpr auto operator<=>(const Coord&) const = default;
    constexpr int GetHashCode() const { return x << 16 | y; }
    std::string ToString() const;
    Vec2 ToVector2() const;

    static constexpr int SqrMagnitude(Coord a, Coord b) {
        return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
    }

    const std::vector<Coord>& GetNearHorizontalAndVertical() const;
    /// The other cells within that many king's moves, nearest first.
    const std::vector<Coord>& GetNearRange(int range) const;
    const std::vector<Coord>& GetNear1x1() const { return GetNearRange(1); }
    const std::vector<Coord>& GetBoosterArea() const { return GetNearRange(1); }
    const std::vector<Coord>& GetNear3x3() const { return GetNearRange(3); }
    const std::vector<Coord>& GetNearAll() const;
    const std::vector<Coord>& GetNear(AreaType area) const;

    /// Nearest to the origin first.
    static void Sort(std::vector<Coord>& list, Coord origin);
};

inline constexpr Coord Coord::Invalid{-1, -1};
inline constexpr Coord Coord::Zero{0, 0};

}  // namespace orvale

template <>
struct std::hash<orvale::Coord> {
    size_t operator()(orvale::Coord coord) const { return static_cast<size_t>(coord.GetHashCode()); }
};
