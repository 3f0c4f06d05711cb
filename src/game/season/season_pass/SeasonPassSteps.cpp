/*
 * Adapts the season pass to the shared step views by passing each question to the step controller,
 * the season controller or the step table. It holds no state, so answers follow those sources at
 * once.
 */
#include "game/season/season_pass/SeasonPassSteps.h"

#include "game/season/season_pass/SeasonPassController.h"
#include "game/season/season_pass/SeasonPassStepController.h"
#include "game/season/season_pass/SeasonPassStepData.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {

std::optional<RewardData> SeasonPassSteps::Reward(int step, bool isVip) const {
    return SeasonPassStepData::GetReward(step, isVip);
}

bool SeasonPassSteps::IsClaimed(int step, bool isVip) const { return _steps.IsAlreadyAcceptReward(step, isVip); }

// A step that is ready to unlock still counts as closed until its items are delivered.
bool SeasonPassSteps::IsOpen(int step) const { return _steps.GetStepState(step) == SeasonPassStepState::Unlock; }

bool SeasonPassSteps::IsVip() const { return _season.IsVip().Value(); }

int SeasonPassSteps::CurrentStep() const { return _steps.UnlockStep().Value(); }

bool SeasonPassSteps::IsReached(int step) const { return _steps.IsUnlocked(step); }

// Throws for an empty table, unlike the controller's own MaxStep, which gives 0.
int SeasonPassSteps::MaxStep() const { return SeasonPassStepData::GetMaxStep(); }

bool SeasonPassSteps::Claim(int step, bool isVip) { return _steps.AcceptReward(step, isVip); }

void SeasonPassSteps::OfferVip() const { UIViewController::ShowView(ViewDB::SeasonPassPurchase); }

}  // namespace orvale
