// The ways into a lobby event's pass: the popup that sells its VIP pass, its button in the town, its quest row.
#include "game/lobby_event/pass/views/LobbyEventPassEntries.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "game/app/GameSoundController.h"
#include "game/app/Sounds.h"
#include "game/city/SceneGame.h"
#include "game/data/UserData.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/pass/views/MiniPassViews.h"
#include "game/lobby_event/pass/views/PassPurchaseAfterEvent.h"
#include "game/lobby_event/views/LobbyEventPointButton.h"
#include "game/shop/DataShop.h"
#include "game/shop/views/ShopItemView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "game/ui/lobby/LobbyHUDButton.h"
#include "game/ui/views/DialogPopup.h"

namespace orvale {
namespace {

// Leads players into a lobby event's pass and sells its VIP side. The town button and the quest
// row each bind an event by name, refresh their time text on a timer, and open the pass view with
// that event's key. The purchase popup takes its key from its bound data or from the caller, buys
// at once while event points can still be used, and asks first otherwise. After a purchase it
// hides the open views and shows the pass again. PassPurchaseAfterEvent carries the after-event
// mark between views: the popup reads it on show and again after the purchase, then clears it.
constexpr double ClickThrottle = 0.25;

}  // namespace

ORVALE_COMPONENT(LobbyEventPassPurchasePopup)
ORVALE_COMPONENT(LobbyEventPassButton)
ORVALE_COMPONENT(LobbyEventPassQuestCellItemView)

std::string LobbyEventPassProduct(const std::string& eventKey) {
    if (eventKey == "Spring_0") return "SpringSeasonPass_0";
    if (eventKey == "Easter_0") return "EasterSeasonPass_0";
    return {};
}

// The purchase popup.

void LobbyEventPassPurchasePopup::Bind(Refs& refs) {
    ShopItemPopupBase::Bind(refs);
    refs("dataKey", _dataKey);
    refs.Optional("goDefault", _goDefault);
    refs.Optional("goAfterEvent", _goAfterEvent);
    // An event without a product gets an empty string from the lookup and leaves _targetKey as the
    // base Bind left it.
    if (const std::string product = LobbyEventPassProduct(_dataKey); !product.empty()) _targetKey = product;
}

void LobbyEventPassPurchasePopup::Construct(LobbyEventController& lobbyEventManager, GetEffectController&) {
    _lobbyEventManager = &lobbyEventManager;
}

void LobbyEventPassPurchasePopup::Show(bool instantAction, const ViewArgs& args) {
    // A caller's key replaces the bound one, and a show without a key keeps the key already held.
    // The mark read next belongs to that key, so the key has to be settled first.
    if (const std::optional<std::string> key = ArgAt<std::string>(args)) _dataKey = *key;
    isAfterEvent = PassPurchaseAfterEvent::Get(_dataKey);
    if (_goDefault) _goDefault->SetActive(!isAfterEvent);
    if (_goAfterEvent) _goAfterEvent->SetActive(isAfterEvent);
    ShopItemPopupBase::Show(instantAction, args);
}

Task<> LobbyEventPassPurchasePopup::OnPurchaseButtonClicked(Ref<ShopItemView> card) {
    // On this path the task lasts until the purchase attempt ends. On the other it ends once the
    // dialog is requested, and the purchase starts from the callback, which holds its own copy of
    // card.
    if (_lobbyEventManager->CanUseEventPoint(_dataKey)) co_return co_await TryPurchase(card);
    // After the event the pass still pays the steps reached, so it asks first.
    UIViewController::GetView<RequestPopup>(ViewDB::Request)
        ->DialogForget("UILobbyEventPassPurchase_EventEnd", "NameKey_GoldenTicket", "SeasonPassPopup_btn_activate",
                       "Text_Cancel", [this, card] { TryPurchase(card); });
}

Task<> LobbyEventPassPurchasePopup::TryPurchase(Ref<ShopItemView> card) {
    // Both paths come through here, so this sound goes with the purchase attempt and not with the
    // tap that only raises the dialog.
    GameSoundController::PlaySfx(SFX::xu_changjiande_dianji);
    co_await ShopItemPopupBase::OnPurchaseButtonClicked(card);
}

void LobbyEventPassPurchasePopup::AfterPurchaseAction() {
    ShowBoughtEventPoints();
    ShowPassAfterPurchase();
}

void LobbyEventPassPurchasePopup::ShowPassAfterPurchase() {
    const bool afterEvent = PassPurchaseAfterEvent::Get(_dataKey);
    // Hiding comes before ShowView, or it would take down the pass view just opened.
    UIViewController::Instance->HideAll();
    if (afterEvent) {
        // The second argument is what makes the pass popup bring up its guide once shown; the
        // branch below passes only the key, which the popup reads as no guide.
        UIViewController::ShowView(EventPassViewName(_dataKey), {_dataKey, SeasonStepGuideViewType::AfterPurchase});
        PassPurchaseAfterEvent::Clear(_dataKey);
    } else {
        UIViewController::ShowView(EventPassViewName(_dataKey), {_dataKey});
    }
    GetEffectController::SpawnDespawnEffect("FX_Paperconfetti");
}

// The button in the town.

void LobbyEventPassButton::Bind(Refs& refs) {
    refs.Optional("Text_RemainTime", Text_RemainTime);
    refs.Optional("sliderLobbyEventPass", _sliderLobbyEventPass);
    refs.Optional("sliderMiniPass", _sliderMiniPass);
    std::string name;
    refs("lobbyEvent", name);
    // A name that matches no LobbyEvent leaves the default, Spring_0, in place.
    if (const auto event = EnumFromName<LobbyEvent>(name)) _lobbyEvent = *event;
}

void LobbyEventPassButton::Construct(UserData&, LobbyEventController& lobbyEventManager) {
    _lobbyEventManager = &lobbyEventManager;
    ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [this] { OnButtonClicked(); });
    // Either a new day or a change in whether this event earns points makes the button decide
    // again if it shows. The event is picked at this moment, so _lobbyEvent must be bound before
    // Construct runs.
    AnyOf(TimeUtil::IntervalDay(), lobbyEventManager.ObservableCanEarnEventPoint(_lobbyEvent).AsUnit())
        .Subscribe(this, [this] { TrySetObject(); });
}

std::string LobbyEventPassButton::Key() const { return std::string(EnumName(_lobbyEvent)); }

bool LobbyEventPassButton::CantEnable() { return !_lobbyEventManager->CanEarnEventPoint(_lobbyEvent); }

void LobbyEventPassButton::SetObject(bool onOff) {
    if (!onOff) return LobbyFeatureButton::SetObject(false);
    LobbyFeatureButton::SetObject(true);
    // SetObject(true) can run many times, and the flag keeps it from adding another timer
    // subscription on each call. The end time is therefore read once, at the first showing with a
    // label.
    if (!_startTimer && Text_RemainTime) StartTimer(GetEndTime());
    if (_sliderLobbyEventPass) _sliderLobbyEventPass->SetKey(Key());
    if (_sliderMiniPass) _sliderMiniPass->SetKey(Key());
}

DateTime LobbyEventPassButton::GetEndTime() { return _lobbyEventManager->GetEventEndTime(Key()); }

void LobbyEventPassButton::StartTimer(DateTime end) {
    // Set before SetRemainTime, which calls TrySetObject when the time is already over; a nested
    // SetObject(true) then finds the timer started and does not come back here.
    _startTimer = true;
    SetRemainTime(end);
    // The subscription outlives a hidden button, so ticks are dropped while it is inactive and
    // take effect again when it returns.
    AnyOf(TimeUtil::IntervalRemainTime(), _lobbyEventManager->ObservableCanEarnEventPoint().AsUnit())
        .Where([this] { return ActiveSelf(); })
        .Subscribe(this, [this, end] { SetRemainTime(end); });
}

void LobbyEventPassButton::SetRemainTime(DateTime end) {
    const LobbyEventRemainText shown = GetLobbyEventRemainText(end, AppUtils::GetGameTime());
    AppUtils::LocSetFont(Text_RemainTime, shown.text);
    // Running out does not hide the button directly; TrySetObject decides again.
    if (shown.over) TrySetObject();
}

void LobbyEventPassButton::OnButtonClicked() { UIViewController::ShowView(EventPassViewName(Key()), {Key()}); }

// The quest row.

void LobbyEventPassQuestCellItemView::Bind(Refs& refs) {
    refs("buttonSeason", _buttonSeason);
    refs.Optional("textRemainTime", _textRemainTime);
    std::string name;
    refs("lobbyEvent", name);
    if (const auto event = EnumFromName<LobbyEvent>(name)) _lobbyEvent = *event;
}

void LobbyEventPassQuestCellItemView::Construct(LobbyEventController& lobbyEventManager) {
    _lobbyEventManager = &lobbyEventManager;
    _sliderLobbyEventPasses = GetComponentsInChildren<LobbyEventPassSliderView>(true);
    ReactiveAssistant::OnClickSoundAsObservable(_buttonSeason, ClickThrottle).Subscribe(this, [this] { Open(); });
    TimeUtil::IntervalRemainTime().Subscribe(this, [this] { ShowRemainTime(); });
}

Task<> LobbyEventPassQuestCellItemView::Open() {
    UIViewController::Instance->HideAll();
    // The event is tested after this wait, so the checks below reflect the moment the pass would
    // open and not the moment of the tap. It must both earn points and be among the running
    // passes.
    co_await NextFrame();
    const std::string key(EnumName(_lobbyEvent));
    if (!_lobbyEventManager->CanEarnEventPoint(LobbyEventType::EventPass, key)) co_return;
    const std::vector<std::string> running = _lobbyEventManager->GetCurrentEvents(LobbyEventType::EventPass);
    if (std::ranges::find(running, key) == running.end()) co_return;
    UIViewController::ShowView(EventPassViewName(key), {key});
}

void LobbyEventPassQuestCellItemView::OnEnable() {
    const std::string key(EnumName(_lobbyEvent));
    const std::vector<std::string> running = _lobbyEventManager->GetCurrentEvents(LobbyEventType::EventPass);
    // For an event that is not running, the sliders get no key and the time text is not refreshed
    // here.
    if (std::ranges::find(running, key) == running.end()) return;
    for (const auto& slider : _sliderLobbyEventPasses) slider->SetKey(key);
    ShowRemainTime();
}

void LobbyEventPassQuestCellItemView::ShowRemainTime() {
    // The timer subscription from Construct goes on while the row is hidden, so those ticks stop
    // here.
    if (!_textRemainTime || !GetNode()->ActiveInHierarchy()) return;
    const DateTime end = _lobbyEventManager->TryGetEventEndTime(std::string(EnumName(_lobbyEvent)));
    const DateTime now = AppUtils::GetGameTime();
    // An unset end time is replaced by now, which gives the text for zero time left. Unlike the
    // town button, the row ignores the over flag and does not hide itself.
    AppUtils::LocSetFont(_textRemainTime, GetLobbyEventRemainText(end.IsSet() ? end : now, now).text);
}

}  // namespace orvale
