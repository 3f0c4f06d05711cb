#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace orvale {

class PlaceableChildFacade;

/// A numbered object of an area that quests switch on or off: a heap to clear, a roof to put up.
/// Its node stays active; its parts come and go.
class PlaceableObjFacade final : public Component {
public:
    /// The wait between two of `count` objects that are switched one after another.
    static float GetDelay(bool isMin, int count);

    const std::vector<Ref<PlaceableChildFacade>>& GetChildList() const { return _placeableChildList; }
    /// The state last asked for.
    bool CheckOnOff() const { return _currentOnOff; }
    /// The state in a new game.
    bool InitOnOff() const { return _initOnOff; }

    /// From its node, where a quest's marker points, to where it stands on the ground.
    Vec2 FootOffset() const { return _footOffset; }

    /// Switches at once.
    void SetPlaceable(bool onOff);
    /// Starts the parts one after another; ends one delay after the last has begun.
    Task<> StartPlaceableAsync(bool onOff, bool isMin);

private:
    void Bind(Refs& refs) override;

    std::vector<Ref<PlaceableChildFacade>> _placeableChildList;
    Vec2 _footOffset;
    bool _initOnOff = false;
    bool _currentOnOff = false;
    /// Counts the switches, so that one that was overtaken starts no more parts.
    int _switches = 0;
};

}  // namespace orvale
