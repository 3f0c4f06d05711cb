/*
 * Builds plain-text listings from the design tables and the loaded map, and returns them without
 * changing either. The spot listings share NearestSpot, which asks the map for a placeable and
 * then for the character spot closest to it. The quest listings follow CompleteOpenQuest, the ids
 * that a quest opens when it is completed. A running scene is needed wherever the map is asked.
 */
#include "game/city/developer/TownListings.h"

#ifdef ORVALE_DEVELOPER

#include "game/city/SceneGame.h"
#include "game/city/map/MapController.h"
#include "game/city_objects/DialogueDesign.h"
#include "game/foundation/CollectionUtils.h"
#include "game/quests/QuestDesign.h"

namespace orvale::TownListings {
namespace {

// The root of the walk in Test_GetTotalQuest; quests that no chain from here opens are not listed
// there.
constexpr int FirstQuest = 200000;

MapController& Map() { return *SceneGame::Instance->mapManager; }

// Gives 0 when the area is not loaded, the placeable is missing or no spot is found, so a row is
// still printed.
int NearestSpot(const std::string& areaKey, int placeable) {
    const Ref<Node> object = Map().GetPlaceable(areaKey, placeable);
    const auto spot = object ? Map().GetNearestMapCharPos(areaKey, object->Position()) : nullptr;
    return spot ? spot->GetIndex() : 0;
}

// Only the first object counts, however many the quest switches.
int NearestSpot(const QuestDesign& quest) {
    return quest.CompleteObjIndexes.empty() ? 0 : NearestSpot(quest.CompleteAreaKey, quest.CompleteObjIndexes.front());
}

// True when no opened quest stays in the same area. A quest of area A that opens one in A and one
// in B gives false. One that opens nothing gives true, as none_of holds for an empty list, so the
// end of the story is listed too.
bool LeavesItsArea(const QuestDesign& quest) {
    return std::ranges::none_of(quest.CompleteOpenQuest, [&](int id) {
        const auto* next = Design::Find<QuestDesign>(id);
        return next && next->CompleteAreaKey == quest.CompleteAreaKey;
    });
}

}  // namespace

std::string GetAllAreaDatas_AddCharPos(const std::string& onlyArea) {
    std::string text = "阅读所有区域信息\n";
    for (const auto& area : Map().GetAllAreaDataList()) {
        if (!onlyArea.empty() && area->GetName() != onlyArea) continue;
        text += area->GetName() + "\n";
        for (const auto& [index, placeable] : area->Placeables())
            text += Format("\t{0}\t{1}\t{2}\t{3}\n", index, placeable->Name(), placeable->InitOnOff() ? 0 : 1,
                           NearestSpot(area->GetName(), index));
    }
    return text;
}

std::string Test_GetQuestCompleteCharcaterPos() {
    std::string text = "完成任务时的角色位置\n";
    for (const QuestDesign& quest : Design::All<QuestDesign>())
        text += Format("{0}\t{1}\n", quest.Id, NearestSpot(quest));
    return text;
}

std::string Test_GetDialogueCharcaterPos() {
    const auto& quests = Design::All<QuestDesign>();
    std::string text = "对话框中的字符位置\n";
    for (const DialogueDesign& row : Design::All<DialogueDesign>()) {
        // The first quest in table order wins when several use the same dialogue group. A row
        // whose group no quest uses is listed by its key alone.
        const auto quest = std::ranges::find_if(quests, [&](const QuestDesign& each) {
            return each.OpenDialogue == row.Group || each.CompleteDialogue == row.Group;
        });
        if (quest == quests.end()) text += row.Key + "\n";
        else text += Format("{0}\t\"{1}\"\t{2}\n", row.Key, quest->CompleteAreaKey, NearestSpot(*quest));
    }
    return text;
}

std::string AreaLastQuestList() {
    std::string text;
    for (const std::string& areaKey : Map().GetAllAreaList()) {
        text += areaKey + " : \n";
        for (const QuestDesign& quest : Design::All<QuestDesign>())
            if (quest.CompleteAreaKey == areaKey && LeavesItsArea(quest)) text += Format("{0}, ", quest.Id);
        text += "\n";
    }
    return text;
}

std::string Test_GetTotalQuest() {
    std::vector<int> ids{FirstQuest};
    std::string text = "quest list\n";
    // The list is both the queue and the record of what was seen. If two quests open the same
    // third one, TryAdd lists it once, which also ends the walk when chains meet. The loop goes by
    // index because the list grows inside it, which would invalidate iterators.
    for (size_t i = 0; i < ids.size(); ++i) {
        text += Format("{0}\n", ids[i]);
        for (const int next : Design::Get<QuestDesign>(ids[i]).CompleteOpenQuest) AppCommonUtils::TryAdd(ids, next);
    }
    return text + Format("Total number of quests: {0}", ids.size());
}

}  // namespace orvale::TownListings

#endif
