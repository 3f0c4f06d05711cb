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

// Duration in seconds of the slide that LobbyEventPassSliderView::Show starts after a change of
// points.
constexpr float SliderSeconds = 0.5f;

}  // namespace

ORVALE_COMPONENT(LobbyEventPassRewardView)
ORVALE_COMPONENT(LobbyEventPassLevelIconVIew)
ORVALE_COMPONENT(LobbyEventPassBGView)
ORVALE_COMPONENT(LobbyEventPassSliderView)
ORVALE_COMPONENT(LobbyEventPassIsVipView)
ORVALE_COMPONENT(OnOffyLobbyEventPassPurchased)
ORVALE_COMPONENT(LobbyEventPassRedBadget)

// A step's number.

void LobbyEventPassLevelIconVIew::SetData(const std::string& key) {
    // With no record for the key, the icon keeps the number it already shows.
    if (const auto data = _lobbyEventLocal->GetLobbyEventData(key)) SetData(key, data->GetRewardPassStep());
}

// The bar.

void LobbyEventPassSliderView::Construct(UserData& userData) {
    // A plain pointer into UserData, which keeps ownership, so the user data has to outlive this
    // view.
    _lobbyEventLocal = userData.LobbyEventLocal.get();
    // Bind must already have found the slider, because it is used here without a check. Starting
    // at the minimum lets the first slide grow from an empty bar.
    _slider->SetValue(_slider->MinValue());
}

void LobbyEventPassSliderView::Start() {
    // Its step icon is ready only once the whole tree has been injected.
    _dataKey.Subscribe(this, [this](const std::string& key) { Follow(key); });
}

// A slider on the view's own node wins, and the "bar" reference is read when there is none. The
// label and the step icon are optional, so later uses test them for null.
void LobbyEventPassSliderView::Bind(Refs& refs) {
    _slider = GetComponent<Slider>();
    if (!_slider) refs("bar", _slider);
    refs.Optional("textExp", _textExp);
    refs.Optional("levelIcon", _lobbyEventPassLevelIcon);
    refs("isCurrentLevel", _isCurrentLevel);
}

// The first non-empty key sticks: once one is set, later calls do nothing, so a bar can't be moved
// to another event this way.
void LobbyEventPassSliderView::SetKey(const std::string& key) {
    if (_dataKey.Value().empty()) _dataKey = key;
}

// Both subscriptions live in _following, which is cleared first so that a new key doesn't leave
// the bar listening to the previous event's record.
void LobbyEventPassSliderView::Follow(const std::string& key) {
    if (key.empty()) return;
    _following.Clear();
    LobbyEventData& data = _lobbyEventLocal->TryAddLobbyEventData(key);
    if (_lobbyEventPassLevelIcon) {
        data.GetCurrentRewardStep().Subscribe(_following, [this, key](int step) {
            // At reward step 3 the icon reads 3 when _isCurrentLevel is set, and otherwise 4, the
            // step being worked towards.
            _lobbyEventPassLevelIcon->SetData(key, _isCurrentLevel ? step : step + 1);
        });
    }
    data.EventPoint.Subscribe(_following, [this, key](int points) { Show(key, points); });
}

// The bar covers the stretch between the reached row and the next. With rows at 100 and 250 XP and
// 160 points, into is 60 and span 150, so the bar goes to 0.4 of its range and the text reads "60
// / 150".
void LobbyEventPassSliderView::Show(const std::string& key, int points) {
    const LobbyEventSeasonPassDesign& row = LobbyEventPassStepData::GetDataByExp(key, points);
    const LobbyEventSeasonPassDesign* next = LobbyEventPassStepData::GetData(key, row.Step + 1);
    std::string text;
    // A slide still running from an earlier change would go on moving the bar after the new value
    // is set, so it is stopped first.
    Tween::KillAll(_slider);
    if (next) {
        const int into = points - row.NeedXP, span = next->NeedXP - row.NeedXP;
        // Two rows with the same NeedXP give a zero span; the bar then counts as full instead of
        // dividing by zero.
        const float ratio = span > 0 ? static_cast<float>(into) / static_cast<float>(span) : 1.0f;
        Tweens::Slide(_slider, _slider->MinValue() + ratio * (_slider->MaxValue() - _slider->MinValue()),
                      SliderSeconds);
        text = Format("{0} / {1}", into, span);
    } else {
        // There is no row after the last step, so the bar jumps to full without a slide and the
        // label is set to the empty text.
        _slider->SetValue(_slider->MaxValue());
    }
    if (_textExp) _textExp->SetText(text);
}

// The VIP marks and the switches.

void LobbyEventPassIsVipView::Bind(Refs& refs) {
    refs("goOnVip", _goOnVip);
    refs("goOffVip", _goOffVip);
}

// The VIP state is read once per call and not followed, so the owner has to call this again to
// show a change.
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

// An empty key drops the old subscription and leaves the node's active state as it was.
void OnOffyLobbyEventPassPurchased::Follow(const std::string& key) {
    _following.Clear();
    if (key.empty()) return;
    LobbyEventData& data = _lobbyEventLocal->TryAddLobbyEventData(key);
    // EnsurePass has to come before IsVip, which is reached through a pointer on the next line.
    data.EnsurePass();
    // _activeWhenVip picks the side: when true the node shows for VIP passes, when false for the
    // others.
    data.IsVip->Subscribe(_following, [this](bool vip) { SetActive(vip == _activeWhenVip); });
}

// The badge.

void LobbyEventPassRedBadget::Bind(Refs& refs) {
    std::string name;
    refs("lobbyEvent", name);
    // A name that matches no LobbyEvent leaves _lobbyEvent at the value it had.
    if (const auto event = EnumFromName<LobbyEvent>(name)) _lobbyEvent = *event;
}

void LobbyEventPassRedBadget::Construct(LobbyEventController& lobbyEventManager, UserData& userData) {
    _lobbyEventManager = &lobbyEventManager;
    _lobbyEventLocal = userData.LobbyEventLocal.get();
    // The badge starts hidden, and CheckActive decides from then on whether it shows.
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
        // The flag is set before subscribing: should the stream fire at once, the nested
        // CheckActive finds it set and doesn't subscribe a second time.
        _followsClaims = true;
        _lobbyEventLocal->GetObservablePassReceived(key).Subscribe(this, [this] { CheckActive(); });
    }
    int step = 0;
    // The rewards are asked about only while the event runs, since the && stops at a false left
    // side.
    SetActive(running && _lobbyEventManager->HaveUnreceivedRewardsWithoutVip(key, step));
}

}  // namespace orvale
