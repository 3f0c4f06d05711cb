#pragma once

#include "game/city/map/MapAreaFacade.h"

namespace orvale {

/// The loaded areas, in the order in which they were loaded.
class MapAreaList {
public:
    /// Empty when the area is not loaded.
    Ref<MapAreaFacade> operator[](std::string_view name) const {
        const auto found = std::find_if(begin(), end(), [&](const auto& area) { return area->GetName() == name; });
        return found == end() ? nullptr : *found;
    }
    bool Contains(std::string_view name) const { return static_cast<bool>((*this)[name]); }
    std::vector<std::string> GetNames() const {
        std::vector<std::string> names;
        for (const auto& area : _data) names.push_back(area->GetName());
        return names;
    }

    void Add(Ref<MapAreaFacade> area) { _data.push_back(std::move(area)); }

    std::vector<Ref<MapAreaFacade>>::const_iterator begin() const { return _data.begin(); }
    std::vector<Ref<MapAreaFacade>>::const_iterator end() const { return _data.end(); }

private:
    std::vector<Ref<MapAreaFacade>> _data;
};

}  // namespace orvale
