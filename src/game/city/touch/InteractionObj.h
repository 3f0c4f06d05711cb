#pragma once

#include "game/city/touch/IInteractionObj.h"

namespace orvale {

/// A map object that is tapped: pressed and released without a drag. A subclass sets `onClicked`.
class InteractionObj : public IInteractionObj {
public:
    InteractionType interactionType() const override { return InteractionType::None; }

protected:
    void OnPress() override { BeginPress(); }
    void OnPressDrag() override { onClick = onClick && !HasDraggedAway(); }
    void OnPressRelease() override {
        if (std::exchange(onClick, false)) CheckTouch();
    }
    void OnPressLost() override { onClick = false; }
};

/// A tap object that sells or pays out a shop entry.
class ShopInteractionObj : public InteractionObj {
public:
    std::string targetKey = "AdsInteraction_0";

protected:
    void Bind(Refs& refs) override { refs("targetKey", targetKey); }
};

}  // namespace orvale
