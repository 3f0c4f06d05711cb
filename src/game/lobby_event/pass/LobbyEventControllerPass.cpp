// The pass of a lobby event: its points reach steps, each with a free and a VIP reward claimed once.
#include "engine/base/Design.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/app/Invalidate.h"
#include "game/app/Sounds.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/economy/EnergyController.h"
#include "game/economy/ProductBuffController.h"
#include "game/economy/RewardController.h"
#include "game/economy/RewardsInfoData.h"
#include "game/economy/views/GetRewardPopup.h"
#include "game/foundation/AppUtils.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/season/LobbyEventPassStepData.h"
#include "game/season/PassClaimRule.h"
#include "game/season/season_pass/SeasonPassController.h"
#include "game/ui/UIViewController.h"

namespace orvale {
namespace {

/// Buying Spring's pass buffs production by this fraction until the player's end of the event.
constexpr float SpringPassProductBuff = 0.2f;
constexpr const char* SpringPass = "Spring_0";

// Returns the live list, so an Add through it goes straight into the event's record. EnsurePass
// has to run first, as both lists are dereferenced without a test.
ReactiveList<int>& Claims(LobbyEventData& data, bool isVip) {
    data.EnsurePass();
    return isVip ? *data.GetRewardStepVip : *data.GetRewardStep;
}

bool IsClaimable(LobbyEventData& data, int step, bool isVip) {
    return PassClaimRule::CanClaim(data.GetRewardPassStep(), step, Claims(data, isVip), isVip, data.IsPassVip());
}

// Does not look at the claim lists: both callers record the step before coming here, which is what
// keeps a reward from being granted twice.
void Grant(const std::string& key, int step, bool isVip, const RewardData& reward) {
    if (RewardController::Instance) RewardController::Instance->GetReward(reward, EarnedBy::SeasonPassStepReward);
    AnalyticsController::LogEvent_SEASON_PASS_GET_ITEM(key, reward.GetRewardStr(), step, isVip, 0);
}

/// The quiet claim of the claim-all variants: recorded, then granted when the step has a reward of that kind. A
/// decoration so granted goes into its slot at once, as the pass has no popup to bring it there.
std::optional<RewardData> TryReceiveReward(LobbyEventData& data, int step, bool isVip) {
    if (isVip && !data.IsPassVip()) return std::nullopt;
    ReactiveList<int>& claimed = Claims(data, isVip);
    if (claimed.Contains(step)) return std::nullopt;
    // Recorded before the table is asked, so a step without a reward is marked too. The nullopt
    // that follows can therefore mean refused or merely nothing to pay.
    claimed.Add(step);
    std::optional<RewardData> reward = LobbyEventPassStepData::GetReward(data.EventKey, step, isVip);
    if (!reward) return std::nullopt;
    Grant(data.EventKey, step, isVip, *reward);
    if (reward->RewardType == RewardType::LobbyItem && LobbyObjectController::Instance)
        LobbyObjectController::Instance->StartChange(reward->LobbyObjectKey());
    return reward;
}

}  // namespace

// The flag is set before the claim because AcceptReward passes IsPassVip to the claim rule. The
// refresh is published last, after pass, energy and buff are dealt with, so listeners read the
// finished state.
void LobbyEventController::SetPassVip(const std::string& key) {
    _lobbyEventLocal.SetPassVip(key);
    AcceptReward(key, 0, true);
    if (key == SpringPass) {
        const DateTime now = AppUtils::GetGameTime();
        const DateTime end = GetEventEndTime(key);
        if (EnergyController::Instance) {
            // Called before the refill, so FullCharge works with the event's setting in place.
            // Energy and production share one span.
            EnergyController::Instance->SetEnergyIncMax(now, end);
            EnergyController::Instance->FullCharge();
        }
        if (ProductBuffController::Instance) ProductBuffController::Instance->SetBuff(now, end, SpringPassProductBuff);
    }
    Invalidate::Publish(Invalidate::TargetType::All);
}

// The loud claim of a single step: checked, recorded, then paid with sound and popup. False means
// refused; true means recorded, even when nothing was paid. An event without a record gets one.
bool LobbyEventController::AcceptReward(const std::string& key, int step, bool isVip) {
    LobbyEventData& data = _lobbyEventLocal.TryAddLobbyEventData(key);
    if (!IsClaimable(data, step, isVip)) return false;
    Claims(data, isVip).Add(step);
    // Buying the pass records VIP step 0, which pays nothing.
    if (step == 0 && isVip) return true;
    // A step without a reward of this kind is only recorded: granting its empty name would hand out a decoration
    // without a key.
    const std::optional<RewardData> reward = LobbyEventPassStepData::GetReward(key, step, isVip);
    if (!reward) return true;

    GameSoundController::PlaySfx(SFX::xu_shiming_wanquande);
    if (UIViewController::Instance) {
        if (const Ref<GetRewardPopup> popup = GetRewardPopup::Get())
            popup->SetView(RewardDataAssistant::ToRewardsInfoData(*reward));
    }
    Grant(key, step, isVip, *reward);
    if (SeasonPassController::Instance) SeasonPassController::Instance->ShowLobbyObjectView(*reward, [] {});
    return true;
}

bool LobbyEventController::IsAlreadyAcceptReward(const std::string& key, int step, bool isVip) {
    LobbyEventData& data = _lobbyEventLocal.TryAddLobbyEventData(key);
    if (step > data.GetRewardPassStep()) return false;
    return Claims(data, isVip).Contains(step);
}

// Searches from the reached step down, so the highest open step comes back. The step is 0 both
// when nothing is open and when step 0 is, so the return value has to be read. The VIP side counts
// as open until recorded, whether or not the pass is bought.
bool LobbyEventController::HaveUnreceivedRewards(const std::string& key, int& step) {
    step = 0;
    const int reached = _lobbyEventLocal.TryAddLobbyEventData(key).GetRewardPassStep();
    for (int s = reached; s >= 0; --s) {
        if (!IsAlreadyAcceptReward(key, s, false) || !IsAlreadyAcceptReward(key, s, true)) {
            step = s;
            return true;
        }
    }
    return false;
}

// Reads the record without adding one, so an event without data has nothing pending. A side counts
// when its table entry is filled and not yet taken. With step 4 reached, no pass bought, free step
// 4 taken and a free reward open at 3, step becomes 3 whatever VIP rewards those rows hold.
bool LobbyEventController::HaveUnreceivedRewardsWithoutVip(const std::string& key, int& step) const {
    step = 0;
    const auto data = _lobbyEventLocal.GetLobbyEventData(key);
    if (!data) return false;
    data->EnsurePass();
    for (int s = data->GetRewardPassStep(); s >= 0; --s) {
        const LobbyEventSeasonPassDesign* row = LobbyEventPassStepData::GetData(key, s);
        if (!row) continue;
        // A VIP reward counts as taken while the pass is not bought.
        const auto IsAlreadyAcceptRewardWithoutVip = [&](bool isVip) {
            return isVip ? !data->IsPassVip() || data->GetRewardStepVip->Contains(s) : data->GetRewardStep->Contains(s);
        };
        const bool freePending = !row->Reward.empty() && !IsAlreadyAcceptRewardWithoutVip(false);
        const bool vipPending = !row->RewardVip.empty() && !IsAlreadyAcceptRewardWithoutVip(true);
        if (freePending || vipPending) {
            step = s;
            return true;
        }
    }
    return false;
}

void LobbyEventController::TryStartPastPassRewards(const std::string& key) {
    const LobbyEventDesign* row = DesignRow(key);
    if (row && row->EventType == LobbyEventType::EventPass && !CanEarnEventPoint(key)) AcceptAllRewards(key);
}

// Runs up to the reached step, free before VIP, and drops the returned rewards. Calling it again
// grants nothing new unless more steps were reached or the pass was bought since.
void LobbyEventController::AcceptAllRewards(const std::string& key) {
    LobbyEventData& data = _lobbyEventLocal.TryAddLobbyEventData(key);
    const int reached = data.GetRewardPassStep();
    for (int step = 0; step <= reached; ++step) {
        TryReceiveReward(data, step, false);
        TryReceiveReward(data, step, true);
    }
}

// Goes to the table's last step, not the reached one, and the quiet claim does not compare the
// two: with 3 reached of 10, steps 0 to 10 are all visited. The VIP side still needs the pass.
// What was granted is returned in step order.
std::vector<RewardData> LobbyEventController::AcceptEveryRewards(const std::string& key) {
    LobbyEventData& data = _lobbyEventLocal.TryAddLobbyEventData(key);
    std::vector<RewardData> granted;
    const int last = GetMaxStep(key);
    for (int step = 0; step <= last; ++step) {
        for (const bool isVip : {false, true}) {
            if (std::optional<RewardData> reward = TryReceiveReward(data, step, isVip))
                granted.push_back(std::move(*reward));
        }
    }
    return granted;
}

// Lists without claiming. Steps that are claimable but have no reward of that kind are left out,
// so each pair stands for something payable; pairs are ordered by step, free before VIP.
std::vector<std::pair<int, bool>> LobbyEventController::GetAllUnreceivedPassRewards(const std::string& key) {
    LobbyEventData& data = _lobbyEventLocal.TryAddLobbyEventData(key);
    std::vector<std::pair<int, bool>> pending;
    const int reached = data.GetRewardPassStep();
    for (int step = 0; step <= reached; ++step) {
        for (const bool isVip : {false, true}) {
            if (!IsClaimable(data, step, isVip)) continue;
            if (!LobbyEventPassStepData::GetReward(key, step, isVip)) continue;
            pending.emplace_back(step, isVip);
        }
    }
    return pending;
}

int LobbyEventController::GetMaxStep(const std::string& key) const { return LobbyEventPassStepData::GetMaxStep(key); }

// An event without a record shows its steps as locked, and asking does not add one.
SeasonPassStepState LobbyEventController::GetStepState(const std::string& key, int step) const {
    const auto data = _lobbyEventLocal.GetLobbyEventData(key);
    if (!data) return SeasonPassStepState::Lock;
    return PassClaimRule::StateOf(data->GetRewardPassStep(), step, LobbyEventPassStepData::GetData(key, step));
}

bool LobbyEventController::IsVip(const std::string& key) const {
    const auto data = _lobbyEventLocal.GetLobbyEventData(key);
    return data && data->IsPassVip();
}

}  // namespace orvale
