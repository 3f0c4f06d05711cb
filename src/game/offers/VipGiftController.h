#pragma once

#include "engine/core/Object.h"

#include <string>

namespace orvale {

class FundController;
class SubscribeVIPController;
class UserData;
struct ShopItemDailyCollection;

/// What the VIP page hands out: two gifts a day, and a gift and a special pack for each level.
class VipGiftController final : public Object {
public:
    /// Everyone gets the first, subscribers the second as well.
    enum class Daily { Free, Vip };
    /// Why the gift and the pack of a level are out of reach.
    enum class Refusal { None, NotVip, LevelTooLow };

    static constexpr int DailyVipPoints = 1;

    VipGiftController(UserData& userData, SubscribeVIPController& vip, FundController& funds);

    /// Whether today's is still there, though it may be locked.
    bool IsWaiting(Daily gift) const;
    bool CanClaim(Daily gift) const;
    /// False when it changed nothing.
    bool Claim(Daily gift);

    Refusal RefusalOf(int level) const;
    bool IsLevelGiftClaimed(int level) const;
    /// False when it changed nothing.
    bool ClaimLevelGift(int level);
    bool IsSpecialPackBought(int level) const;

private:
    ShopItemDailyCollection& CollectionOf(Daily gift) const;
    void RecordPurchase(const std::string& shopKey);

    UserData& _userData;
    SubscribeVIPController& _vip;
    FundController& _funds;
};

}  // namespace orvale
