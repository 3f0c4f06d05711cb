/*
 * Decides which lobby events run for this player, adds and spends their points, and tracks the
 * groups and purchases of their shops. Design rows give the dates and limits, while the player's
 * event record holds points, a personal end time, the group schedule and purchases. Nearly every
 * query passes through the date checks and HasStarted, and some of these checks write the personal
 * end into the record on the way. Streams ask the same checks again when quest counts change or a
 * day passes. Shop queries build on the stored group schedule, so the groups must be laid out
 * first.
 */
#include "game/lobby_event/LobbyEventController.h"

#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/app/Sounds.h"
#include "game/board/design/DataItem.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/data/UserData.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/GlobalVars.h"
#include "game/foundation/TimeUtil.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/LobbyEventMessages.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/season/LobbyEventPassStepData.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/Shop_AdvancedDesign.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orvale {
namespace {

/// The store products of the lobby's packages, piggy banks and Halloween packs. Their points go to the event that
/// their shop key names, whether or not it runs, and never take the multiplier.
constexpr std::array<std::string_view, 24> LobbyProducts = {
    "br_halloween_lobby_599",          "br_halloween_lobby_999",    "br_halloween_brownpack_599",
    "br_event_lobbyfirstopen_0",       "br_event_lobbyfirstopen_1", "br_event_lobbymansionprogress_0",
    "br_event_lobbymansionprogress_1", "br_event_lobbyfountain_0",  "br_event_lobbyfountain_1",
    "br_event_lobbymansioncomplete_0", "br_event_lobbyterrarium_0", "br_event_lobbyterrarium_1",
    "br_piggybank_lobby_199",          "br_piggybank_lobby_399",    "br_piggybank_lobby_599",
    "br_piggybank_lobby_799",          "br_piggybank_lobby_999",    "br_package_lobby_299",
    "br_package_lobby_1599",           "br_package_lobby_1999",     "br_package_lobby_2999",
    "br_package_lobby_3999",           "br_package_lobby_5999",     "br_package_lobby_9999",
};

// The whole id must match; an empty id stands for no store product.
bool IsLobbyProduct(const std::string& productID) {
    return !productID.empty() && std::ranges::find(LobbyProducts, productID) != LobbyProducts.end();
}

/// Truncated toward zero, in single precision: 1.5 x 3 gives 4.
int Multiplied(float factor, int value) { return static_cast<int>(factor * static_cast<float>(value)); }

// An empty list counts as completed, so an event without start quests is open to the player at
// once.
bool AllCompleted(const std::vector<int>& quests, const QuestLocal& questLocal) {
    return std::ranges::all_of(quests, [&](int id) { return questLocal.Completed.Contains(id); });
}

// ShopDuration is in hours, and the shop's end caps it: with 72 hours allowed and 48 left until
// the shop ends, the personal end is 48 hours away.
DateTime PersonalEnd(const LobbyEventDesign& row, DateTime now) {
    return std::min(now.AddHours(row.ShopDuration), row.GetShopEndDate());
}

/// The shop's group layouts: the groups of each event in opening order.
std::vector<std::string> GroupOrder(const std::string& eventKey, int playerLevel) {
    // The level matters only when the groups are first laid out: level 14 starts with Mansion,
    // level 13 with FrontGate. LayOutGroups leaves stored groups alone, so a later level up does
    // not reorder them.
    if (eventKey == "Christmas_0") {
        if (playerLevel >= 14) return {"Mansion", "FrontGate", "Fountain", "Terrarium"};
        return {"FrontGate", "Fountain", "Mansion", "Terrarium"};
    }
    if (eventKey == "Summer_0" || eventKey == "Spring_0") return {"Fountain", "Mansion", "Terrarium"};
    // An empty order tells SetEventShopGroups that there is nothing to lay out for the event.
    return {};
}

bool Contains(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

}  // namespace

// Quest changes within a frame are batched, so finishing one quest and opening the next makes the
// gates run once. Share lets the many gate streams use one upstream subscription. Members are
// initialised in the order of their declaration, so _questLocal has to be declared before
// _gateChanges.
LobbyEventController::LobbyEventController(UserData& userData)
    : _userData(userData),
      _questLocal(*userData.Quest),
      _lobbyEventLocal(*userData.LobbyEventLocal),
      _gateChanges(
          AnyOf(
              AnyOf(_questLocal.Opened.ObserveCountChanged(), _questLocal.Completed.ObserveCountChanged()).BatchFrame(),
              TimeUtil::IntervalDay())
              .Share()) {
    Instance = this;
    // Fills the list before anything below walks it. The "Default" row is kept out here, so
    // queries over the list and FindEvent do not see it, while DesignRow searches the whole table.
    for (const LobbyEventDesign& row : Design::All<LobbyEventDesign>()) {
        if (row.Key != "Default") _lobbyEventDatas.push_back(&row);
    }
    SetEventShopGroups();
    // An event can open while the game runs, and its groups then need laying out. Repeated signals
    // do no harm, since groups already stored are skipped.
    Merge(ObservableCanUseEventPoint(), ObservableCanEarnEventPoint()).Subscribe(this, [this] {
        SetEventShopGroups();
    });
    FixPersonalEnds();
    // Christmas's groups play their opening dialogue in the city as they open.
    AnyOf(ObservableCanUseEventPoint("Christmas_0").AsUnit(), TimeUtil::IntervalDay())
        .DelayFrame(1)
        .Subscribe(this, [this] { TryShowShopGroupOpenFX(LobbyEvent::Christmas_0, false); });
    SetShopPackages();
}

// Clears the pointer only if it still points here, so disposing of an old controller does not
// remove a newer one.
void LobbyEventController::Dispose() {
    if (Instance.Get() == this) Instance = nullptr;
}

// Searches the whole design table, unlike FindEvent, and gives null for an empty key.
const LobbyEventDesign* LobbyEventController::DesignRow(const std::string& key) {
    return key.empty() ? nullptr : Design::Find<LobbyEventDesign>(key);
}

const LobbyEventDesign* LobbyEventController::FindEvent(const std::string& key) const {
    for (const LobbyEventDesign* row : _lobbyEventDatas) {
        if (row->Key == key) return row;
    }
    return nullptr;
}

// Run once from the constructor. It gives started events a missing personal end and lengthens ends
// that a changed design has made too short.
void LobbyEventController::FixPersonalEnds() {
    const DateTime now = AppUtils::GetGameTime();
    for (const LobbyEventDesign* row : _lobbyEventDatas) {
        // A ShopDuration of 0 means that the event has no personal end and simply lasts until its
        // shop ends.
        if (row->ShopDuration == 0 || !AfterFirstStartDate(*row) || !AfterMinVersion(*row)) continue;
        if (!TimeUtil::IsInside(now, row->GetPointStartDate(), row->GetShopEndDate())) continue;
        LobbyEventData& data = _lobbyEventLocal.TryAddLobbyEventData(row->Key);
        // Only completed start quests start the personal time here; having seen the Halloween
        // notice is not enough.
        if (!data.EventEndTime.IsSet() && AllCompleted(row->StartQuest, _questLocal)) {
            data.EventEndTime = PersonalEnd(*row, AppUtils::GetGameTime());
        }
        if (!data.EventEndTime.IsSet()) continue;
        // A design that lengthened the duration moves an earlier end up to where it now lies at the least.
        const DateTime floor = row->GetPointStartDate().AddHours(row->ShopDuration);
        if (data.EventEndTime >= floor) continue;
        // With points starting on day 1 and a duration of 240 hours the floor is day 11, so an end
        // stored as day 9 moves to day 11, or to the shop's end if that is sooner. Ends at or past
        // the floor were skipped above.
        data.EventEndTime = std::min(floor, row->GetShopEndDate());
        ExtendOffersToEnd(row->Key, data.EventEndTime);
    }
}

// Keeps offers tied to the event's end in step with a lengthened personal end. Expiry times are
// only ever moved later.
void LobbyEventController::ExtendOffersToEnd(const std::string& eventKey, DateTime newEnd) {
    ShopLocal& shop = *_userData.Shop;
    const std::vector<std::string> showing = shop.GetAdvancedAppearedKeys();
    for (const Shop_AdvancedDesign& offer : Design::All<Shop_AdvancedDesign>()) {
        // An offer with AppearedHours of its own runs for that time and does not follow the event.
        if (offer.LobbyEventEnd != eventKey || offer.AppearedHours != 0) continue;
        if (std::ranges::find(showing, offer.ShopKey) == showing.end() || !DataShop::GetData(offer.ShopKey)) continue;
        const DateTime expires = shop.GetAdvanced(offer.ShopKey).ExpiredTime;
        // An offer that has already expired stays expired; only one still running and ending too
        // early is moved.
        if (expires < newEnd && expires > AppUtils::GetGameTime())
            shop.EditAdvanced(offer.ShopKey).ExpiredTime = newEnd;
    }
}

// The schedule.

bool LobbyEventController::AfterFirstStartDate(const LobbyEventDesign& data) const {
    // The player must have first come no later than the event's earliest point start; anyone who
    // joined afterwards does not get the event.
    return _userData.FirstAccessDate <= data.GetPointStartDateMin();
}

bool LobbyEventController::AfterMinVersion(const LobbyEventDesign& data) const {
    return GlobalVars::VersionNumber() >= data.StartableVersion;
}

// Answers only whether the personal time is still running, and so returns true outside the event's
// dates; callers add their own date window. It may write the personal end, which is why the checks
// built on it are not const.
bool LobbyEventController::IsShopDuration(const LobbyEventDesign& data) {
    if (!AfterFirstStartDate(data) || !AfterMinVersion(data)) return false;
    const DateTime now = AppUtils::GetGameTime();
    if (data.ShopDuration == 0 || now < data.GetPointStartDate() || now > data.GetShopEndDate()) return true;
    LobbyEventData& record = _lobbyEventLocal.TryAddLobbyEventData(data.Key);
    // The personal time starts at the first query that finds the start quests completed, not at
    // the moment of completion. Once set, it is left alone here.
    if (!record.EventEndTime.IsSet() && AllCompleted(data.StartQuest, _questLocal)) {
        record.EventEndTime = PersonalEnd(data, now);
    }
    return !record.IsEventEnd();
}

// A personal end that has passed also stops earning, even while the general point dates still run.
bool LobbyEventController::IsEventPointDate(const LobbyEventDesign& data) {
    if (!AfterFirstStartDate(data) || !IsShopDuration(data) || !AfterMinVersion(data)) return false;
    return TimeUtil::IsInside(AppUtils::GetGameTime(), data.GetPointStartDate(), data.GetPointEndDate());
}

// The same conditions as for earning, but with the shop's dates, so spending can be open while
// earning is closed.
bool LobbyEventController::IsShopEventDate(const LobbyEventDesign& data) {
    if (!AfterFirstStartDate(data) || !IsShopDuration(data) || !AfterMinVersion(data)) return false;
    return TimeUtil::IsInside(AppUtils::GetGameTime(), data.GetShopStartDate(), data.GetShopEndDate());
}

// Seeing the Halloween notice stands in for that event's start quests; every other key gives
// false.
bool LobbyEventController::IsOpenedEvent(const std::string& key) const {
    return key == "Halloween_0" && _lobbyEventLocal.HasSeenHalloweenNotice;
}

// Looks at the player's side only. Dates are checked separately, so callers combine the two.
bool LobbyEventController::HasStarted(const LobbyEventDesign& data) const {
    return AllCompleted(data.StartQuest, _questLocal) || IsOpenedEvent(data.Key);
}

bool LobbyEventController::CanEarnEventPoint(const LobbyEventDesign& data) {
    return IsEventPointDate(data) && HasStarted(data);
}

bool LobbyEventController::CanEarnEventPoint(const std::string& eventKey) {
    const LobbyEventDesign* row = DesignRow(eventKey);
    return row && CanEarnEventPoint(*row);
}

bool LobbyEventController::CanEarnEventPoint(LobbyEvent lobbyEvent) { return CanEarnEventPoint(EnumName(lobbyEvent)); }

bool LobbyEventController::CanEarnEventPoint() {
    return std::ranges::any_of(_lobbyEventDatas,
                               [this](const LobbyEventDesign* row) { return CanEarnEventPoint(*row); });
}

// The first open event of this type in table order wins. The key is written either way: found, or
// cleared on false.
bool LobbyEventController::CanEarnEventPoint(LobbyEventType eventType, std::string& eventKey) {
    for (const LobbyEventDesign* row : _lobbyEventDatas) {
        if (row->EventType == eventType && CanEarnEventPoint(*row)) {
            eventKey = row->Key;
            return true;
        }
    }
    eventKey.clear();
    return false;
}

bool LobbyEventController::CanEarnEventPoint(LobbyEventType eventType, const std::string& eventKey) {
    const LobbyEventDesign* row = FindEvent(eventKey);
    return row && row->EventType == eventType && CanEarnEventPoint(*row);
}

bool LobbyEventController::CanEarnEventPoint(const std::string& eventKey, LobbyEventEarnType earnType) {
    const LobbyEventDesign* row = DesignRow(eventKey);
    if (!row || !CanEarnEventPoint(*row)) return false;
    const int type = static_cast<int>(earnType);
    // A range test on the enum's values, so a new value placed between these two joins the quest
    // group. That group pays into EventPoint events only, PlantingFlowers into EventPass events
    // only, and the other ways of earning accept either type.
    if (type >= static_cast<int>(LobbyEventEarnType::QuestComplete) &&
        type <= static_cast<int>(LobbyEventEarnType::CityManQuest)) {
        return row->EventType == LobbyEventType::EventPoint;
    }
    if (earnType == LobbyEventEarnType::PlantingFlowers) return row->EventType == LobbyEventType::EventPass;
    return true;
}

// True while the shop is open to a player who has started the event; having enough points is a
// separate question.
bool LobbyEventController::CanUseEventPoint(const std::string& key) {
    const LobbyEventDesign* row = FindEvent(key);
    return row && IsShopEventDate(*row) && HasStarted(*row);
}

bool LobbyEventController::CanUseEventPoint() {
    return std::ranges::any_of(
        _lobbyEventDatas, [this](const LobbyEventDesign* row) { return IsShopEventDate(*row) && HasStarted(*row); });
}

// The same test as CanUseEventPoint(key), true while the shop is open, but the row is looked up in
// the whole table.
bool LobbyEventController::AfterEvent(const std::string& key) {
    const LobbyEventDesign* row = DesignRow(key);
    return row && IsShopEventDate(*row) && HasStarted(*row);
}

// StartWith gives a new subscriber the present answer at once; after that each gate change asks
// again. Equal answers are not filtered out here, so subscribers must cope with repeats. The gates
// capture this, so the controller must outlive the streams.
Stream<bool> LobbyEventController::ObserveGate(std::function<bool()> gate) {
    return _gateChanges.StartWith().Select([gate = std::move(gate)] { return gate(); });
}

Stream<bool> LobbyEventController::ObservableCanEarnEventPoint() {
    return ObserveGate([this] { return CanEarnEventPoint(); });
}

Stream<bool> LobbyEventController::ObservableCanEarnEventPoint(LobbyEvent lobbyEvent) {
    return ObserveGate([this, lobbyEvent] { return CanEarnEventPoint(lobbyEvent); });
}

Stream<bool> LobbyEventController::ObservableCanEarnEventPoint(LobbyEvent lobbyEvent, LobbyEventEarnType earnType) {
    return ObserveGate([this, key = EnumName(lobbyEvent), earnType] { return CanEarnEventPoint(key, earnType); });
}

Stream<bool> LobbyEventController::ObservableCanUseEventPoint() {
    return ObserveGate([this] { return CanUseEventPoint(); });
}

// The key is copied into the gate, because the caller's string may be gone when the gate runs
// again.
Stream<bool> LobbyEventController::ObservableCanUseEventPoint(const std::string& key) {
    return ObserveGate([this, key] { return CanUseEventPoint(key); });
}

std::vector<std::string> LobbyEventController::GetCurrentEvents() {
    std::vector<std::string> keys;
    for (const LobbyEventDesign* row : _lobbyEventDatas) {
        if (row->EventType != LobbyEventType::JustEvent && IsEventPointDate(*row) && HasStarted(*row)) {
            keys.push_back(row->Key);
        }
    }
    return keys;
}

std::vector<const LobbyEventDesign*> LobbyEventController::GetCurrentEventDatas(LobbyEventType lobbyEventType) {
    std::vector<const LobbyEventDesign*> rows;
    const int wanted = static_cast<int>(lobbyEventType);
    for (const LobbyEventDesign* row : _lobbyEventDatas) {
        const int bits = static_cast<int>(row->EventType);
        // The argument is a mask, and all bits of the row's type must lie in it: a mask of 3 takes
        // rows of 1, 2 or 3, while a mask of 1 refuses a row of 3.
        if ((bits & wanted) == bits && IsEventPointDate(*row) && HasStarted(*row)) rows.push_back(row);
    }
    return rows;
}

// Picks the running events that accept points from this source, following the EarnPointType list
// of each row. JustEvent rows are left out.
std::vector<const LobbyEventDesign*> LobbyEventController::GetCurrentEventDatas(EventPointEarnedCategory earnType) {
    std::vector<const LobbyEventDesign*> rows;
    for (const LobbyEventDesign* row : _lobbyEventDatas) {
        if (row->EventType == LobbyEventType::JustEvent) continue;
        // ETC skips the list, so it reaches every running event that is not a JustEvent.
        if (earnType != EventPointEarnedCategory::ETC && !Contains(row->EarnPointType, static_cast<int>(earnType))) {
            continue;
        }
        if (IsEventPointDate(*row) && HasStarted(*row)) rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> LobbyEventController::GetCurrentEvents(LobbyEventType lobbyEventType) {
    std::vector<std::string> keys;
    for (const LobbyEventDesign* row : GetCurrentEventDatas(lobbyEventType)) keys.push_back(row->Key);
    return keys;
}

std::vector<std::string> LobbyEventController::GetCurrentEvents(EventPointEarnedCategory earnType) {
    std::vector<std::string> keys;
    for (const LobbyEventDesign* row : GetCurrentEventDatas(earnType)) keys.push_back(row->Key);
    return keys;
}

// Running events that name a flower item; the booster lookups below search this list.
std::vector<const LobbyEventDesign*> LobbyEventController::GetCurrentFlowerEvents() {
    std::vector<const LobbyEventDesign*> rows;
    for (const LobbyEventDesign* row : _lobbyEventDatas) {
        if (!row->FlowerItemKey.empty() && IsEventPointDate(*row) && HasStarted(*row)) rows.push_back(row);
    }
    return rows;
}

// Uses no member of the controller, only UserData::Instance, and therefore repeats the rules of
// IsShopDuration, IsEventPointDate and HasStarted. A change to those rules has to be made here as
// well.
std::vector<const LobbyEventDesign*> LobbyEventController::GetCurrentFlowerEventsForce() {
    std::vector<const LobbyEventDesign*> rows;
    if (!UserData::Instance) return rows;
    UserData& user = *UserData::Instance;
    const DateTime now = AppUtils::GetGameTime();
    for (const LobbyEventDesign& row : Design::All<LobbyEventDesign>()) {
        if (row.Key == "Default" || row.FlowerItemKey.empty()) continue;
        if (user.FirstAccessDate > row.GetPointStartDateMin()) continue;
        if (GlobalVars::VersionNumber() < row.StartableVersion) continue;
        // Started includes the Halloween notice, while the personal end below is set only on
        // completed quests, as in IsShopDuration.
        const bool started = AllCompleted(row.StartQuest, *user.Quest) ||
                             (row.Key == "Halloween_0" && user.LobbyEventLocal->HasSeenHalloweenNotice);
        if (row.ShopDuration != 0 && TimeUtil::IsInside(now, row.GetPointStartDate(), row.GetShopEndDate())) {
            LobbyEventData& record = user.LobbyEventLocal->TryAddLobbyEventData(row.Key);
            if (!record.EventEndTime.IsSet() && AllCompleted(row.StartQuest, *user.Quest)) {
                record.EventEndTime = PersonalEnd(row, now);
            }
            // Past the player's own end the event is over, even if its point dates are still open.
            if (record.IsEventEnd()) continue;
        }
        if (TimeUtil::IsInside(now, row.GetPointStartDate(), row.GetPointEndDate()) && started) rows.push_back(&row);
    }
    return rows;
}

// Gives an unset time when the event is unknown or not started. Otherwise it may set the personal
// end, so merely asking can start the clock; TryGetEventEndTime asks without writing.
DateTime LobbyEventController::GetEventEndTime(const std::string& eventKey) {
    const LobbyEventDesign* row = FindEvent(eventKey);
    if (!row || !HasStarted(*row)) return {};
    if (row->ShopDuration == 0) return row->GetShopEndDate();
    LobbyEventData& record = _lobbyEventLocal.TryAddLobbyEventData(eventKey);
    const DateTime now = AppUtils::GetGameTime();
    // HasStarted was enough to get here, so a player who has only seen the Halloween notice gets a
    // personal end too. Asked after the shop has closed, PersonalEnd returns the shop's end, which
    // is already past.
    if (!record.EventEndTime.IsSet() && now >= row->GetPointStartDate() && AfterMinVersion(*row)) {
        record.EventEndTime = PersonalEnd(*row, now);
    }
    return record.EventEndTime;
}

// The first event in table order whose shop is open decides; later ones are not looked at.
DateTime LobbyEventController::GetEventEndTime() {
    for (const LobbyEventDesign* row : _lobbyEventDatas) {
        if (!IsShopEventDate(*row) || !HasStarted(*row)) continue;
        if (row->ShopDuration == 0) return row->GetShopEndDate();
        if (!_lobbyEventLocal.GetLobbyEventData(row->Key)) return {};
        return GetEventEndTime(row->Key);
    }
    return {};
}

// The read-only form: it creates no record and starts no personal time, so the result stays unset
// until something else has stored an end.
DateTime LobbyEventController::TryGetEventEndTime(const std::string& eventKey) const {
    const LobbyEventDesign* row = FindEvent(eventKey);
    if (!row || !HasStarted(*row)) return {};
    if (row->ShopDuration == 0) return row->GetShopEndDate();
    const auto record = _lobbyEventLocal.GetLobbyEventData(eventKey);
    return record ? record->EventEndTime : DateTime();
}

TimeSpan LobbyEventController::GetRemainTime() {
    const DateTime now = AppUtils::GetGameTime();
    for (const LobbyEventDesign* row : _lobbyEventDatas) {
        if (!IsShopEventDate(*row) || !HasStarted(*row)) continue;
        // GetEventEndTime walks the same list with the same tests, so the end it returns belongs
        // to this row.
        const DateTime end = GetEventEndTime();
        if (end.IsSet() && TimeUtil::IsInside(now, row->GetShopStartDate(), end)) return end - now;
        return {};
    }
    return {};
}

// Zero when the event is unknown, not started, closed, without an end or past it, so zero alone
// does not tell which.
TimeSpan LobbyEventController::GetRemainTime(const std::string& eventKey) {
    const LobbyEventDesign* row = FindEvent(eventKey);
    if (!row || !IsShopEventDate(*row) || !HasStarted(*row)) return {};
    const DateTime now = AppUtils::GetGameTime();
    const DateTime end = GetEventEndTime(eventKey);
    if (end.IsSet() && TimeUtil::IsInside(now, row->GetShopStartDate(), end)) return end - now;
    return {};
}

// Points and the multiplier.

void LobbyEventController::ShowGain(const LobbyEventDesign& row, int from, int value, Vec2 fromPos) {
    // The value is the amount really added, after the multiplier. Types other than these two show
    // nothing and send no message.
    switch (row.EventType) {
        case LobbyEventType::EventPass:
            if (value == 0) return;
            // The slider runs from the old total to the new one, so the caller must read the old
            // total before adding.
            GetEffectController::ShowSlider_LobbyEvent(row.Key, from, from + value);
            MessageBus::Publish(LobbyEventPointEarnedMsg{row.Key, LobbyEventType::EventPass});
            return;
        case LobbyEventType::EventPoint:
            // ShowEventPointAddFX builds the same effect name with this spelling, so both places
            // must change together.
            GetEffectController::ShowText_LobbyEvent("EffetcText_" + row.Key, std::to_string(value), fromPos, true);
            MessageBus::Publish(LobbyEventPointEarnedMsg{row.Key, LobbyEventType::EventPoint});
            return;
        default: return;
    }
}

// Does not check that the event is running; callers choose from the current events first. The
// steps depend on each other: old total, multiplier, store, log, show.
void LobbyEventController::AddEventPoint(const std::string& eventKey, int value, int questID, Vec2 fromPos,
                                         EventPointEarnedCategory earnedCategory) {
    const LobbyEventDesign* row = DesignRow(eventKey);
    if (!row) return;
    const int from = GetEventPoint(eventKey);
    // The boost still counts at its exact end time. With a factor of 1.5, 3 points become 4, and 4
    // is what gets stored, logged and shown.
    if (_lobbyEventLocal.GetMultipleEndTime(eventKey) >= AppUtils::GetGameTime()) {
        value = Multiplied(row->MultipleValue, value);
    }
    _lobbyEventLocal.AddEventPoint(eventKey, value);
    AnalyticsController::LogEvent_EVENT_POINT_EARNED(eventKey, value, questID, earnedCategory);
    ShowGain(*row, from, value, fromPos);
}

// Each matching event receives the full value; it is not shared out between them. The sound plays
// once however many events gain, and not at all when none does.
void LobbyEventController::AddCurrentEventPoint(int value, int questID, Vec2 fromPos,
                                                EventPointEarnedCategory earnedCategory) {
    if (value == 0) return;
    const std::vector<std::string> keys = GetCurrentEvents(earnedCategory);
    for (const std::string& key : keys) AddEventPoint(key, value, questID, fromPos, earnedCategory);
    if (!keys.empty()) GameSoundController::PlaySfx(SFX::xu_qingqiao_huoli);
}

void LobbyEventController::AddCurrentEventPoint(int value, const std::string& targetEvent, Vec2 fromPos,
                                                EventPointEarnedCategory earnedCategory) {
    if (value == 0) return;
    GameSoundController::PlaySfx(SFX::xu_qingqiao_huoli);
    for (const std::string& key : GetCurrentEvents(earnedCategory)) {
        // Only the named event gains, and only if it is running and accepts this source. No quest
        // is involved, so the quest id is 0.
        if (key == targetEvent) AddEventPoint(key, value, 0, fromPos, earnedCategory);
    }
}

void LobbyEventController::AddCurrentFlowerEventPoint(int value, int count, ItemType itemType, int questID,
                                                      Vec2 fromPos, EventPointEarnedCategory earnedCategory) {
    GameSoundController::PlaySfx(SFX::xu_qingqiao_huoli);
    const std::string itemName = EnumName(itemType);
    for (const LobbyEventDesign* row : GetCurrentEventDatas(earnedCategory)) {
        // The flower is matched by the enum's name, so FlowerItemKey must be spelled exactly like
        // the item type.
        const bool ownFlower =
            !row->FlowerItemKey.empty() && row->FlowerItemKey == itemName && row->FlowerItemPoint > 0;
        // For 3 flowers at a value of 2 and a FlowerItemPoint of 5, the event with this flower
        // gets 15 points and the others get 6.
        const int points = ownFlower ? count * row->FlowerItemPoint : value * count;
        AddEventPoint(row->Key, points, questID, fromPos, earnedCategory);
    }
}

// Chosen by event type, so EarnPointType plays no part; an event takes gifts only if its
// PresentObtainedPoint is above zero.
void LobbyEventController::AddCurrentFriendEventPoint(int presents, Vec2 fromPos) {
    for (const LobbyEventDesign* row : GetCurrentEventDatas(LobbyEventType::EventPoint)) {
        if (row->PresentObtainedPoint > 0) {
            AddEventPoint(row->Key, presents * row->PresentObtainedPoint, 0, fromPos,
                          EventPointEarnedCategory::Get_Gift);
        }
    }
}

// Goes by words inside the product's shop key, and the first match wins. Winter21 products belong
// to Christmas. No match gives an empty key, for which DesignRow returns null, so callers do
// nothing.
std::string LobbyEventController::GetLobbyProductEvent(const std::string& productID) {
    const std::string key = DataShop::InappKeyToKey(productID);
    if (key.find("Christmas") != std::string::npos || key.find("Winter21") != std::string::npos) return "Christmas_0";
    if (key.find("Halloween") != std::string::npos) return "Halloween_0";
    if (key.find("Spring") != std::string::npos) return "Spring_0";
    if (key.find("Summer") != std::string::npos) return "Summer_0";
    return {};
}

// Stores the points of a purchase and sends the message, without effect or analytics;
// ShowEventPointAddFX supplies those. Both choose events and apply the multiplier by the same
// rules, which must stay equal or the player sees a number other than the one added.
void LobbyEventController::JustAddCurrentEventPoint(const std::string& productID, int value) {
    if (IsLobbyProduct(productID)) {
        const std::string eventKey = GetLobbyProductEvent(productID);
        const LobbyEventDesign* row = DesignRow(eventKey);
        if (!row) return;
        _lobbyEventLocal.AddEventPoint(eventKey, value);
        MessageBus::Publish(LobbyEventPointEarnedMsg{eventKey, row->EventType});
        return;
    }
    const DateTime now = AppUtils::GetGameTime();
    for (const LobbyEventDesign* row : GetCurrentEventDatas(EventPointEarnedCategory::Shop)) {
        int point = value;
        // Checked for each event separately, since each has its own boost time and factor.
        if (_lobbyEventLocal.GetMultipleEndTime(row->Key) >= now && IsApplyMultiple(row->Key, productID)) {
            point = Multiplied(row->MultipleValue, value);
        }
        _lobbyEventLocal.AddEventPoint(row->Key, point);
        MessageBus::Publish(LobbyEventPointEarnedMsg{row->Key, row->EventType});
    }
}

// Shows and logs points without adding any; JustAddCurrentEventPoint does the adding.
void LobbyEventController::ShowEventPointAddFX(int value, const std::string& productID, Vec2 fromPos,
                                               EventPointEarnedCategory earnedCategory) {
    if (value == 0) return;
    const auto show = [&](const LobbyEventDesign& row) {
        int shown = value;
        bool applied = false;
        if (_lobbyEventLocal.GetMultipleEndTime(row.Key) >= AppUtils::GetGameTime() &&
            IsApplyMultiple(row.Key, productID)) {
            shown = Multiplied(row.MultipleValue, value);
            applied = true;
        }
        AnalyticsController::LogEvent_EVENT_POINT_EARNED(row.Key, shown, std::string_view(productID), earnedCategory);
        GetEffectController::ShowText_LobbyEvent("EffetcText_" + row.Key, std::to_string(shown), fromPos, applied);
    };
    // For a lobby product IsApplyMultiple is false, so the plain value is shown even during a
    // boost.
    if (IsLobbyProduct(productID)) {
        if (const LobbyEventDesign* row = DesignRow(GetLobbyProductEvent(productID))) show(*row);
        return;
    }
    for (const LobbyEventDesign* row : GetCurrentEventDatas(EventPointEarnedCategory::Shop)) show(*row);
}

// The event key is not used: the answer depends on the product alone. Without a product id there
// is no multiplier.
bool LobbyEventController::IsApplyMultiple(const std::string&, const std::string& productID) {
    return !productID.empty() && !IsLobbyProduct(productID);
}

int LobbyEventController::GetEventPoint(const std::string& eventKey) {
    return _lobbyEventLocal.GetEventPoint(eventKey).Value();
}

namespace {

// An event without a start date for its multiplier has no such period at all.
bool IsMultiplePointDate(const LobbyEventDesign& data) {
    const DateTime start = data.GetMultipleStartDate();
    return start.IsSet() && TimeUtil::IsInside(AppUtils::GetGameTime(), start, data.GetMultipleEndDate());
}

}  // namespace

// Looks at the multiplier's own dates and whether the player has started; the point and shop dates
// are not checked here.
bool LobbyEventController::CanMultiplePoint(const std::string& eventKey) {
    const LobbyEventDesign* row = DesignRow(eventKey);
    return row && IsMultiplePointDate(*row) && HasStarted(*row);
}

bool LobbyEventController::CanMultiplePoint() {
    return std::ranges::any_of(_lobbyEventDatas, [this](const LobbyEventDesign* row) {
        return IsMultiplePointDate(*row) && HasStarted(*row);
    });
}

// Sets endTime in every case. Free means no boost is running, FreePlus that one is running with
// room for more, and Full that more time would pass the limit.
MultipleType LobbyEventController::GetCurrentMultipleType(const std::string& eventKey, DateTime& endTime) const {
    endTime = _lobbyEventLocal.GetMultipleEndTime(eventKey);
    const LobbyEventDesign* row = DesignRow(eventKey);
    const int added = row ? row->AddedMultipleTime : 0;
    const int max = row ? row->MaxMultipleTime : 0;
    const DateTime now = AppUtils::GetGameTime();
    if (endTime < now) return MultipleType::Free;
    // With 30 minutes added each time and a limit of 120, more fits while at most 90 remain: 90
    // gives FreePlus, 91 gives Full.
    if (endTime <= now.AddMinutes(max - added)) return MultipleType::FreePlus;
    return MultipleType::Full;
}

// The pass.

bool LobbyEventController::IsMaxStep(const std::string& key) const {
    // A player without a record has taken no steps, so the answer is false.
    const auto data = _lobbyEventLocal.GetLobbyEventData(key);
    return data && data->GetRewardPassStep() >= LobbyEventPassStepData::GetMaxStep(key);
}

// Shop groups.

void LobbyEventController::SetEventShopGroups() {
    // Called at start and at each gate signal. Either gate is enough, so the schedule can be
    // stored while only earning is open and the shop is still to come.
    for (const LobbyEventDesign* row : _lobbyEventDatas) {
        if (!CanEarnEventPoint(row->Key) && !CanUseEventPoint(row->Key)) continue;
        const std::vector<std::string> order = GroupOrder(row->Key, _userData.Level.Value());
        if (!order.empty()) LayOutGroups(*row, order);
    }
}

void LobbyEventController::LayOutGroups(const LobbyEventDesign& event, const std::vector<std::string>& order) {
    // An event whose shop has no groups in the table has nothing to lay out.
    if (_lobbyEventLocal.GetShopGroups(event.Key) || GetShopGroupList(event.Key).empty()) return;
    // The groups follow one another from today or from the shop's start, whichever is later. If
    // the shop opened on day 1 and the player arrives on day 4, a first group of 3 days runs from
    // day 4 to day 7 and the next begins on day 7.
    DateTime start = std::max(AppUtils::GetFlooredGameTime_Day(), event.GetShopStartDate());
    for (const std::string& groupKey : order) {
        const LobbyEventShopDesign* header = GetShopGroupData(event.Key, groupKey);
        if (!header) {
            Log::Error(Format("LobbyEventShopDesign has no header row for the group {0} of {1}", groupKey, event.Key));
            // Without a header the length is unknown, so no later group can be placed; the groups
            // stored before it remain.
            return;
        }
        const DateTime end = start.AddDays(header->GroupMinOpenDays);
        // A group that would end after the shop is not stored, though one ending exactly with it
        // is. Such groups have no schedule and GetProgressType reports None for them.
        if (end <= event.GetShopEndDate()) {
            _lobbyEventLocal.SetShopProgresses(event.Key, LobbyEventShopGroup(groupKey, start, end));
        }
        start = end;
    }
}

// Holds both header rows, marked by an Index of -1, and the rows for sale; the filters below
// separate them.
const std::vector<LobbyEventShopDesign>& LobbyEventController::GetShopList() const {
    return Design::All<LobbyEventShopDesign>();
}

// Rows for sale only; the group's header is left out.
std::vector<const LobbyEventShopDesign*> LobbyEventController::GetShopList(const std::string& eventKey,
                                                                           const std::string& groupKey) const {
    std::vector<const LobbyEventShopDesign*> rows;
    for (const LobbyEventShopDesign& row : GetShopList()) {
        if (row.Index != -1 && row.LobbyEvent == eventKey && row.GroupKey == groupKey) rows.push_back(&row);
    }
    return rows;
}

// Header rows only, one for each group row in the table. An empty result means that the event's
// shop is not divided into groups.
std::vector<const LobbyEventShopDesign*> LobbyEventController::GetShopGroupList(const std::string& eventKey) const {
    std::vector<const LobbyEventShopDesign*> rows;
    for (const LobbyEventShopDesign& row : GetShopList()) {
        if (row.Index == -1 && row.LobbyEvent == eventKey) rows.push_back(&row);
    }
    return rows;
}

// The header carries the group's opening days, its needs and the purchases that open the next
// group. Null when the table has none.
const LobbyEventShopDesign* LobbyEventController::GetShopGroupData(const std::string& eventKey,
                                                                   const std::string& groupKey) const {
    for (const LobbyEventShopDesign& row : GetShopList()) {
        if (row.Index == -1 && row.LobbyEvent == eventKey && row.GroupKey == groupKey) return &row;
    }
    return nullptr;
}

// First in the stored schedule, so for Christmas it tells which order the player was given.
std::string LobbyEventController::GetFirstGroupKey(const std::string& eventKey) const {
    const std::vector<std::string> keys = _lobbyEventLocal.GetShopGroupKeys(eventKey);
    return keys.empty() ? std::string() : keys.front();
}

int LobbyEventController::GetShopPurchaseCount(const std::string& eventKey, const std::string& groupKey) const {
    const auto data = _lobbyEventLocal.GetLobbyEventData(eventKey);
    return data ? static_cast<int>(data->GetLobbyObjectShopDatas(eventKey, groupKey).size()) : 0;
}

std::vector<const LobbyEventShopRewardDesign*> LobbyEventController::GetShopRewardLevelDatas(
    const std::string& eventKey, const std::string& groupKey) const {
    std::vector<const LobbyEventShopRewardDesign*> rows;
    for (const LobbyEventShopRewardDesign& row : Design::All<LobbyEventShopRewardDesign>()) {
        if (row.LobbyEvent == eventKey && row.ShopGroupKey == groupKey) rows.push_back(&row);
    }
    // Callers take back() as the highest level and read upward, so the order matters whatever
    // order the table has. Rows of equal level keep their table order.
    std::ranges::stable_sort(rows, {}, &LobbyEventShopRewardDesign::Level);
    return rows;
}

// Purchases made, then the purchases that the highest level asks for. Both are 0 without a record
// or without reward rows.
std::pair<int, int> LobbyEventController::GetShopRewardLevelCurrent(const std::string& eventKey,
                                                                    const std::string& groupKey) const {
    const auto levels = GetShopRewardLevelDatas(eventKey, groupKey);
    if (!_lobbyEventLocal.GetLobbyEventData(eventKey) || levels.empty()) return {0, 0};
    return {GetShopPurchaseCount(eventKey, groupKey), levels.back()->PurchaseCount};
}

int LobbyEventController::GetShopProgress(const std::string& eventKey) const {
    int progress = 0;
    for (const LobbyEventShopRewardDesign& row : Design::All<LobbyEventShopRewardDesign>()) {
        if (row.LobbyEvent != eventKey || row.ShopGroupKey.empty()) continue;
        progress += GetShopRewardLevelCurrent(eventKey, row.ShopGroupKey).first;
    }
    return progress;
}

// The tests run from the outside in: schedule, opening time, the header's needs, contents, and
// last the group before it. The first that applies decides, so a group that is not open yet is
// OpenScheduled even if its quests are missing too.
LobbyEventController::ProgressType LobbyEventController::GetProgressType(const std::string& eventKey,
                                                                         const std::string& groupKey) const {
    const auto group = _lobbyEventLocal.GetShopGroupData(eventKey, groupKey);
    if (!group) return ProgressType::None;
    if (!group->AfterOpen()) return ProgressType::OpenScheduled;
    const LobbyEventShopDesign* header = GetShopGroupData(eventKey, groupKey);
    const auto data = _lobbyEventLocal.GetLobbyEventData(eventKey);
    if (header) {
        if (!AllCompleted(header->NeedCompleteQuest, _questLocal)) return ProgressType::Locked;
        for (const std::string& key : header->NeedPurchaseItems) {
            if (!data->IsPurchased(key)) return ProgressType::Locked;
        }
    }
    // An open group that has nothing for sale yet is shown as a preview.
    if (GetShopList(eventKey, groupKey).empty() && group->OpenTime <= AppUtils::GetFlooredGameTime_Day()) {
        return ProgressType::UpdatePreview;
    }
    const std::vector<std::string> keys = _lobbyEventLocal.GetShopGroupKeys(eventKey);
    const auto position = std::ranges::find(keys, groupKey);
    // The first group has none before it to wait for. This test also keeps the step back below
    // from leaving the list.
    if (position == keys.begin()) return ProgressType::Progress;
    const std::string& previous = *(position - 1);
    const LobbyEventShopDesign* previousHeader = GetShopGroupData(eventKey, previous);
    const int needed = previousHeader ? previousHeader->NextGroupMinBuyCount : 0;
    // If the previous header asks for 5 purchases, 4 keep this group Locked and 5 open it. Without
    // a previous header, 0 are needed.
    return needed <= GetShopRewardLevelCurrent(eventKey, previous).first ? ProgressType::Progress
                                                                         : ProgressType::Locked;
}

// The catalogue.

bool LobbyEventController::IsShopItemPurchasable(const std::string& eventKey, const std::string& key) const {
    const auto& row = Design::Get<LobbyEventShopDesign>(key);
    // A count of -1 means no limit, so past purchases do not matter.
    if (row.PurchasableCount == -1) return true;
    const auto data = _lobbyEventLocal.GetLobbyEventData(eventKey);
    // No record means that nothing has been bought, so the whole allowance is left.
    if (!data) return row.PurchasableCount > 0;
    return data->GetPurchaseCount(key) < row.PurchasableCount;
}

// What is left of the allowance: 3 allowed and 1 bought give 2. An unlimited row reports 1, which
// means it can be bought again and is not a real remainder.
int LobbyEventController::GetPurchasableCount(const std::string& eventKey, const std::string& key) const {
    const auto& row = Design::Get<LobbyEventShopDesign>(key);
    if (row.PurchasableCount == -1) return 1;
    const auto data = _lobbyEventLocal.GetLobbyEventData(eventKey);
    return data ? row.PurchasableCount - data->GetPurchaseCount(key) : row.PurchasableCount;
}

// Every listed quest and every listed purchase is needed. Without a record no purchase counts, so
// a row that needs one is locked.
bool LobbyEventController::IsShopItemLocked(const std::string& eventKey, const std::string& key) const {
    const auto& row = Design::Get<LobbyEventShopDesign>(key);
    if (!AllCompleted(row.NeedCompleteQuest, _questLocal)) return true;
    const auto data = _lobbyEventLocal.GetLobbyEventData(eventKey);
    return std::ranges::any_of(row.NeedPurchaseItems,
                               [&](const std::string& needed) { return !data || !data->IsPurchased(needed); });
}

// What the player could buy this moment: the group is in progress, the row is unlocked and within
// its limit, and the points suffice or the row is the free tutorial one.
std::vector<const LobbyEventShopDesign*> LobbyEventController::GetPurchasableShopList(const std::string& eventKey,
                                                                                      const std::string& groupKey) {
    std::vector<const LobbyEventShopDesign*> rows;
    if (GetProgressType(eventKey, groupKey) != ProgressType::Progress) return rows;
    for (const LobbyEventShopDesign* row : GetShopList(eventKey, groupKey)) {
        if (IsShopItemLocked(eventKey, row->Key) || !IsShopItemPurchasable(eventKey, row->Key)) continue;
        if (_lobbyEventLocal.HasEventPoint(eventKey, row->Cost) || IsFreeTutorialShopItem(row->Key)) {
            rows.push_back(row);
        }
    }
    return rows;
}

// An event without header rows is judged row by row, since there is no group progress to ask
// about; otherwise one group with something to buy is enough.
bool LobbyEventController::HasPurchasableShop(const std::string& eventKey) {
    const auto headers = GetShopGroupList(eventKey);
    if (headers.empty()) {
        for (const LobbyEventShopDesign& row : GetShopList()) {
            if (row.Index == -1 || row.LobbyEvent != eventKey) continue;
            if (!IsShopItemLocked(eventKey, row.Key) && IsShopItemPurchasable(eventKey, row.Key) &&
                _lobbyEventLocal.HasEventPoint(eventKey, row.Cost)) {
                return true;
            }
        }
        return false;
    }
    return std::ranges::any_of(headers, [&](const LobbyEventShopDesign* header) {
        return !GetPurchasableShopList(eventKey, header->GroupKey).empty();
    });
}

// Checks the balance before spending, so false means that nothing was taken and nothing logged.
// Callers must hand over goods only on true.
bool LobbyEventController::UseEventPoint(const std::string& eventKey, int value, const std::string& shopItem,
                                         EventPointSpentCategory category) {
    if (!_lobbyEventLocal.HasEventPoint(eventKey, value)) return false;
    _lobbyEventLocal.UseEventPoint(eventKey, value);
    AnalyticsController::LogEvent_EVENT_POINT_SPENT(eventKey, value, shopItem, category);
    return true;
}

// Applies only while FrontGate is the first stored group, which is the order GroupOrder gives
// Christmas below level 14.
bool LobbyEventController::IsFreeTutorialShopItem(const std::string& shopKey) const {
    const auto* row = Design::Find<LobbyEventShopDesign>(shopKey);
    return row && row->LobbyEvent == "Christmas_0" && GetFirstGroupKey("Christmas_0") == "FrontGate" &&
           shopKey == "Christmas_0_CentralRoad_Base";
}

// Gives the purchases that the highest level asks for, not the level's number;
// GetCurrentShopRewardMaxLevel gives that.
int LobbyEventController::GetShopRewardMaxLevel(const std::string& eventKey, const std::string& groupKey) const {
    const auto levels = GetShopRewardLevelDatas(eventKey, groupKey);
    if (!_lobbyEventLocal.GetLobbyEventData(eventKey) || levels.empty()) return 0;
    return levels.back()->PurchaseCount;
}

// Progress toward the highest level: 3 purchases of 12 give 0.25. It is not capped, so buying more
// than the top level needs gives more than 1.
float LobbyEventController::GetShopRewardLevelRatio(const std::string& eventKey, const std::string& groupKey) const {
    const auto levels = GetShopRewardLevelDatas(eventKey, groupKey);
    if (!_lobbyEventLocal.GetLobbyEventData(eventKey) || levels.empty()) return 0;
    return static_cast<float>(GetShopPurchaseCount(eventKey, groupKey)) /
           static_cast<float>(levels.back()->PurchaseCount);
}

// The rows come sorted, so the last one reached stays: with levels at 3, 6 and 10 purchases, 7
// bought give level 2, and 2 bought give 0.
int LobbyEventController::GetCurrentShopRewardLevel(const std::string& eventKey, const std::string& groupKey) const {
    const auto levels = GetShopRewardLevelDatas(eventKey, groupKey);
    if (!_lobbyEventLocal.GetLobbyEventData(eventKey)) return 0;
    const int bought = GetShopPurchaseCount(eventKey, groupKey);
    int level = 0;
    for (const LobbyEventShopRewardDesign* row : levels) {
        if (row->PurchaseCount <= bought) level = row->Level;
    }
    return level;
}

int LobbyEventController::GetCurrentShopRewardMaxLevel(const std::string& eventKey, const std::string& groupKey) const {
    const auto levels = GetShopRewardLevelDatas(eventKey, groupKey);
    if (!_lobbyEventLocal.GetLobbyEventData(eventKey) || levels.empty()) return 0;
    return levels.back()->Level;
}

// The level reached, then the highest level; GetShopRewardLevelCurrent gives the same pair in
// purchases.
std::pair<int, int> LobbyEventController::GetCurrentShopRewardCurrentLevel(const std::string& eventKey,
                                                                           const std::string& groupKey) const {
    return {GetCurrentShopRewardLevel(eventKey, groupKey), GetCurrentShopRewardMaxLevel(eventKey, groupKey)};
}

// Returns a row only when the count hits its threshold exactly: with one at 6, the sixth purchase
// finds it and the seventh gives null. It therefore has to be asked after each single purchase.
const LobbyEventShopRewardDesign* LobbyEventController::IsShopRewardLevel(const std::string& eventKey,
                                                                          const std::string& groupKey) const {
    if (!_lobbyEventLocal.GetLobbyEventData(eventKey)) return nullptr;
    const int bought = GetShopPurchaseCount(eventKey, groupKey);
    for (const LobbyEventShopRewardDesign* row : GetShopRewardLevelDatas(eventKey, groupKey)) {
        if (row->PurchaseCount == bought) return row;
    }
    return nullptr;
}

// Decorations not bought yet, whether or not they are locked or affordable. Without a record all
// of them count.
int LobbyEventController::GetPurchasableLobbyObjectCount(const std::string& eventKey,
                                                         const std::string& groupKey) const {
    const auto data = _lobbyEventLocal.GetLobbyEventData(eventKey);
    int count = 0;
    for (const LobbyEventShopDesign* row : GetShopList(eventKey, groupKey)) {
        if (!row->LobbyObject.empty() && !(data && data->IsPurchased(row->Key))) ++count;
    }
    return count;
}

// The first running event with this flower gives the sticker; on false the name is cleared, so no
// old one is left behind.
bool LobbyEventController::IsBoosterFlower(ItemType itemType, std::string& stickerName) {
    const std::string name = EnumName(itemType);
    for (const LobbyEventDesign* row : GetCurrentFlowerEvents()) {
        if (row->FlowerItemKey == name) {
            stickerName = row->FlowerStickerIcon;
            return true;
        }
    }
    stickerName.clear();
    return false;
}

// The same search, giving the points for one flower, or 0 when no running event wants it.
bool LobbyEventController::IsBoosterFlower(ItemType itemType, int& point) {
    const std::string name = EnumName(itemType);
    for (const LobbyEventDesign* row : GetCurrentFlowerEvents()) {
        if (row->FlowerItemKey == name) {
            point = row->FlowerItemPoint;
            return true;
        }
    }
    point = 0;
    return false;
}

std::string LobbyEventController::GetCurrencyName(LobbyEvent lobbyEvent) {
    const LobbyEventDesign* row = DesignRow(EnumName(lobbyEvent));
    return row ? AppUtils::LocFormat("CategoryName_" + row->ItemCategoryName) : std::string();
}

// Looks at the Season board only, and without that board even an empty list gives false. Each pair
// is compared by itself, so a type should be listed once with its full count.
bool LobbyEventController::HasItems(const std::vector<std::pair<ItemType, int>>& items) const {
    const auto board = _userData.FindBoard(MergeBoardIdent::Season);
    if (!board) return false;
    return std::ranges::all_of(items, [&](const auto& item) {
        return MergeBoardLocalExtensions::GetNormalItemCount(board, item.first) >= item.second;
    });
}

}  // namespace orvale
