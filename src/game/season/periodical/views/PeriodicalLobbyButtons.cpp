// The botanical event's buttons in the town, its countdowns inside popups, and the parts that come and go with it.

#include "engine/base/Design.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Refs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/season/PeriodicalEventLocal.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/season/periodical/PeriodicalTheme.h"
#include "game/ui/UIMessages.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "game/ui/lobby/LobbyFeatureButton.h"
#include "game/ui/lobby/LobbyIconStorage.h"

namespace orvale {
namespace {

constexpr TimeSpan OneDay = TimeSpan::FromDays(1);

/// The countdown of a button: the two largest units of what is left.
void WriteRemain(const Ref<Label>& text, TimeSpan left) {
    AppUtils::LocSetFont(text, AppUtils::GetTwoDuration_Sec(static_cast<float>(std::max(0.0, left.TotalSeconds()))));
}

/// Whichever pass is about to start: the next one while the current one is in its last hours, else the current.
DateTime ComingPassStart(const PeriodicalEventController& event) {
    return event.IsPassExpireTime() ? event.GetNextPassStartTime() : event.GetPassStartTime();
}

}  // namespace

/// The parts the two buttons share: the end-within-a-day tag, and the countdown that ticks while the button shows.
class PeriodicalLobbyButtonBase : public LobbyFeatureButton, public IIconInfo {
public:
    /// The first tag marks an end within the day.
    void SetSoonExpire(TimeSpan left) {
        if (!tag.empty()) tag[0]->SetActive(left < OneDay);
    }

protected:
    void Bind(Refs& refs) override {
        refs.Optional("textRemainTime", Text_RemainTime);
        refs.Optional("tag", tag);
    }

    void HideTags() {
        for (const Ref<Node>& marker : tag) marker->SetActive(false);
    }

    /// Shows or hides the node, as the side bar allows, and tells the bar.
    void SetShown(bool onOff) {
        HideTags();
        LobbyFeatureButton::SetObject(onOff);
        MessageBus::Publish(OnLobbyIconChanged{});
    }

    template <class Write>
    void StartCountdown(Write write) {
        _disposable.Clear();
        TimeUtil::IntervalRemainTime().Where([this] { return ActiveSelf(); }).Subscribe(_disposable, write);
    }

    void UpdateInitPos() { LayoutUpdate(); }

    PeriodicalEventController* _eventManager = nullptr;
    Ref<Label> Text_RemainTime;
    std::vector<Ref<Node>> tag;
    Lifetime _disposable{this};
};

/// The event's button in the town: a notice face with the time to the next pass while one is about to start, else
/// the plant book's face with the time left of the whole event.
class LobbyPeriodicalEventButton final : public PeriodicalLobbyButtonBase {
public:
    void Construct(PeriodicalEventController& eventManager, UserData& userData) {
        _eventManager = &eventManager;
        _localData = userData.PeriodicalEventLocal.get();
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [this] {
            OnButtonClicked();
        });
        // The season's book marks the season done as it closes; the button goes then.
        AnyOf(_eventManager->IsEventEnabled(), _eventManager->IsPassComingSoon(), _localData->IsEventStarted,
              MessageBus::Receive<UIViewPop>())
            .Subscribe(this, [this] { TrySetObject(); });
    }

    bool CantEnable() override {
        const bool wanted = _eventManager->IsEventEnabled().Value() &&
                            (_localData->IsEventStarted.Value() || _eventManager->IsPassComingSoon().Value()) &&
                            !_localData->IsEventCompleteCheck;
        return !wanted;
    }

    void SetObject(bool onOff) override {
        SetShown(onOff);
        OnSetSmallPassStateInfo();
        _disposable.Clear();
        if (!onOff || !Text_RemainTime) return;
        Text_RemainTime->SetActive(true);
        if (_eventManager->IsPassComingSoon().Value()) {
            const DateTime target = ComingPassStart(*_eventManager);
            StartCountdown([this, target] { WriteRemain(Text_RemainTime, target - AppUtils::GetGameTime()); });
        } else {
            StartCountdown([this] {
                const TimeSpan left = _eventManager->GetEventRemainTime();
                WriteRemain(Text_RemainTime, left);
                SetSoonExpire(left);
            });
        }
    }

    IconInfo Info() override {
        const bool known =
            std::ranges::any_of(std::span(Go_BookIconList).first(std::min<size_t>(3, Go_BookIconList.size())),
                                [](const Ref<Node>& icon) { return icon->ActiveSelf(); });
        return {GetNode(), ActiveSelf() && known, HasPlantReward(), _eventManager->GetEventRemainTime().TotalDays()};
    }

    /// The faces and their theme's icon.
    void OnSetSmallPassStateInfo() {
        const bool soon = _eventManager->IsPassComingSoon().Value();
        Go_Notice->SetActive(soon);
        Go_Book->SetActive(!soon);
        using Kind = PeriodicalTheme::Kind;
        const Kind kind = PeriodicalTheme::Of(_eventManager->GetEventKey());
        static constexpr Kind NoticeOrder[] = {Kind::Botanical_0, Kind::Botanical_1, Kind::Archaeology,
                                               Kind::Music,       Kind::Prays,       Kind::Ocean};
        for (size_t i = 0; i < Go_NoticeIconList.size(); ++i)
            Go_NoticeIconList[i]->SetActive(i < std::size(NoticeOrder) && kind == NoticeOrder[i]);
        for (size_t i = 0; i < Go_BookIconList.size(); ++i) {
            const bool on = (i == 0 && kind == Kind::Botanical_0) || (i == 1 && kind == Kind::Botanical_1) ||
                            (i == 2 && PeriodicalTheme::IsGeneral(kind));
            Go_BookIconList[i]->SetActive(on);
        }
        MessageBus::Publish(OnLobbyIconChanged{});
    }

    void OnButtonClicked() {
        if (!_eventManager->IsEventValid()) return;
        UpdateInitPos();
        if (_eventManager->CheckShowPassEndPopup()) return;
        const PeriodicalEventDesign* row = _eventManager->GetEventData();
        if (_eventManager->IsPassComingSoon().Value()) {
            if (row) UIViewController::ShowView(row->NoticeName);
            return;
        }
        const std::string& key = _eventManager->GetEventKey();
        UIViewController::ShowView(PeriodicalTheme::IsGeneral(key) ? ViewDB::PlantBook_General : ViewDB::PlantBook,
                                   {PeriodicalEventController::GetEventIndex(key)});
    }

private:
    void Bind(Refs& refs) override {
        PeriodicalLobbyButtonBase::Bind(refs);
        refs("goNotice", Go_Notice);
        refs("goBook", Go_Book);
        refs("goNoticeIconList", Go_NoticeIconList);
        refs("goBookIconList", Go_BookIconList);
    }

    /// Only the themed seasons put a found plant's diamonds first in the bar.
    bool HasPlantReward() const {
        const std::string probe = PeriodicalTheme::FirstRowKey(PeriodicalTheme::Of(_eventManager->GetEventKey()));
        if (probe.empty()) return false;
        if (!Design::Find<PeriodicalEventDesign>(probe)) return false;
        return _eventManager->GetHaveType(_eventManager->GetType(probe), probe) ==
               PlantBookStates::HavePlantType::CanGetReward;
    }

    PeriodicalEventLocal* _localData = nullptr;
    Ref<Node> Go_Notice;
    Ref<Node> Go_Book;
    std::vector<Ref<Node>> Go_NoticeIconList;
    std::vector<Ref<Node>> Go_BookIconList;
};

/// The weekly pass's button in the town, with the time left of the pass.
class LobbyPeriodicalEventPassButton final : public PeriodicalLobbyButtonBase {
public:
    void Construct(PeriodicalEventController& eventManager) {
        _eventManager = &eventManager;
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [this] {
            OnButtonClicked();
        });
        _eventManager->IsPassEnabled().DelayFrame(1).Subscribe(this, [this](bool) { TrySetObject(); });
        // The pass's rewards change its place in the bar.
        _eventManager->GetObservablePassReceived().Subscribe(this, [] { MessageBus::Publish(OnLobbyIconChanged{}); });
    }

    bool CantEnable() override { return !_eventManager->IsPassEnabled().Value(); }

    void SetObject(bool onOff) override {
        SetShown(onOff);
        _disposable.Clear();
        if (!onOff || !Text_RemainTime || !_eventManager->IsPassEnabled().Value()) return;
        Go_Timer->SetActive(true);
        Text_RemainTime->SetActive(true);
        if (Go_ComingSoon) Go_ComingSoon->SetActive(false);
        StartCountdown([this] {
            const TimeSpan left = _eventManager->GetPassRemainTime();
            WriteRemain(Text_RemainTime, left);
            SetSoonExpire(left);
        });
    }

    IconInfo Info() override {
        return {GetNode(), ActiveSelf(), _eventManager->HasUnreceivedReward(),
                _eventManager->GetPassRemainTime().TotalDays()};
    }

    void OnButtonClicked() {
        if (!_eventManager->IsEventValid()) return;
        UpdateInitPos();
        if (_eventManager->IsPassComingSoon().Value()) {
            const PeriodicalEventDesign* row = _eventManager->GetEventData();
            if (!row || _eventManager->CheckShowPassEndPopup()) return;
            UIViewController::ShowView(row->NoticeName);
            return;
        }
        UIViewController::ShowView(_eventManager->GetViewDBName());
    }

private:
    void Bind(Refs& refs) override {
        PeriodicalLobbyButtonBase::Bind(refs);
        refs("goTimer", Go_Timer);
        refs.Optional("goComingSoon", Go_ComingSoon);
    }

    Ref<Node> Go_Timer;
    Ref<Node> Go_ComingSoon;
};

/// A countdown inside a popup: of the whole event, or of the running pass.
class PeriodicalEventTimerView final : public Component {
public:
    void Construct(PeriodicalEventController& eventManager) { _eventManager = &eventManager; }

    void RemainTime(TimeSpan left) {
        const bool running = left > TimeSpan::Zero();
        if (_goEnable) _goEnable->SetActive(running);
        if (_goOver) _goOver->SetActive(!running);
        if (running) AppUtils::LocSetFont(_textTimer, TimeUtil::ToDayTimeString(left));
    }

private:
    void Bind(Refs& refs) override {
        refs("textTimer", _textTimer);
        refs.Optional("goEnable", _goEnable);
        refs.Optional("goOver", _goOver);
        refs("isEventTimer", _isEventTimer);
    }

    void OnEnable() override {
        TimeUtil::IntervalRemainTime().Subscribe(WhileEnabled(), [this] {
            RemainTime(_isEventTimer ? _eventManager->GetEventRemainTime() : _eventManager->GetPassRemainTime());
        });
    }

    Ref<Label> _textTimer;
    Ref<Node> _goEnable;
    Ref<Node> _goOver;
    bool _isEventTimer = true;
    PeriodicalEventController* _eventManager = nullptr;
};

/// There while a pass runs, or with `active` false, while none does.
class OnOffByPeriodicalEvent final : public Component {
public:
    void Construct(PeriodicalEventController& eventManager) {
        eventManager.IsPassEnabled().Subscribe(this, [this](bool enabled) { SetActive(enabled == _active); });
    }

private:
    void Bind(Refs& refs) override { refs("onOffActive", _active); }

    bool _active = true;
};

/// There while a pass runs that has, or with `activeWhenVip` false has not, its ticket.
class OnOffyPeriodicalEventPassPurchased final : public Component {
public:
    void Construct(PeriodicalEventController& eventManager) {
        _eventManager = &eventManager;
        eventManager.IsPassEnabled().Subscribe(this, [this](bool enabled) {
            _vip.Clear();
            if (!enabled) return SetActive(false);
            _eventManager->GetEventPassLocalData().IsVip.Subscribe(
                _vip, [this](bool vip) { SetActive(vip == _activeWhenVip); });
        });
    }

private:
    void Bind(Refs& refs) override { refs("activeWhenVip", _activeWhenVip); }

    PeriodicalEventController* _eventManager = nullptr;
    bool _activeWhenVip = true;
    Lifetime _vip{this};
};

/// A popup's part for the time between passes (`onEvent` false) or during one (true), while the event runs.
/// It waits for the event's controller, which may come after it.
class PeriodicalEventNoticeOnOff final : public Component {
private:
    void Bind(Refs& refs) override { refs("onEvent", _onEvent); }

    void Start() override {
        SetActive(false);
        WaitAndFollow();
    }

    Task<> WaitAndFollow() {
        while (!PeriodicalEventController::Instance) co_await NextFrame();
        const auto& event = *PeriodicalEventController::Instance;
        event.IsEventEnabled()
            .CombineLatest(event.IsPassEnabled(), [](bool enabled, bool pass) { return std::pair(enabled, pass); })
            .Subscribe(this,
                       [this](std::pair<bool, bool> state) { SetActive(state.first && state.second == _onEvent); });
    }

    bool _onEvent = true;
};

ORVALE_COMPONENT(LobbyPeriodicalEventButton)
ORVALE_COMPONENT(LobbyPeriodicalEventPassButton)
ORVALE_COMPONENT(PeriodicalEventTimerView)
ORVALE_COMPONENT(OnOffByPeriodicalEvent)
ORVALE_COMPONENT(OnOffyPeriodicalEventPassPurchased)
ORVALE_COMPONENT(PeriodicalEventNoticeOnOff)

}  // namespace orvale
