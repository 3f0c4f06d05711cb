#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Stream.h"
#include "game/friends/NakamaFriendApi.h"
#include "game/friends/UserModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvale {

/// The game's one gateway to the friends on the game server: the player's own profile, their relations and the
/// notifications that still wait, with the sign-in that each call needs. Kept for the whole run; books live in
/// memory only.
class NakamaFriendService final : public Object {
public:
    using myDelegate = std::function<void()>;
    using FriendList = std::vector<std::shared_ptr<UserModel::Friend>>;
    using UserList = std::vector<std::shared_ptr<UserModel>>;
    using RequestList = std::vector<std::shared_ptr<BaseRequestModel>>;

    static constexpr int GIFT_LIMIT = 5;
    /// The server's answer to a present for a friend who had one already in its day.
    static constexpr int AlreadyGivenStatus = 3;
    static constexpr int INBOX_LIMIT = 10;
    static constexpr int REFRESH_FRIENDS_INTERVAL_MINUTES = 10;
    static constexpr int INVITE_LIMIT = 4;

    /// Raised after every change of the notifications book.
    static Stream<> RefreshFriendsPipEvent();

    struct FriendsCategory {
        FriendList friends;
        UserList pendingRequest;
        UserList pendingReceived;
    };

    /// The player's relations: friends in the server's order, and the requests either way.
    class FriendsBook {
    public:
        std::shared_ptr<UserModel::Friend> GetFriendById(const std::string& userId) const;
        std::shared_ptr<UserModel::Friend> GetFriendByTag(const std::string& tag, bool includeBlocked) const;
        FriendList& GetList() { return _friends; }
        UserList PendingRequestList() const;
        UserList PendingReceivedList() const;
        std::shared_ptr<UserModel> GetPending(const std::string& userId) const;
        bool IsPending(const std::string& userId) const;
        bool IsFriend(const std::string& userId) const { return _friendMap.Contains(userId); }
        /// Throws for an id that is pending already.
        void AddPendingRequest(std::shared_ptr<UserModel> user);
        void AddPendingReceived(std::shared_ptr<UserModel> user);
        void RemovePending(const std::string& userId);
        void RemoveFriend(const std::string& userId);
        void AcceptPending(const std::string& userId, bool isReceived);
        void Populate(const FriendsCategory& category);
        bool IsPopulated() const { return _isPopulated && !IsStale(); }
        bool IsStale() const;
        void Clear();
        void ClearExpiredFriend(const std::shared_ptr<UserModel::Friend>& expired);

    private:
        bool _isPopulated = false;
        DateTime _lastUpdate;
        OrderedMap<std::string, std::shared_ptr<UserModel>> _pendingRequest;
        OrderedMap<std::string, std::shared_ptr<UserModel>> _pendingReceived;
        OrderedMap<std::string, std::shared_ptr<UserModel::Friend>> _friendMap;
        FriendList _friends;
    };

    /// The gifts and friend requests that wait, in the order they came.
    class NotificationsBook {
    public:
        void Add(std::shared_ptr<BaseRequestModel> request);
        void Remove(const std::string& key);
        RequestList GetList(int limit) const;
        const RequestList& All() const { return _notifications; }
        int GetCount() const { return static_cast<int>(_notifications.size()); }
        void Clear();
        bool IsStale() const;
        void SetLastUpdated(DateTime date) { lastUpdated = date; }

    private:
        OrderedMap<std::string, std::shared_ptr<BaseRequestModel>> _notificationMap;
        RequestList _notifications;
        DateTime lastUpdated;
    };

    struct AcceptedInvite {
        std::string notificationId;
        std::string friendId;
    };
    struct NotificationCategory {
        std::vector<std::shared_ptr<GiftRequestModel>> gifts;
        std::vector<std::shared_ptr<FriendRequestModel>> pendingInvites;
        std::vector<AcceptedInvite> acceptedInvites;
    };

    static NakamaFriendService& Instance();
    NakamaFriendService();

    // The state and the friend list.
    Task<bool> Authenticate();
    Task<std::pair<bool, FriendsBook*>> UpdateFriends();
    Task<bool> FetchFriends();
    static FriendsCategory CategorizeFriends(const std::vector<ApiFriend>* friends);
    FriendsBook& Book() { return _friendsBook; }
    NotificationsBook& Notifications() { return _notifications; }

    // Requests, gifts and suggestions.
    Task<FriendAnswer> InviteFriend(std::shared_ptr<UserModel> user);
    Task<std::pair<FriendAnswer, FriendList>> AcceptFriend(std::string id);
    Task<std::pair<bool, FriendList>> RemoveFriend(std::string id);
    Task<std::pair<bool, int>> SendGiftToUser(std::shared_ptr<UserModel> i_user, std::string giftId);
    Task<bool> RespondGiftRequest(std::vector<std::string> giftKeys);
    /// Null on failure. Every friend request that waits, and the oldest gifts up to the inbox's limit.
    Task<std::optional<RequestList>> GetRequestsList();
    Task<bool> ParseNotifications(std::vector<ApiNotification> notifications);
    NotificationCategory CategorizeNotifications(const std::vector<ApiNotification>& notifications) const;
    Task<std::optional<UserList>> GetRecommendedFriendsListAsync(std::string searchInput);
    Task<NakamaFriendApi::NameCheck> CheckUserName(std::string userName);
    Task<bool> SetProfile(std::string i_campName, int i_profileImage, std::string i_profilePicUrl);
    /// Gives an account that has no profile yet the save's name and picture: a save kept from before this account
    /// (a reset server, a new device) would otherwise show the others the account's id for the player's name.
    Task<bool> HandOverProfile(std::string nickName, int profileImage);

    UserList ReadCachedSuggestions() const;
    void CacheSuggestions(const UserList& users);
    void RemoveCachedSuggestion(const std::string& userId);
    void ResetSuggestionsCampTimestamp();
    bool IsSuggestionsCacheExpired() const { return true; }

    // The rest of the interface.
    bool IsAuthenticated() const { return _isAuthenticated; }
    void Authenticate(std::function<void(bool)> callback);
    bool IsSocialModuleEnabled() const { return true; }
    std::shared_ptr<UserModel::Player> GetMyUserModel() const { return _myUser; }
    bool HasCampProfileBeenSet() const { return _myUser && !_myUser->CampName.empty(); }
    void RespondFriendRequest(std::shared_ptr<FriendRequestModel> i_friendRequest, int i_responseType,
                              std::function<void(std::string)> i_successCallback,
                              std::function<void()> i_errorCallback);
    void GetFriendLists(std::function<void(FriendList)> i_successCallback, std::function<void()> i_errorCallback);
    void SetUserStats(int i_tortoisePower, int i_starCount, int i_score, int i_tortoisesDiscovered,
                      std::string i_bestLevelId, std::function<void()> i_successCallback,
                      std::function<void()> i_errorCallback);
    void VisitCampGS(std::shared_ptr<UserModel>, std::function<void()>, std::function<void()>) {}
    void GetUserByTag(std::string tag, std::function<void(std::shared_ptr<UserModel>)> i_successCallback,
                      std::function<void()> i_errorCallback);
    void BlockPlayer(std::shared_ptr<UserModel> i_userModel, std::function<void()> i_successCallback,
                     std::function<void()> i_errorCallback);
    void UnblockPlayer(std::shared_ptr<UserModel> i_userModel, std::function<void()> i_successCallback,
                       std::function<void()> i_errorCallback);
    void GetNPCs(std::function<void(FriendList)> i_successCallback, std::function<void()> i_errorCallback);
    int GetRequestCount() const { return _notifications.GetCount(); }
    bool HasInviteBeenSent(const std::shared_ptr<UserModel>& user) const;
    int GetSocialInvitesSent() const { return _myUser ? _myUser->InvitesSent : 0; }
    void SocialInviteSent(std::function<void(bool)> callback);
    void SetUserShowHideStatus(std::shared_ptr<UserModel>, bool, std::function<void()>, std::function<void()>) {}
    bool IsUserHidden(const std::shared_ptr<UserModel>&) const { return false; }
    bool HasUserBeenSentGift(const std::shared_ptr<UserModel>& user) const;
    /// Whether the server takes a present for this friend now, by its own day, whatever the device's clock says;
    /// none while the server's day is not known (before the friends sign in).
    std::optional<bool> ServerTakesGiftTo(const std::string& id) const;
    bool IsGiftingCooldownExpired() const;
    int GetGiftsRemaining() const;
    bool IsGiftingInCooldown() const;
    std::string GetFormattedGiftCooldown() const;
    /// Seconds until the server's gifting day ends, on the server's clock; none before the friends sign in, or once
    /// the day the game knows of has ended.
    std::optional<double> SecondsLeftOfGiftingDay() const;
    int GetNumberOfGiftsLeftToSend() const;
    bool IsStrangerEncounter(const std::string& id);
    bool IsSocialInviteInCooldown() const;
    std::string GetFormattedFindFriendsCooldown() const;
    DateTime GetSuggestionTimestamp() const;
    bool CanClaimSocialTortoise() const { return _myUser && _myUser->InvitesSent > INVITE_LIMIT - 1; }
    void TryClaimSocialTortoise(std::function<void(bool)> callback);
    void ClearSuggestionCache();
    /// There is no id source for the import: the list is taken as given.
    void AddFriendsByFacebook(std::vector<std::string> facebookFriends, std::function<void(bool)> callback);
    void Logout();

private:
    /// Forgets what belongs to the account that played before.
    void ForgetPlayer();
    std::string PendingRequestKey(const std::string& senderId) const;

    Task<> RunRespondFriendRequest(std::shared_ptr<FriendRequestModel> request, int type,
                                   std::function<void(std::string)> ok, std::function<void()> fail);
    Task<> RunGetFriendLists(std::function<void(FriendList)> ok, std::function<void()> fail);
    Task<> RunSetUserStats(FriendPayload::Stats stats, std::function<void()> ok, std::function<void()> fail);
    Task<> RunGetUserByTag(std::string tag, std::function<void(std::shared_ptr<UserModel>)> ok,
                           std::function<void()> fail);
    Task<> RunBlock(std::shared_ptr<UserModel> user, bool block, std::function<void()> ok, std::function<void()> fail);
    Task<> RunClaimSocialTortoise(std::function<void(bool)> callback);
    Task<> RunAddFriendsByFacebook(std::vector<std::string> ids, std::function<void(bool)> callback);
    Task<> RunAuthenticate(std::function<void(bool)> callback);

    std::shared_ptr<UserModel::Player> _myUser;
    bool _isAuthenticated = false;
    NotificationsBook _notifications;
    std::optional<std::string> _notificationCursor;
    FriendsBook _friendsBook;
    /// The account whose books these are.
    std::string _userId;
    Subject<> _refreshPip;
};

}  // namespace orvale
