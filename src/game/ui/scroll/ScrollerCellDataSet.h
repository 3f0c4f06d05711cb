#pragma once

#include <algorithm>
#include <deque>
#include <vector>

namespace orvale {

/// One row of a grid-like list. A default T (a null pointer) is a blank cell.
template <class T>
class ScrollerCellRow {
public:
    T& operator[](int i) { return _data.at(i); }
    const T& operator[](int i) const { return _data.at(i); }
    auto begin() const { return _data.begin(); }
    auto end() const { return _data.end(); }
    int Count() const { return static_cast<int>(_data.size()); }
    float CurrentSize() const { return _currentSize; }

    void Add(T data, float size) {
        _data.push_back(std::move(data));
        _currentSize += size;
    }

    /// -1 when nothing matches.
    template <class Condition>
    int FindIndex(Condition condition) const {
        const auto found = std::find_if(begin(), end(), condition);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    template <class Condition>
    T Find(Condition condition) const {
        const int index = FindIndex(condition);
        return index < 0 ? T() : _data[index];
    }

private:
    std::vector<T> _data;
    float _currentSize = 0;
};

/// Splits cells into rows. `rowCount` is both the entries of a full row and the room in it.
template <class T>
class ScrollerCellDataSet {
public:
    using Row = ScrollerCellRow<T>;

    explicit ScrollerCellDataSet(int rowCount) : _rowCount(rowCount) {}

    Row& operator[](int i) { return _datas.at(i); }
    const Row& operator[](int i) const { return _datas.at(i); }
    auto begin() const { return _datas.begin(); }
    auto end() const { return _datas.end(); }
    int Count() const { return static_cast<int>(_datas.size()); }
    void Clear() { _datas.clear(); }
    Row& Add() { return _datas.emplace_back(); }

    /// The last row that is not full, or a new one.
    Row& GetLastOrAdd() {
        const auto open =
            std::find_if(_datas.rbegin(), _datas.rend(), [this](const Row& row) { return row.Count() != _rowCount; });
        return open == _datas.rend() ? Add() : *open;
    }

    /// A cell that does not fit fills the row up with blanks and starts the next.
    void SetLastOrAdd(T data, float dataSize) {
        if (Row& row = GetLastOrAdd(); row.CurrentSize() + dataSize > static_cast<float>(_rowCount))
            while (row.Count() < _rowCount) row.Add(T(), 1);
        GetLastOrAdd().Add(std::move(data), dataSize);
    }

private:
    std::deque<Row> _datas;
    int _rowCount;
};

}  // namespace orvale
