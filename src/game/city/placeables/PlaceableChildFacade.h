#pragma once

#include "game/city/placeables/AppearFacade.h"

namespace orvale {

/// One part of a placeable. It keeps to the map's timing, and the main character clears it with the right tool.
class PlaceableChildFacade final : public AppearFacade {
private:
    const AppearTiming& Timing() const override;
    void StartSpecialAnimation(bool onOff) override;
};

/// A map object outside any placeable, such as one that a decoration brings along. It has a timing of its own.
class MapObjEffectFacade final : public AppearFacade {
private:
    void Bind(Refs& refs) override;
    const AppearTiming& Timing() const override { return _timing; }
    void StartSpecialAnimation(bool onOff) override;

    AppearTiming _timing;
};

}  // namespace orvale
