#pragma once

#ifdef ORVALE_DEVELOPER

#include <string>

/// Tab-separated listings of the loaded map, for those who write quests and dialogue.
namespace orvale::TownListings {

/// Each placeable: its number, its name, whether it starts hidden and the nearest spot. Of one area, or of all.
std::string GetAllAreaDatas_AddCharPos(const std::string& onlyArea = {});
/// The spot nearest to each quest's first object.
std::string Test_GetQuestCompleteCharcaterPos();
/// The same for each dialogue row that a quest starts.
std::string Test_GetDialogueCharcaterPos();
/// The quests of each area after which the story goes on elsewhere.
std::string AreaLastQuestList();
/// The quests that can be reached from the first.
std::string Test_GetTotalQuest();

}  // namespace orvale::TownListings

#endif
