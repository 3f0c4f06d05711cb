#pragma once

#include "game/tutorial/steps/GuideStep.h"

namespace orvale {

/// The garden's first flower at the top of its chain: the gardener tells what such flowers are for.
class GuideStepFlowerGardenSpawnMaxFlower final : public GuideStep {
public:
    using GuideStep::GuideStep;

private:
    void Register() override;
    void Finish() override;
};

}  // namespace orvale
