#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Object.h"
#include "game/foundation/ItemType.h"

namespace orvale {

class UserData;

ORVALE_ENUM(BuffAds, ClearBuff = 0, GardengBuff, RepairBuff, VaseBuff);

/// The four buffs that ads pay for. Each doubles the recharge of one chain of producers; all four
/// together (Physical) also speed up energy.
class BuffChargingController final : public Object {
public:
    static inline Ref<BuffChargingController> Instance;
    static constexpr int Minutes = 15;

    explicit BuffChargingController(UserData& user) : _user(user) { Instance = this; }

    bool Clear() const { return IsRunning(BuffAds::ClearBuff); }
    bool Gardeng() const { return IsRunning(BuffAds::GardengBuff); }
    bool Repair() const { return IsRunning(BuffAds::RepairBuff); }
    bool Vase() const { return IsRunning(BuffAds::VaseBuff); }
    bool Physical() const { return Clear() && Gardeng() && Repair() && Vase(); }

    bool IsRunning(BuffAds buff) const;
    DateTime EndTime(BuffAds buff) const { return SavedEnd(buff); }
    static ItemCategory CategoryOf(BuffAds buff);
    /// Whether a buff for that chain is running.
    bool SpeedsUp(ItemCategory category) const;

    void Start(BuffAds buff);

private:
    DateTime& SavedEnd(BuffAds buff) const;

    UserData& _user;
};

}  // namespace orvale
