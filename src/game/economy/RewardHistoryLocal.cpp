/*
 * Keeps short, bounded logs of what was granted and of balances. Every Add method ends in Append,
 * which drops the oldest entries; amounts, balances and shop items are stamped with the game time
 * at the call.
 */
#include "game/economy/RewardHistoryLocal.h"

#include "game/foundation/AppUtils.h"

namespace orvale {
namespace {

constexpr size_t ShortHistory = 5;
constexpr size_t ItemHistory = 20;

template <class T>
void Append(std::vector<T>& history, size_t bound, T entry) {
    history.push_back(std::move(entry));
    // Cuts to the newest entries in one go: with a bound of 5, a loaded list of 8 grows to 9 and
    // loses its first 4.
    if (history.size() > bound) history.erase(history.begin(), history.end() - bound);
}

void AppendAmount(std::vector<CurrencyHistoryData>& history, int value) {
    // Braces take no part in template deduction, so T comes from the vector alone.
    Append(history, ShortHistory, {value, AppUtils::GetGameTime()});
}

}  // namespace

void RewardHistoryLocal::AddRewardQueue(std::vector<RewardHistoryData> rewards) {
    Append(RewardQueue, ShortHistory, std::move(rewards));
}

void RewardHistoryLocal::AddItemQueueHistory(std::string itemType) {
    Append(ItemQueue, ItemHistory, std::move(itemType));
}

void RewardHistoryLocal::AddShopItemQueueHistory(std::string itemType, std::string itemKey) {
    Append(ShopItemQueue, ItemHistory, {std::move(itemType), std::move(itemKey), AppUtils::GetGameTime()});
}

void RewardHistoryLocal::AddJewelHistory(int balance) { AppendAmount(JewelQueue, balance); }
void RewardHistoryLocal::AddCoinHistory(int balance) { AppendAmount(CoinQueue, balance); }
void RewardHistoryLocal::AddEnergyAddedHistory(int amount) { AppendAmount(EnergyQueue, amount); }
void RewardHistoryLocal::AddVipPointHistory(int balance) { AppendAmount(VipPointQueue, balance); }

}  // namespace orvale
