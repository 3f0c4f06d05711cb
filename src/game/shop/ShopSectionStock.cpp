// How each kind of tab renews its stock. Nothing runs by itself: a tab catches up when it is looked at.
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/local_event/EventDataLocal.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/season/season_pass/SeasonPassController.h"
#include "game/shop/DailyStock.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/ShopSection.h"

namespace orvale {
namespace {

// A renewed end has to lie within this span. One further off would count as too late again, and
// the slots would be cleared at every look.
constexpr int LongestFlashSaleHours = 6;

ShopLocal& Saved() { return *UserData::Instance->Shop; }
const EventDataLocal& RunningEvent() { return *UserData::Instance->EventDataLocal; }

bool IsSaleTab(const std::string& tab) {
    return DataShop::IsFlashSaleTab(tab) || Strings::Contains(tab, DataShop::EventSale);
}

/// It happens when the clock has been put back.
bool EndsTooLate(const ShopItemBoardCollection& slots) {
    // At 12:00 the latest end accepted is 18:00, so slots that end at 20:00 are renewed.
    return slots.End > AppUtils::GetGameTime().AddHours(LongestFlashSaleHours);
}

// Any other row sells the good that it names first. The test for an empty list must come first,
// because front() needs an element.
bool IsRolled(const BaseShopData& row) { return row.ItemKey.empty() || row.ItemKey.front() == "RandomItem"; }

/// Empty for a slot that holds nothing, or something that the pool no longer has.
template <class Pool>
std::string HeldBy(const std::shared_ptr<ShopItemBoardLocal>& slot) {
    return slot && Design::Find<Pool>(slot->ItemKey) ? slot->ItemKey : "";
}

// `rolled` is carried from slot to slot within one pass, so a roll can take the earlier ones into
// account. A good that comes up twice keeps the currency of its first roll there. `previousGood`
// matters only to a slot with a flash group.
void RollGood(const BaseShopData& slot, const std::string& previousGood, DataShop::RolledGoods& rolled) {
    const DataShop::RolledGood good =
        slot.FlashGrouping != 0 ? DataShop::GetNextGroupItemKey(slot.TabID, previousGood, slot.FlashGrouping, rolled)
                                : DataShop::GetRandomItemKey(slot.TabID, rolled);
    if (!rolled.Contains(good.ItemKey)) rolled[good.ItemKey] = good.Currency;
    Saved().AddShopItem(DataShop::GetBoardType(slot.TabID), slot.Key, good.ItemKey, good.Currency);
}

// The purchase type is settled before the cost, which depends on it. For a type other than
// diamonds or coins the entry keeps the cost it had.
void ShowGood(BaseShopData& entry, const ShopItemBoardLocal& slot) {
    const auto& good = Design::Get<FlashSaleDesign>(slot.ItemKey);
    entry.ItemKey = {slot.ItemKey};
    entry.PurchaseType = DataShop::GetPurchaseType(entry.PurchaseType, slot.Currencies);
    if (entry.PurchaseType == PurchaseType::Diamond) entry.Cost = good.DiamondCost;
    if (entry.PurchaseType == PurchaseType::Coin) entry.Cost = good.CoinCost;
}

std::vector<ShopData> RotationCandidates(const std::string& tab) {
    std::vector<ShopData> products = DataShop::GetOpenedTabDatas();
    std::erase_if(products,
                  [&](const ShopData& entry) { return entry->TabID != tab || !DataShop::CheckCondition(*entry); });
    // StartProduct searches this list by index with a binary search and takes its front as the
    // start of the cycle, so the order is required.
    std::ranges::stable_sort(products, {}, &BaseShopData::Index);
    return products;
}

}  // namespace

void ShopSection::SetTabDatas(std::vector<std::string> notOverlapped) {
    // Some branches return without setting an end, and an old one must not survive them.
    _endTime = {};
    if (IsSaleTab(_tab)) SetSaleDatas();
    else if (DataShop::IsLimitedTimeTab(_tab)) SetLimitedDatas();
    else if (_tab == DataShop::DailyDeals || _tab == DataShop::Energy) SetDailyDatas();
    else if (_tab == DataShop::EventSpecialSale) SetEventSpecialDatas();
    else if (_tab == DataShop::InAppFlashSale) SetInAppFlashSaleDatas(std::move(notOverlapped));
    else if (_tab == DataShop::PeriodicalPass) SetPeriodicalPassEnd();
}

void ShopSection::Reroll() {
    std::vector<std::string> shownPacks;
    if (IsSaleTab(_tab)) Saved().GetBoard(DataShop::GetBoardType(_tab)).Clear();
    if (_tab == DataShop::InAppFlashSale) {
        ShopItemBoardCollection& slots = Saved().GetInAppFlashSaleData(_tab);
        // Noted before the slots are cleared, so that the new roll can leave out the packs the
        // player has just seen.
        for (const auto& [key, slot] : slots.Items) shownPacks.push_back(slot->ItemKey);
        slots.Clear();
    }
    SetTabDatas(std::move(shownPacks));
}

// The first entry on sale decides for the whole tab. Refresh hours must ascend, since the first
// one later than now wins: with 6, 12 and 18, a call at 13:00 gives 18:00, and a call at exactly
// 18:00 gives the next midnight. A tab with nothing on sale gets the present moment.
DateTime ShopSection::NextRefreshTime(const std::string& tab) {
    const DateTime now = AppUtils::GetGameTime(), midnight = AppUtils::GetFlooredGameTime_Day();
    const std::vector<ShopData> onSale = DataShop::GetAppearedDatas();
    const auto first = std::ranges::find(onSale, tab, &BaseShopData::TabID);
    if (first == onSale.end()) return now;
    const BaseShopData& entry = **first;
    if (!entry.Has(SaleType::TimeRefresh)) return entry.Has(SaleType::EventSale) ? RunningEvent().EndTime.Value() : now;
    for (const int hour : entry.RefreshHours) {
        if (midnight.AddHours(hour) > now) return midnight.AddHours(hour);
    }
    return midnight.AddDays(1);
}

// The old goods are dropped here, so a caller that still needs them has to copy them first, as
// SetSaleDatas does.
void ShopSection::Renew(ShopItemBoardCollection& slots) const {
    slots.Clear();
    slots.End = NextRefreshTime(_tab);
    slots.RefreshCount = 0;
    // The flash sales of the other boards count their refreshes apart from their slots.
    Saved().GetPeriod(_tab).RefreshCount = 0;
}

void ShopSection::SetDailyDatas() {
    SetNewItem(
        DailyStock::RenewAtMidnight(_tab, _tab == DataShop::DailyDeals ? SaleType::None : SaleType::IncreaseCost));
    _endTime = Saved().GetDailyItems(_tab).End;
}

void ShopSection::SetPeriodicalPassEnd() {
    _endTime = Saved().GetDailyItems(_tab).End;
    const auto* periodical = PeriodicalEventController::Instance.Get();
    if (!periodical) return;
    const DateTime passEnd = periodical->GetPassEndTime();
    // The earlier end wins. MinValue is tested apart because, as the smallest date, it would
    // otherwise always beat the pass end.
    if (_endTime == DateTime::MinValue() || passEnd < _endTime) _endTime = passEnd;
}

void ShopSection::SetEventSpecialDatas() {
    const DateTime eventEnd = RunningEvent().EndTime.Value();
    // A reference into the save: the cap below is stored, and the last line reads whatever end the
    // renewal left. A saved end on Friday becomes Wednesday when the event ends on Wednesday.
    DateTime& end = Saved().GetDailyItems(_tab).End;
    end = std::min(end, eventEnd);
    SetNewItem(DailyStock::Renew(_tab, SaleType::TimeRefresh, eventEnd));
    _endTime = end;
}

void ShopSection::SetSaleDatas() {
    const MergeBoardIdent board = DataShop::GetBoardType(_tab);
    ShopItemBoardCollection& slots = Saved().GetBoard(board);
    const Ref<SeasonPassController> season = SeasonPassController::Instance;
    // A season or event that ends first cuts the period short: slots that run until 18:00 end at
    // 15:00 if the event does. These two branches never lengthen a period.
    if (_tab == DataShop::Winter21Flash && season && season->IsEnableSeasonPass().Value())
        slots.End = std::min(slots.End, season->GetEndTime());
    else if (DataShop::IsLocalEventSaleTab(_tab) && RunningEvent().IsProgress())
        slots.End = std::min(slots.End, RunningEvent().EndTime.Value());
    else if (board == MergeBoardIdent::Main && EndsTooLate(slots)) Renew(slots);

    // Filled only when the period has run out, and before Renew drops the slots. In other cases
    // the lookup below yields an empty string.
    std::map<std::string, std::string> previousGoods;
    if (slots.CheckExpire()) {
        for (const auto& [key, slot] : slots.Items) previousGoods[key] = slot->ItemKey;
        Renew(slots);
    }
    _endTime = slots.End;

    DataShop::RolledGoods rolled;
    for (const ShopData& entry : Entries()) {
        // ShowGood writes a concrete good into the entry, which would then no longer look rolled
        // on the next pass. The row is therefore looked up afresh by key.
        const ShopData row = DataShop::Require(entry->Key);
        if (row->TabID == DataShop::EventSale) continue;
        const auto slot = Saved().GetShopItem(board, entry->Key);
        if (IsRolled(*row)) {
            // A slot whose good has left the pool is rolled again too, even in the middle of a
            // period.
            entry->IsNewItem = HeldBy<FlashSaleDesign>(slot).empty();
            if (entry->IsNewItem) RollGood(*row, previousGoods[entry->Key], rolled);
            // Fetched again, because RollGood replaces the slot and `slot` may be null or still
            // hold the old one.
            ShowGood(*entry, *Saved().GetShopItem(board, entry->Key));
        } else if (!slot || slot->ItemKey.empty()) {
            Saved().AddShopItem(board, entry->Key, row->ItemKey.front(),
                                DataShop::GetCurrencies(Currencies::Coin, row->PurchaseType));
        }
    }
}

void ShopSection::SetInAppFlashSaleDatas(std::vector<std::string> notOverlapped) {
    ShopItemBoardCollection& slots = Saved().GetInAppFlashSaleData(_tab);
    if (EndsTooLate(slots) || slots.CheckExpire()) Renew(slots);
    _endTime = slots.End;

    // Joins the packs in the slots to those the caller excluded. Each pack drawn below is added as
    // well, so two slots do not get the same one in a pass.
    for (const auto& [key, slot] : slots.Items) notOverlapped.push_back(slot->ItemKey);
    for (const ShopData& entry : Entries()) {
        // A copy, since the assignment below overwrites the entry's own key.
        const std::string slotKey = entry->Key;
        std::string pack = HeldBy<InAppFlashSaleDesign>(Saved().GetInAppFlashSaleShopItem(_tab, slotKey));
        const bool isNew = pack.empty();
        if (isNew) {
            pack = DataShop::GetRandomInAppFlashSaleItemKey(_tab, notOverlapped);
            if (pack.empty()) throw DesignError("InAppFlashSaleDesign has no pack for the tab " + _tab);
            notOverlapped.push_back(pack);
            Saved().AddInAppFlashSaleShopItem(_tab, slotKey, pack);
        }
        // The card shows the pack under the slot's key, which counts its purchases.
        *entry = *DataShop::Require(pack);
        entry->Key = slotKey;
        // Set after the copy, which brings in the pack's own tab and flag.
        entry->TabID = _tab;
        entry->IsNewItem = isNew;
    }
}

void ShopSection::SetLimitedDatas() {
    // A lasting good, like the board's extra row, has no turn to wait for and none that runs out.
    if (!First().Has(SaleType::LimitedRepeat)) return;
    const ShopItemRepeatCollection& rotation = Saved().GetRepeatItems(_tab);
    const std::vector<ShopData> candidates = RotationCandidates(_tab);
    if (candidates.empty()) return;
    // Null when nothing has run yet or the saved product is no longer found; the cycle then starts
    // at the lowest index.
    const ShopData current = rotation.Item ? DataShop::GetData(rotation.Item->ShopKey) : nullptr;
    if (!current) return StartProduct(candidates, candidates.front()->Index);
    if (rotation.CheckExpire()) return StartProduct(candidates, current->Index + 1);

    SetNewItem(false);
    // While the product runs, the end is its own. In the pause after it, the end of the pause is
    // given only if a different product fills the gap.
    if (rotation.CheckProgress()) _endTime = rotation.End;
    else if (rotation.CoolTimeItem && rotation.CoolTimeItem->ShopKey != current->Key) _endTime = rotation.CoolTime;
}

// Takes the first candidate at or above `index` and wraps to the front when there is none. With
// indexes 1, 3 and 4, a finished product 3 asks for 4 and gets it; a finished 4 asks for 5 and
// gets 1. Gaps in the numbering do no harm.
void ShopSection::StartProduct(const std::vector<ShopData>& candidates, int index) {
    const auto next = std::ranges::lower_bound(candidates, index, {}, &BaseShopData::Index);
    const ShopData product = next == candidates.end() ? candidates.front() : *next;
    product->IsNewItem = true;
    _rows.front().front() = product;

    ShopItemRepeatCollection& rotation = Saved().GetRepeatItems(_tab);
    rotation.SetItem(product->Key);
    // Both spans are in minutes and follow each other: a start at 10:00 with a duration of 120 and
    // a cooltime of 60 ends at 12:00, and the pause lasts until 13:00.
    rotation.End = _endTime = AppUtils::GetGameTime().AddMinutes(product->RepeatInfo_Duration);
    rotation.CoolTime = rotation.End.AddMinutes(product->RepeatInfo_Cooltime);

    std::vector<ShopData> forPause = candidates;
    // The new product may be drawn for its own pause, in which case SetLimitedDatas reports no end
    // during it.
    std::erase_if(forPause, [](const ShopData& entry) { return !entry->RepeatInfo_OpenOnCooltime; });
    if (!forPause.empty())
        rotation.SetCoolTimeItem(forPause[AppUtils::RandomRange(0, static_cast<int>(forPause.size()))]->Key);
}

}  // namespace orvale
