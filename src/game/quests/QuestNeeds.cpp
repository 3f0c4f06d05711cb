/*
 * Turns a row's names and counts into needs, measures them against the player's boards and
 * currencies, and takes them. AreMet, Lacks, MissingCoins and Take work on Totals, which merges
 * needs for the same thing, while Progress goes need by need for display. What the player holds is
 * read anew on each call, so Take relies on AreMet having just been true.
 */
#include "game/quests/QuestNeeds.h"

#include "engine/base/Format.h"
#include "engine/core/MessageBus.h"
#include "game/board/BoardMessages.h"
#include "game/board/design/DataItem.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/data/ItemDataUtils.h"
#include "game/data/UserData.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/quests/QuestData.h"
#include "game/shop/ShopCurrency.h"

namespace orvale {
namespace {

// Leaves the count out, unlike QuestItemData's own ==, so that needs of different sizes still
// match.
bool AskForTheSame(const QuestItemData& a, const QuestItemData& b) {
    return a.item == b.item && a.currency == b.currency;
}

}  // namespace

// Names and counts are separate lists that may differ in length, hence the check on the index. An
// item wins over a currency of the same name.
QuestItemData QuestNeeds::Parse(int id, const std::string& name, const std::vector<int>& counts, size_t index) {
    if (index >= counts.size()) throw DesignError(Format("Quest {0} has no count for {1}", id, name));
    if (const ItemDesign* item = DataItem::FindByName(name)) return {.item = item->ItemType(), .count = counts[index]};
    if (const auto currency = EnumFromName<Currencies>(name)) return {.currency = *currency, .count = counts[index]};
    throw DesignError(Format("Quest {0} needs {1}, which is neither an item nor a currency", id, name));
}

bool QuestNeeds::Contains(ItemType item) const {
    return std::any_of(begin(), end(),
                       [item](const QuestItemData& need) { return need.IsItem() && need.item == item; });
}

MergeBoardIdent QuestNeeds::BoardOf(ItemType item) const {
    return _source == Source::MainBoard ? MergeBoardIdent::Main : ItemDataUtils::GetBoard(item);
}

int QuestNeeds::Held(const QuestItemData& need) const {
    if (!need.IsItem()) return ShopCurrency::GetCurrentCurrency(need.currency);
    return MergeBoardLocalExtensions::GetNormalItemCount(UserData::Instance->FindBoard(BoardOf(need.item)), need.item);
}

// Keeps the order of first appearance: 2 of an item, 100 coins and 3 more of the item become 5 of
// it and 100 coins. Checked one by one, 3 held would seem to satisfy both the 2 and the 3.
std::vector<QuestItemData> QuestNeeds::Totals() const {
    std::vector<QuestItemData> totals;
    for (const QuestItemData& need : _needs) {
        const auto same =
            std::find_if(totals.begin(), totals.end(), [&](const auto& total) { return AskForTheSame(total, need); });
        if (same == totals.end()) totals.push_back(need);
        else same->count += need.count;
    }
    return totals;
}

bool QuestNeeds::AreMet() const {
    const auto totals = Totals();
    return std::all_of(totals.begin(), totals.end(), [this](const auto& total) { return Held(total) >= total.count; });
}

bool QuestNeeds::Lacks(Currencies currency) const {
    const auto totals = Totals();
    return std::any_of(totals.begin(), totals.end(),
                       [&](const auto& total) { return total.currency == currency && Held(total) < total.count; });
}

// Falls below 0 when more is promised than held; Progress raises that to 0.
int QuestNeeds::Free(const QuestItemData& need, const std::vector<QuestItemData>& promised) const {
    int free = Held(need);
    for (const QuestItemData& other : promised)
        if (AskForTheSame(other, need)) free -= other.count;
    return free;
}

std::vector<QuestItem> QuestNeeds::Progress(const std::vector<QuestItemData>& promised) const {
    std::vector<QuestItem> progress;
    for (auto need = begin(); need != end(); ++need) {
        int left = Free(*need, promised);
        // Earlier needs for the same thing are served first, by their full count. With 4 held,
        // needs of 2 and 3 show 2 of 2 and 2 of 3; with 1 held, they show 1 of 2 and 0 of 3.
        for (auto earlier = begin(); earlier != need; ++earlier)
            if (AskForTheSame(*earlier, *need)) left -= earlier->count;
        progress.push_back({need->currency, need->item, std::min(std::max(left, 0), need->count), need->count});
    }
    return progress;
}

void QuestNeeds::Promise(std::vector<QuestItemData>& promised) const {
    for (const QuestItemData& total : Totals()) promised.push_back(total);
}

void QuestNeeds::Take(SpentBy reason) const {
    bool tookItems = false;
    for (const QuestItemData& total : Totals()) {
        if (total.IsItem()) {
            const auto board = UserData::Instance->FindBoard(BoardOf(total.item));
            // With |= the removal runs for each item; a short-circuiting || would skip it once
            // tookItems is true.
            tookItems |= MergeBoardLocalExtensions::RemoveBoardNormalItem(board, {{total.item, total.count}});
        } else {
            ShopCurrency::ConsumeCurrency(total.currency, total.count, reason);
        }
    }
    // Sent once, after the loop, so that listeners count what is left when everything has been
    // taken.
    if (tookItems) MessageBus::Publish(ItemRemove{});
}

int QuestNeeds::MissingCoins() const {
    for (const QuestItemData& total : Totals())
        if (total.currency == Currencies::Coin && Held(total) < total.count) return total.count - Held(total);
    return 0;
}

int QuestNeeds::JewelsForMissingCoins() const {
    const int missing = MissingCoins();
    return missing > 0 ? QuestData::GetNeedJewelByCoin(missing) : 0;
}

// With 120 coins held and a factor of 50, needs of 100 and 200 coins lack 180, which costs 4
// diamonds: the first coin need becomes 120, the second is dropped, and the 4 diamonds go last.
// When no coins are lacking, the needs are returned unchanged.
QuestNeeds QuestNeeds::WithJewel() const {
    const int jewels = JewelsForMissingCoins();
    if (jewels == 0) return *this;

    // The coins the player holds are asked where the coin need stood; only the diamonds for the rest go last.
    QuestNeeds converted;
    converted._source = _source;
    const int coins = ShopCurrency::GetCurrentCurrency(Currencies::Coin);
    bool coinsPlaced = false;
    for (const QuestItemData& need : _needs) {
        if (need.currency != Currencies::Coin) {
            converted._needs.push_back(need);
        } else if (!coinsPlaced) {
            coinsPlaced = true;
            if (coins > 0) converted._needs.push_back({.currency = Currencies::Coin, .count = coins});
        }
    }
    converted._needs.push_back({.currency = Currencies::Diamond, .count = jewels});
    return converted;
}

// Each unit of a currency is worth one point, and an item with a negative LobbyEventPoint none: 2
// items at 5 points and 30 coins make 40.
int QuestNeeds::EventPoints() const {
    int points = 0;
    for (const QuestItemData& need : _needs)
        points += need.count * (need.IsItem() ? std::max(DataItem::Require(need.item).LobbyEventPoint, 0) : 1);
    return points;
}

void QuestNeeds::MarkAsWanted() const {
    for (const QuestItemData& need : _needs)
        if (need.IsItem()) ItemCollectionController::Instance->AddCollectionQuest(need.item);
}

}  // namespace orvale
