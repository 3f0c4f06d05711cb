/*
 * Shows the outcome of a deep link as either a reward panel or an error panel. ShowReward keeps
 * the reward data until OK is clicked, and that click grants it, plays the effect and hides the
 * popup. ShowError drops any held reward, so OK then only hides.
 */
#include "game/offers/views/DeepLinkRewardPopup.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "game/app/GameSoundController.h"
#include "game/data/AtlasConfig.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/offers/DeepLinkRewardController.h"

namespace orvale {

void DeepLinkRewardIconView::Bind(Refs& refs) {
    refs("imageIcon", _imageIcon);
    refs("textCount", _textCount);
}

void DeepLinkRewardIconView::Start() { _parentIcon = _imageIcon->GetNode()->Parent(); }

void DeepLinkRewardIconView::SetData(const RewardData& data) {
    _data = data;
    // The icon is looked up with a count of 1 whatever the real amount, while the label uses the
    // full count.
    RewardData firstGrade = data;
    firstGrade.Count = 1;
    const bool isGoldJewel = data.RewardType == RewardType::Currency &&
                             (data.Currency() == Currencies::Coin || data.Currency() == Currencies::Diamond);
    const float size = data.RewardType == RewardType::LobbyItem ? SizeLobby : isGoldJewel ? SizeGoldJewel : SizeIcon;
    // SetData may run before Start, so the parent is looked up here too. The size goes to the
    // parent, not to the icon itself.
    if (!_parentIcon) _parentIcon = _imageIcon->GetNode()->Parent();
    if (_parentIcon) _parentIcon->SetSize({size, size});
    _imageIcon->SetSprite(AtlasConfig::GetIcon(firstGrade));
    // For this reward type the count is in minutes, so 90 is shown as a duration of an hour and a
    // half rather than as a number.
    const std::string count = data.RewardType == RewardType::huoli_wuqiong
                                  ? TimeUtil::ToDayTimeString(TimeSpan::FromMinutes(data.Count))
                                  : std::to_string(data.Count);
    for (const Ref<Label>& label : _textCount) AppUtils::LocSetFont(label, count);
}

// Uses the sprite and position the icon has now, so SetData must have run first.
void DeepLinkRewardIconView::GetEffect() const {
    GetEffectController::Get(_imageIcon->SpriteName(), _imageIcon->GetNode()->Position());
}

void DeepLinkRewardPopup::Bind(Refs& refs) {
    refs("goPanelPanel", _goPanelPanel);
    refs("goErrorPanel", _goErrorPanel);
    refs("reward", _reward);
    refs("textError", _textError);
    refs("buttonOk", _buttonOk);
}

void DeepLinkRewardPopup::Start() {
    ReactiveAssistant::OnClickSoundAsObservable(_buttonOk).Subscribe(this, [this] { OnClickOK(); });
}

// Both the data and its Reward() are dereferenced here, so neither may be null. The data is held
// because the reward is granted only on OK.
void DeepLinkRewardPopup::ShowReward(std::shared_ptr<DeepLinkdRewardInfo> data) {
    _rewardData = std::move(data);
    _goPanelPanel->SetActive(true);
    _goErrorPanel->SetActive(false);
    _reward->SetData(*_rewardData->Reward());
    Show();
}

void DeepLinkRewardPopup::ShowError(const std::string& msg) {
    _rewardData = nullptr;
    _textError->SetText(msg);
    _goPanelPanel->SetActive(false);
    _goErrorPanel->SetActive(true);
    Show();
}

void DeepLinkRewardPopup::OnClickOK() {
    // The exchange empties the held reward before it is granted, so a second click finds nothing
    // and cannot grant it twice.
    if (auto data = std::exchange(_rewardData, nullptr)) {
        _deepLinkRewardController->GetReward(*data);
        _reward->GetEffect();
        GameSoundController::PlaySfx(SFX::xu_qingqiao_jingyan);
    }
    Hide();
}

ORVALE_COMPONENT(DeepLinkRewardIconView)
ORVALE_COMPONENT(DeepLinkRewardPopup)

}  // namespace orvale
