#pragma once

#include "game/economy/RewardData.h"
#include "game/foundation/ItemType.h"
#include "game/lobby_event/LobbyEventDesign.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvale {

/// Queries over the step table of the small passes: the lobby event's pass and the periodical
/// event's weekly passes. A pass key's steps start at step 0 with NeedXP 0, and NeedXP grows with
/// the step; the look-ups by experience rely on it. The season pass has a table of its own.
namespace LobbyEventPassStepData {

/// The row "<key>_<step>", or null.
const LobbyEventSeasonPassDesign* GetData(const std::string& key, int step);
/// In table order.
std::vector<const LobbyEventSeasonPassDesign*> GetAllData(const std::string& key);
/// The step reached with `exp`. Throws a DesignError that names the key when no step is reached.
const LobbyEventSeasonPassDesign& GetDataByExp(const std::string& key, int exp);
/// The first step above `exp`, or the last step once every step is reached. Throws for a key without rows.
const LobbyEventSeasonPassDesign& GetNextDataByExp(const std::string& key, int exp);
/// These two throw for a key without rows.
int GetMaxStep(const std::string& key);
const LobbyEventSeasonPassDesign& GetMaxData(const std::string& key);
/// Nothing for a missing row or a reward that does not parse.
std::optional<RewardData> GetReward(const std::string& key, int step, bool isVip);
/// The items that the step asks for; empty for a missing row.
std::vector<std::pair<ItemType, int>> GetNeedItem(const std::string& key, int step);
/// Progress within the reached step, 0 to 1; 0 past the last step.
float GetStepRatio(const std::string& key, int exp);

/// What a step slider shows: the experience into the span, and the span.
struct StepProgress {
    int Current = 0;
    int Max = 0;
    bool operator==(const StepProgress&) const = default;
};
/// Past the last step it measures the last span, from the step before it.
StepProgress GetStepCurrentMax(const std::string& key, int exp);

}  // namespace LobbyEventPassStepData
}  // namespace orvale
