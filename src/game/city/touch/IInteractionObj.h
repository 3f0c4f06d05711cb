#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace orvale {

class Collider;

/// Of the objects under a touch, the one of the highest type gets it.
enum class InteractionType {
    None = 0,
    PressInteraction = 10,
    AnimationInteraction = 20,
    RewardAdsInteraction = 30,
    PopupInteraction = 40,
    ItemInteraction = 50,
    PackageInteraction = 60,
    EventEntranceArrow = 70,
    QuestArrow = 80,
    DialogueInteraction = 90,
    MapDownloadInteraction = 100,
};

/// Something on the map that can be touched, through the Collider on its node. It does not act on a touch
/// itself: ColliderTouchController picks one of all the objects under the pointer and calls its `onClicked`.
class IInteractionObj : public Component {
public:
    /// Listens to the collider, also on a node that starts switched off.
    void ConstructBase();

    virtual InteractionType interactionType() const = 0;

    std::function<void()> onClicked;
    /// False lets the touch go to the next object. Each test may be empty.
    std::function<bool()> interactableFunc;
    std::function<Task<bool>()> interactableFuncAsync;
    /// True takes the touch whatever else is under it, and through every lock.
    std::function<bool()> interactableForceFunc;
    /// Ranks objects of one type; the higher wins.
    int order = 0;

protected:
    virtual void OnPress() = 0;
    /// Every frame while the press is held.
    virtual void OnPressDrag() = 0;
    /// Lifted over the object.
    virtual void OnPressRelease() = 0;
    /// Lifted elsewhere, or the object was switched off under the finger.
    virtual void OnPressLost() = 0;

    /// False when a press is already in progress.
    bool BeginPress();
    bool HasDraggedAway() const;
    void CheckTouch();

    /// A press is in progress, and where on the screen it began.
    bool onClick = false;
    Vec2 onClickPos;
};

}  // namespace orvale
