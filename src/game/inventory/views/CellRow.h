#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Refs.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Layout.h"

#include <string_view>
#include <vector>

namespace orvale {

class Node;

/// Keeps as many copies of a template under a layout as there are things to show. Spare ones are switched off.
template <class Cell>
class CellRow {
public:
    void Bind(Refs& refs, std::string_view parentId, std::string_view prefabId) {
        refs(parentId, _parent);
        refs(prefabId, _prefab);
    }

    /// Calls `fill(cell, index)` for each.
    template <class Fill>
    void Show(size_t count, Fill fill) {
        while (_cells.size() < count) {
            _cells.push_back(Instantiate<Cell>(_prefab, _parent));
        }
        for (size_t i = 0; i < _cells.size(); ++i) {
            _cells[i]->SetActive(i < count);
            if (i < count) {
                fill(*_cells[i], static_cast<int>(i));
            }
        }
        Layout::ForceRebuild(_parent);
    }

    const Ref<Cell>& operator[](int index) const { return _cells.at(index); }

private:
    Ref<Node> _parent;
    Prefab _prefab;
    std::vector<Ref<Cell>> _cells;
};

}  // namespace orvale
