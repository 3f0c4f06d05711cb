#pragma once

#include "game/economy/RewardData.h"

namespace orvale {

struct ProfileImageDesign;
class QuestController;

/// What finishing an area group earns.
namespace AreaRewards {

std::vector<RewardData> Of(const std::string& areaKey);
/// The first profile picture that asks for this area and whose other areas are complete too; null for none.
const ProfileImageDesign* FindProfileImage(const std::string& areaKey, const QuestController& quests);

}  // namespace AreaRewards
}  // namespace orvale
