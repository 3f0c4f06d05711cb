#pragma once

#include "game/season/pass_kit/PassSteps.h"

#include <string>

namespace orvale {

class PeriodicalEventController;

/// The weekly pass's steps for the shared step views: the rows of its pass key and its own experience and claims.
class PeriodicalPassSteps final : public PassSteps {
public:
    PeriodicalPassSteps(PeriodicalEventController& events, std::string key) : _events(events), _key(std::move(key)) {}

    std::optional<RewardData> Reward(int step, bool isVip) const override;
    bool IsClaimed(int step, bool isVip) const override;
    bool IsOpen(int step) const override;
    bool CanReceive(int step, bool isVip) const override;
    bool IsVip() const override;
    int CurrentStep() const override;
    int MaxStep() const override;
    std::string MaxText() const override;
    bool Claim(int step, bool isVip) override;
    void OfferVip() const override;
    void Explain() const override;
    bool FliesToBoard() const override { return false; }
    bool TakesTaps() const override;

private:
    PeriodicalEventController& _events;
    std::string _key;
};

}  // namespace orvale
