#pragma once

#include "engine/core/Container.h"
#include "game/tutorial/steps/GuideStep.h"

#include <memory>
#include <vector>

namespace orvale {

class FlowerGardenInventoryController;

/// The course of the tutorial. Each game scene builds the steps that are not finished yet.
class GuideStepList final : public Object {
public:
    GuideStepList(GuideServices& game, FlowerGardenInventoryController& gardenStorage)
        : _game(game), _gardenStorage(gardenStorage) {}
    void Initialize();

private:
    void AddPrompts();
    void AddMergeLessons();
    void AddProductLessons();
    void AddQuestLessons();
    void AddFeatureLessons();
    void AnnounceFinishes();

    template <class Prompt, class... Args>
    void Start(Args&&... args);
    template <class Step, class... Args>
    void Add(TutorialStep step, Args&&... args);

    const GuideServices& _game;
    FlowerGardenInventoryController& _gardenStorage;
    std::vector<std::unique_ptr<GuidePrompt>> _prompts;
};

}  // namespace orvale
