// The lemon grove's level: the board's button, the progress popup and the end popup that pays the levels.

#include "engine/core/Lifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/board/MergeBoardController.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/TimeUtil.h"
#include "game/inventory/views/ItemWidgets.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventController.h"
#include "game/ui/BasePopup.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {
namespace {

using RewardList = LocalEventController::RewardList;

// The first view's x scale stands for the whole row, and FillRewards applies it evenly to both
// axes; an empty list gives 1.
float InitialScale(const std::vector<Ref<ItemRewardView>>& views) {
    return views.empty() ? 1.0f : views.front()->GetNode()->Scale().x;
}

/// Hides every view, then shows one per reward while there are views.
void FillRewards(const std::vector<Ref<ItemRewardView>>& views, const RewardList& rewards, float scale) {
    for (const auto& view : views) view->SetActive(false);
    size_t i = 0;
    for (const auto& [entry, count] : rewards) {
        // Rewards beyond the number of views are not drawn: five rewards on three views show the
        // first three. This limits the display only, not what is paid.
        if (i >= views.size()) break;
        const Ref<ItemRewardView>& view = views[i++];
        view->SetActive(true);
        // An entry is keyed by a pair: an item type in first, or None there and the reward named
        // by second instead.
        if (entry.first != ItemType::None) view->SetData(entry.first);
        else view->SetData(entry.second, count);
        view->SetCount(count);
        view->GetNode()->SetScale(scale);
    }
}

}  // namespace

/// On the event's board: its level and time left; it opens the progress popup.
class EventProgressButton final : public Component {
public:
    void Construct(LocalEventController& localEvent, UserData& user, IMergeBoardController& boards) {
        _localEvent = &localEvent;
        _eventDataLocal = user.EventDataLocal;
        _boards = &boards;
        localEvent.Level().Subscribe(this, [this](int level) { _textLevel->SetText(level); });
        GetComponent<Button>()->OnClick().Subscribe(this, [] {
            GameSoundController::PlayClick();
            UIViewController::ShowView(ViewDB::EventProgress);
        });
        // A change of board affects only whether the button is visible, so CheckObj is enough and
        // the countdown is left alone.
        boards.BoardIdent().Subscribe(this, [this] { CheckObj(); });
        // StartWith makes the first Refresh run on subscribing, without waiting for an event
        // check.
        localEvent.ObservableCheckEvent().StartWith().Subscribe(this, [this] { Refresh(); });
    }

private:
    void Bind(Refs& refs) override {
        refs("textLevel", _textLevel);
        refs("textTime", _textTime);
    }

    // Brings the button in line with the event: visibility first, then the time label, and a new
    // countdown only while the event is in progress.
    void Refresh() {
        const bool running = _eventDataLocal->IsProgress();
        CheckObj();
        _textTime->SetActive(running);
        if (!running) return;
        _localEvent->CheckEvent();
        // Drops the ticks of the previous Refresh; without this each event check would add another
        // subscription writing the same label.
        _countdown.Clear();
        AnyOf(TimeUtil::IntervalRemainTime(), _localEvent->ObservableCheckEvent()).Subscribe(_countdown, [this] {
            SetRemainTime(_localEvent->GetLeftTime());
        });
    }

    // Both must hold, an event board on screen and Lemon as the current event key, so the button
    // stays hidden during other events even on their boards.
    void CheckObj() {
        const std::string& key = _eventDataLocal->EventKey.Value();
        const bool onEventBoard = LocalEventController::IsEventBoard(_boards->BoardIdent().Value());
        SetActive(!key.empty() && onEventBoard && key == "Lemon");
    }

    // Whole minutes are cut off, and seconds are raised by one so that the label does not reach 0
    // while time is left. With 59.4 seconds left, minutes is 0 and the label shows 60 seconds;
    // with 90 seconds left, minutes is 1 and the minute format is used.
    void SetRemainTime(TimeSpan left) {
        const int minutes = static_cast<int>(left.TotalMinutes());
        const int seconds = static_cast<int>(left.TotalSeconds()) + 1;
        AppUtils::LocSetFont(_textTime, minutes >= 1 ? AppUtils::GetTwoDuration_Min(static_cast<float>(minutes))
                                                     : AppUtils::GetDuration_Sec(static_cast<float>(seconds)));
        // Because of the added second, this is reached in the last second: 0.5 left gives 1 and
        // ends the countdown, 1.2 left gives 2 and goes on. Negative time ends it too.
        if (seconds <= 1) TimerComplete();
    }

    // Stops the ticks, then asks the event data whether the label should stay, so the label
    // follows IsProgress and not the clock.
    void TimerComplete() {
        _countdown.Clear();
        CheckObj();
        _textTime->SetActive(_eventDataLocal->IsProgress());
    }

    LocalEventController* _localEvent = nullptr;
    std::shared_ptr<EventDataLocal> _eventDataLocal;
    IMergeBoardController* _boards = nullptr;
    Ref<Label> _textLevel, _textTime;
    // Holds the time ticks alone, so Refresh and TimerComplete can clear them without losing the
    // subscriptions made in Construct.
    Lifetime _countdown{this};
};

/// The level so far, what it has earned and what the next level adds.
class EventProgressPopup final : public BasePopup {
public:
    void Construct(LocalEventController& localEvent) {
        _localEvent = &localEvent;
        // Read once, before FillRewards writes any scale to these views; the row of the next
        // level's rewards uses the same value.
        _itemRewardInitScale = InitialScale(_rewards);
    }

private:
    void Bind(Refs& refs) override {
        refs("sliderExp", _sliderExp);
        refs("textLevel", _textLevel);
        refs("textExp", _textExp);
        refs("textReachMax", _textReachMax);
        refs("textRewardDesc", _textRewardDesc);
        refs("rewards", _rewards);
        refs("rewardsAvailable", _rewardsAvailable);
    }

    void OnStartShow() override {
        // Filled before the base class starts showing, so the popup does not appear with the
        // values of its last opening.
        SetData();
        BasePopup::OnStartShow();
    }

    void SetData() {
        _textReachMax->SetActive(false);
        _textLevel->SetText(_localEvent->Level().Value());
        _sliderExp->SetValue(_localEvent->LevelUpPercent().Value());
        // Hidden up front because the branch for the highest level never fills this row, and views
        // from an earlier opening would remain.
        for (const auto& view : _rewardsAvailable) view->SetActive(false);
        if (_localEvent->IsReachMaxLevel().Value()) {
            _textReachMax->SetActive(true);
            _textExp->SetText("Max");
        } else {
            _textExp->SetText(Format("{0}/{1}", _localEvent->Exp().Value(), _localEvent->NextExp().Value()));
            // Asks for the next level's own list: at level 3 this is the list of level 4. The call
            // without a level, below, gives what has been earned so far.
            FillRewards(_rewardsAvailable, _localEvent->GetRewardList(_localEvent->Level().Value() + 1),
                        _itemRewardInitScale);
        }
        const RewardList earned = _localEvent->GetRewardList();
        FillRewards(_rewards, earned, _itemRewardInitScale);
        _textRewardDesc->SetActive(earned.empty());
    }

    LocalEventController* _localEvent = nullptr;
    Ref<Slider> _sliderExp;
    Ref<Label> _textLevel, _textExp, _textReachMax, _textRewardDesc;
    std::vector<Ref<ItemRewardView>> _rewards, _rewardsAvailable;
    float _itemRewardInitScale = 1;
};

/// The lemon grove is over: every level reached pays, and the run ends.
class EventLevelPopup final : public BasePopup {
public:
    void Construct(LocalEventController& localEvent, UserData& user) {
        _localEvent = &localEvent;
        _eventDataLocal = user.EventDataLocal;
        _itemRewardInitScale = InitialScale(_rewards);
        _buttonGet->OnClick().Subscribe(this, [this] { Collect(); });
    }

private:
    void Bind(Refs& refs) override {
        refs("sliderExp", _sliderExp);
        refs("textLevel", _textLevel);
        refs("textExp", _textExp);
        refs("textDesc", _textDesc);
        refs("textRewardDesc", _textRewardDesc);
        refs("textBtn", _textBtn);
        refs("rewards", _rewards);
        refs("buttonGet", _buttonGet);
    }

    void OnStartShow() override {
        SetData();
        BasePopup::OnStartShow();
    }

    void SetData() {
        // Collect switches the button off, so a popup shown again has to switch it on.
        _buttonGet->SetInteractable(true);
        const int level = _localEvent->Level().Value();
        _textLevel->SetText(level);
        if (_localEvent->IsReachMaxLevel().Value()) {
            _textExp->SetText("Max");
        } else {
            // Progress is shown within the current level, so the experience at which the level
            // starts is taken off both numbers: start 100, experience 130 and next level at 150
            // give 30/50.
            const int start = _localEvent->StartExp().Value();
            _textExp->SetText(
                Format("{0}/{1}", _localEvent->Exp().Value() - start, _localEvent->NextExp().Value() - start));
        }
        _sliderExp->SetValue(_localEvent->LevelUpPercent().Value());
        const RewardList earned = _localEvent->GetRewardList();
        FillRewards(_rewards, earned, _itemRewardInitScale);
        _textRewardDesc->SetActive(earned.empty());
        // The wording depends on the level and not on the reward list: level 1 gets the failure
        // texts, level 2 and above the earned ones.
        AppUtils::LocFormat(_textDesc, level > 1 ? "UIEventLevel_EarnDescription" : "UIEventLevel_FailDescription");
        AppUtils::LocFormat(_textBtn, level > 1 ? "UIEventLevel_EarnBtn" : "UIEventLevel_FailBtn");
        // Logged while the popup is being filled, so it is sent once per showing, whether or not
        // the player presses the button.
        if (_eventDataLocal->CheckEventKey(LocalEvent::Lemon))
            AnalyticsController::LogEvent_RESTAURANT_END(level, _eventDataLocal->CurrentLemonActivityId);
    }

    // Pays first and animates after. The effects come from the views that SetData filled, so they
    // show the list as it stood when the popup opened, whatever GetReward changes in the
    // controller.
    void Collect() {
        // One press pays; the controller pays nothing for a run it did not finish.
        _buttonGet->SetInteractable(false);
        _localEvent->GetReward();
        GameSoundController::PlayClick();
        GameSoundController::PlaySfx(SFX::xu_dengji_xiangshang);
        for (const auto& view : _rewards) {
            // Views that FillRewards left hidden carry no reward of this run and must not play an
            // effect.
            if (!view->ActiveSelf()) continue;
            view->EffectReward();
            view->SetActive(false);
        }
        Hide();
    }

    LocalEventController* _localEvent = nullptr;
    std::shared_ptr<EventDataLocal> _eventDataLocal;
    Ref<Slider> _sliderExp;
    Ref<Label> _textLevel, _textExp, _textDesc, _textRewardDesc, _textBtn;
    std::vector<Ref<ItemRewardView>> _rewards;
    Ref<Button> _buttonGet;
    float _itemRewardInitScale = 1;
};

ORVALE_COMPONENT(EventProgressButton)
ORVALE_COMPONENT(EventProgressPopup)
ORVALE_COMPONENT(EventLevelPopup)

}  // namespace orvale
