#pragma once

#include "engine/core/Stream.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/analytics/ButtonCategories.h"
#include "game/farm_garden/quest_board/BoardQuestMessages.h"
#include "game/foundation/Enums.h"

#include <string_view>
#include <vector>

namespace orvale {

class UserData;
struct BoardLevelDesign;
struct BoardQuestDesign;
struct FarmBoardQuestLocal;
struct SeedsDesign;

/// What tells the farm's quest board from the flower garden's: its tables, messages, views and the reasons it
/// reports. Everything else about the two boards is one code.
struct QuestBoardKind {
    MergeBoardIdent Board;
    /// The popup's view name.
    std::string_view ViewName;
    std::string_view QuestTable;
    std::string_view LevelTable;

    std::vector<const BoardQuestDesign*> (*Quests)();
    const BoardQuestDesign* (*Quest)(int id);
    const BoardLevelDesign* (*FindLevelRow)(std::string_view key);
    std::vector<const SeedsDesign*> (*Seeds)();
    FarmBoardQuestLocal& (*Record)(UserData& userData);
    void (*Publish)(FarmBoardUpdate::UpdateType type);
    /// One signal for each of the board's update messages.
    Stream<> (*Updates)();

    CoinEarnedBy QuestCoin;
    JewelEarnedBy LevelJewel;
    JewelSpent RefreshSpent;
    std::string_view RefreshArgument;
    RewardAdsType RefreshAd;
    MissiongameButtonCategory ButtonCategory;
    /// The pass experience's icon in the reward popup.
    AtlasType PassExpAtlas;
    std::string_view PassExpSprite;
    /// The level reward's images take their sprite's own size.
    bool NativeSizeRewards;
    /// The garden reports its gifts and deliveries to analytics.
    bool ReportsToAnalytics;
    /// What a delivery counts as for the lobby events that take the board's points.
    EventPointEarnedCategory PointCategory;

    static const QuestBoardKind Farm;
    static const QuestBoardKind Flower;

    /// Throws a DesignError naming the table and the key when the row is missing.
    const BoardLevelDesign& LevelRow(std::string_view key) const;
};

}  // namespace orvale
