/*
 * Answers the screens' requests for friend lists from the saved data, after asking the server when
 * a cool-down has run out. One refresh reads friends, received and sent requests together, so
 * their getters restart each other's cool-downs. A failed refresh leaves the saved lists in place,
 * clears those cool-downs and starts a single retry that signals when the lists have been read.
 * The getters then mix the neighbours in and filter the result, while changes to the saved lists
 * lead to a recount for the badge.
 */
#include "game/friends/FriendsController.h"

#include "game/net/NetWorkController.h"

#include "engine/core/Log.h"
#include "game/analytics/AnalyticsController.h"
#include "game/data/GameBaseData.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/friends/NakamaFriendService.h"
#include "game/net/NetWorkController.h"
#include "game/net/UidController.h"

#include <unordered_set>

namespace orvale {
namespace {

constexpr size_t MaxSuggestions = 5;

NakamaFriendService& Service() { return NakamaFriendService::Instance(); }

DateTime Now() { return AppUtils::GetGameTime(); }

double SecondsSince(DateTime stamp) { return (Now() - stamp).TotalSeconds(); }

/// The row's number; without the row, the value the feature was built with.
int DesignValue(std::string_view key, int fallback) {
    const Game_BaseDesign* row = GameBaseData::GetData(key);
    if (row) return row->Var_1;
    Log::Error("Game_BaseDesign lacks the row " + std::string(key));
    return fallback;
}

FriendMap AsMap(const ReactiveMap<std::string, std::shared_ptr<FriendData>>& saved) {
    FriendMap map;
    for (const auto& [id, entry] : saved) map.Add(id, entry);
    return map;
}

/// A neighbour's level follows the player's; a server player without a level has not played yet.
bool HasNoLevel(const IFriendData& entry) { return entry.GetCurrentLevel() == 0; }

// Goes through the keys instead of the map itself, because entries are removed along the way.
void RemoveWhere(FriendMap& map, auto test) {
    for (const std::string& id : map.Keys()) {
        if (test(id, **map.Find(id))) map.Remove(id);
    }
}

}  // namespace

bool FriendsController::CanGive(const IFriendData& row, const FriendsDataLocal& saved) {
    if (row.FriendType == FriendType::Real) {
        // An empty answer means that the server's day is not known yet, and the game's own record
        // below decides instead.
        if (const auto server = NakamaFriendService::Instance().ServerTakesGiftTo(row.UniqueID)) return *server;
    }
    // A neighbour needs only the row's own check. A player must also pass the exchange record
    // saved under the user id.
    return row.CheckCanInteractionFriend(InteractionGiveKey) &&
           (row.FriendType == FriendType::Fake || saved.CheckInteraction(row.UniqueID, InteractionGiveKey));
}

FriendsController::FriendsController(UserData& userData) : _friendsDataLocal(*userData.FriendsData) {
    // The saved data looks up a neighbour's design through Instance, which in turn reads
    // _fakeFriendsList, so both are set before any list is read below.
    Instance = this;
    _fakeFriendsList = FakeFriendsList::GetInstance();
    MaxFriendCount = DesignValue("Friends_MaxFriendCount", 20);
    MaxFriendRequestCount = DesignValue("Friends_MaxFriendRequestCount", 20);
    NicknameChangeCost = DesignValue("SetNickname_ChangeCost", 50);

    const Stream<> fakes = orvale::Merge(FakeFriendsUpdate::Receive(FakeFriendStatus::Received),
                                         FakeFriendsUpdate::Receive(FakeFriendStatus::Friend));
    // The namespace is spelled out because inside the class the plain name finds the member Merge,
    // which joins friend maps. Batching turns several changes within a frame into one Recount.
    orvale::Merge(_friendsDataLocal.ReceivedList.ObserveCountChanged(true).AsUnit(),
                  _friendsDataLocal.PresentList.ObserveCountChanged(true).AsUnit(),
                  _friendsDataLocal.MyList.ObserveCountChanged(true).AsUnit(), fakes)
        .BatchFrame()
        .Subscribe(this, [this] { Recount(); });

    // Saved neighbours are copies of their design, so the picture is carried over again here.
    // Neighbours without a saved record are skipped.
    for (const auto& fake : _fakeFriendsList->FakeFriendDatas) {
        _friendsDataLocal.SetFakeFriendImage(fake->UniqueID, fake->ProfileImg);
    }
    // Called for what it stores, not for the list it returns, and not awaited, as a constructor
    // cannot wait.
    if (_friendsDataLocal.CurrentTutorialIndex.Value() > 1) GetMyPresentList();
}

// With 2 received requests, 1 neighbour's request and 3 presents, the request count is 3 and the
// total 6. The event comes last, so that listeners read the new numbers.
void FriendsController::Recount() {
    const int fakeRequests = _friendsDataLocal.CountFakeFriends(FakeFriendStatus::Received);
    const int received = _friendsDataLocal.ReceivedList.Count();
    _requestCount = received + fakeRequests;
    _totalCount = received + _friendsDataLocal.GetPresentCount() + fakeRequests;
    _totalChanged.OnNext();
}

// Neighbours do not use up places, since they are not held in MyList.
bool FriendsController::IsMaxFriends() const { return _friendsDataLocal.MyList.Count() >= MaxFriendCount; }

int FriendsController::RemainFriendsCount() const {
    // Never negative: 22 friends under a limit of 20 leave 0 places, not -2.
    return std::max(0, MaxFriendCount - _friendsDataLocal.MyList.Count());
}

Finally FriendsController::ReadSavedOnly() {
    // The former value is put back on release, so an inner hold that ends does not cancel an outer
    // one. Nested holds must therefore end in reverse order.
    const bool before = std::exchange(_savedOnly, true);
    return Finally([self = Ref(this), before] {
        if (self) self->_savedOnly = before;
    });
}

Finally FriendsController::NoteReading() {
    // A count rather than a flag, because reads can overlap: when one of two ends, the count falls
    // to 1 and Reading stays true.
    _reading = ++_readsUnderWay > 0;
    return Finally([self = Ref(this)] {
        if (self) self->_reading = --self->_readsUnderWay > 0;
    });
}

Task<> FriendsController::RefreshFriends() {
    if (co_await RefreshOnce()) co_return;
    // The lists stay as they were: the next look asks again, and they are read again once the server answers.
    ReloadCooltime_Remove = ReloadCooltime_ReceivedList = ReloadCooltime_RequestList = DateTime();
    // The flag keeps several failed refreshes from each starting a retry loop. The retry is not
    // awaited, so the caller gets its saved lists without waiting for the server.
    if (!_refreshPending) RefreshWhenAnswered();
}

Task<bool> FriendsController::RefreshOnce() {
    const Finally reading = NoteReading();
    const auto [updated, book] = co_await Service().UpdateFriends();
    _unreached = !updated;
    // Leaves before any list is touched, so a failure cannot empty the saved ones.
    if (!updated) co_return false;
    SetMyList(UserModelExtension::ConvertData(book->GetList()));
    SetReceivedList(UserModelExtension::ConvertData(book->PendingReceivedList()));
    SetRequestList(UserModelExtension::ConvertData(book->PendingRequestList()));
    co_return true;
}

Task<> FriendsController::RefreshWhenAnswered() {
    {
        _refreshPending = true;
        const Finally done([this] { _refreshPending = false; });
        // The lists on show wait for the server until they are read.
        const Finally reading = NoteReading();
        // Each try counts a read of its own on top of the one held here, so the count drops from 2
        // to 1 between tries and Reading does not flicker.
        co_await NetWorkController::RetryAfterWaits(this, [this] { return RefreshOnce(); });
    }
    // Sent after the inner scope has closed, so the pending flag and this retry's read are already
    // released. A listener that reads again can start a new retry if that read fails.
    _readAgain.OnNext();
}

void FriendsController::Merge(FriendMap& into, const FriendMap& more) {
    for (const auto& [id, entry] : more) {
        if (!into.Add(id, entry)) {
            Log::Error("Dictionary Merge failed, " + id + " already exists");
            // Entries added before the duplicate stay in the map.
            return;
        }
    }
}

FriendMap FriendsController::WithFakes(const ReactiveMap<std::string, std::shared_ptr<FriendData>>& saved,
                                       FakeFriendStatus status) const {
    FriendMap list = AsMap(saved);
    Merge(list, _friendsDataLocal.GetFakeFriends(status));
    list.Remove(UidController::Instance().Id());
    return list;
}

Task<FriendMap> FriendsController::GetMyList() {
    if (!_savedOnly && GetCoolTimeSec(FriendsViewType::RemoveMyFriends) > reloadCooltimeSec_RemoveMyList) {
        // The stamps are set before the wait, so a second call made meanwhile finds the cool-down
        // running and does not ask again. All three are set because one refresh reads all three
        // lists: a look at the received list 3 seconds later is served from the saved data.
        ReloadCooltime_Remove = ReloadCooltime_ReceivedList = ReloadCooltime_RequestList = Now();
        co_await RefreshFriends();
    }
    // Built after the wait, so it holds what the refresh has just stored.
    co_return WithFakes(_friendsDataLocal.MyList, FakeFriendStatus::Friend);
}

Task<FriendMap> FriendsController::GetReceivedList() {
    if (!_savedOnly && GetCoolTimeSec(FriendsViewType::Received) > reloadCooltimeSec_Received) {
        ReloadCooltime_ReceivedList = ReloadCooltime_Remove = ReloadCooltime_RequestList = Now();
        co_await RefreshFriends();
    }
    FriendMap list = WithFakes(_friendsDataLocal.ReceivedList, FakeFriendStatus::Received);
    // Someone who is a friend already is no longer shown as a request, even if the saved request
    // list still has the entry.
    RemoveWhere(list, [this](const std::string& id, const IFriendData& entry) {
        return _friendsDataLocal.MyList.Contains(id) || HasNoLevel(entry);
    });
    co_return list;
}

Task<FriendMap> FriendsController::GetRequestList() {
    if (!_savedOnly && GetCoolTimeSec(FriendsViewType::Request) > reloadCooltimeSec_Request) {
        ReloadCooltime_ReceivedList = ReloadCooltime_Remove = ReloadCooltime_RequestList = Now();
        co_await RefreshFriends();
    }
    FriendMap list = WithFakes(_friendsDataLocal.RequestList, FakeFriendStatus::Request);
    RemoveWhere(list, [this](const std::string& id, const IFriendData& entry) {
        return _friendsDataLocal.MyList.Contains(id) || HasNoLevel(entry);
    });
    co_return list;
}

FriendMap FriendsController::FilterRecommended(FriendMap found) const {
    found.Remove(UidController::Instance().Id());
    // Filtering comes before the cut, so dropped entries do not use up the five places. If 8 are
    // found and 2 are friends, 6 remain and the loop removes the one at index 5.
    RemoveWhere(found, [this](const std::string& id, const IFriendData& entry) {
        return _friendsDataLocal.MyList.Contains(id) || _friendsDataLocal.RequestList.Contains(id) ||
               _friendsDataLocal.ReceivedList.Contains(id) || HasNoLevel(entry);
    });
    while (found.size() > MaxSuggestions) found.Remove(found.Keys()[MaxSuggestions]);
    return found;
}

Task<FriendMap> FriendsController::GetRecommendedList(std::string searchInput) {
    FriendMap found;
    const FriendMap fakes = _friendsDataLocal.GetFakeFriends(FakeFriendStatus::Recommended);
    // A search has no cool-down and leaves the stored suggestions alone. While only saved data may
    // be read, the text is ignored and the stored suggestions are used.
    if (!searchInput.empty() && !_savedOnly) {
        const auto users = co_await Service().GetRecommendedFriendsListAsync(searchInput);
        if (!users) co_return found;
        for (const auto& entry : UserModelExtension::ConvertData(*users)) found.Add(entry->UniqueID, entry);
        Merge(found, fakes);
        co_return FilterRecommended(std::move(found));
    }
    if (!_savedOnly && GetCoolTimeSec(FriendsViewType::Recommended) > reloadCooltimeSec_Recommend) {
        // Unlike the stamps of RefreshFriends, this one is not cleared on failure, so the next
        // request waits out the cool-down.
        ReloadCooltime_Recommend = Now();
        const auto users = co_await Service().GetRecommendedFriendsListAsync("");
        if (!users) {
            Merge(found, recommendList);
            Merge(found, fakes);
            co_return found;
        }
        SetRecommendList(UserModelExtension::ConvertData(*users));
    }
    Merge(found, recommendList);
    Merge(found, fakes);
    co_return FilterRecommended(std::move(found));
}

// Returns the friends, not the presents: those go into the saved PresentList, where the badge
// count finds them.
Task<FriendMap> FriendsController::GetMyPresentList() {
    FriendMap friends = co_await GetMyList();
    // A new day overrides the cool-down. If the last read was 7 seconds ago but before the day
    // changed, the server is asked again.
    const bool dayChanged = FlooredDayDifference(ReloadCooltime_PresentList.Ticks()) >= 1;
    if (!_savedOnly && (SecondsSince(ReloadCooltime_PresentList) > reloadCooltimeSec_PresentList || dayChanged)) {
        ReloadCooltime_PresentList = Now();
        const Finally reading = NoteReading();
        const auto requests = co_await Service().GetRequestsList();
        // Without an answer the presents already saved are kept.
        if (requests) {
            std::vector<std::shared_ptr<GiftRequestModel>> gifts;
            for (const auto& request : *requests) {
                auto gift = std::dynamic_pointer_cast<GiftRequestModel>(request);
                // The cast gives null for requests of another kind, and gifts from anyone outside
                // the friend list are left out.
                if (gift && friends.Contains(gift->SenderID)) gifts.push_back(std::move(gift));
            }
            _friendsDataLocal.SetPresentList(gifts);
        }
        // Runs even when the server gave no answer, since the neighbours' gifts do not depend on
        // it.
        TrySendFakeGifts();
    }
    friends.Remove(UidController::Instance().Id());
    co_return friends;
}

void FriendsController::SetMyList(const std::vector<std::shared_ptr<FriendData>>& list) {
    auto& events = _friendsDataLocal.AppEventData;
    // The flag in the saved event data lets the event be logged only the first time the list
    // reaches the limit.
    if (static_cast<int>(list.size()) >= MaxFriendCount && events.FullOfFriendsType == 0) {
        events.FullOfFriendsType = 1;
        AnalyticsController::LogEvent_FRIENDS_FIRST_20_PEOPLE();
    }
    // Serves the MyFriends cool-down only. GetMyList goes by ReloadCooltime_Remove.
    ReloadCooltime_MyList = Now();
    _friendsDataLocal.SetMyList(list);
}

void FriendsController::SetReceivedList(const std::vector<std::shared_ptr<FriendData>>& list) {
    ReloadCooltime_ReceivedList = Now();
    _friendsDataLocal.SetReceivedList(list);
}

void FriendsController::SetRequestList(const std::vector<std::shared_ptr<FriendData>>& list) {
    ReloadCooltime_RequestList = Now();
    _friendsDataLocal.SetRequestList(list);
}

void FriendsController::SetRecommendList(const std::vector<std::shared_ptr<FriendData>>& list) {
    ReloadCooltime_Recommend = Now();
    // Replaces the whole list, which lives in the controller and not in the saved data.
    recommendList.Clear();
    for (const auto& entry : list) recommendList.Add(entry->UniqueID, entry);
}

double FriendsController::GetCoolTimeSec(FriendsViewType viewType) const {
    switch (viewType) {
        case FriendsViewType::MyFriends: return SecondsSince(ReloadCooltime_MyList);
        case FriendsViewType::Recommended: return SecondsSince(ReloadCooltime_Recommend);
        case FriendsViewType::Received:
        // Both request lists share one stamp, which works because a refresh reads them together.
        case FriendsViewType::Request: return SecondsSince(ReloadCooltime_ReceivedList);
        case FriendsViewType::RemoveMyFriends: return SecondsSince(ReloadCooltime_Remove);
        // The earliest possible date makes the elapsed time huge, so a view without a stamp is
        // past any ordinary cool-down.
        default: return SecondsSince(DateTime::MinValue());
    }
}

void FriendsController::Init_Fake() {
    _fakeFriendsList->StartAppear();
    // Gifts go out before the requests below are accepted, so a neighbour who becomes a friend
    // here sends nothing until a later call.
    TrySendFakeGifts();
    // The loop runs over a separate map of the matches, so changing a status does not disturb it.
    for (const auto& [id, fake] : _friendsDataLocal.GetFakeFriends(FakeFriendStatus::Request)) {
        fake->SetFakeFriendStatus(FakeFriendStatus::Friend);
    }
}

void FriendsController::TrySendFakeGifts() {
    for (const auto& [id, fake] : _friendsDataLocal.GetFakeFriends(FakeFriendStatus::Friend)) {
        if (fake->CheckCanSendGift()) fake->TrySendGift();
    }
}

const FakeFriendData* FriendsController::GetFakeFriendData(const std::string& uniqueID) const {
    // The pointer is only lent: the list keeps ownership. Callers must expect null for an unknown
    // id.
    return _fakeFriendsList->GetFakeFriendData(uniqueID).get();
}

}  // namespace orvale
