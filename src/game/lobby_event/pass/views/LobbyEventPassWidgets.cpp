// The small pieces that show one side of a lobby event's pass.
#include "engine/anim/Tweens.h"
#include "engine/base/Format.h"
#include "engine/core/MessageBus.h"
#include "game/data/AtlasConfig.h"
#include "game/data/UserData.h"
#include "game/economy/CurrenciesData.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/LobbyEventMessages.h"
#include "game/lobby_event/pass/views/LobbyEventPassViews.h"
#include "game/season/LobbyEventPassStepData.h"
#include "game/ui/UIViewController.h"

namespace orvale {
namespace {

constexpr double ClickThrottle = 0.25;
constexpr float ShakeStrength = 10, ShakeSeconds = 0.5f;
constexpr float SliderSeconds = 0.5f;

}  // namespace

ORVALE_COMPONENT(LobbyEventPassRewardView)
ORVALE_COMPONENT(LobbyEventPassLevelIconVIew)
ORVALE_COMPONENT(LobbyEventPassSliderView)
ORVALE_COMPONENT(LobbyEventPassBGView)
ORVALE_COMPONENT(LobbyEventPassIsVipView)
ORVALE_COMPONENT(OnOffyLobbyEventPassPurchased)
ORVALE_COMPONENT(LobbyEventPassRedBadget)

std::string EventPassViewName(const std::string& key) { return "EventPass_" + key; }
std::string EventPassPurchaseViewName(const std::string& key) { return "EventPassPurchase_" + key; }

// A reward.

void LobbyEventPassRewardView::Construct(LobbyEventController& lobbyEventManager,
                                         GetEffectController& getEffectManager) {
    _lobbyEventManager = &lobbyEventManager;
    _getEffectManager = &getEffectManager;
}

void LobbyEventPassRewardView::Bind(Refs& refs) {
    _buttonTap = GetComponent<Button>();
    refs("fixed", _fixed);
    refs("sizeScale", _sizeScale);
    refs("imageIcon", _imageIcon);
    refs("parentIcon", _parentIcon);
    refs("goVip", _goVip);
    refs("goFree", _goFree);
    refs("goLock", _goLock);
    refs("goAlreadyReward", _goAlreadyReward);
    refs("buttonAccept", _buttonAccept);
    refs("textCount", _textCount);
}

void LobbyEventPassRewardView::Awake() {
    ReactiveAssistant::OnClickSoundAsObservable(_buttonAccept, ClickThrottle).Subscribe(this, [this] {
        OnClickAccept();
    });
    if (_buttonTap) _buttonTap->OnClick().Subscribe(this, [this] { OnPointerClick(); });
}

void LobbyEventPassRewardView::SetData(const std::string& key, int step, bool isVip) {
    _dataKey = key;
    _step = step;
    _isVip = isVip;
    const std::optional<RewardData> reward = LobbyEventPassStepData::GetReward(key, step, isVip);
    if (!_fixed) {
        _imageIcon->SetActive(reward.has_value());
        if (reward) {
            SetData(*reward);
        } else {
            _data.reset();
            for (const Ref<Label>& text : _textCount) text->SetText("");
        }
    }
    const bool claimed = _lobbyEventManager->IsAlreadyAcceptReward(key, step, isVip);
    const bool vip = _lobbyEventManager->IsVip(key);
    const bool can = _lobbyEventManager->GetStepState(key, step) == SeasonPassStepState::Unlock && (!isVip || vip);
    _goAlreadyReward->SetActive(claimed && reward.has_value());
    // A step without a reward of this kind offers nothing to claim.
    _buttonAccept->SetActive(can && !claimed && reward.has_value());
    for (const Ref<Node>& node : _goVip) node->SetActive(isVip);
    for (const Ref<Node>& node : _goFree) node->SetActive(!isVip);
    _goLock->SetActive(isVip && !vip);
}

void LobbyEventPassRewardView::SetData(const RewardData& reward) {
    _data = reward;
    _imageIcon->SetSprite(AtlasConfig::GetIcon(reward));
    float edge = SizeIcon;
    if (reward.RewardType == RewardType::LobbyItem) edge = SizeLobby;
    else if (reward.Currency() == Currencies::Coin || reward.Currency() == Currencies::Diamond) edge = SizeGoldJewel;
    _parentIcon->SetSize({edge * _sizeScale, edge * _sizeScale});
    const std::string count = reward.RewardType == RewardType::huoli_wuqiong
                                  ? TimeUtil::ToDayTimeString(TimeSpan::FromMinutes(reward.Count))
                                  : Format("x{0}", reward.Count);
    for (const Ref<Label>& text : _textCount) AppUtils::LocSetFont(text, count);
}

void LobbyEventPassRewardView::OnClickAccept() {
    if (_lobbyEventManager->AcceptReward(_dataKey, _step, _isVip) && _controller) _controller->Refresh();
}

void LobbyEventPassRewardView::OnPointerClick() {
    if (_buttonAccept->ActiveSelf()) return;
    Tweens::Shake(GetNode(), ShakeStrength, ShakeSeconds);
    if (_isVip && !_lobbyEventManager->IsVip(_dataKey)) UIViewController::ShowView(EventPassPurchaseViewName(_dataKey));
}

void LobbyEventPassRewardView::GetEffect() {
    if (_data) {
        const Vec2 from = _imageIcon->GetNode()->Position();
        if (_data->RewardType == RewardType::MissionGameItem) GetEffectController::Get(_data->Item(), from, true);
        else GetEffectController::Get(AtlasConfig::GetIcon(*_data), from);
    }
    SetData(_dataKey, _step, _isVip);
}

// A step's number.

void LobbyEventPassLevelIconVIew::Construct(LobbyEventController& lobbyEventManager, UserData& userData) {
    _lobbyEventManager = &lobbyEventManager;
    _lobbyEventLocal = userData.LobbyEventLocal.get();
}

void LobbyEventPassLevelIconVIew::Bind(Refs& refs) {
    refs("goCurrentStep", _goCurrentStep);
    refs("goAfterUnlock", _goAfterUnlock);
    refs("goLock", _goLock);
    refs("goZeros", _goZeros);
    refs("textSteps", _textSteps);
}

void LobbyEventPassLevelIconVIew::SetData(const std::string& key) {
    if (const auto data = _lobbyEventLocal->GetLobbyEventData(key)) SetData(key, data->GetRewardPassStep());
}

void LobbyEventPassLevelIconVIew::SetData(const std::string& key, int step) {
    const int reached = _lobbyEventLocal->TryAddLobbyEventData(key).GetRewardPassStep();
    _goCurrentStep->SetActive(reached == step);
    _goAfterUnlock->SetActive(reached >= step);
    _goLock->SetActive(reached < step);
    for (const Ref<Node>& zero : _goZeros) zero->SetActive(step == 0);
    const std::string number = step > LobbyEventPassStepData::GetMaxStep(key) ? "MAX" : std::to_string(step);
    for (const Ref<Label>& text : _textSteps) {
        text->SetActive(step != 0);
        text->SetText(number);
    }
}

// The bar.

void LobbyEventPassSliderView::Construct(UserData& userData) {
    _lobbyEventLocal = userData.LobbyEventLocal.get();
    _slider->SetValue(_slider->MinValue());
}

void LobbyEventPassSliderView::Start() {
    // Its step icon is ready only once the whole tree has been injected.
    _dataKey.Subscribe(this, [this](const std::string& key) { Follow(key); });
}

void LobbyEventPassSliderView::Bind(Refs& refs) {
    _slider = GetComponent<Slider>();
    if (!_slider) refs("bar", _slider);
    refs.Optional("textExp", _textExp);
    refs.Optional("levelIcon", _lobbyEventPassLevelIcon);
    refs("isCurrentLevel", _isCurrentLevel);
}

void LobbyEventPassSliderView::SetKey(const std::string& key) {
    if (_dataKey.Value().empty()) _dataKey = key;
}

void LobbyEventPassSliderView::Follow(const std::string& key) {
    if (key.empty()) return;
    _following.Clear();
    LobbyEventData& data = _lobbyEventLocal->TryAddLobbyEventData(key);
    if (_lobbyEventPassLevelIcon) {
        data.GetCurrentRewardStep().Subscribe(_following, [this, key](int step) {
            _lobbyEventPassLevelIcon->SetData(key, _isCurrentLevel ? step : step + 1);
        });
    }
    data.EventPoint.Subscribe(_following, [this, key](int points) { Show(key, points); });
}

void LobbyEventPassSliderView::Show(const std::string& key, int points) {
    const LobbyEventSeasonPassDesign& row = LobbyEventPassStepData::GetDataByExp(key, points);
    const LobbyEventSeasonPassDesign* next = LobbyEventPassStepData::GetData(key, row.Step + 1);
    std::string text;
    Tween::KillAll(_slider);
    if (next) {
        const int into = points - row.NeedXP, span = next->NeedXP - row.NeedXP;
        const float ratio = span > 0 ? static_cast<float>(into) / static_cast<float>(span) : 1.0f;
        Tweens::Slide(_slider, _slider->MinValue() + ratio * (_slider->MaxValue() - _slider->MinValue()),
                      SliderSeconds);
        text = Format("{0} / {1}", into, span);
    } else {
        _slider->SetValue(_slider->MaxValue());
    }
    if (_textExp) _textExp->SetText(text);
}

// The row's background, the VIP marks and the switches.

void LobbyEventPassBGView::Construct(LobbyEventController& lobbyEventManager, UserData& userData) {
    _lobbyEventManager = &lobbyEventManager;
    _lobbyEventLocal = userData.LobbyEventLocal.get();
}

void LobbyEventPassBGView::Bind(Refs& refs) {
    refs("goBGUnlocked", _goBGUnlocked);
    refs("goBGLocked", _goBGLocked);
}

void LobbyEventPassBGView::SetData(const std::string& key, int step) {
    _dataKey = key;
    const bool reached = _lobbyEventLocal->TryAddLobbyEventData(key).GetRewardPassStep() >= step;
    _goBGUnlocked->SetActive(reached);
    _goBGLocked->SetActive(!reached);
}

void LobbyEventPassIsVipView::Bind(Refs& refs) {
    refs("goOnVip", _goOnVip);
    refs("goOffVip", _goOffVip);
}

void LobbyEventPassIsVipView::SetData(const std::string& key) {
    _dataKey = key;
    const bool vip = _lobbyEventManager->IsVip(key);
    _goOnVip->SetActive(vip);
    _goOffVip->SetActive(!vip);
}

void OnOffyLobbyEventPassPurchased::Construct(LobbyEventController& lobbyEventManager, UserData& userData) {
    _lobbyEventManager = &lobbyEventManager;
    _lobbyEventLocal = userData.LobbyEventLocal.get();
    _dataKey.Subscribe(this, [this](const std::string& key) { Follow(key); });
}

void OnOffyLobbyEventPassPurchased::Follow(const std::string& key) {
    _following.Clear();
    if (key.empty()) return;
    LobbyEventData& data = _lobbyEventLocal->TryAddLobbyEventData(key);
    data.EnsurePass();
    data.IsVip->Subscribe(_following, [this](bool vip) { SetActive(vip == _activeWhenVip); });
}

// The badge.

void LobbyEventPassRedBadget::Bind(Refs& refs) {
    std::string name;
    refs("lobbyEvent", name);
    if (const auto event = EnumFromName<LobbyEvent>(name)) _lobbyEvent = *event;
}

void LobbyEventPassRedBadget::Construct(LobbyEventController& lobbyEventManager, UserData& userData) {
    _lobbyEventManager = &lobbyEventManager;
    _lobbyEventLocal = userData.LobbyEventLocal.get();
    SetActive(false);
    AnyOf(lobbyEventManager.ObservableCanEarnEventPoint().AsUnit(),
          MessageBus::Receive<LobbyEventPointEarnedMsg>()
              .Where([](const LobbyEventPointEarnedMsg& msg) { return msg.EventType == LobbyEventType::EventPass; })
              .AsUnit())
        .Subscribe(this, [this] { CheckActive(); });
}

void LobbyEventPassRedBadget::CheckActive() {
    const std::string key(EnumName(_lobbyEvent));
    const bool running = _lobbyEventManager && _lobbyEventManager->CanEarnEventPoint(_lobbyEvent);
    // Once the event runs, a claim re-checks it too, so that it goes out with the last reward taken. Before, the
    // event's record is left uncreated.
    if (running && !_followsClaims) {
        _followsClaims = true;
        _lobbyEventLocal->GetObservablePassReceived(key).Subscribe(this, [this] { CheckActive(); });
    }
    int step = 0;
    SetActive(running && _lobbyEventManager->HaveUnreceivedRewardsWithoutVip(key, step));
}

}  // namespace orvale
