#pragma once

#include "game/season/pass_kit/PassSteps.h"

namespace orvale {

class SeasonPassController;
class SeasonPassStepController;

/// The season pass's steps for the shared step views: its own table, unlocked by missions, and its golden ticket.
class SeasonPassSteps final : public PassSteps {
public:
    SeasonPassSteps(SeasonPassStepController& steps, SeasonPassController& season) : _steps(steps), _season(season) {}

    std::optional<RewardData> Reward(int step, bool isVip) const override;
    bool IsClaimed(int step, bool isVip) const override;
    bool IsOpen(int step) const override;
    bool IsVip() const override;
    int CurrentStep() const override;
    bool IsReached(int step) const override;
    int MaxStep() const override;
    bool Claim(int step, bool isVip) override;
    void OfferVip() const override;
    std::string ClosedStepTerm() const override { return "UISeasonStep_ClosedReward"; }

private:
    SeasonPassStepController& _steps;
    SeasonPassController& _season;
};

/// What a season pass widget works on: the season pass's steps.
class SeasonPassStepsOf {
public:
    void Construct(SeasonPassStepController& steps, SeasonPassController& season) {
        _seasonSteps = std::make_shared<SeasonPassSteps>(steps, season);
    }

protected:
    PassStepsRef _seasonSteps;
};

}  // namespace orvale
