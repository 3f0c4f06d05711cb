/*
 * Presents one event's pass through the shared step interface. Each query or action passes the
 * stored key on to the event controller, the event's local data, the pass table or the view
 * controller, and no answer is cached, so a caller sees the current state each time.
 * LobbyEventPassStepsOf holds the adapter for one key at a time, and its Construct has to run
 * before StepsOf, which dereferences both pointers set there.
 */
#include "game/lobby_event/pass/LobbyEventPassSteps.h"

#include "game/data/UserData.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/season/LobbyEventPassStepData.h"
#include "game/ui/UIViewController.h"

namespace orvale {

std::string EventPassViewName(const std::string& key) { return "EventPass_" + key; }
std::string EventPassPurchaseViewName(const std::string& key) { return "EventPassPurchase_" + key; }
std::string TutorialPassView(const std::string& key) { return "TutorialPass_" + key; }

void LobbyEventPassStepsOf::Construct(LobbyEventController& lobbyEventManager, UserData& userData) {
    _lobbyEventManager = &lobbyEventManager;
    _lobbyEventLocal = userData.LobbyEventLocal.get();
}

const PassStepsRef& LobbyEventPassStepsOf::StepsOf(const std::string& key) {
    // On the first call _steps is empty, the cast gives null, and the adapter gets built.
    const auto* current = dynamic_cast<const LobbyEventPassSteps*>(_steps.get());
    if (!current || current->Key() != key)
        _steps = LobbyEventPassSteps::Make(*_lobbyEventManager, *_lobbyEventLocal, key);
    // The reference is to the member itself, so a later call with another key changes what it
    // shows; copy it to keep the old steps.
    return _steps;
}

std::optional<RewardData> LobbyEventPassSteps::Reward(int step, bool isVip) const {
    return LobbyEventPassStepData::GetReward(_key, step, isVip);
}

bool LobbyEventPassSteps::IsClaimed(int step, bool isVip) const {
    return _events.IsAlreadyAcceptReward(_key, step, isVip);
}

bool LobbyEventPassSteps::IsOpen(int step) const {
    return _events.GetStepState(_key, step) == SeasonPassStepState::Unlock;
}

bool LobbyEventPassSteps::IsVip() const { return _events.IsVip(_key); }

int LobbyEventPassSteps::CurrentStep() const { return _local.TryAddLobbyEventData(_key).GetRewardPassStep(); }

int LobbyEventPassSteps::MaxStep() const { return LobbyEventPassStepData::GetMaxStep(_key); }

bool LobbyEventPassSteps::Claim(int step, bool isVip) { return _events.AcceptReward(_key, step, isVip); }

void LobbyEventPassSteps::OfferVip() const { UIViewController::ShowView(EventPassPurchaseViewName(_key)); }

void LobbyEventPassSteps::Explain() const { UIViewController::ShowView(TutorialPassView(_key)); }

}  // namespace orvale
