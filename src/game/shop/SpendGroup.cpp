/*
 * Keeps the player's spending group in PurchaseGroupDataLocal and works out its next value from a
 * step pack's progress. StartGroupChanged stores the new group and posts it, and does neither when
 * the group stays the same. The move depends on the step stored at the time of the call, so
 * advancing the step first changes the result.
 */
#include "game/shop/SpendGroup.h"

#include "game/data/UserData.h"
#include "game/net/NetWorkController.h"
#include "game/shop/PurchaseGroupDataLocal.h"
#include "game/shop/ShopLocal.h"

namespace orvale::SpendGroup {
namespace {

constexpr int NonPayer = 7, Payer = 8;

// From group 6, buying at step 0 leads to 5, step 1 to 3, steps 2 and 3 to 8, and later steps to
// 7.
int AfterPurchase(int group, int step) {
    if (group == 1 || group == 2) return NonPayer;
    if (group == NonPayer) return Payer;
    if (group != 6) return group;
    return step == 0 ? 5 : step == 1 ? 3 : step <= 3 ? Payer : NonPayer;
}

// A move needs step 0: group 5 then goes to 4, 4 to 3 and 3 to 8.
int AfterRunningOut(int group, int step) {
    if (step != 0) return group;
    return group == 5 || group == 4 ? group - 1 : group == 3 ? Payer : group;
}

}  // namespace

int GetCurrentMaxPurchasedPriceDaily() {
    if (!UserData::Instance) return NonPayer;
    int& group = UserData::Instance->PurchaseGroupDataLocal->maxPurchasedPriceDaily;
    // Written through the reference, so the starting group sticks even if IsPayUser changes later.
    if (group < 1) group = UserData::Instance->Shop->IsPayUser ? Payer : NonPayer;
    return group;
}

int SyncBeforeData() {
    const int group = GetCurrentMaxPurchasedPriceDaily();
    const int before = std::exchange(UserData::Instance->PurchaseGroupDataLocal->maxPurchasedPriceDailyBefore, group);
    return before > 0 ? before : group;
}

int GetNextGroup(const BaseShopData& entry, bool fromPurchase) {
    const int group = GetCurrentMaxPurchasedPriceDaily();
    if (!entry.Has(SaleType::StepProgress) || !entry.InTab(ShopTabID::LobbySummerPack)) return group;
    const int step = UserData::Instance->Shop->GetStepProgress(entry.Key);
    return fromPurchase ? AfterPurchase(group, step) : AfterRunningOut(group, step);
}

void StartGroupChanged(const BaseShopData& entry, bool fromPurchase) {
    const int group = GetNextGroup(entry, fromPurchase);
    if (group == GetCurrentMaxPurchasedPriceDaily()) return;
    UserData::Instance->PurchaseGroupDataLocal->SetCurrentMaxPurchasedPriceDaily(group);
    NetWorkController::AsyncPost<ChangeUserGroupResponse>(ChangeUserGroupRequest(group));
}

}  // namespace orvale::SpendGroup
