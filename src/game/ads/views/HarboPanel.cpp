/*
 * Shows the promoted game, opens its page on a tap and pays a reward for the first visit. Reload
 * takes the current entry and redraws the whole panel, while LoadIcon changes only the picture.
 * Goto waits for the controller to open the page, then either tells the player that it did not
 * open or pays and redraws. The number shown and the reward paid come from the same design row.
 */
#include "game/ads/views/HarboPanel.h"

#include "engine/base/Design.h"
#include "engine/scene/ComponentType.h"
#include "game/ads/HarboController.h"
#include "game/data/GameBaseData.h"
#include "game/economy/RewardController.h"
#include "game/economy/RewardsInfoData.h"
#include "game/economy/views/GetRewardPopup.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Disposables.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/ToastUtils.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"

namespace orvale {
namespace {

constexpr char RewardKey[] = "Harbo_Reward";
constexpr double RewardPopupDelay = 1;

// A missing row gives an empty list, and Goto then ends without paying.
std::vector<RewardData> Rewards() {
    const auto* row = Design::Find<Game_BaseDesign>(RewardKey);
    return row ? RewardData::Parse(row->Var_2, row->Var_3) : std::vector<RewardData>{};
}

}  // namespace

void HarboPanel::Bind(Refs& refs) {
    refs("appName", _appName);
    refs("rewardAvailableRect", _rewardAvailableRect);
    refs("button", _button);
    refs("image", _image);
    refs("defaultImage", _defaultImage);
    refs("rewardNum", _rewardNum);
    refs("rewardDot", _rewardDot);
}

void HarboPanel::Construct(HarboController& harboController, RewardController& rewardController,
                           SceneDisposable& sceneDisposable) {
    _harboController = &harboController;
    _rewardController = &rewardController;
    // Bound to the scene and not to the panel's visibility, so an icon signal can come while the
    // panel is hidden; LoadIcon has to allow for that.
    _harboController->ObsIconChanged().Subscribe(sceneDisposable, [this] { LoadIcon(); });
    ReactiveAssistant::OnClickSoundAsObservable(_button).Subscribe(sceneDisposable, [this] { Goto(); });
}

void HarboPanel::Reload() {
    _config = _harboController->GetData();
    GetNode()->SetActive(_config.has_value());
    // Without an entry the panel is hidden and its contents are left alone.
    if (!_config) return;
    _appName->SetText(_config->name);
    // Shows the first number of Var_3, so 20 reads "+20". An empty list reads "+0", and a missing
    // row leaves the label as it was.
    if (const auto* row = Design::Find<Game_BaseDesign>(RewardKey))
        _rewardNum->SetText("+" + std::to_string(row->Var_3.empty() ? 0 : row->Var_3.front()));
    _rewardAvailableRect->SetActive(_harboController->RewardAvailable());
    _rewardDot->SetActive(!_harboController->UnopenedSinceStart());
    LoadIcon();
}

void HarboPanel::LoadIcon() {
    if (!ActiveInHierarchy() || !_config) return;
    const std::string sprite = _harboController->GetIcon(_config->icon);
    // An empty name means there is no icon to show yet. The two pictures are switched in opposite
    // ways, so exactly one of them is active.
    _image->GetNode()->SetActive(!sprite.empty());
    _defaultImage->GetNode()->SetActive(sprite.empty());
    if (!sprite.empty()) _image->SetSprite(sprite);
}

Task<> HarboPanel::Goto() {
    if (!_config) co_return;
    // Entry, rewards and availability are taken before the wait: Reload may replace the entry
    // meanwhile, and the visit itself may change what is available.
    const HarboConfigData config = *_config;
    const std::vector<RewardData> rewards = Rewards();
    const bool available = _harboController->RewardAvailable();
    const bool first = co_await _harboController->Goto(config.url, config.name);
    // Where nothing opened the page, nothing was earned, and the panel goes on offering its reward: the player is told
    // where the page is, and that what it pays waits for its first opening.
    if (!_harboController->LastOpened()) {
        // Above the banner, not over it: the player is looking at what they tapped.
        std::string reward = _rewardNum->Text();
        // The label reads like "+20", while the message takes the bare "20".
        if (reward.starts_with('+')) reward.erase(0, 1);
        BubbleupNoticeView::ToastBeside(
            _button->GetNode(), available && !rewards.empty() ? AppUtils::LocFormat("Harbo_LinkNotOpenedReward", reward)
                                                              : AppUtils::LocFormat("Harbo_LinkNotOpened"));
        Reload();
    }
    // A repeated visit ends here and is not paid.
    if (!first) co_return;
    if (rewards.empty()) co_return;
    // Paid before the pause and the popup, so the reward does not depend on the popup being there
    // to show it.
    _rewardController->GetReward(rewards.front(), EarnedBy::HarboReward);
    Reload();
    co_await Delay(RewardPopupDelay);
    if (const Ref<GetRewardPopup> popup = UIViewController::GetView<GetRewardPopup>(ViewDB::GetReward, true))
        popup->SetView(RewardDataAssistant::ToRewardsInfoData(rewards));
}

ORVALE_COMPONENT(HarboPanel)

}  // namespace orvale
