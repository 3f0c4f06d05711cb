/*
 * Decides which of two copies of a player's progress to keep, the device's or the server's. Quests
 * and experience weigh first, then the inventory size, and the save time only settles a tie.
 */
#include "game/data/UserProfileAssistant.h"

#include "game/data/UserData.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/ShopLocal.h"

namespace orvale::UserProfileAssistant {
namespace {

// Must match the constant of the same name in UserDataJson.cpp, which moves that many slots.
constexpr int StarterPackSlots = 5;
/// Uploads lag by up to five minutes and stamp the record, so a slightly newer server copy is still this device's.
constexpr TimeSpan SaveTimeAllowance = TimeSpan::FromMinutes(6);

std::pair<int, int> QuestsAndExperience(const UserData& data) {
    // Pairs compare from left to right, so 10 quests with no experience beat 9 quests with 500.
    return {data.Quest->Completed.Count(), data.Exp.Value()};
}

bool IsRecentEnough(const UserData& local, const UserData& server) {
    // A local save of 12:00 still holds against a server copy of 12:06, but not against one of
    // 12:07.
    return local.DateTimeSave + SaveTimeAllowance >= server.DateTimeSave;
}

}  // namespace

std::strong_ordering CompareProgress(const UserData& a, const UserData& b) {
    const auto order = QuestsAndExperience(a) <=> QuestsAndExperience(b);
    return order != 0 ? order : GetChangedInventoryAmount(a) <=> GetChangedInventoryAmount(b);
}

Comparison LatestComparison(const std::shared_ptr<UserData>& localData, const std::shared_ptr<UserData>& serverData) {
    if (!serverData) return {localData, true};
    if (!localData) return {serverData, false};
    if (const auto order = CompareProgress(*localData, *serverData); order != 0)
        return {order > 0 ? localData : serverData, true};
    return IsRecentEnough(*localData, *serverData) ? Comparison{localData, true} : Comparison{serverData, false};
}

bool LocalIsLatest(const UserData* a, const UserData* b) {
    if (!a || !b) return true;
    const auto order = QuestsAndExperience(*a) <=> QuestsAndExperience(*b);
    return order != 0 ? order > 0 : IsRecentEnough(*a, *b);
}

int GetChangedInventoryAmount(const UserData& data) {
    const bool hasStarterPack =
        data.InventoryAmountStarterPack.Value() > 0 && data.Shop->GetPurchaseCount("StarterPack_0") > 0;
    // Puts the separated slots back into the sum: 7 bought plus the pack compares as 12.
    return data.InventoryAmount.Value() + (hasStarterPack ? StarterPackSlots : 0);
}

bool RemoveBoard(UserData& data, MergeBoardIdent ident) {
    return ident != MergeBoardIdent::Main && data.DictBoardLocals.Remove(ident);
}

}  // namespace orvale::UserProfileAssistant
