// A season's flower booster: how many of its flowers stand in the flower garden and the botanical garden, out of the
// eleven that switch the energy booster on. A popup with one marker a flower, a slider that any screen may show, and
// the town's button to the popup.
#include "game/lobby_event/shop/LobbyEventChangeables.h"

#include "engine/anim/Tweens.h"
#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "engine/core/MessageBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/map/MapController.h"
#include "game/data/UserData.h"
#include "game/decorations/ChangeObjectController.h"
#include "game/decorations/LobbyObjectMessages.h"
#include "game/foundation/AppCommonUtils.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestLocal.h"
#include "game/ui/UIMessages.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "game/ui/lobby/LobbyFeatureButton.h"
#include "game/ui/lobby/LobbyIconStorage.h"

#include <algorithm>

namespace orvale {

namespace {

// The area keys that count towards the booster. GetAchieveCount looks in these two areas, and the
// slider's message filter lets through changes to the same two, so an area added to one must be
// added to the other or the slider goes stale.
constexpr char FlowerGarden[] = "FlowerGardenCustom";
constexpr char BotanicalGarden[] = "BotanicalGarden";
/// The quest after which the booster is explained, and its button may show.
constexpr int BoosterQuest = 3060;

/// A story without that quest has nothing to wait for: the button would otherwise never show.
bool BoosterExplained(const QuestLocal& quests) {
    // QuestData without an entry for the quest counts as explained; otherwise the quest must be
    // among the completed ones.
    return !QuestData::GetData(BoosterQuest) || quests.Completed.Contains(BoosterQuest);
}

// Empty when the season has no design row. The slider view takes an empty key as nothing to count
// and stays at zero.
std::string FlowerKeyOf(LobbyEvent lobbyEvent) {
    const auto* row = Design::Find<LobbyEventDesign>(EnumName(lobbyEvent));
    return row ? row->FlowerItemKey : std::string();
}

std::string CountText(int count) { return Format("{0}/{1}", count, LobbyEventChangeables::MaxCount); }

// From one minute up the time is written in two units. Below that it is written in seconds, cut to
// a whole number and raised by one, so 12.3 seconds left reads as 13 and the last second before
// the end does not read as 0.
void WriteRemainTime(const Ref<Label>& text, TimeSpan remain) {
    const auto minutes = static_cast<int>(remain.TotalMinutes());
    AppUtils::LocSetFont(text, minutes >= 1 ? AppUtils::GetTwoDuration_Min(static_cast<float>(minutes))
                                            : AppUtils::GetDuration_Sec(
                                                  static_cast<float>(static_cast<int>(remain.TotalSeconds()) + 1)));
}

}  // namespace

// Eighteen slots are looked at, 11 in the flower garden and 7 in the botanical garden, so more
// flowers can stand than the booster needs. With 9 and 4 standing the sum is 13 and the result 11.
// Callers rely on this cap: they test for a full booster against MaxCount and divide by it for a
// slider value that must not pass 1.
int LobbyEventChangeables::GetAchieveCount(const ChangeObjectController& changes, const std::string& flowerKey) {
    int count = 0;
    for (int slot = 31; slot <= 41; ++slot) count += changes.IsObjectItem(FlowerGarden, slot, flowerKey) ? 1 : 0;
    for (int slot = 0; slot <= 6; ++slot) count += changes.IsObjectItem(BotanicalGarden, slot, flowerKey) ? 1 : 0;
    return std::min(count, MaxCount);
}

// The name serves both to open the popup and to recognise it when it leaves the screen, so it has
// to match the view's own name exactly. Callers test for the empty result before using it.
std::string LobbyEventChangeables::GetViewName(LobbyEvent lobbyEvent) {
    switch (lobbyEvent) {
        case LobbyEvent::Halloween_0: return "HalloweenBooster";
        case LobbyEvent::Christmas_0: return "ChristmasBooster";
        case LobbyEvent::Spring_0: return "SpringBooster";
        case LobbyEvent::Summer_0: return "SummerBooster";
        default: return {};
    }
}

// The marker.

void LobbyEventChangeableItemView::Bind(Refs& refs) { refs("img_IsAchieved", img_IsAchieved); }

// Node 0 is the unlit look and node 1 the lit one. The lit node's sprites are gathered once here,
// because SetOnOff_FX fades them one by one.
void LobbyEventChangeableItemView::Construct() {
    if (img_IsAchieved.size() > 1) _imagesOn = img_IsAchieved[1]->GetComponentsInChildren<Sprite>(false);
}

// A marker hidden in the middle of its scaling goes back to full size, so that it does not
// reappear at a size in between.
void LobbyEventChangeableItemView::OnDisable() { InitScale(); }

// The tween is killed before the scale is set; one still running would overwrite the value on its
// next update.
void LobbyEventChangeableItemView::InitScale() {
    for (const Ref<Node>& node : img_IsAchieved) {
        Tweens::Kill(node);
        node->SetScale(1);
    }
}

// Switches at once, without animation. CurrentOnOff is recorded even when the nodes are missing,
// since StartChangeCountEffect compares against it to decide which markers still have to change.
void LobbyEventChangeableItemView::SetOnOff(bool onOff) {
    CurrentOnOff = onOff;
    if (img_IsAchieved.size() < 2) return;
    img_IsAchieved[0]->SetActive(!onOff);
    img_IsAchieved[1]->SetActive(onOff);
}

// Animated counterpart of SetOnOff. Turning on shrinks the lit node from 1.2 to 1 while its
// sprites fade in; turning off grows it to 1.2 while they fade out. CurrentOnOff takes the new
// state before the animation starts, so a caller that does not wait already reads the final value.
Task<> LobbyEventChangeableItemView::SetOnOff_FX(bool onOff) {
    CurrentOnOff = onOff;
    if (img_IsAchieved.size() < 2) co_return;
    const Ref<Node> on = img_IsAchieved[1];
    if (onOff) {
        // Stops a scaling still under way from an earlier switch, which would otherwise compete
        // with the new one for the same node.
        InitScale();
        on->SetScale(1.2f);
        for (const Ref<Sprite>& image : _imagesOn) AppCommonUtils::Fade(image, true, 0.2f);
    }
    img_IsAchieved[0]->SetActive(!onOff);
    // The lit node is active in both directions: when turning off it has to stay visible until its
    // fade and scaling have played, and is deactivated after them.
    on->SetActive(true);
    if (onOff) {
        co_await Tweens::Scale(on, 1.f, 0.4f);
        co_return;
    }
    for (const Ref<Sprite>& image : _imagesOn) AppCommonUtils::Fade(image, false, 0.2f);
    co_await Tweens::Scale(on, 1.2f, 0.4f);
    on->SetActive(false);
}

ORVALE_COMPONENT(LobbyEventChangeableItemView)

/// Halloween's marker: a pumpkin rather than a flower, and otherwise the same.
class HalloweenChangeableItemView final : public LobbyEventChangeableItemView {};

ORVALE_COMPONENT(HalloweenChangeableItemView)

// The popup.

void LobbyEventChangeablePopup::Bind(Refs& refs) {
    // The optional parts may be absent from a season's layout, so the code that uses them tests
    // for null first, and an empty marker list just gives the count effect no steps. The button
    // text and the season are required and are used without a test.
    refs.Optional("_uiItemLobbyEventChangeables", _uiItemLobbyEventChangeables);
    refs.Optional("_btnPlay", _btnPlay);
    refs.Optional("_btnInfo", _btnInfo);
    refs.Optional("_goBoosterOn", _goBoosterOn);
    refs("_textButton", _textButton);
    refs("_lobbyEvent", _lobbyEvent);
    refs.Optional("_textCount", _textCount);
    refs.Optional("_slider", _slider);
    refs.Optional("_textTimer", _textTimer);
}

// The order matters. The flower key is looked up before Initialize, so that an override can
// replace it. The season's name is set before GetEndTime, which looks the end up by that name, and
// the end before StartTimer, which writes the time left from it straight away.
void LobbyEventChangeablePopup::Construct(UserData& userData, ChangeObjectController& changeObjectManager,
                                          LobbyEventController& lobbyEventManager) {
    _lobbyEventLocal = userData.LobbyEventLocal.get();
    _changeObjectManager = &changeObjectManager;
    _lobbyEventManager = &lobbyEventManager;
    if (_btnPlay)
        ReactiveAssistant::OnClickSoundAsObservable(_btnPlay).Subscribe(this, [this] { OnPlayButtonClicked(); });
    if (_btnInfo)
        ReactiveAssistant::OnClickSoundAsObservable(_btnInfo).Subscribe(this, [this] { OnInfoButtonClicked(); });
    _flowerKey = FlowerKeyOf(_lobbyEvent);
    Initialize();
    _lobbyEventStr = EnumName(_lobbyEvent);
    endTime = GetEndTime();
    StartTimer();
}

DateTime LobbyEventChangeablePopup::GetEndTime() const { return _lobbyEventManager->GetEventEndTime(_lobbyEventStr); }

bool LobbyEventChangeablePopup::CanUseEventPoint() const {
    return _lobbyEventManager->CanUseEventPoint(_lobbyEventStr);
}

int LobbyEventChangeablePopup::GetAchieveCount() const {
    return LobbyEventChangeables::GetAchieveCount(*_changeObjectManager, _flowerKey);
}

void LobbyEventChangeablePopup::StartTimer() {
    if (!_textTimer) return;
    // Written once here so that the label is right before the first tick; an end already past
    // gives zero.
    SetRemainTime(endTime > AppUtils::GetGameTime() ? endTime - AppUtils::GetGameTime() : TimeSpan());
    // Updates come from the interval and from changes of the season's gate. A hidden popup goes on
    // being updated while the season's points can be used; after that, updates pass only while the
    // popup is on show.
    AnyOf(TimeUtil::IntervalRemainTime(), _lobbyEventManager->ObservableCanEarnEventPoint(_lobbyEvent).AsUnit())
        .Where([this] { return CanUseEventPoint() || ActiveSelf(); })
        .Subscribe(this, [this] {
            // The player's end is read at each tick: it is set only once the season starts for them.
            endTime = GetEndTime();
            SetRemainTime(endTime - AppUtils::GetGameTime());
        });
}

void LobbyEventChangeablePopup::SetRemainTime(TimeSpan remain) {
    // Past the end the time left stays at nought rather than counting below it.
    WriteRemainTime(_textTimer, remain < TimeSpan() ? TimeSpan() : remain);
}

void LobbyEventChangeablePopup::OnStartShow() {
    BasePopup::OnStartShow();
    const bool on = GetAchieveCount() >= LobbyEventChangeables::MaxCount;
    SetButtonText(on);
    // The stored count is what the player saw last and the second is what stands now. The effect
    // is not awaited, so the texts and the booster mark below do not wait for the markers to
    // finish stepping.
    StartChangeCountEffect(_lobbyEventLocal->GetFlowerCount(_lobbyEventStr), GetAchieveCount());
    if (_goBoosterOn) _goBoosterOn->SetActive(on);
    SetText();
}

void LobbyEventChangeablePopup::SetButtonText(bool onOff) {
    AppUtils::LocFormat(_textButton, onOff ? "Text_BeingApplied" : "Text_Decorate");
}

// Needs both the slider and the text; with either missing, neither is written. Four flowers give a
// slider value of 4/11, about 0.36, and the text "4/11". The value is set without notifying, so
// the slider's listeners do not take it for a player's move.
void LobbyEventChangeablePopup::SetText() {
    if (!_slider || !_textCount) return;
    const int count = GetAchieveCount();
    _slider->SetValueWithoutNotify(static_cast<float>(count) / LobbyEventChangeables::MaxCount);
    _textCount->SetText(CountText(count));
}

Task<> LobbyEventChangeablePopup::StartChangeCountEffect(int before, int after) {
    const auto& markers = _uiItemLobbyEventChangeables;
    for (size_t j = 0; j < markers.size(); ++j) markers[j]->SetOnOff(static_cast<int>(j) < before);
    const int count = static_cast<int>(markers.size());
    const bool up = before < after;
    for (int step = 0; step < count; ++step) {
        const int i = up ? step : count - 1 - step;
        const bool wanted = i < after;
        if (markers[i]->CurrentOnOff == wanted) continue;
        co_await Delay(0.1);
        // Not awaited: a marker's scaling takes 0.4 seconds and the next one starts after 0.1, so
        // the animations overlap like a wave.
        markers[i]->SetOnOff_FX(wanted);
    }
    // Stored after the last step, so the next show starts from this count and does not replay the
    // same change.
    _lobbyEventLocal->SetFlowerCount(_lobbyEventStr, after);
}

// Closes the popup and moves the camera to the event spot in the flower garden. The spot is looked
// up before hiding and the move waits a frame. The scene is tested again in that frame, as it may
// be gone by then. Without a spot the popup just closes.
void LobbyEventChangeablePopup::OnPlayButtonClicked() {
    const Ref<Node> target = SceneGame::Instance && SceneGame::Instance->mapManager
                                 ? SceneGame::Instance->mapManager->GetPlaceable("FlowerGardenEvent", 116)
                                 : Ref<Node>();
    Hide(false);
    Clock::AfterFrames(this, 1, [target] {
        if (target && SceneGame::Instance && SceneGame::Instance->cameraManager) {
            SceneGame::Instance->cameraManager->MoveTo(target);
        }
    });
}

// Opens the explanation of the season's booster; a season without one ignores the click.
void LobbyEventChangeablePopup::OnInfoButtonClicked() {
    switch (_lobbyEvent) {
        case LobbyEvent::Halloween_0: UIViewController::ShowView("TutorialHalloweenBooster"); break;
        case LobbyEvent::Christmas_0: UIViewController::ShowView("TutorialChristmasBooster"); break;
        case LobbyEvent::Spring_0: UIViewController::ShowView("TutorialSpringBooster"); break;
        case LobbyEvent::Summer_0: UIViewController::ShowView("TutorialSummerBooster"); break;
        default: break;
    }
}

ORVALE_COMPONENT(LobbyEventChangeablePopup)

// The slider.

void LobbyEventChangeableSliderView::Bind(Refs& refs) {
    refs.Optional("_goList", _goList);
    refs("_lobbyEvent", _lobbyEvent);
    refs.Optional("_textCount", _textCount);
    refs.Optional("_goCleared", _goCleared);
}

// The subscription comes before SetSliderValue, so the first count reaches the slider through
// _sliderValue like the later ones. The flower key has to be known by then too, because
// SetSliderValue gives up on an empty one.
void LobbyEventChangeableSliderView::Construct(ChangeObjectController& changeObjectManager) {
    _changeObjectManager = &changeObjectManager;
    _flowerKey = FlowerKeyOf(_lobbyEvent);
    const auto slider = GetComponent<Slider>();
    if (slider) slider->SetValueWithoutNotify(0);
    _sliderValue.Subscribe(this, [slider](float value) {
        if (slider) slider->SetValueWithoutNotify(value);
    });
    SetSliderValue();
}

// Shows the count now and subscribes to what can change it: an object changed in one of the two
// gardens, or the season's booster popup leaving the screen. An override replaces the first count
// as well as the subscriptions.
void LobbyEventChangeableSliderView::SetSliderValue() {
    if (_flowerKey.empty()) return;
    SetSlider();
    const std::string viewName = LobbyEventChangeables::GetViewName(_lobbyEvent);
    AnyOf(MessageBus::Receive<ChangeLobbyObjectMsg>()
              .Where([](const ChangeLobbyObjectMsg& msg) {
                  return msg.AreaKey == FlowerGarden || msg.AreaKey == BotanicalGarden;
              })
              .AsUnit(),
          MessageBus::Receive<UIViewPop>()
              .Where([viewName](const UIViewPop& pop) {
                  return !viewName.empty() && pop.View && pop.View->ViewName() == viewName;
              })
              .AsUnit())
        .Subscribe(this, [this] { SetSlider(); });
}

void LobbyEventChangeableSliderView::SetSlider() {
    const int count = LobbyEventChangeables::GetAchieveCount(*_changeObjectManager, _flowerKey);
    // Equality is enough because GetAchieveCount never returns more than MaxCount.
    const bool full = count == LobbyEventChangeables::MaxCount;
    _sliderValue = static_cast<float>(count) / LobbyEventChangeables::MaxCount;
    for (const Ref<Node>& node : _goList) node->SetActive(full);
    SetText(count);
    SetFinished(count < 0);
}

void LobbyEventChangeableSliderView::SetText(int current) {
    if (_textCount) _textCount->SetText(CountText(current));
}

void LobbyEventChangeableSliderView::SetFinished(bool onOff) {
    if (!_goCleared) return;
    _goCleared->SetActive(onOff);
    if (_textCount) _textCount->SetActive(!onOff);
}

ORVALE_COMPONENT(LobbyEventChangeableSliderView)

// The button.

/// The town's way to a season's flower booster: there while the season takes points, once the booster has been
/// explained.
class LobbyEventChangeablesButton : public LobbyFeatureButton, public IIconInfo {
public:
    void Construct(UserData& userData, LobbyEventController& lobbyEventManager, QuestController& questManager) {
        _questLocal = userData.Quest.get();
        _lobbyEventManager = &lobbyEventManager;
        // CantEnable reads the quest data and the controller, so both pointers are set above
        // before this first call.
        SetActive(!CantEnable());
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [this] {
            OnButtonClicked();
        });
        // Every value of the gate and every finished quest count, not only the first: quest 3060 done after the
        // season's start shows the button at once rather than at midnight.
        AnyOf(TimeUtil::IntervalDay(), lobbyEventManager.ObservableCanEarnEventPoint(_lobbyEvent).AsUnit(),
              questManager.ObservableQuestOpenComplete().AsUnit())
            .Subscribe(this, [this] { TrySetObject(); });
        // Keeps whether the latest message carried more than ten items: 10 gives false, 11 gives
        // true. Info passes it on as HasReceivedReward.
        MessageBus::Receive<OnLobbyIconChanged>().Subscribe(
            this, [this](const OnLobbyIconChanged& msg) { reward = msg.item > 10; });
    }

    // Both conditions must hold for the button to show: the season still gives points, and the
    // booster has been explained.
    bool CantEnable() override {
        return !(_lobbyEventManager->CanEarnEventPoint(_lobbyEvent) && BoosterExplained(*_questLocal));
    }

    // EndDay is a fraction of days up to the end of the season's points by its design row, so 36
    // hours left give 1.5. It goes below zero once that date has passed, and is 0 when there is no
    // row.
    IconInfo Info() override {
        const auto* row = Design::Find<LobbyEventDesign>(EnumName(_lobbyEvent));
        const double days = row ? (row->GetPointEndDate() - AppUtils::GetGameTime()).TotalDays() : 0;
        return {.Object = GetNode(), .IsEnable = ActiveSelf(), .HasReceivedReward = reward, .EndDay = days};
    }

private:
    void Bind(Refs& refs) override { refs("lobbyEvent", _lobbyEvent); }

protected:
    // Virtual so that a season's own button can open a fixed popup; the click handler set in
    // Construct reaches the override.
    virtual void OnButtonClicked() {
        const std::string viewName = LobbyEventChangeables::GetViewName(_lobbyEvent);
        if (!viewName.empty()) UIViewController::ShowView(viewName);
    }

    LobbyEvent _lobbyEvent = LobbyEvent::Summer_0;
    LobbyEventController* _lobbyEventManager = nullptr;
    QuestLocal* _questLocal = nullptr;
    bool reward = false;
};

ORVALE_COMPONENT(LobbyEventChangeablesButton)

/// Halloween's way to its booster, which opens Halloween's popup whatever season it is set to.
class HalloweenBoosterButton final : public LobbyEventChangeablesButton {
protected:
    void OnButtonClicked() override { UIViewController::ShowView(ViewDB::HalloweenBooster); }
};

ORVALE_COMPONENT(HalloweenBoosterButton)

}  // namespace orvale
