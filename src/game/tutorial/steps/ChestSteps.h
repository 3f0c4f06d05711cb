#pragma once

#include "engine/core/Task.h"
#include "game/foundation/ItemType.h"
#include "game/tutorial/steps/GuideStep.h"

namespace orvale {

class IItemContent;

/// Points at the stack while an item waits on top of it.
class GuideStepStackItem final : public GuideStep {
public:
    GuideStepStackItem(const GuideServices& game, TutorialStep step, ItemType itemType)
        : GuideStep(game, step), _itemType(itemType) {}

private:
    void Register() override;
    void Finish() override;
    void Run();

    ItemType _itemType;
};

/// Points at a closed chest, then at its open button, and once it is opening at the speed-up button.
class GuideStepOpenChest final : public GuideStep {
public:
    using GuideStep::GuideStep;

private:
    void Register() override;
    bool Possible() const;
    bool IsChestSelected() const;
    void RunSelectChest();
    void RunOpenChest();
    Task<> FinishTutorialAsync();
};

/// Only notes the first brown chest that is opened, since that one opens sooner.
class GuideStepOpenBrownChest final : public GuideStep {
public:
    using GuideStep::GuideStep;

private:
    void Register() override;
};

}  // namespace orvale
