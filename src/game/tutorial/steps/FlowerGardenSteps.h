#pragma once

#include "game/tutorial/steps/GuideStep.h"

namespace orvale {

class FlowerGardenInventoryController;

/// The first garden workshop whose request can be handed in: the hand points at the request.
class GuideStepFlowerGardenFactoryFirstQuestReady final : public GuideStep {
public:
    using GuideStep::GuideStep;

private:
    void Register() override;
};

/// The first work a garden workshop starts: the hand has done its job.
class GuideStepFlowerGardenFactoryFirstWork final : public GuideStep {
public:
    using GuideStep::GuideStep;

private:
    void Register() override;
    void Finish() override;
};

/// The garden's first flower at the top of its chain: the gardener tells what such flowers are for.
class GuideStepFlowerGardenSpawnMaxFlower final : public GuideStep {
public:
    using GuideStep::GuideStep;

private:
    void Register() override;
    void Finish() override;
};

/// The first thing that goes into the garden shed while a board is shown: how to take it out again.
class GuideStepFlowerGardenFactoryFirstInventory final : public GuideStep {
public:
    GuideStepFlowerGardenFactoryFirstInventory(const GuideServices& game, TutorialStep step,
                                               FlowerGardenInventoryController& storage)
        : GuideStep(game, step), _storage(storage) {}

private:
    void Register() override;
    void Finish() override;

    FlowerGardenInventoryController& _storage;
};

}  // namespace orvale
