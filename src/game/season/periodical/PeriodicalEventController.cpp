/*
 * Works out which season and weekly pass the game time falls in, and publishes that as reactive
 * states. SetAllData picks the season row, expands it into date lists, one entry per pass, and
 * caches the current pass's times; the Evaluate methods test the clock against those. Level, quest
 * and day changes drive the states, and a change of state, key or index loads the schedule again a
 * few frames later. The player's progress is held in a mirror bound to the saved record of the
 * current pass.
 */
#include "game/season/periodical/PeriodicalEventController.h"

#include "engine/base/Design.h"
#include "engine/base/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "game/data/GameBaseData.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Disposables.h"
#include "game/foundation/ItemType.h"
#include "game/foundation/TimeUtil.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestLocal.h"
#include "game/season/periodical/PeriodicalEventMessages.h"
#include "game/shop/ShopLocal.h"

#include <algorithm>

namespace orvale {

namespace {

// Season keys with prefabs of their own; ByTheme compares the whole key.
constexpr std::string_view ThemeFirst = "Botanical_0";
constexpr std::string_view ThemeSecond = "Botanical_1";

DateTime StartOf(int date) { return TimeUtil::ParseIntToDateTime(date); }
/// The last second of the day.
DateTime EndOf(int date) { return StartOf(date).AddDays(1) - TimeSpan::FromSeconds(1); }

DateTime Now() { return AppUtils::GetGameTime(); }

// An index outside the list gives MinValue, so callers need no check when a season has no passes.
DateTime At(const std::vector<DateTime>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : DateTime::MinValue();
}

// For the family "EventPass", the key "Botanical_1" gives "EventPass_Botanical_1", and a key that
// is neither theme gives "EventPass_Botanical_General".
std::string ByTheme(std::string_view key, std::string_view family) {
    const std::string prefix(family);
    if (key == ThemeFirst) return prefix + "_Botanical_0";
    if (key == ThemeSecond) return prefix + "_Botanical_1";
    return prefix + "_Botanical_General";
}

}  // namespace

// A pass that starts but does not end within the season has a start and no end. The shortest list
// decides, so such a pass is left out and an index below Count is valid in each list.
int PeriodicalEventController::Schedule::Count() const {
    return static_cast<int>(std::min({comingSoon.size(), start.size(), end.size(), expire.size()}));
}

// The same rule for the cached lists, whose trailing entries may lack an end.
int PeriodicalEventController::PassCount() const {
    return static_cast<int>(
        std::min({_passComingSoonDates.size(), _passStartDates.size(), _passEndDates.size(), _passExpireDates.size()}));
}

PeriodicalEventController::PeriodicalEventController(UserData& userData, QuestController& questManager,
                                                     GetEffectController& getEffectManager,
                                                     ItemCollectionController& itemCollectionManager,
                                                     RewardController& rewardManager, SceneDisposable& disposable)
    : _userData(userData),
      _shopLocal(*userData.Shop),
      _questManager(questManager),
      _rewardManager(rewardManager),
      _getEffectManager(getEffectManager),
      _itemCollectionManager(itemCollectionManager),
      _disposable(disposable),
      _eventTimer(Owner(disposable)) {
    Instance = this;
    // Runs before the season rows are read for the schedule.
    CheckDesign();
    _localEventData = userData.PeriodicalEventLocal.get();
    // Binds the mirror to the pass last played before SetAllData runs its reset and start checks;
    // the event key noted next is the one that this binding belongs to.
    _localPassData.DeepCopyFrom(_localEventData->GetPassInitialize());
    _boundEventKey = _localEventData->EventKey.Value();

    SetAllData();
    BuildStates();

    const Stream<> refreshTriggers =
        Merge(_isEventEnabled.Changes().AsUnit(), _isPassEnabled.Changes().AsUnit(),
              _isPassComingSoon.Changes().AsUnit(), _isPassEnd.Changes().AsUnit(), _isEventEnd.Changes().AsUnit(),
              _eventKey.Changes().AsUnit(), _passIndex.Changes().AsUnit());
    // Once, two frames after the last change of a burst: never inside a state's evaluation.
    refreshTriggers.DebounceFrame(1).DelayFrame(1).Subscribe(disposable, [this] {
        SetAllData();
        // The pass times have just been cached: test the states against them, not against last week's.
        EvaluateEventEnabled();
        // After the event state, which the pass states read.
        EvaluatePassStates();
        EvaluateEventEnd();
    });

    CheckStart(true);
    // Needs the season and the enabled state, so it comes after SetAllData and BuildStates.
    CheckEventComplete();
}

// Ends the write-back, whose subscriptions refer to a record owned by the user data.
PeriodicalEventController::~PeriodicalEventController() { _localPassData.Dispose(); }

// States.

Stream<> PeriodicalEventController::EventTriggers() const {
    // What can open the event: a level gained, a quest completed or a new day.
    return Merge(_userData.Level.AsUnit(), _userData.Quest->Completed.ObserveChange(), TimeUtil::IntervalDay());
}

void PeriodicalEventController::BuildStates() {
    _statesBuilt = true;
    // Subscribed in this order, so that a day change evaluates them in this order.
    EventTriggers().Subscribe(_disposable, [this] { EvaluateEventEnabled(); });
    Merge(_passIndex.AsUnit(), TimeUtil::IntervalDay()).Subscribe(_disposable, [this] { EvaluatePassStates(); });
    TimeUtil::IntervalDay().Subscribe(_disposable, [this] { EvaluateEventEnd(); });
    // Built like the others, it must know at once whether the season is over: the start-up asks.
    EvaluateEventEnd();
}

bool PeriodicalEventController::IsEventPlayableQuest() const {
    return _seasonData && _questManager.IsQuestClear(_seasonData->OpenQuest);
}

bool PeriodicalEventController::IsEventPlayableTime() const {
    return TimeUtil::IsInside(Now(), _eventStartTime, _eventEndTime);
}

void PeriodicalEventController::EvaluateEventEnabled() {
    // The three gates are a known season key, the season's opening quest cleared and the time
    // inside the season.
    _isEventEnabled = IsEventValid() && IsEventPlayableQuest() && IsEventPlayableTime();
}

void PeriodicalEventController::EvaluatePassStates() {
    // Tests the event first: while it is off, the pass index stays where it is.
    const auto playable = [this] { return _isEventEnabled.Value() && IsPassPlayableIndex(); };
    // Each state moves the pass index; a move re-enters here, and the inner round settles on the same index.
    _isPassEnabled = playable() && TimeUtil::IsInside(Now(), _passStartTime, _passEndTime);
    _isPassComingSoon = playable() && TimeUtil::IsInside(Now(), _passComingSoonTime, _passStartTime);
    _isPassEnd = playable() && TimeUtil::IsInside(Now(), _passEndTime, _passExpireTime);
}

// Without a season the end time is MinValue, so the event counts as ended.
void PeriodicalEventController::EvaluateEventEnd() { _isEventEnd = Now() > _eventEndTime; }

bool PeriodicalEventController::IsPassPlayableIndex() {
    // Not a plain query: it moves the pass index to the current time before it looks for it among
    // the skipped passes.
    _passIndex = GetCurrentPassIndex();
    return std::ranges::count(_skippedPassIndexes, _passIndex.Value()) == 0;
}

// Schedule.

const PeriodicalEventDesign* PeriodicalEventController::GetCurrentSeasonData() {
    const DateTime now = Now();
    // The first row that covers the time wins if seasons overlap; between seasons the result is
    // null.
    for (const PeriodicalEventDesign& row : Design::All<PeriodicalEventDesign>()) {
        if (TimeUtil::IsInside(now, StartOf(row.StartDate), EndOf(row.EndDate))) return &row;
    }
    return nullptr;
}

// Walks the season day by day and writes down four times for each pass: the day before it, its
// start, its end and its expiry. With a pass from Friday to Sunday, it is announced from Thursday
// 00:00, ends on Sunday at 23:59:59 and expires on Wednesday at 23:59:59, just before the next one
// is announced.
PeriodicalEventController::Schedule PeriodicalEventController::GetPassDateList() const {
    Schedule schedule;
    if (!_seasonData) return schedule;
    const PeriodicalEventDesign& season = *_seasonData;
    const DateTime first = StartOf(season.StartDate);
    const DateTime last = EndOf(season.EndDate);
    const int startDay = season.PassStartDayOfWeek;
    const int endDay = season.PassEndDayOfWeek;
    // Days in a pass, both ends included. Friday to Sunday is 5 to 0: 0 - 5 + 1 is negative, so 0
    // - 5 + 8 gives 3.
    const int length = endDay - startDay + 1 >= 0 ? endDay - startDay + 1 : endDay - startDay + 8;

    std::vector<DateTime> skipStarts, skipEnds;
    for (size_t i = 0; i < season.PassSkipStartDate.size() && i < season.PassSkipEndDate.size(); ++i) {
        skipStarts.push_back(StartOf(season.PassSkipStartDate[i]));
        skipEnds.push_back(EndOf(season.PassSkipEndDate[i]));
    }

    // Caps the walk, so days past the first 365 of a season get no passes.
    constexpr int MostDays = 365;
    bool inside = false;
    for (int i = 0; i < MostDays; ++i) {
        const DateTime day = first.AddDays(i);
        if (day > last) break;
        const int weekday = static_cast<int>(day.DayOfWeek());
        if (!inside) {
            // A season that begins in the middle of a pass's week waits for the next start day.
            if (weekday != startDay) continue;
            schedule.comingSoon.push_back(day.AddDays(-1));
            schedule.start.push_back(day);
            inside = true;
        } else if (weekday == endDay) {
            schedule.end.push_back(day.AddDays(1) - TimeSpan::FromSeconds(1));
            schedule.expire.push_back(day.AddDays(7 - length) - TimeSpan::FromSeconds(1));
            inside = false;
        }
    }
    // Skipped passes stay in the lists and are marked by index, so the passes after them keep
    // their numbers, under which the player's records are saved.
    for (int j = 0; j < schedule.Count(); ++j) {
        if (TimeUtil::IsCollapsedAny(schedule.start[j], schedule.end[j], skipStarts, skipEnds))
            schedule.skipped.push_back(j);
    }
    return schedule;
}

int PeriodicalEventController::GetCurrentPassIndex() const {
    const DateTime now = Now();
    for (int j = 0; j < PassCount(); ++j) {
        // Tests the whole span from the announcement to the expiry, so a pass stays current after
        // its end while it can still expire.
        if (TimeUtil::IsInside(now, _passComingSoonDates[j], _passExpireDates[j])) return j;
    }
    // Also the answer when no pass covers the time, so callers must test the pass's times before
    // they treat 0 as running.
    return 0;
}

void PeriodicalEventController::SetAllData() {
    // The order matters: the season gives the lists, the lists give the index, and the index picks
    // the four cached times. The checks at the end run on the finished set.
    _seasonData = GetCurrentSeasonData();
    Schedule schedule = GetPassDateList();
    _passComingSoonDates = std::move(schedule.comingSoon);
    _passStartDates = std::move(schedule.start);
    _passEndDates = std::move(schedule.end);
    _passExpireDates = std::move(schedule.expire);
    _skippedPassIndexes = std::move(schedule.skipped);
    _eventKey = _seasonData ? _seasonData->Key : std::string();
    _eventStartTime = _seasonData ? StartOf(_seasonData->StartDate) : DateTime::MinValue();
    _eventEndTime = _seasonData ? EndOf(_seasonData->EndDate) : DateTime::MinValue();
    _passIndex = GetCurrentPassIndex();
    const int index = _passIndex.Value();
    _passComingSoonTime = At(_passComingSoonDates, index);
    _passStartTime = At(_passStartDates, index);
    _passEndTime = At(_passEndDates, index);
    _passExpireTime = At(_passExpireDates, index);

    if (!_seasonData) {
        // Cleared before subscribing, so repeated calls between seasons leave a single listener.
        _eventTimer.Clear();
        EventTriggers().Subscribe(_eventTimer, [this] {
            if (!GetCurrentSeasonData()) return;
            // A season has begun: the waiting listener goes before the full reload, which would
            // subscribe another if it were still needed.
            _eventTimer.Clear();
            SetAllData();
        });
    }
    TryResetLocalData(false);
    CheckRebalancing();
    CheckStart(false);
}

// Queries.

bool PeriodicalEventController::IsEventValid() const {
    return Design::Find<PeriodicalEventDesign>(_eventKey.Value()) != nullptr;
}

int PeriodicalEventController::GetEventIndex(const std::string& key) {
    const auto& rows = Design::All<PeriodicalEventDesign>();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Key == key) return static_cast<int>(i);
    }
    // An unknown key gives 0 too, the same as the first row.
    return 0;
}

// -1 when the season has no complete pass.
int PeriodicalEventController::GetMaximumPassIndex() const { return PassCount() - 1; }

DateTime PeriodicalEventController::GetNextPassStartTime() const {
    const int next = _passIndex.Value() + 1;
    // MinValue after the last pass.
    return next < PassCount() ? At(_passStartDates, next) : DateTime::MinValue();
}

bool PeriodicalEventController::IsPassExpireTime() const {
    // Looks at the clock alone, while `_isPassEnd` also asks for an enabled event and a pass that
    // is not skipped.
    return TimeUtil::IsInside(Now(), _passEndTime, _passExpireTime);
}

TimeSpan PeriodicalEventController::GetEventRemainTime() const {
    const DateTime now = Now();
    // Outside the season the result is a zero span, not a negative one.
    return TimeUtil::IsInside(now, _eventStartTime, _eventEndTime) ? _eventEndTime - now : TimeSpan();
}

TimeSpan PeriodicalEventController::GetPassRemainTime() const {
    const DateTime now = Now();
    return TimeUtil::IsInside(now, _passStartTime, _passEndTime) ? _passEndTime - now : TimeSpan();
}

// Tests the given time against each pass of the season, not just the current one.
bool PeriodicalEventController::IsPassEnabledTime(DateTime time) const {
    if (!_seasonData) return false;
    for (size_t j = 0; j < _passStartDates.size() && j < _passEndDates.size(); ++j) {
        if (TimeUtil::IsInside(time, _passStartDates[j], _passEndDates[j])) return true;
    }
    return false;
}

std::string PeriodicalEventController::GetEventCenterObjectArea() const {
    // The fallback gives views an area to show between seasons.
    return _seasonData ? _seasonData->CenterObjectArea : std::string("BotanicalGarden");
}

int PeriodicalEventController::GetEventCenterObjectIndex() const {
    return _seasonData ? _seasonData->CenterObjectIndex : 0;
}

std::string PeriodicalEventController::GetSeasonPassDataKeyFromUserData() const {
    // Goes by the saved event key, not the current one, so the table matches the event that the
    // player's points were earned in.
    const auto* row = Design::Find<PeriodicalEventDesign>(_localEventData->EventKey.Value());
    if (!row) return FallbackPassKey;
    const DateTime* easyUntil = _localEventData->EverEventKey.Find(row->Key);
    // No stamp, or one still ahead, keeps the easy table: a stamp of tomorrow gives EasyPassKey,
    // and one of yesterday gives the season's own key.
    if (!easyUntil || *easyUntil > TimeUtil::Now()) return row->EasyPassKey;
    return row->Key;
}

std::string PeriodicalEventController::GetEventPassDayOfWeekStr(bool isShortType) const {
    if (!_seasonData) return {};
    static constexpr const char* DayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};
    std::string text;
    bool writing = false;
    // Two weeks, so that a pass can run over Saturday: for 5 to 0, i goes 5, 6, 7 and 7 % 7 is
    // Sunday, which ends the list.
    for (int i = 0; i < 14; ++i) {
        const int day = i % 7;
        if (!writing && day != _seasonData->PassStartDayOfWeek) continue;
        if (writing) text += ", ";
        writing = true;
        const std::string term = std::string(isShortType ? "DayOfWeek_Short_" : "DayOfWeek_") + DayNames[day];
        text += AppUtils::LocFormat(term);
        if (day == _seasonData->PassEndDayOfWeek) break;
    }
    return text;
}

std::string PeriodicalEventController::GetViewDBName() const { return ByTheme(_eventKey.Value(), "EventPass"); }

std::string PeriodicalEventController::GetPurchaseViewDBName() const {
    return ByTheme(_eventKey.Value(), "EventPassPurchase");
}

void PeriodicalEventController::CheckEventComplete() {
    // Writes once: after the first pass index is stored, later calls leave it alone until the
    // event's record is cleared.
    if (!_seasonData || _localEventData->EventCompletedPassIndex != -1 || !_isEventEnabled.Value()) return;
    const auto last = EnumFromName<ItemType>(_seasonData->LastItemType);
    // A LastItemType that is no ItemType stores nothing here, while GetType throws on it.
    if (last && _itemCollectionManager.HasCollection(*last))
        _localEventData->EventCompletedPassIndex = _passIndex.Value();
}

PlantBookStates::PlantType PeriodicalEventController::GetType(const std::string& key) const {
    const auto& row = Design::Get<PeriodicalEventDesign>(key);
    if (!TimeUtil::IsInside(Now(), StartOf(row.StartDate), EndOf(row.EndDate)))
        return PlantBookStates::PlantType::CantGetPlant;
    const auto last = EnumFromName<ItemType>(row.LastItemType);
    if (!last) throw DesignError("PeriodicalEventDesign " + key + ": LastItemType " + row.LastItemType);
    return _itemCollectionManager.HasCollection(*last) ? PlantBookStates::PlantType::HavePlant
                                                       : PlantBookStates::PlantType::DuringEvent;
}

PlantBookStates::HavePlantType PeriodicalEventController::GetHaveType(PlantBookStates::PlantType plantType,
                                                                      const std::string& key) const {
    if (plantType != PlantBookStates::PlantType::HavePlant) return PlantBookStates::HavePlantType::None;
    const auto& row = Design::Get<PeriodicalEventDesign>(key);
    const auto category = EnumFromName<ItemCategory>(row.ItemCategory);
    if (!category) throw DesignError("PeriodicalEventDesign " + key + ": ItemCategory " + row.ItemCategory);
    // The unclaimed collection reward comes first; planting is considered once it has been taken.
    if (!_itemCollectionManager.HasCollectionReward(*category)) return PlantBookStates::HavePlantType::CanGetReward;
    // Planted is the decoration that the plant book plants: the season's own, which a themed season shares with the
    // earlier seasons of its theme. A row that names none goes by its own key.
    const std::string& decoration = row.LobbyObjectItem.empty() ? key : row.LobbyObjectItem;
    // Without a lobby controller the plant counts as not planted.
    const bool planted =
        LobbyObjectController::Instance && LobbyObjectController::Instance->IsCurrentSelected(decoration);
    return planted ? PlantBookStates::HavePlantType::IsPlanted : PlantBookStates::HavePlantType::CanPlant;
}

}  // namespace orvale
