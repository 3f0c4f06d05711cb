/*
 * Keeps the player's progress in lobby events: points, shop purchases, boosters, shop groups and
 * pass claims. LobbyEventLocal maps an event key to one LobbyEventData and forwards to it. Calls
 * that change something create a missing record through GetOrAddData, while most plain readers
 * fall back to a default and leave the map alone. Design rows steer the behaviour: they decide
 * whether an event has a pass, whether a shop count starts afresh each day and whether a purchase
 * brings a decoration. All time checks use AppUtils::GetGameTime.
 */
#include "game/lobby_event/LobbyEventLocal.h"

#include "engine/base/Design.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/foundation/Enums.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/season/LobbyEventPassStepData.h"

#include <algorithm>

namespace orvale {
namespace {

// Leaves an existing object in place, so loaded values and subscriptions to it survive repeated
// calls. Replacing it would leave observers attached to an object that no longer changes.
template <class T>
void CreateIfMissing(std::shared_ptr<T>& member) {
    if (!member) {
        member = std::make_shared<T>();
    }
}

// Whole days since the calendar's start; the division drops the time of day. 23:59 and 00:01 two
// minutes later give different numbers, while 00:01 and 23:59 of one date give the same.
int64_t DayNumber(DateTime time) { return time.Ticks() / TimeSpan::TicksPerDay; }

bool Holds(const std::vector<int>& levels, int level) { return std::ranges::find(levels, level) != levels.end(); }

}  // namespace

bool LobbyEventShopGroup::IsProgress() const {
    const DateTime now = AppUtils::GetGameTime();
    return OpenTime <= now && now < EndTime;
}

// Ignores EndTime, so it stays true after the group has closed.
bool LobbyEventShopGroup::AfterOpen() const { return OpenTime <= AppUtils::GetGameTime(); }

// Needs EventKey to be set, because the row is looked up by it. The keyed constructor calls this
// once the key is in place; the default constructor does not call it.
void LobbyEventData::OnLoaded() {
    if (IsSeasonPassType()) EnsurePass();
}

// False as well when the event has no row, which is why the pass members can be null and their
// readers check for it.
bool LobbyEventData::IsSeasonPassType() const {
    const auto* event = Design::Find<LobbyEventDesign>(EventKey);
    return event && event->EventType == LobbyEventType::EventPass;
}

int LobbyEventData::GetRewardPassStep() const {
    return LobbyEventPassStepData::GetDataByExp(EventKey, EventPoint.Value()).Step;
}

// The lambda copies the key instead of capturing this, so the mapping does not reach back into the
// record when it runs.
Stream<int> LobbyEventData::GetCurrentRewardStep() const {
    return EventPoint.Select(
        [key = EventKey](int point) { return LobbyEventPassStepData::GetDataByExp(key, point).Step; });
}

void LobbyEventData::EnsurePass() {
    CreateIfMissing(IsVip);
    CreateIfMissing(GetRewardStep);
    CreateIfMissing(GetRewardStepVip);
}

// Also adds an empty record for a row not met before, so even reading a count or a reset time
// through it can grow the map.
LobbyEventShopData& LobbyEventData::ShopData(const std::string& shopKey) {
    if (!LobbyEventShopDatas.Contains(shopKey)) {
        LobbyEventShopDatas.Add(shopKey, std::make_shared<LobbyEventShopData>());
    }
    return **LobbyEventShopDatas.Find(shopKey);
}

// Adds to the stored count without applying the daily reset. For a row with that reset,
// GetPurchaseCount has to run earlier on the same day; otherwise the next reading sees an old
// reset day and clears this purchase too.
void LobbyEventData::AddPurchaseCount(const std::string& shopKey) {
    LobbyEventShopData& data = ShopData(shopKey);
    ++data.PurchaseCount;
    data.LatestPurchaseTime = AppUtils::GetGameTime();
}

int LobbyEventData::GetPurchaseCount(const std::string& shopKey) {
    LobbyEventShopData& data = ShopData(shopKey);
    const auto* row = Design::Find<LobbyEventShopDesign>(shopKey);
    // Without a row, or with another ResetType, the count runs on for as long as the record
    // exists.
    if (!row || row->ResetType != 1) return data.PurchaseCount;
    const DateTime now = AppUtils::GetGameTime();
    // The reset happens on reading, with no timer. With a last reset on day 100 at 23:50, a
    // reading on day 101 at 00:10 finds 100 < 101 and returns 0; later readings that day keep the
    // count. A clock set back resets nothing.
    if (DayNumber(data.LatestResetTime) < DayNumber(now)) {
        data.PurchaseCount = 0;
        data.LatestResetTime = now;
    }
    return data.PurchaseCount;
}

DateTime LobbyEventData::GetLatestResetTime(const std::string& shopKey) { return ShopData(shopKey).LatestResetTime; }

// Looks at the stored count only, so a row with a daily reset reads as not purchased once
// GetPurchaseCount has cleared it.
bool LobbyEventData::IsPurchased(const std::string& shopKey) const {
    const auto data = LobbyEventShopDatas.GetOr(shopKey);
    return data && data->PurchaseCount > 0;
}

std::vector<std::string> LobbyEventData::GetLobbyObjectShopDatas() const {
    std::vector<std::string> keys;
    for (const auto& [key, data] : LobbyEventShopDatas) {
        const auto* row = Design::Find<LobbyEventShopDesign>(key);
        // Saved keys whose row has left the table are skipped here.
        if (data->PurchaseCount != 0 && row && !row->LobbyObject.empty()) keys.push_back(key);
    }
    return keys;
}

std::vector<std::string> LobbyEventData::GetLobbyObjectShopDatas(const std::string& eventKey,
                                                                 const std::string& groupKey) const {
    std::vector<std::string> keys;
    for (const std::string& key : GetLobbyObjectShopDatas()) {
        // Get can be used in place of Find, since the overload above returned only keys that have
        // a row.
        const auto& row = Design::Get<LobbyEventShopDesign>(key);
        if (row.LobbyEvent == eventKey && row.GroupKey == groupKey) keys.push_back(key);
    }
    return keys;
}

bool LobbyEventData::IsGetReward(int level) const { return Holds(GetReward, level); }

void LobbyEventData::AddGetReward(int level) {
    if (!IsGetReward(level)) GetReward.push_back(level);
}

bool LobbyEventData::IsGetReward(const std::string& groupKey, int level) const {
    // Find leaves the map unchanged for an unknown group, whereas the indexing in AddGetReward
    // creates its list.
    const auto* levels = GetRewardGroup.Find(groupKey);
    return levels && Holds(*levels, level);
}

void LobbyEventData::AddGetReward(const std::string& groupKey, int level) {
    auto& levels = GetRewardGroup[groupKey];
    if (!Holds(levels, level)) levels.push_back(level);
}

void LobbyEventData::SetPassVip() {
    CreateIfMissing(IsVip);
    *IsVip = true;
}

bool LobbyEventData::AddGetRewardStep(int step, bool isVip) {
    // A reference to the member pointer itself: with a copy, CreateIfMissing would fill the copy
    // and the claim would be lost.
    auto& list = isVip ? GetRewardStepVip : GetRewardStep;
    CreateIfMissing(list);
    if (list->Contains(step)) return false;
    list->Add(step);
    return true;
}

// A missing list means that nothing was claimed. The event's points are not compared with the step
// here or in AddGetRewardStep, so whether the step is reached is for the caller to check.
bool LobbyEventData::CanGetRewardStep(int step, bool isVip) const {
    const auto& list = isVip ? GetRewardStepVip : GetRewardStep;
    return !list || !list->Contains(step);
}

// The end instant itself still belongs to the event, unlike a shop group's EndTime, which is
// already outside its period.
bool LobbyEventData::IsEventEnd() const { return EventEndTime.IsSet() && AppUtils::GetGameTime() > EventEndTime; }

LobbyEventData& LobbyEventLocal::GetOrAddData(const std::string& eventKey) {
    if (!LobbyEventDatas.Contains(eventKey)) LobbyEventDatas.Add(eventKey, std::make_shared<LobbyEventData>(eventKey));
    return **LobbyEventDatas.Find(eventKey);
}

// Takes negative amounts too, which is how UseEventPoint spends: 100 with -30 becomes 70. There is
// no floor at zero.
void LobbyEventLocal::AddEventPoint(const std::string& eventKey, int point) {
    ReactiveInt& balance = GetEventPoint(eventKey);
    balance = balance.Value() + point;
}

void LobbyEventLocal::PurchaseItem(const std::string& eventKey, const std::string& shopKey) {
    GetOrAddData(eventKey).AddPurchaseCount(shopKey);
    const auto* row = Design::Find<LobbyEventShopDesign>(shopKey);
    // The purchase is already counted at this point. Without a controller the decoration is not
    // added now, but GetLobbyObjectShopDatas still lists the row as bought.
    if (row && !row->LobbyObject.empty() && LobbyObjectController::Instance) {
        LobbyObjectController::Instance->AddLobbyObject(row->LobbyObject);
    }
}

// Although const, it can change the save: the count it forwards to applies the daily reset.
int LobbyEventLocal::GetPurchaseCount(const std::string& eventKey, const std::string& shopKey) const {
    const auto data = GetLobbyEventData(eventKey);
    return data ? data->GetPurchaseCount(shopKey) : 0;
}

bool LobbyEventLocal::GetBooster(const std::string& eventKey) const {
    const auto data = LobbyEventDatas.GetOr(eventKey);
    return data && data->BoosterOnOff;
}

std::string LobbyEventLocal::GetOnBoosterEvent() const {
    for (const auto& [key, data] : LobbyEventDatas) {
        if (data->BoosterOnOff) return data->EventKey;
    }
    return {};
}

int LobbyEventLocal::GetBoosterCount(const std::string& eventKey) const {
    const auto data = GetLobbyEventData(eventKey);
    return data ? data->BoosterCount : 0;
}

// Every further start also moves the start time to now, so the booster's time is measured from the
// latest one.
void LobbyEventLocal::AddBoosterCount(const std::string& eventKey) {
    ++GetOrAddData(eventKey).BoosterCount;
    SetBoosterStartTime(eventKey);
    SetBoosterOnOff(eventKey, true);
}

void LobbyEventLocal::SetBoosterStartTime(const std::string& eventKey) {
    GetOrAddData(eventKey).BoosterStartTime = AppUtils::GetGameTime();
}

DateTime LobbyEventLocal::GetBoosterStartTime(const std::string& eventKey) const {
    const auto data = GetLobbyEventData(eventKey);
    // A record whose booster was never started gives the default DateTime instead of now, so the
    // two cases differ for a caller that measures elapsed time.
    return data ? data->BoosterStartTime : AppUtils::GetGameTime();
}

int LobbyEventLocal::GetFlowerCount(const std::string& eventKey) const {
    const auto data = GetLobbyEventData(eventKey);
    return data ? data->FlowerCount : 0;
}

DateTime LobbyEventLocal::GetMultipleEndTime(const std::string& eventKey) const {
    const auto data = GetLobbyEventData(eventKey);
    return data ? data->MultipleEndTime : DateTime();
}

// Copies into the existing object, so pointers handed out by GetShopGroupData see the new period.
// OpenType is copied along with the rest: a caller that only moves the dates must carry the old
// value over, or the opening effects count as not shown.
void LobbyEventLocal::SetShopProgresses(const std::string& eventKey, const LobbyEventShopGroup& shopGroup) {
    auto& groups = GetOrAddData(eventKey).ShopGroups;
    if (auto* existing = groups.Find(shopGroup.GroupKey)) {
        **existing = shopGroup;
    } else {
        groups.Add(shopGroup.GroupKey, std::make_shared<LobbyEventShopGroup>(shopGroup));
    }
}

const OrderedMap<std::string, std::shared_ptr<LobbyEventShopGroup>>* LobbyEventLocal::GetShopGroups(
    const std::string& eventKey) const {
    const auto data = GetLobbyEventData(eventKey);
    // The pointer stays valid after the local shared_ptr is gone, because LobbyEventDatas still
    // owns the record.
    return data && !data->ShopGroups.empty() ? &data->ShopGroups : nullptr;
}

std::shared_ptr<LobbyEventShopGroup> LobbyEventLocal::GetShopGroupData(const std::string& eventKey,
                                                                       const std::string& groupKey) const {
    const auto* groups = GetShopGroups(eventKey);
    return groups ? groups->GetOr(groupKey) : nullptr;
}

bool LobbyEventLocal::IsShopGroupOpened(const std::string& eventKey, const std::string& groupKey) const {
    const auto group = GetShopGroupData(eventKey, groupKey);
    return group && group->AfterOpen();
}

std::vector<std::string> LobbyEventLocal::GetShopGroupKeys(const std::string& eventKey) const {
    const auto* groups = GetShopGroups(eventKey);
    return groups ? groups->Keys() : std::vector<std::string>{};
}

// With groups A, B and C, B gives C, C gives an empty string, and an unknown or empty key gives A.
// An event without groups gives an empty string as well.
std::string LobbyEventLocal::GetNextShopGroupKey(const std::string& eventKey, const std::string& groupKey) const {
    const std::vector<std::string> keys = GetShopGroupKeys(eventKey);
    if (keys.empty()) return {};
    const auto found = std::ranges::find(keys, groupKey);
    if (found == keys.end()) return keys.front();
    return found + 1 == keys.end() ? std::string() : *(found + 1);
}

void LobbyEventLocal::SetShopGroupOpened(const std::string& eventKey, const std::string& groupKey, int value) {
    const auto group = GetShopGroupData(eventKey, groupKey);
    // A group at 2 stays at 2 when 1 is passed, so effects reported late or twice do not undo a
    // later stage. An unknown group is ignored.
    if (group && group->OpenType < value) group->OpenType = value;
}

bool LobbyEventLocal::AcceptPassReward(const std::string& eventKey, int step, bool isVip) {
    LobbyEventData& data = GetOrAddData(eventKey);
    if (isVip && !data.IsPassVip()) return false;
    // The answer and the record of the claim come from one call, so asking again for the same step
    // and side returns false.
    return data.AddGetRewardStep(step, isVip);
}

// Records no claim, but it does create the event's record when there is none.
bool LobbyEventLocal::CanGetPassReward(const std::string& eventKey, int step, bool isVip) {
    LobbyEventData& data = GetOrAddData(eventKey);
    if (isVip && !data.IsPassVip()) return false;
    return data.CanGetRewardStep(step, isVip);
}

Stream<> LobbyEventLocal::GetObservablePassReceived(const std::string& eventKey) {
    LobbyEventData& data = GetOrAddData(eventKey);
    // Both lists are dereferenced next and would be null for an event whose row is missing or not
    // a pass. Later calls keep these same lists, so the stream goes on receiving claims.
    data.EnsurePass();
    return AnyOf(data.GetRewardStep->ObserveAny(), data.GetRewardStepVip->ObserveAny()).BatchFrame();
}

}  // namespace orvale
