// The prize of a story event whose run reached its last level.

#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game//app/GameSoundController.h"
#include "game/analytics/AnalyticsController.h"
#include "game/data/UserData.h"
#include "game/foundation/LocText.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/EventLevelData.h"
#include "game/local_event/LocalEventController.h"
#include "game/local_event/ui/EventRewardSlots.h"
#include "game/ui/BasePopup.h"

namespace orvale {

/// Shows the last level's rewards, marks a first win, and on collect ends the run and pays.
class EventSuccessRewardPopup : public BasePopup {
public:
    // Called from each twin's Construct. The hide button is optional and only closes the popup: it
    // neither ends the run nor pays, which is left to the collect button.
    void BaseConstruct(UserData& user, LocalEventController& localEvent) {
        _eventDataLocal = user.EventDataLocal;
        _localEventManager = &localEvent;
        _btnGetReward->OnClick().Subscribe(this, [this] { OnGetRewardButtonClicked(); });
        if (_btnHide)
            _btnHide->OnClick().Subscribe(this, [this] {
                if (CanHide()) Hide();
            });
        _isEffecting = false;
    }

    bool CanHide() override { return !_isEffecting; }
    void ContentOnOff(bool on) {
        if (_goContent) _goContent->SetActive(on);
        if (_goBG) _goBG->SetActive(on);
    }

protected:
    // Both twins use these texts unless one overrides this; the flag picks the first-win wording.
    virtual void SetText(bool isNew) {
        AppUtils::LocFormat(_textTitle, isNew ? "UIEventCityManReward_NewTitle" : "UIEventCityManReward_Title");
        AppUtils::LocFormat(_textDesc, isNew ? "UIEventCityManReward_NewDesc0" : "UIEventCityManReward_Desc0");
    }
    virtual void SendAppEvent() { AnalyticsController::LogEvent_CITYEVENT_ENDLOG(lobbyEventStr); }
    /// The sound of the popup's entrance.
    virtual void ShowFX() {}

    void OnStartShow() override {
        _isEffecting = false;
        const int last = EventLevelData::GetMaxLevel(lobbyEventStr);
        // The list is kept until collect, which pays from it, so the player gets the rewards
        // loaded at this showing even if there are fewer slots than rewards.
        _rewardItemDatas = LevelRewards(lobbyEventStr, last);
        FillRewardSlots(_uiItemRewardViews, _rewardItemDatas);
        ContentOnOff(true);
        // A first win means the recorded best level is still below the last one. With a last level
        // of 5, a record of 3 shows the new mark and a record of 5 does not.
        const bool isNew = _eventDataLocal->GetReachMaxLevel(lobbyEventStr) < last;
        _goNew->SetActive(isNew);
        SetText(isNew);
        ShowFX();
        BasePopup::OnStartShow();
    }

    // The event's key, filled in by Bind; it selects the level rows, the recorded best level and
    // the log entry.
    std::string lobbyEventStr;

private:
    void Bind(Refs& refs) override {
        refs("uiItemRewardViews", _uiItemRewardViews);
        refs("btnGetReward", _btnGetReward);
        // These three may be missing from a template, so their users test them for null before
        // touching them; the other references are used without a test.
        refs.Optional("btnHide", _btnHide);
        refs.Optional("goContent", _goContent);
        refs.Optional("goBG", _goBG);
        refs("goNew", _goNew);
        refs("textTitle", _textTitle);
        refs("textDesc", _textDesc);
        refs("localEvent", lobbyEventStr);
    }

    void OnGetRewardButtonClicked() {
        GameSoundController::PlayClick();
        SendAppEvent();
        // Paid only by the call that ended the run: a second tap, or a run that goes on, gets nothing.
        if (_localEventManager->CheckEventFinished()) GrantRewardSlots(_uiItemRewardViews, _rewardItemDatas);
        // Hides even when nothing was paid, so a tap after the run has already ended still closes
        // the popup.
        Hide();
    }

    std::shared_ptr<EventDataLocal> _eventDataLocal;
    LocalEventController* _localEventManager = nullptr;
    std::vector<RewardItemInfo> _rewardItemDatas;
    std::vector<Ref<RewardItemItemView>> _uiItemRewardViews;
    Ref<Button> _btnGetReward, _btnHide;
    Ref<Node> _goContent, _goBG, _goNew;
    Ref<Label> _textTitle, _textDesc;
    bool _isEffecting = false;
};

class EventCityManRewardPopup final : public EventSuccessRewardPopup {
public:
    void Construct(UserData& user, LocalEventController& localEvent) { BaseConstruct(user, localEvent); }

private:
    static constexpr double SoundDelay = 1;
    void ShowFX() override {
        // Tied to this popup and run 1 second after the show begins, so the sound comes after the
        // entrance has started.
        Clock::After(this, SoundDelay, [] { GameSoundController::PlaySfx(SFX::xu_feiji_changjing); });
    }
};

class EventFortressRewardPopup final : public EventSuccessRewardPopup {
public:
    static inline Ref<EventFortressRewardPopup> Instance;

    // Instance is set before the shared setup, so it already refers to this popup when
    // BaseConstruct runs.
    void Construct(UserData& user, LocalEventController& localEvent) {
        Instance = this;
        BaseConstruct(user, localEvent);
    }

private:
    // In seconds, like the city man's delay of 1, but the fortress sound follows the start of the
    // show much sooner.
    static constexpr double SoundDelay = 0.32;
    void ShowFX() override {
        Clock::After(this, SoundDelay, [] { GameSoundController::PlaySfx(SFX::xu_bei_baolei_guochangdonghua); });
    }
};

ORVALE_COMPONENT(EventCityManRewardPopup)
ORVALE_COMPONENT(EventFortressRewardPopup)

}  // namespace orvale
