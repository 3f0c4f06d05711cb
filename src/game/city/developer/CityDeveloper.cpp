/*
 * Gives developers commands that push the city forwards or backwards without playing, in builds
 * that define ORVALE_DEVELOPER. Object commands flip one placeable at a time and remember it in
 * one of two histories, from which the rollback takes the latest. Quest commands force completion
 * through the quest controller, and the longer ones rest on Test_PassAllQuset, which completes
 * what leads up to a quest before the quest itself. The time commands add to one shared offset, so
 * their effects pile up until it is reset.
 */
#include "game/city/developer/CityDeveloper.h"

#ifdef ORVALE_DEVELOPER

#include "engine/base/Settings.h"
#include "engine/scene/Templates.h"
#include "engine/world/World.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/city/SceneGame.h"
#include "game/city/ads/DailyAdSpots.h"
#include "game/city/camera/CameraController.h"
#include "game/city/map/MapController.h"
#include "game/city_objects/TextView.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/CollectionUtils.h"
#include "game/foundation/UIPoolsManager.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/shop/ShopLocal.h"
#include "game/ui/BasePopup.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {
namespace {

using AppCommonUtils::Contains;

constexpr float BubbleTime = 3;
constexpr double AreaStepTime = 0.07;

// These three dereference their singletons unchecked, so a command that uses them needs a loaded
// city or user data.
SceneGame& City() { return *SceneGame::Instance; }
MapController& Map() { return *City().mapManager; }
QuestLocal& Quests() { return *UserData::Instance->Quest; }

// An id that has no design row counts as outside the area.
bool IsInArea(int id, const std::string& areaKey) {
    const auto* quest = Design::Find<QuestDesign>(id);
    return quest && quest->CompleteAreaKey == areaKey;
}

// Walks the whole table, because a link can be written on either side: quest 5 may list 3 as
// needed, or quest 6 may list 5 as opened by it, and then both 3 and 6 are found. An id can appear
// twice in the result.
std::vector<int> PredecessorsOf(int id) {
    std::vector<int> found;
    for (const QuestDesign& quest : Design::All<QuestDesign>()) {
        if (quest.Id == id)
            found.insert(found.end(), quest.NeedCompleteQuestToOpen.begin(), quest.NeedCompleteQuestToOpen.end());
        // Only the first choice counts: a quest that offers 10 and 11 leads to 10 here, and to 11
        // only if it also opens that one directly.
        const bool firstChoice = !quest.CompleteSelectableQuest.empty() && quest.CompleteSelectableQuest.front() == id;
        if (firstChoice || Contains(quest.CompleteOpenQuest, id)) found.push_back(quest.Id);
    }
    return found;
}

}  // namespace

void CityDeveloper::Awake() {
    Instance = this;
    if (Settings::GetBool("developerButton")) Instantiate("DeveloperButton", this);
}

// Each of the two is flipped from its own state, so if they start out of step they stay so.
void CityDeveloper::ShowHideQuestMark() {
    const Ref<World> world = CameraController::Main();
    world->SetMarksVisible(!world->MarksVisible());
    City().Test_DialogueOff = !City().Test_DialogueOff;
}

Task<> CityDeveloper::Test_TryTempPass() {
    constexpr double Seconds = 5;
    // Where dialogue is off already, nothing is done, so a lasting switch is not undone after five
    // seconds. A second call during the wait does not prolong it.
    if (std::exchange(City().Test_DialogueOff, true)) co_return;
    co_await Delay(Seconds);
    City().Test_DialogueOff = false;
}

// The area of the last quest row is taken as the newest, so the order of the design table matters;
// an empty table gives an empty name.
std::string CityDeveloper::NewMap() {
    const auto& quests = Design::All<QuestDesign>();
    return quests.empty() ? "" : quests.back().CompleteAreaKey;
}

void CityDeveloper::Test_LoadNextObjects(bool loadDesc, bool isNew) {
    for (const auto& area : Map().GetAllAreaDataList()) {
        if (isNew && area->GetName() != NewMap()) continue;
        for (const auto& [index, placeable] : area->Placeables()) {
            // An object that has left its initial state was switched before, by a quest or by this
            // command, and is passed over.
            if (placeable->CheckOnOff() != placeable->InitOnOff()) continue;
            // The step is recorded as it is switched, in the history that Test_RollbackObjects
            // reads for the same isNew. The return ends the search, so one call flips one object.
            return Switch((isNew ? _nextNew : _next).emplace_back(area->GetName(), index), !placeable->InitOnOff(),
                          loadDesc);
        }
    }
}

void CityDeveloper::Test_RollbackObjects(bool isNew) {
    std::vector<Step>& history = isNew ? _nextNew : _next;
    if (history.empty()) return;
    // Copied before the pop, which destroys the element.
    const Step step = history.back();
    history.pop_back();
    Switch(step, Map().FindArea(step.areaKey)->GetPlaceableItem(step.index)->InitOnOff(), true);
}

void CityDeveloper::Switch(const Step& step, bool onOff, bool describe) {
    if (describe) {
        const Ref<Node> object = Map().GetPlaceable(step.areaKey, step.index);
        const auto bubble = City().gamePools->Spawn<TextView>("Test_MapLogger", true, City().SceneGameCanvas);
        bubble->GetNode()->SetPosition(object->Position());
        bubble->SetText(Format("{0} {1} : {2}", step.areaKey, step.index, object->Name()), BubbleTime);
    }
    Map().StartChangePlaceableAsync(step.areaKey, step.index, onOff, 0);
}

// The key is taken by value, so the coroutine has its own copy across the delays.
Task<> CityDeveloper::ShowHideArea(std::string areaKey) {
    std::vector<CityChange> changes;
    for (const QuestDesign& quest : Design::All<QuestDesign>()) {
        const CityChange change = CityChange::OnComplete(quest);
        if (change.AreaKey == areaKey && !change.Switches().empty()) changes.push_back(change);
    }
    if (changes.empty()) co_return;

    // Neither list can be empty here: changes without switches were left out above.
    const auto [index, onOff] = changes.front().Switches().front();
    // One switch speaks for the whole area. If the first change wants its object on and it is on,
    // every change is rolled back, even where others were not yet made.
    const bool restored = Map().GetPlaceableOnOff(areaKey, index) == onOff;
    for (const CityChange& change : changes) {
        restored ? City().SetPlaceableRollback(change) : City().SetPlaceableObj(change);
        // The pause spreads the changes out: ten of them take about 0.7 seconds.
        co_await Delay(AreaStepTime);
    }
}

void CityDeveloper::Test_LoadNextQuest(bool isNew) {
    if (Quests().Opened.empty()) return;
    const std::string area = NewMap();
    int id = AppCommonUtils::Find(Quests().Opened, [&](int open) { return !isNew || IsInArea(open, area); });
    // Zero means that no open quest lies in the newest area. The lowest id there is then forced,
    // opened or not: from 52, 40 and 47 it picks 40.
    if (id == 0) {
        for (const QuestDesign& quest : Design::All<QuestDesign>())
            if (quest.CompleteAreaKey == area && (id == 0 || quest.Id < id)) id = quest.Id;
    }
    QuestController::Instance->CompleteQuest_Force(id);
}

void CityDeveloper::Test_RollbackQuest(bool isNew) {
    const std::vector<int>& completed = Quests().Completed.Items();
    // Searches from the end of the list: with 3, 8 and 9 completed and only 9 outside the newest
    // area, isNew picks 8.
    const auto last =
        std::find_if(completed.rbegin(), completed.rend(), [&](int id) { return !isNew || IsInArea(id, NewMap()); });
    if (last != completed.rend()) QuestController::Instance->RollbackQuest_Force(*last);
}

void CityDeveloper::Test_PassAllQuset(int quest, bool include) {
    std::vector<int> ids{quest};
    // The list grows while it is walked, so the loop goes by index; an insertion could invalidate
    // iterators. It relies on TryAdd refusing known ids, or a ring of quests would never end.
    for (size_t i = 0; i < ids.size(); ++i)
        for (const int earlier : PredecessorsOf(ids[i])) AppCommonUtils::TryAdd(ids, earlier);
    // Goes backwards, from the furthest predecessor to the quest: if 30 needs 20 and 20 needs 10,
    // the order is 10, 20, 30. Without include, 30 stays open.
    for (auto id = ids.rbegin(); id != ids.rend(); ++id)
        if ((include || *id != quest) && !Quests().Completed.Contains(*id))
            QuestController::Instance->CompleteQuest_Force(*id);
}

void CityDeveloper::Test_SetAllFakeUnFriends() { UserData::Instance->FriendsData->FakeFriendSaveDatas.Clear(); }

void CityDeveloper::Test_EnergyBoosterPurchaseCnt() {
    if (const auto item = UserData::Instance->Shop->GetShopItemLocal("EnergyBooster_0")) item->PurchaseCount = 0;
}

void CityDeveloper::Test_AddRewardAdsShownCount() {
    UserData::Instance->Shop->AddPurchaseCount(DailyAdSpots::InteractionShopKey);
    const DailyAdSpots::Areas& areas = Map().AdSpots()->GetCurrentAdsInteractionArea();
    // The areas are read after the count has been raised, and with none there is nothing to
    // publish.
    if (!areas.empty()) MapObjInteraction::Publish(MapObjInteraction::MapObjType::RewardAds, areas.front());
}

void CityDeveloper::Test_StackItem() {
    UserData::Instance->GetBoard(MergeBoardIdent::Main)
        ->InsertStackLast(MergeItemLocalFactory::CreateDefault(ItemType::Emptyzhongzi_xiaodai_04));
}

// Adds to the offset instead of replacing it; negative values take time back.
void CityDeveloper::AddTestTime(double hours, double minutes) {
    AppUtils::TestTimeOffset += TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes);
}

void CityDeveloper::ResetTestTime() { AppUtils::TestTimeOffset = {}; }

void CityDeveloper::PreiodicalDate() {
    if (PeriodicalEventController::Instance && PeriodicalEventController::Instance->IsPassEnabled().Value()) return;
    const double hours = (AppUtils::GetGameTime() - AppUtils::GetFlooredGameTime_Week()).TotalHours();
    // Moves on to hour 96 of the week: at hour 30 it adds 66, and from hour 96 on it adds nothing.
    if (hours < 96) AddTestTime(96 - hours, 0);
}

void CityDeveloper::AddLobbyEventPoint() {
    if (LobbyEventController::Instance)
        LobbyEventController::Instance->AddCurrentEventPoint(10000, 1000, {500, 500}, EventPointEarnedCategory::ETC);
}

void CityDeveloper::ClearQuestToLobbyEventShop() {
    std::vector<int> quests;
    for (const LobbyEventShopDesign& row : Design::All<LobbyEventShopDesign>()) {
        if (row.LobbyEvent != "Summer_0") continue;
        // Rows may share quests, so each id is kept once: 7, 9 and then 9, 12 give 7, 9, 12.
        for (const int id : row.NeedCompleteQuest)
            if (std::ranges::find(quests, id) == quests.end()) quests.push_back(id);
    }
    for (const int id : quests) Test_PassAllQuset(id, true);
}

void CityDeveloper::Date() {
    const auto* summer = Design::Find<LobbyEventDesign>("Summer_0");
    if (!summer) return AppUtils::Error("Failed to find Summer_0 in LobbyEventDesign!");
    // If the start has already passed, the difference is negative and the clock goes back to it.
    AddTestTime((summer->GetPointStartDate() - AppUtils::GetGameTime()).TotalHours(), 0);
    const TimeSpan offset = AppUtils::TestTimeOffset;
    // Days are counted into the hours, so an offset of two days and three hours reads 51h.
    BubbleupNoticeView::Toast(Format("GameTime\n{0}(+{1}h {2}m)", AppUtils::GetGameTime().ToString(),
                                     static_cast<int64_t>(offset.TotalHours()), offset.Minutes()));
}

Task<> CityDeveloper::UntilQuest() {
    // The steps below use the scene without checking it.
    if (!SceneGame::Exist()) co_return;
    // Not awaited, so the quests below are completed without waiting for its five seconds.
    Test_TryTempPass();
    for (const int quest : {4000, 2230, 3340, 3350, 3360, 5999}) Test_PassAllQuset(quest, true);
    if (LobbyEventController::Instance)
        LobbyEventController::Instance->AddCurrentEventPoint(100000, 1000, {500, 500}, EventPointEarnedCategory::ETC);
    if (UIViewController::Instance && !UIViewController::Instance->IsEmpty())
        co_await UIViewController::Instance->WaitUntilHideAll(2);
    // Looked up only after the wait, so that it finds a dialogue that is still there by then.
    if (const auto dialogue = UIViewController::CheckView<BasePopup>(ViewDB::FullDialogue)) dialogue->Hide(false);
}

}  // namespace orvale

#endif
