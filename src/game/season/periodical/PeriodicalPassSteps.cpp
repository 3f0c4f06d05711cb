/*
 * Answers the shared step views' questions about one pass. Static step rows come from the step
 * table by the pass key, while progress, claims and VIP state come from the event controller.
 * Nothing is cached here, so a view that asks again after a claim gets the controller's current
 * answer. The controller is held by reference and must outlive this object.
 */
#include "game/season/periodical/PeriodicalPassSteps.h"

#include "game/foundation/LocText.h"
#include "game/season/LobbyEventPassStepData.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/season/periodical/views/PeriodicalEventPassPopup.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {

std::optional<RewardData> PeriodicalPassSteps::Reward(int step, bool isVip) const {
    return LobbyEventPassStepData::GetReward(_key, step, isVip);
}

bool PeriodicalPassSteps::IsClaimed(int step, bool isVip) const {
    return _events.IsAlreadyAcceptReward(_key, step, isVip);
}

// Only the exact Unlock state counts as open; every other state answers false.
bool PeriodicalPassSteps::IsOpen(int step) const { return _events.GetStepState(step) == SeasonPassStepState::Unlock; }

bool PeriodicalPassSteps::CanReceive(int step, bool isVip) const { return _events.CanGetReward(_key, step, isVip); }

bool PeriodicalPassSteps::IsVip() const { return _events.IsPassVip(); }

int PeriodicalPassSteps::CurrentStep() const { return _events.GetPassStep(_key); }

int PeriodicalPassSteps::MaxStep() const { return LobbyEventPassStepData::GetMaxStep(_key); }

std::string PeriodicalPassSteps::MaxText() const { return AppUtils::LocFormat("UIBotanicalPass_Max"); }

bool PeriodicalPassSteps::Claim(int step, bool isVip) { return _events.AcceptReward(step, isVip); }

void PeriodicalPassSteps::OfferVip() const {
    // Without a running event or a shop key there is nothing to sell, so the call ends without
    // opening a view.
    if (_events.GetEventData() && !_events.GetPassShopKey().empty())
        UIViewController::ShowView(_events.GetPurchaseViewDBName());
}

void PeriodicalPassSteps::Explain() const { UIViewController::ShowView(ViewDB::TutorialEventPeriodical); }

bool PeriodicalPassSteps::TakesTaps() const { return PeriodicalEventPassPopup::RewardClaimable; }

}  // namespace orvale
