#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/core/Reactive.h"
#include "game/friends/FakeFriendsList.h"
#include "game/friends/FriendData.h"

#include <memory>
#include <string>
#include <vector>

namespace orvale {

class UserData;
struct FriendsDataLocal;

/// What a friend list shows, which picks a cell's buttons and a screen's reload cool-down.
ORVALE_ENUM(FriendsViewType, None = 0, MyFriends = 1, Recommended = 2, Received = 3, Request = 4, RemoveMyFriends = 5);

/// The friends feature between the screens and the server: its limits, the four lists with a cool-down each, the
/// neighbours mixed into every list, the presents that wait, and the counts that the badge shows. Every list it
/// hands out holds the saved records themselves.
class FriendsController final : public Object {
public:
    static inline const std::string InteractionGiveKey = "PresentGive";
    static inline const std::string InteractionReceiveKey = "PresentReceive";
    static constexpr float GetAllPresentsSec = 0.25f;
    static inline int MaxFriendCount = 20;
    static inline int MaxFriendRequestCount = 20;
    static inline int NicknameChangeCost = 50;
    static inline Ref<FriendsController> Instance;

    explicit FriendsController(UserData& userData);

    /// Whether the row's friend may be given a present now. A player's is the server's to say, by its own day, which
    /// is what it takes whatever the device's clock says; a neighbour's, or a player's before the server's day is
    /// known, goes by the days of the game's own record.
    static bool CanGive(const IFriendData& row, const FriendsDataLocal& saved);

    // Counts and limits.
    const ReactiveProperty<int>& RequestCount() const { return _requestCount; }
    const ReactiveProperty<int>& TotalCount() const { return _totalCount; }
    /// One event a frame in which something that the badge counts changed.
    Stream<> GetTotalObservable() const { return _totalChanged; }
    /// The lists were read at last after a refresh that got no answer: a page that shows them reads them again.
    Stream<> OnReadAgain() const { return _readAgain; }
    bool IsMaxFriends() const;
    int RemainFriendsCount() const;

    /// While held, the lists are what the game last read and nothing is asked of the server, so that they come at
    /// once: a page opens from them and reads them afresh after.
    Finally ReadSavedOnly();
    /// Whether a read of the lists from the server is under way, or waits to be tried again.
    const ReactiveProperty<bool>& Reading() const { return _reading; }
    /// Whether the last read of the lists failed (no network, a server that refuses or says nothing), until one is
    /// read: the lists shown are the last ones read.
    const ReactiveProperty<bool>& Unreached() const { return _unreached; }

    // Lists, by user id.
    Task<FriendMap> GetMyList();
    Task<FriendMap> GetReceivedList();
    Task<FriendMap> GetRequestList();
    Task<FriendMap> GetRecommendedList(std::string searchInput);
    Task<FriendMap> GetMyPresentList();
    Task<> RefreshFriends();

    // Storing.
    void SetMyList(const std::vector<std::shared_ptr<FriendData>>& list);
    void SetReceivedList(const std::vector<std::shared_ptr<FriendData>>& list);
    void SetRequestList(const std::vector<std::shared_ptr<FriendData>>& list);
    void SetRecommendList(const std::vector<std::shared_ptr<FriendData>>& list);
    void RemoveRecommend(const IFriendData& friendData) { recommendList.Remove(friendData.UniqueID); }
    double GetCoolTimeSec(FriendsViewType viewType) const;

    // The neighbours.
    void Init_Fake();
    void TrySendFakeGifts();
    const FakeFriendData* GetFakeFriendData(const std::string& uniqueID) const;
    const FakeFriendsList& GetFakeFriendsList() const { return *_fakeFriendsList; }
    void OnAddDebugFakeFriends(int id) { _fakeFriendsList->AddDebugFakeFriends(id); }

    float reloadCooltimeSec_MyList = 10;
    float reloadCooltimeSec_Received = 10;
    float reloadCooltimeSec_Request = 10;
    float reloadCooltimeSec_Recommend = 5;
    float reloadCooltimeSec_RemoveMyList = 10;
    float reloadCooltimeSec_PresentList = 10;

private:
    /// Whether the lists came from the server.
    Task<bool> RefreshOnce();
    /// Counts a read from the server as under way until it goes out of scope.
    Finally NoteReading();
    /// After a refresh that got no answer: the lists are read again once the server answers.
    Task<> RefreshWhenAnswered();
    void Recount();
    /// Adds the entries of `more` until one is there already.
    static void Merge(FriendMap& into, const FriendMap& more);
    FriendMap WithFakes(const ReactiveMap<std::string, std::shared_ptr<FriendData>>& saved,
                        FakeFriendStatus status) const;
    /// Without the player, friends, requests and players who have no level yet; the first five.
    FriendMap FilterRecommended(FriendMap found) const;

    FriendsDataLocal& _friendsDataLocal;
    std::shared_ptr<FakeFriendsList> _fakeFriendsList;
    DateTime ReloadCooltime_MyList;
    DateTime ReloadCooltime_ReceivedList;
    DateTime ReloadCooltime_RequestList;
    DateTime ReloadCooltime_Recommend;
    DateTime ReloadCooltime_Remove;
    DateTime ReloadCooltime_PresentList;
    FriendMap recommendList;
    ReactiveProperty<int> _requestCount;
    ReactiveProperty<int> _totalCount;
    Subject<> _totalChanged;
    Subject<> _readAgain;
    bool _refreshPending = false;
    bool _savedOnly = false;
    int _readsUnderWay = 0;
    ReactiveProperty<bool> _reading{false};
    ReactiveProperty<bool> _unreached{false};
};

}  // namespace orvale
