/*
 * Keeps one end time per buff in the user's data and derives the rest from it: a buff runs until
 * its end has passed. A static table ties each buff to its saved end and to the chain of producers
 * it covers. Starting a buff rewrites its end and, once all four run, also the shared end, which
 * is the earliest of the four.
 */
#include "game/economy/BuffChargingController.h"

#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/TimeUtil.h"

namespace orvale {
namespace {

struct BuffInfo {
    DateTime UserData::* end;
    ItemCategory producers;
};

const BuffInfo& InfoOf(BuffAds buff) {
    // The enum value is the index, so the rows must keep the order of BuffAds.
    static constexpr BuffInfo buffs[] = {{&UserData::ClearTime, ItemCategory::huayuan_gongjuxiang},
                                         {&UserData::GardengTime, ItemCategory::gongju_hezi},
                                         {&UserData::RepairTime, ItemCategory::dasao_gongjuxiang},
                                         {&UserData::VaseTime, ItemCategory::Vase}};
    return buffs[static_cast<int>(buff)];
}

}  // namespace

DateTime& BuffChargingController::SavedEnd(BuffAds buff) const { return _user.*InfoOf(buff).end; }

bool BuffChargingController::IsRunning(BuffAds buff) const { return SavedEnd(buff) >= AppUtils::GetGameTime(); }

ItemCategory BuffChargingController::CategoryOf(BuffAds buff) { return InfoOf(buff).producers; }

bool BuffChargingController::SpeedsUp(ItemCategory category) const {
    for (const BuffAds buff : EnumValues<BuffAds>()) {
        if (CategoryOf(buff) == category) return IsRunning(buff);
    }
    return false;
}

void BuffChargingController::Start(BuffAds buff) {
    // Time left is not added: a buff with 10 minutes to go ends in 15, not in 25.
    SavedEnd(buff) = TimeUtil::Now().AddMinutes(Minutes);
    if (Physical())
        _user.PhysicalTime = std::min({_user.ClearTime, _user.GardengTime, _user.RepairTime, _user.VaseTime});
}

}  // namespace orvale
