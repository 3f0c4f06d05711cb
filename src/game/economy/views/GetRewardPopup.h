#pragma once

#include "engine/core/Task.h"
#include "game/economy/RewardsInfoData.h"
#include "game/ui/BasePopup.h"

namespace orvale {

class Button;
class GetRewardSlot;
class UserData;

/// Shows rewards that were just granted, and flies them to the HUD when it closes:
///
///     GetRewardPopup::Get()->SetView(RewardDataAssistant::ToRewardsInfoData(rewards));
class GetRewardPopup final : public BasePopup {
public:
    static inline Ref<GetRewardPopup> Instance;

    /// The view, created on first use.
    static Ref<GetRewardPopup> Get();

    void Construct(UserData& user);

    void SetView(RewardsInfoData rewards);
    /// Opens like a present, a moment before the rewards appear. With `isClearData` the local event
    /// checks afterwards whether it has finished.
    Task<> SetViewDelayed(RewardsInfoData rewards, bool isClearData = false);

private:
    void Bind(Refs& refs) override;
    void OnStartHide() override;

    void Open(RewardsInfoData rewards);
    void ShowContents(bool shown);
    void StartTimer();

    UserData* _user = nullptr;
    std::vector<Ref<GetRewardSlot>> _slots;
    Ref<Button> _claim;
    Ref<Node> _title, _contents;
    RewardsInfoData _rewards;
    bool _isClearData = false;
    /// From a display until its rewards take off.
    bool _isPlayAnim = false;
};

}  // namespace orvale
