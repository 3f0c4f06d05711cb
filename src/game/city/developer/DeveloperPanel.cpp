/*
 * Builds a popup of buttons, each of which runs one developer shortcut. Awake makes all of them
 * once, group by group, and each one goes through Add, which ties the caption to an action. A
 * press hides the popup and then runs the action, so nothing happens while the panel is being
 * built. The two text fields are read at the press, not when the buttons are made. Most actions
 * hand over to CityDeveloper; the rest call the city's controllers or log a listing.
 */
#ifdef ORVALE_DEVELOPER

#include "engine/base/Design.h"
#include "engine/base/Strings.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/developer/CityDeveloper.h"
#include "game/city/developer/TownListings.h"
#include "game/city/map/MapController.h"
#include "game/city/pingmu_guodu.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventDesign.h"
#include "game/offers/piggy_bank/PiggyBankController.h"
#include "game/quests/QuestController.h"
#include "game/season/season_pass/SeasonPassStepController.h"
#include "game/tutorial/GuideController.h"
#include "game/ui/BasePopup.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {
namespace {

// Looks the scene up at the moment of the press, so an action never holds on to a scene that has
// since been replaced. It needs a living scene, as it dereferences the instance directly.
SceneGame& City() { return *SceneGame::Instance; }
CityDeveloper& Developer() { return *CityDeveloper::Instance; }

/// A button for each developer shortcut. The two fields name the area and the quest that some of them work on.
class DeveloperPanel final : public BasePopup {
    void Bind(Refs& refs) override {
        BasePopup::Bind(refs);
        refs("questAreaVar", _questAreaVar);
        refs("questId", _questId);
        refs("buttons", _buttons);
        refs("buttonPrefab", _buttonPrefab);
    }

    // The buttons are instantiated in the order of these calls. The prefab and the parent node
    // must be bound by now, since each call makes children from them.
    void Awake() override {
        BasePopup::Awake();
        AddMapButtons();
        AddQuestButtons();
        AddStateButtons();
        AddListingButtons();
    }

    // The node's name is the caption with underscores for spaces, so "Fetch area" becomes
    // "Fetch_area", while the label keeps the caption as written. Captions should therefore differ
    // from each other if buttons are to be told apart by node name.
    void Add(const std::string& caption, std::function<void()> action) {
        const Ref<Button> button = Instantiate<Button>(_buttonPrefab, _buttons);
        button->GetNode()->SetName(Strings::Replace(caption, " ", "_"));
        button->GetComponentInChildren<Label>()->SetText(caption);
        // The action is captured by value because it runs long after Add has returned. Hide comes
        // first, so that an action which opens a view or moves the camera does not begin with this
        // panel still up.
        button->OnClick().Subscribe(this, [this, action] {
            Hide();
            action();
        });
    }

    /// These would trip over a change that is still playing.
    void AddWhenIdle(const std::string& caption, std::function<void()> action) {
        // The test is made at the press, not when the button is built. While a quest's change is
        // playing the press still hides the panel, but the action is dropped and not kept for
        // later.
        Add(caption, [action] {
            if (!City().DoingQuest()) action();
        });
    }

    // Parsed anew at each call, so a button follows whatever number the field holds when it is
    // pressed.
    int QuestId() const { return Strings::ParseInt(_questId->Text()); }

    void AddMapButtons() {
        // The returned task is not awaited, so the click handler goes back without waiting for the
        // area to change.
        Add("Before or after", [this] { Developer().ShowHideArea(_questAreaVar->Text()); });
        Add("Fetch area", [this] { City().mapManager->Init_MapAreaAsync(_questAreaVar->Text()); });
        Add("Marks and story", [] { Developer().ShowHideQuestMark(); });
        Add("Closest view", [] { City().cameraManager->UpdateScreenToMin(); });
        Add("Default view", [] { City().cameraManager->UpdateScreenToDefault(); });
        Add("Widest view", [] { City().cameraManager->UpdateScreenToMax(false); });
        // A toggle: the first press sets the flag and the next one clears it.
        Add("Freeze camera", [] { City().Test_CameraOff = !City().Test_CameraOff; });
        Add("Test cover", [] { pingmu_guodu::Instance->Transition({}, {}); });
        // Two passes make eight buttons: "Next object" works on the whole town and "Next object
        // (newest)" on the newest area. The lambdas copy isNew, as the loop variable is gone by
        // the time of a press.
        for (const bool isNew : {false, true}) {
            const std::string where = isNew ? " (newest)" : "";
            Add("Next object" + where, [isNew] { Developer().Test_LoadNextObjects(true, isNew); });
            Add("Undo object" + where, [isNew] { Developer().Test_RollbackObjects(isNew); });
            // The quest steps wait for an idle city, unlike the object steps above, which may be
            // pressed at any time.
            AddWhenIdle("Next quest" + where, [isNew] { Developer().Test_LoadNextQuest(isNew); });
            AddWhenIdle("Undo quest" + where, [isNew] { Developer().Test_RollbackQuest(isNew); });
        }
    }

    void AddQuestButtons() {
        Add("Open quest", [this] { QuestController::Instance->OpenQuest(QuestId()); });
        Add("Complete quest", [this] { QuestController::Instance->CompleteQuest_Force(QuestId()); });
        // The story is silenced before the quests are passed. That task is not awaited, because
        // its few seconds of silence must cover the rush and not run out ahead of it. With false
        // as the second argument, the quest named in the field is left uncompleted.
        Add("Play up to quest", [this] {
            Developer().Test_TryTempPass();
            Developer().Test_PassAllQuset(QuestId(), false);
        });
        AddWhenIdle("Clear tutorial", [] { GuideController::Instance->ForceClearAll(); });
        Add("Get Piggybank Points", [] {
            // Without a piggy bank the press only hides the panel.
            if (!PiggyBankController::Instance) return;
            // The amount goes in first and SetPoints follows, so that SetPoints runs with the 100
            // already added.
            PiggyBankController::Instance->AddAmount(100, PiggyBankController::PointEarnType::ConsumeEnergy);
            PiggyBankController::Instance->SetPoints();
        });
        Add("Get Pearl (10000)", [] { Developer().AddLobbyEventPoint(); });
        AddWhenIdle("Clear the quest required for the lobby event", [] { Developer().ClearQuestToLobbyEventShop(); });
        Add("Get summer event date", [] { Developer().Date(); });
        AddWhenIdle("Until the summer event quest", [] { Developer().UntilQuest(); });
        Add("Start Fortress event",
            [] { UserData::Instance->EventDataLocal->SetEvent(Design::Get<LocalEventDesign>("Fortress"), 100200); });
        Add("Show Fortress reward", [] { UIViewController::ShowView(ViewDB::EventFortressReward); });
        Add("Weekly pass date", [] { Developer().PreiodicalDate(); });
    }

    void AddStateButtons() {
        Add("Clock +10 min", [] { Developer().AddTestTime(0, 10); });
        Add("Clock +1 hour", [] { Developer().AddTestTime(1, 0); });
        Add("Clock +1 day", [] { Developer().AddTestTime(24, 0); });
        Add("Device clock", [] { Developer().ResetTestTime(); });
        Add("Use an ad spot", [] { Developer().Test_AddRewardAdsShownCount(); });
        Add("Next season step", [] { SeasonPassStepController::Instance->ForceUnlockStep(); });
        Add("All season steps", [] { SeasonPassStepController::Instance->ForceUnlockAllStep(); });
        Add("Stack an item", [] { Developer().Test_StackItem(); });
        Add("Reset booster", [] { Developer().Test_EnergyBoosterPurchaseCnt(); });
        Add("Drop fake friends", [] { Developer().Test_SetAllFakeUnFriends(); });
        Add("Title scene", [] { SceneGame::LoadTitleScene(); });
        // The saved profiles are deleted before the title scene is requested. In the other order
        // the scene could start loading while the old save was still there.
        Add("Remove all data", [] {
            UserProfileSaveController::DeleteAll();
            SceneGame::LoadTitleScene();
        });
    }

    // These buttons change nothing in the town; each builds a text and writes it to the log.
    void AddListingButtons() {
        Add("Log objects", [] { Log::Info(TownListings::GetAllAreaDatas_AddCharPos()); });
        // An empty field passes an empty key, which the listing takes as no filter, so the result
        // is then the same as that of "Log objects".
        Add("Log area objects", [this] { Log::Info(TownListings::GetAllAreaDatas_AddCharPos(_questAreaVar->Text())); });
        Add("Log quest spots", [] { Log::Info(TownListings::Test_GetQuestCompleteCharcaterPos()); });
        Add("Log dialogue spots", [] { Log::Info(TownListings::Test_GetDialogueCharcaterPos()); });
        Add("Log last quests", [] { Log::Info(TownListings::AreaLastQuestList()); });
        Add("Log all quests", [] { Log::Info(TownListings::Test_GetTotalQuest()); });
    }

    // Holds an area key, used by "Before or after", "Fetch area" and "Log area objects".
    Ref<TextField> _questAreaVar;
    // Holds a quest number, used by "Open quest", "Complete quest" and "Play up to quest".
    Ref<TextField> _questId;
    Ref<Node> _buttons;
    // Needs a Button, with a Label on it or below it, as Add uses both for every caption.
    Prefab _buttonPrefab;
};

}  // namespace

// The class sits in an unnamed namespace, so other code cannot name it; this registration is its
// link to the engine.
ORVALE_COMPONENT(DeveloperPanel)

}  // namespace orvale

#endif
