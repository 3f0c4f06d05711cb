/*
 * Both functions start from an area key: one turns the area's design row into rewards, the other
 * scans the pictures in table order and stops at the first match.
 */
#include "game/quests/AreaRewards.h"

#include "engine/base/Design.h"
#include "game/city/map/MapAreaDesign.h"
#include "game/foundation/CollectionUtils.h"
#include "game/profile_mail/ProfileImageDesign.h"
#include "game/quests/QuestController.h"

namespace orvale {

std::vector<RewardData> AreaRewards::Of(const std::string& areaKey) {
    const auto* area = Design::Find<MapAreaDesign>(areaKey);
    if (!area || area->CompleteRewardCount.empty()) return {};
    std::vector<int> counts = area->CompleteRewardCount;
    // The last count stands in for missing ones: three keys with counts {5, 2} give {5, 2, 2},
    // while surplus counts are cut off. The emptiness check above is what makes back() valid here.
    counts.resize(area->CompleteRewardKey.size(), area->CompleteRewardCount.back());
    return RewardData::Parse(area->CompleteRewardKey, counts);
}

const ProfileImageDesign* AreaRewards::FindProfileImage(const std::string& areaKey, const QuestController& quests) {
    const auto isCompleted = [&](const std::string& area) { return quests.IsAreaCompleted(area); };
    for (const ProfileImageDesign& picture : Design::All<ProfileImageDesign>()) {
        const auto& areas = picture.NeedCompleteArea;
        if (AppCommonUtils::Contains(picture.ConditionList, ProfileCondition::NeedCompleteArea) &&
            AppCommonUtils::Contains(areas, areaKey) && std::all_of(areas.begin(), areas.end(), isCompleted))
            return &picture;
    }
    return nullptr;
}

}  // namespace orvale
