#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

namespace orvale {

/// A rectangular two-dimensional array. In JSON, one inner array per value of the first index.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int firstLength, int secondLength)
        : _lengths{firstLength, secondLength}, _cells(static_cast<size_t>(firstLength * secondLength)) {}

    int GetLength(int dimension) const { return _lengths[dimension != 0]; }
    bool IsEmpty() const { return _cells.empty(); }

    bool Contains(int first, int second) const {
        return first >= 0 && first < _lengths[0] && second >= 0 && second < _lengths[1];
    }

    /// Throws std::out_of_range.
    T& operator()(int first, int second) { return _cells[IndexOf(first, second)]; }
    const T& operator()(int first, int second) const { return _cells[IndexOf(first, second)]; }

    /// Cells that still fit keep their indices.
    void Resize(int firstLength, int secondLength) {
        Grid resized(firstLength, secondLength);
        for (int first = 0; first < firstLength && first < _lengths[0]; ++first) {
            for (int second = 0; second < secondLength && second < _lengths[1]; ++second) {
                resized(first, second) = std::move((*this)(first, second));
            }
        }
        *this = std::move(resized);
    }

    /// Every cell, the second index running fastest.
    auto begin() { return _cells.begin(); }
    auto end() { return _cells.end(); }
    auto begin() const { return _cells.begin(); }
    auto end() const { return _cells.end(); }

private:
    size_t IndexOf(int first, int second) const {
        if (!Contains(first, second)) {
            throw std::out_of_range("cell outside the grid");
        }
        return static_cast<size_t>(first * _lengths[1] + second);
    }

    int _lengths[2] = {0, 0};
    std::vector<T> _cells;
};

}  // namespace orvale
