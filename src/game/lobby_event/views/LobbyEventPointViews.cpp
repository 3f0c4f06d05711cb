// Halloween's point button and popup, the balance texts, the season tutorials and the floating points.
#include "engine/base/Design.h"
#include "engine/core/MessageBus.h"
#include "engine/ui/Button.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/board/MergeBoardController.h"
#include "game/city/SceneGame.h"
#include "game/city_objects/DialogueController.h"
#include "game/data/UserData.h"
#include "game/economy/views/EffetcText.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/views/LobbyEventPointButton.h"
#include "game/ui/BasePopup.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIMessages.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {
namespace {

constexpr const char* Halloween = "Halloween_0";
constexpr const char* HalloweenPointView = "HalloweenPoint";
constexpr int HalloweenDialogue = 20211001;

/// Halloween's points end with its window, or sooner with the player's own span of it.
DateTime HalloweenPointEnd(LobbyEventController& events) {
    const DateTime windowEnd = Design::Get<LobbyEventDesign>(Halloween).GetPointEndDate();
    const DateTime personal = events.GetEventEndTime(Halloween);
    return personal.IsSet() ? std::min(windowEnd, personal) : windowEnd;
}

// The subscription belongs to the owner, so it ends with the button, popup or text that shows the
// balance.
void BindPoint(Component& owner, const Ref<Label>& label, ReactiveInt& point) {
    point.Subscribe(&owner, [label](int value) { AppUtils::LocSetFont(label, std::to_string(value)); });
}

}  // namespace

/// Halloween's own button: there while its points are earned and its shop does not take them yet.
class HalloweenPointButton final : public LobbyEventPointButton {
public:
    // Both conditions are asked about Halloween by name, not about whichever season is running.
    // Once the shop accepts points this turns false, and the base's next TrySetObject hides the
    // button.
    bool CanEarnEventPoint() override {
        return _lobbyEventManager->CanEarnEventPoint(Halloween) && !_lobbyEventManager->CanUseEventPoint(Halloween);
    }
    DateTime GetEndTime() override { return HalloweenPointEnd(*_lobbyEventManager); }
    // Called by the base's Construct after it has set _lobbyEventLocal, which is needed here.
    void SetText() override { BindPoint(*this, Text_Point, _lobbyEventLocal->GetEventPoint(Halloween)); }
    void ShowPopup() override { UIViewController::ShowView(HalloweenPointView); }

    /// The season's opening dialogue, once a save; its popup follows when the dialogue closes.
    Task<> StartOnEvent() override {
        // The base calls this each time the button is turned on, so the mark in FirstViewTime is
        // what keeps the dialogue from repeating.
        if (_userData->FirstViewTime.Contains(HalloweenPointView)) co_return;
        // Marked before the first wait, so that a second call during the delay or a running quest
        // returns at once instead of starting a second dialogue.
        _userData->FirstViewTime.Set(HalloweenPointView, AppUtils::GetGameTime());
        co_await Delay(1);
        // Checked again after each wait, since another quest may have begun meanwhile or the scene
        // may be gone.
        while (SceneGame::Instance && SceneGame::Instance->DoingQuest()) {
            co_await SceneGame::Instance->WaitDoingQuestFinishedAsync();
        }
        if (!DialogueController::Instance) co_return;
        // Subscribed before the dialogue starts, so its closing cannot be missed. First lets only
        // one close of the full dialogue view through, and pops of other views are ignored.
        MessageBus::Receive<UIViewPop>()
            .First([](const UIViewPop& pop) { return pop.View && pop.View->ViewName() == ViewDB::FullDialogue; })
            .Subscribe(this, [this] { ShowPopup(); });
        co_await DialogueController::Instance->StartDiaglogue(HalloweenDialogue, false);
    }
};

/// What a season's points are and how long they are earned; Halloween has the one shown in the city.
class LobbyEventPointPopup : public BasePopup {
public:
    // Stores borrowed pointers that the show and countdown code uses unchecked, so it must run
    // before the popup is shown.
    void Construct(UserData& userData, LobbyEventController& lobbyEventManager) {
        _userData = &userData;
        _lobbyEventManager = &lobbyEventManager;
        _lobbyEventLocal = userData.LobbyEventLocal.get();
    }

protected:
    void Bind(Refs& refs) override {
        refs("Text_EventPoint", Text_EventPoint);
        refs("Text_RemainTime", Text_RemainTime);
        refs("Btn_Help", Btn_Help);
        refs("Btn_Play", Btn_Play);
    }

    // Shows the time at once rather than at the next tick. The ticks are tied to WhileEnabled, so
    // each showing subscribes anew and a closed popup does not count on.
    void OnStartShow() override {
        BasePopup::OnStartShow();
        ShowRemainTime();
        TimeUtil::IntervalRemainTime().Subscribe(WhileEnabled(), [this] { ShowRemainTime(); });
    }

    // The base answers with Halloween's shop end and the general earning check; a season's own
    // popup overrides both, and ShowRemainTime picks up the overrides.
    virtual DateTime GetEndTime() { return Design::Get<LobbyEventDesign>(Halloween).GetShopEndDate(); }
    virtual bool CanEarnEventPoint() { return _lobbyEventManager->CanEarnEventPoint(); }
    virtual void OnHelpButtonClicked() {}

    void ShowRemainTime() {
        const LobbyEventRemainText shown = GetLobbyEventRemainText(GetEndTime(), AppUtils::GetGameTime());
        AppUtils::LocSetFont(Text_RemainTime, shown.text);
        // Time running out is not enough to close the popup: points must also have stopped being
        // earned. The IsShown test keeps later ticks from hiding it twice.
        if (shown.over && !CanEarnEventPoint() && IsShown()) Hide();
    }

    Ref<Label> Text_EventPoint, Text_RemainTime;
    Ref<Button> Btn_Help, Btn_Play;
    UserData* _userData = nullptr;
    LobbyEventController* _lobbyEventManager = nullptr;
    LobbyEventLocal* _lobbyEventLocal = nullptr;
};

class HalloweenPointPopup final : public LobbyEventPointPopup {
public:
    void Construct(UserData& userData, LobbyEventController& lobbyEventManager, IMergeBoardController& boardManager) {
        // This Construct hides the base's, so the base's is called by hand; the balance binding
        // below needs the _lobbyEventLocal it sets.
        LobbyEventPointPopup::Construct(userData, lobbyEventManager);
        _boardManager = &boardManager;
        BindPoint(*this, Text_EventPoint, _lobbyEventLocal->GetEventPoint(Halloween));
        ReactiveAssistant::OnClickSoundAsObservable(Btn_Help).Subscribe(this, [this] { OnHelpButtonClicked(); });
        ReactiveAssistant::OnClickSoundAsObservable(Btn_Play).Subscribe(this, [this] { Play(); });
    }

private:
    void OnStartShow() override {
        LobbyEventPointPopup::OnStartShow();
        GameSoundController::PlayBGM(BGM::xu_wanshengjie_tanchu_huanxing);
        // Opening the popup sets the same mark that the button's StartOnEvent checks, so a player
        // who gets here first is not shown the opening dialogue afterwards.
        _userData->FirstViewTime.Set(HalloweenPointView, AppUtils::GetGameTime());
    }

    // Ends the tune begun in OnStartShow by asking for music without naming a track.
    void OnStartHide() override {
        LobbyEventPointPopup::OnStartHide();
        GameSoundController::PlayBGM();
    }

    DateTime GetEndTime() override { return HalloweenPointEnd(*_lobbyEventManager); }
    // Asks only whether points are earned, unlike the button, which also goes once the shop takes
    // them. The popup therefore may stay open past that moment.
    bool CanEarnEventPoint() override { return _lobbyEventManager->CanEarnEventPoint(Halloween); }
    void OnHelpButtonClicked() override { UIViewController::ShowView("TutorialHalloweenPoint"); }

    // Counts the press, then moves to the mission game; the main board is set up by the callback
    // handed to the transition rather than right here.
    void Play() {
        AnalyticsController::CountButton(LobbyHUDButtonCategory::Missiongame);
        // Copied to a local so that the callback holds the board controller itself and not this
        // popup, which may be gone when the transition runs it.
        IMergeBoardController* boards = _boardManager;
        ScreenController::Instance->Transition(ScreenState::MissionGame,
                                               [boards] { boards->Init(MergeBoardIdent::Main); });
    }

    IMergeBoardController* _boardManager = nullptr;
};

/// A season's balance, wherever a screen wants it. `lobbyEvent` names the season.
class LobbyEventPointText final : public Component {
public:
    // Turns the name from the template into a season before binding. An unknown name is logged and
    // leaves the label as it was, with no subscription.
    void Construct(UserData& userData) {
        const auto label = GetComponent<Label>();
        const auto lobbyEvent = EnumFromName<LobbyEvent>(_lobbyEvent);
        if (!lobbyEvent) return AppUtils::Error("LobbyEventPointText: no season " + _lobbyEvent);
        // The balance is looked up by the enum's own name, the same form of key the other season
        // code uses.
        BindPoint(*this, label, userData.LobbyEventLocal->GetEventPoint(EnumName(*lobbyEvent)));
    }

private:
    void Bind(Refs& refs) override { refs("lobbyEvent", _lobbyEvent); }

    // Filled by Bind from the template, so it has to be bound before Construct reads it.
    std::string _lobbyEvent;
};

/// The season tutorials: their pages are all in their templates.
class TutorialHalloweenPointPopup final : public BasePopup {};
class TutorialChristmasPointPopup final : public BasePopup {};
class TutorialChristmasBoosterPopup final : public BasePopup {};
class TutorialHalloweenBoosterPopup final : public BasePopup {};
class TutorialSpringBoosterPopup final : public BasePopup {};
class TutorialSpringPassPopup final : public BasePopup {};
class TutorialEasterPassPopup final : public BasePopup {};
class TutorialSummerPointPopup final : public BasePopup {};

ORVALE_COMPONENT(HalloweenPointButton)
ORVALE_COMPONENT(HalloweenPointPopup)
ORVALE_COMPONENT(LobbyEventPointText)
ORVALE_COMPONENT(TutorialHalloweenPointPopup)
ORVALE_COMPONENT(TutorialChristmasPointPopup)
ORVALE_COMPONENT(TutorialChristmasBoosterPopup)
ORVALE_COMPONENT(TutorialHalloweenBoosterPopup)
ORVALE_COMPONENT(TutorialSpringBoosterPopup)
ORVALE_COMPONENT(TutorialSpringPassPopup)
ORVALE_COMPONENT(TutorialEasterPassPopup)
ORVALE_COMPONENT(TutorialSummerPointPopup)

}  // namespace orvale
