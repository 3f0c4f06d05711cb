// A season's notice: the city's button while it is due, and the popup that counts down to the season's points.
#include "game/lobby_event/calendar/LobbyEventNotices.h"
#include "engine/base/Design.h"
#include "engine/core/MessageBus.h"
#include "engine/ui/Button.h"
#include "game/app/GameSoundController.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/map/MapController.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/GlobalVars.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/views/LobbyEventPointButton.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/ui/BasePopup.h"
#include "game/ui/UIMessages.h"
#include "game/ui/UIViewController.h"
#include "game/ui/lobby/LobbyFeatureButton.h"
#include "game/ui/lobby/LobbyIconStorage.h"
#include "game/ui/views/UpdatePopup.h"

#include <algorithm>
#include <array>

namespace orvale {
namespace {

constexpr const char* Halloween = "Halloween_0";
constexpr int FirstVersionWithSeasons = 1037;

// An empty list counts as completed, since all_of over nothing is true. A season without start
// quests is therefore not waiting in CheckShowCondition, and the popup's SetText treats it as
// done.
bool AllCompleted(const std::vector<int>& quests, const QuestLocal& questLocal) {
    return std::ranges::all_of(quests, [&](int id) { return questLocal.Completed.Contains(id); });
}

void ShowCountdown(const Ref<Label>& label, DateTime end) {
    AppUtils::LocSetFont(label, GetLobbyEventRemainText(end, AppUtils::GetGameTime()).text);
}

}  // namespace

// Compares whole days: today is floored, so if a start date carried an hour, say 10:00, the
// floored day would still lie before it that afternoon and Default would stay due until the next
// day. Before the notice's start day nothing is due, whichever view is asked for.
bool LobbyEventNoticeDue(const LobbyEventDesign& row, LobbyEventNoticeView view, const QuestLocal& quests) {
    const DateTime today = AppUtils::GetFlooredGameTime_Day();
    if (today < row.GetNoticeStartDate()) return false;
    switch (view) {
        case LobbyEventNoticeView::ShowUpdate: return true;
        // ShowCondition only widens Default: a failed condition falls through to the date test.
        // Before the points start the notice is therefore due even with every start quest done;
        // after that, CheckShowCondition alone decides.
        case LobbyEventNoticeView::ShowCondition:
            if (CheckShowCondition(row, quests)) return true;
            [[fallthrough]];
        case LobbyEventNoticeView::Default: return today < row.GetPointStartDate();
    }
    return false;
}

bool CheckShowCondition(const LobbyEventDesign& row, const QuestLocal& quests) {
    const DateTime now = AppUtils::GetGameTime();
    if (now >= row.GetShopEndDate()) return false;
    const bool waiting = !AllCompleted(row.StartQuest, quests);
    if (row.ShopDuration == 0) return waiting;
    // ShopDuration counts hours back from the shop's end. With an end at midnight on the 20th and
    // a duration of 48, the last moment that passes is midnight on the 18th, that instant
    // included.
    return waiting && !(now > row.GetShopEndDate().AddHours(-row.ShopDuration));
}

namespace {

// Looks the term up by event key and a 1-based index, which is checked before 1 is taken off to
// reach the array. An unknown key, an index out of range or an empty table entry gives an empty
// string, on which SetText leaves the label alone.
std::string NoticeText(const std::string& eventKey, bool update, int index) {
    struct Terms {
        const char* key;
        std::array<const char*, 2> defaults;
        std::array<const char*, 3> updates;
    };
    // A season without a row here keeps whatever text its popup's labels already hold. The third
    // update term is for finished start quests: Spring and Easter repeat their first term there,
    // Summer has one of its own, and the anniversary fills just the first slot of each list.
    static const std::array<Terms, 4> table{{
        {"Spring_0",
         {"UISpringNotice_Desc1", "UISpringNotice_Desc2"},
         {"UISpringNotice_ClearAreaDesc1", "UISpringNotice_ClearAreaDesc2", "UISpringNotice_ClearAreaDesc1"}},
        {"Easter_0",
         {"UIEasterNotice_Desc1", "UIEasterNotice_Desc2"},
         {"UIEasterNotice_ClearAreaDesc1", "UIEasterNotice_ClearAreaDesc2", "UIEasterNotice_ClearAreaDesc1"}},
        {"Summer_0",
         {"UISummerNotice_Desc1", "UISummerNotice_Desc2"},
         {"UISummerNotice_ClearAreaDesc1", "UISummerNotice_ClearAreaDesc2", "UISummerNotice_Desc3"}},
        {"Anniversary1st", {"UI_1stAnniversaryNoticeDesc", ""}, {"UI_1stAnniversaryNoticeDesc2", "", ""}},
    }};
    for (const Terms& terms : table) {
        if (eventKey != terms.key) continue;
        if (!update) return index >= 1 && index <= 2 ? terms.defaults[index - 1] : "";
        return index >= 1 && index <= 3 ? terms.updates[index - 1] : "";
    }
    return {};
}

}  // namespace

std::string GetDefaultText(const std::string& eventKey, int index) { return NoticeText(eventKey, false, index); }
std::string GetUpdateText(const std::string& eventKey, int index) { return NoticeText(eventKey, true, index); }

bool HalloweenNoticeCanShow() {
    const auto* row = Design::Find<LobbyEventDesign>(Halloween);
    if (!row) return false;
    return AppUtils::GetFlooredGameTime_Day() < row->GetPointStartDate() ||
           GlobalVars::VersionNumber() < FirstVersionWithSeasons;
}

/// The city's button to a season's notice, shown while its notice is due.
class LobbyEventNoticeButton : public LobbyFeatureButton {
public:
    // The pointers are stored first because CantEnable reads them through CanShow and the quest
    // check. Visibility is set before LayoutUpdate, so the layout runs on the new state.
    void Construct(UserData& userData, LobbyEventController& lobbyEventManager) {
        _userData = &userData;
        _quest = userData.Quest.get();
        _lobbyEventManager = &lobbyEventManager;
        SetActive(!CantEnable());
        StartTimer();
        LayoutUpdate();
        if (!CanShow()) return;
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [this] { ShowPopup(); });
        // First takes a single change in the count of completed quests, the one after which
        // CantEnable is false, and then ends. Changes of date are left to the daily tick below.
        _quest->Completed.ObserveCountChanged().First([this](int) { return !CantEnable(); }).Subscribe(this, [this] {
            TrySetObject();
        });
        TimeUtil::IntervalDay().Subscribe(this, [this] { TrySetObject(); });
    }

    bool CantEnable() override {
        const std::vector<int> quests = QuestID();
        if (quests.empty()) return !CanShow();
        return !(CanShow() && AllCompleted(quests, *_quest));
    }

    void SetObject(bool check) override {
        const auto hudButton = GetComponent<LobbyHUDButton>();
        // A HUD button that is not showed blocks switching on, and no message goes out then, as
        // nothing changed. Switching off is not held back. The message follows SetActive so that
        // listeners find the new state.
        if (check && hudButton && !hudButton->IsShowed()) return;
        SetActive(check);
        MessageBus::Publish(OnLobbyIconChanged{});
    }

protected:
    void Bind(Refs& refs) override {
        refs("_lobbyEvent", _lobbyEvent);
        refs("_lobbyEventNoticeView", _lobbyEventNoticeView);
        refs.Optional("NoticText", NoticText);
    }

    virtual bool CanShow() {
        const LobbyEventDesign* row = Row();
        return row && LobbyEventNoticeDue(*row, _lobbyEventNoticeView, *_quest) &&
               _lobbyEventManager->AfterFirstStartDate(*row);
    }
    virtual std::vector<int> QuestID() {
        const LobbyEventDesign* row = Row();
        return row ? row->StartNoticeQuest : std::vector<int>{};
    }

    // Once points have started, a ShowUpdate button opens the update popup instead of the notice,
    // and returns even if that view cannot be had. The anniversary is exempt and goes on opening
    // its own notice. A row without NoticeName opens nothing, the update popup included.
    virtual void ShowPopup() {
        const auto* row = Design::Find<LobbyEventDesign>(EnumName(_lobbyEvent));
        if (!row || row->NoticeName.empty()) return;
        const bool started = !(AppUtils::GetFlooredGameTime_Day() < row->GetPointStartDate());
        if (_lobbyEventNoticeView == LobbyEventNoticeView::ShowUpdate && _lobbyEvent != LobbyEvent::Anniversary1st &&
            started) {
            if (const auto update = UIViewController::GetView<UpdatePopup>("Update", true)) update->Show(false);
            return;
        }
        UIViewController::ShowView(row->NoticeName);
    }

    // Looks the row up on first use and keeps it; a failed lookup is tried again on the next call.
    // _lobbyEvent has to be bound before the first call, since a later change would not replace
    // the cached row.
    const LobbyEventDesign* Row() {
        if (!_lobbyEventDesign) _lobbyEventDesign = Design::Find<LobbyEventDesign>(EnumName(_lobbyEvent));
        return _lobbyEventDesign;
    }

    LobbyEvent _lobbyEvent = LobbyEvent::Default;
    LobbyEventNoticeView _lobbyEventNoticeView = LobbyEventNoticeView::Default;
    UserData* _userData = nullptr;
    QuestLocal* _quest = nullptr;
    LobbyEventController* _lobbyEventManager = nullptr;

private:
    void StartTimer() {
        const LobbyEventDesign* row = Row();
        if (!row || !NoticText) return;
        _endTime = row->GetPointStartDate();
        ShowTimeLeft();
        TimeUtil::IntervalRemainTime().Subscribe(this, [this] { ShowTimeLeft(); });
    }

    /// Once the season has begun there is nothing to count down, so the time goes.
    void ShowTimeLeft() {
        const bool ahead = _endTime > AppUtils::GetGameTime();
        NoticText->SetActive(ahead);
        if (ahead) ShowCountdown(NoticText, _endTime);
    }

    Ref<Label> NoticText;
    const LobbyEventDesign* _lobbyEventDesign = nullptr;
    DateTime _endTime;
};

/// Halloween's notice button: it shows before Halloween's points once its quest is done, and opens the notice that
/// lets the season begin.
class HalloweenNoticeButton final : public LobbyEventNoticeButton {
protected:
    bool CanShow() override { return HalloweenNoticeCanShow(); }
    std::vector<int> QuestID() override { return {HalloweenNoticePopup::QuestId}; }
    bool CantEnable() override { return !CanShow() || !_quest->Completed.Contains(HalloweenNoticePopup::QuestId); }
    void ShowPopup() override {
        if (const auto notice = UIViewController::GetView<HalloweenNoticePopup>("HalloweenNotice", true)) {
            notice->TryShowAsync();
        }
    }
};

// The popup.

void LobbyEventNoticePopup::Bind(Refs& refs) {
    refs.Optional("Text_RemainTime", Text_RemainTime);
    refs.Optional("Text_Description1", Text_Description1);
    refs.Optional("Text_Description2", Text_Description2);
    refs.Optional("Go_RemainTime", Go_RemainTime);
    refs("_lobbyEvent", _lobbyEvent);
}

void LobbyEventNoticePopup::Construct(UserData& userData) {
    _userData = &userData;
    _lobbyEventLocal = userData.LobbyEventLocal.get();
    _questLocal = userData.Quest.get();
    InitializeView();
}

void LobbyEventNoticePopup::Show(bool instantAction, const ViewArgs& args) {
    const auto* row = Design::Find<LobbyEventDesign>(EnumName(_lobbyEvent));
    if (!row) return;
    BasePopup::Show(instantAction, args);
    _endTime = row->GetPointStartDate();
    // The floored day is compared here, the exact time in StartTimer. Had the start an hour of
    // 10:00, opening at 15:00 that day would switch the node on here and StartTimer would switch
    // it off, so StartTimer has to run afterwards.
    const bool before = AppUtils::GetFlooredGameTime_Day() < _endTime;
    if (Go_RemainTime) Go_RemainTime->SetActive(before);
    SetText(*row);
    StartTimer();
}

void LobbyEventNoticePopup::SetText(const LobbyEventDesign& row) {
    const std::string& key = row.Key;
    const bool started = !(AppUtils::GetFlooredGameTime_Day() < row.GetPointStartDate());
    const bool done = AllCompleted(row.StartQuest, *_questLocal);
    const auto fill = [](const Ref<Label>& label, const std::string& term) {
        if (label && !term.empty()) label->SetText(AppUtils::LocFormat(term));
    };
    fill(Text_Description1, started ? GetUpdateText(key, 1) : GetDefaultText(key, 1));
    // Once started, the second label depends on the start quests: for Summer, index 2 gives the
    // clear-area term and index 3, after the last quest, gives UISummerNotice_Desc3.
    fill(Text_Description2, started ? GetUpdateText(key, done ? 3 : 2) : GetDefaultText(key, 2));
}

void LobbyEventNoticePopup::StartTimer() {
    // Cleared first, so showing the popup again does not leave two ticks running.
    _timer.Clear();
    if (!_endTime.IsSet() || !Text_RemainTime) return;
    if (!(_endTime > AppUtils::GetGameTime())) {
        // Opened after the start, the notice keeps explaining what the season needs: only the countdown goes.
        if (Go_RemainTime) Go_RemainTime->SetActive(false);
        return;
    }
    // The first text is drawn at once; if it already reports the end, ShowLeft has dealt with
    // hiding and no tick is wanted.
    if (ShowLeft()) return;
    TimeUtil::IntervalRemainTime().Subscribe(_timer, [this] { ShowLeft(); });
}

bool LobbyEventNoticePopup::ShowLeft() {
    const LobbyEventRemainText shown = GetLobbyEventRemainText(_endTime, AppUtils::GetGameTime());
    AppUtils::LocSetFont(Text_RemainTime, shown.text);
    if (!shown.over) return false;
    _timer.Clear();
    if (IsShown()) Hide(false);
    return true;
}

void LobbyEventNoticePopup::OnStartHide() {
    BasePopup::OnStartHide();
    GameSoundController::PlayBGM();
    _timer.Clear();
    // Music and timer are settled before these returns, as they apply to every season; the camera
    // move below is for Summer and Spring alone.
    if (_lobbyEvent != LobbyEvent::Summer_0 && _lobbyEvent != LobbyEvent::Spring_0) return;
    const auto* row = Design::Find<LobbyEventDesign>(EnumName(_lobbyEvent));
    // The camera moves while a start quest is still open, once points have started and the city
    // scene exists. The emptiness tests here and on CompleteObjIndexes guard the front calls.
    if (!row || row->StartQuest.empty() || AllCompleted(row->StartQuest, *_questLocal)) return;
    if (AppUtils::GetFlooredGameTime_Day() < row->GetPointStartDate() || !SceneGame::Instance) return;
    const QuestDesign* quest = QuestData::GetData(row->StartQuest.front());
    if (!quest || quest->CompleteObjIndexes.empty()) return;
    // The city looks at what the season's first quest restores.
    if (const Ref<Node> target =
            SceneGame::Instance->mapManager->GetPlaceable(quest->CompleteAreaKey, quest->CompleteObjIndexes.front())) {
        SceneGame::Instance->cameraManager->MoveTo(target);
    }
}

void HalloweenNoticePopup::InitializeView() {
    if (const auto* row = Design::Find<LobbyEventDesign>(Halloween); row && !row->StartNoticeQuest.empty()) {
        QuestId = row->StartNoticeQuest.front();
    }
}

void HalloweenNoticePopup::TryShowAsync() {
    // The seen flag is also what the fixed-window views read to treat Halloween as opened, so
    // setting it changes more than this popup. The music starts after Show, and OnStartHide
    // replaces it.
    Show(false, {});
    _lobbyEventLocal->HasSeenHalloweenNotice = true;
    GameSoundController::PlayBGM(BGM::xu_wanshengjie_tanchu_huanxing);
}

void HalloweenNoticePopup::OnStartHide() {
    LobbyEventNoticePopup::OnStartHide();
    GameSoundController::PlayBGM();
}

ORVALE_COMPONENT(LobbyEventNoticeButton)
ORVALE_COMPONENT(HalloweenNoticeButton)
ORVALE_COMPONENT(LobbyEventNoticePopup)
ORVALE_COMPONENT(HalloweenNoticePopup)

}  // namespace orvale
