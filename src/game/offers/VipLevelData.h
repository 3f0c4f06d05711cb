#pragma once

#include "engine/base/Design.h"
#include "engine/base/Fields.h"

#include <string>
#include <vector>

namespace orvale {

/// A VIP level: what it takes and what it grants. Shares are in percent.
struct VipLevelDesign {
    int Level = 0;
    int VipPoint = 0;
    /// Store spending needed, in dollars.
    int Cumulatively = 0;
    int BackpackSpace = 0;
    int ExtraEnergyLimit = 0;
    int RechargeTimeReduce = 0;
    int DailyDiamonds = 0;
    int ShopPriceReduce = 0;
    int QuestSkipChance = 0;
    int ShopExtraCoinResourcePer = 0;
    int ShopExtraDiamondResourcePer = 0;
    std::string LevelSpecialPackKey;
    float LevelSpecialPackPriceOriginal = 0;
    std::vector<std::string> LevelGift;
    std::vector<int> LevelGistCount;
    bool HaveVIPProfileImage = false;
    std::string VIPProfileImageKey;
    bool HaveVIPLobbyObjects = false;
    std::string VIPLobbyObjectsKey;
    ORVALE_FIELDS(Level, VipPoint, Cumulatively, BackpackSpace, ExtraEnergyLimit, RechargeTimeReduce, DailyDiamonds,
                  ShopPriceReduce, QuestSkipChance, ShopExtraCoinResourcePer, ShopExtraDiamondResourcePer,
                  LevelSpecialPackKey, LevelSpecialPackPriceOriginal, LevelGift, LevelGistCount, HaveVIPProfileImage,
                  VIPProfileImageKey, HaveVIPLobbyObjects, VIPLobbyObjectsKey)
};

namespace VipLevelData {

/// Null for a level without a row.
inline const VipLevelDesign* GetData(int level) { return Design::Find<VipLevelDesign>(level); }
/// The top level's next level is itself.
const VipLevelDesign& GetDataNextLevel(int level);
/// The last row whose points and spending are both reached. Null, after an error, when there is none.
const VipLevelDesign* GetDataByVipPoint(int vipPoint, int totalUSD);
/// The top level. With its row for level 0 the table is one longer.
int GetLevelCount();
/// The level as the player sees it: level 0, a pass before any points, is shown as the first.
inline int ShownLevel(int level) { return level < 1 ? 1 : level; }

}  // namespace VipLevelData

}  // namespace orvale
