/*
 * Finds VIP levels in the design table, relying on its rows running from the lowest level to the
 * highest.
 */
#include "game/offers/VipLevelData.h"

#include "engine/base/Format.h"
#include "engine/core/Log.h"

namespace orvale::VipLevelData {
namespace {

const VipLevelDesign& TopLevel() {
    const auto& levels = Design::All<VipLevelDesign>();
    if (levels.empty()) throw DesignError("VipLevelDesign has no rows");
    return levels.back();
}

}  // namespace

const VipLevelDesign& GetDataNextLevel(int level) {
    const VipLevelDesign* next = GetData(level + 1);
    return next ? *next : TopLevel();
}

const VipLevelDesign* GetDataByVipPoint(int vipPoint, int totalUSD) {
    const VipLevelDesign* reached = nullptr;
    for (const VipLevelDesign& level : Design::All<VipLevelDesign>()) {
        // Later matches replace earlier ones: with rows at 0, 10 and 50 points and spending met,
        // 20 points give the row of 10. Both conditions must hold in the same row.
        if (level.VipPoint <= vipPoint && level.Cumulatively <= totalUSD) reached = &level;
    }
    if (!reached) Log::Error(Format("[GetDataByVipPoint] : can not get data by vipPoint: {0}", vipPoint));
    return reached;
}

int GetLevelCount() { return TopLevel().Level; }

}  // namespace orvale::VipLevelData
