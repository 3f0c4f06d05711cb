/*
 * Keeps the game's picture of the signed-in player's social side: the profile, friends, pending
 * requests, the inbox of gifts and requests, and saved suggestions. Typically a method signs the
 * player in if needed, calls NakamaFriendApi, and brings its in-memory books into line once the
 * server has agreed. A fetch replaces the friends book whole, while the notifications book grows
 * page by page behind a cursor and looks its senders up in the friends book. Everything is dropped
 * when the account changes. Gift and invite periods are measured against the server's clock.
 */
#include "game/friends/NakamaFriendService.h"

#include "engine/base/JsonMapping.h"
#include "engine/base/RunInstance.h"
#include "engine/base/Strings.h"
#include "engine/core/Log.h"
#include "game/data/SaveFile.h"
#include "game/friends/FriendTimes.h"
#include "game/net/ServerClock.h"
#include "game/net/UidController.h"
#include "platform/Network.h"

#include <algorithm>
#include <unordered_set>

namespace orvale {
namespace {

// The list and its timestamp are saved under separate keys, and ClearSuggestionCache deletes them
// together.
constexpr const char* CacheKey = "__friends_cache";
constexpr const char* CacheTimestampKey = "__friends_cache_timestamp";
constexpr int NotificationPage = 100;
// Within this time after a page was worked through, GetRequestsList answers from memory.
constexpr double NotificationsFreshSeconds = 30;
// Nakama keeps negative codes for its own notifications: -3 for an accepted friend request, -2 for
// a new one. The gift code below is the game's own.
constexpr int CodeRequestAccepted = -3;
constexpr int CodeRequestReceived = -2;
constexpr int CodeGift = 10;

NakamaFriendApi& Api() { return NakamaFriendApi::Instance(); }
NakamaSessionApi& Session() { return NakamaSessionApi::Instance(); }

// The map is const, so the type of its values comes out const as well; remove_cvref_t strips that,
// since a vector cannot hold const elements.
template <class Map>
auto ValuesOf(const Map& map) {
    std::vector<std::remove_cvref_t<decltype(map.begin()->second)>> values;
    values.reserve(map.size());
    for (const auto& [key, value] : map) values.push_back(value);
    return values;
}

std::string JoinJson(const std::vector<std::string>& texts) { return ToJsonText(texts); }

/// The end of a period that the server gave in seconds since 1970, to be read against `ServerClock::Now`: the server
/// ends its days by its own clock, whatever the device's says.
DateTime OnTheServersClock(int64_t seconds) { return ServerClock::FromUnixMilliseconds(seconds * 1000); }

}  // namespace

// ---- The friends book

std::shared_ptr<UserModel::Friend> NakamaFriendService::FriendsBook::GetFriendById(const std::string& userId) const {
    // Blocked players are found too: they stay in this list with IsBlocked set.
    for (const auto& entry : _friends) {
        if (entry->Id == userId) return entry;
    }
    return nullptr;
}

std::shared_ptr<UserModel::Friend> NakamaFriendService::FriendsBook::GetFriendByTag(const std::string& tag,
                                                                                    bool includeBlocked) const {
    for (const auto& entry : _friends) {
        // A blocked entry is passed over without ending the search.
        if (entry->Tag == tag && (includeBlocked || !entry->IsBlocked)) return entry;
    }
    return nullptr;
}

// The vector is a copy and stays valid when the book changes, but the users in it are shared with
// the book.
NakamaFriendService::UserList NakamaFriendService::FriendsBook::PendingRequestList() const {
    return ValuesOf(_pendingRequest);
}

NakamaFriendService::UserList NakamaFriendService::FriendsBook::PendingReceivedList() const {
    return ValuesOf(_pendingReceived);
}

std::shared_ptr<UserModel> NakamaFriendService::FriendsBook::GetPending(const std::string& userId) const {
    // If an id were in both maps, the request that the player sent would win.
    if (const auto* sent = _pendingRequest.Find(userId)) return *sent;
    if (const auto* received = _pendingReceived.Find(userId)) return *received;
    return nullptr;
}

bool NakamaFriendService::FriendsBook::IsPending(const std::string& userId) const {
    return _pendingRequest.Contains(userId) || _pendingReceived.Contains(userId);
}

void NakamaFriendService::FriendsBook::AddPendingRequest(std::shared_ptr<UserModel> user) {
    // Copied first, because the user is moved away in the next line and the message still needs
    // the id.
    const std::string id = user->Id;
    // A duplicate is a caller's mistake here, so IsPending has to be asked first, as InviteFriend
    // does.
    if (!_pendingRequest.Add(id, std::move(user))) throw std::runtime_error("A request to " + id + " is pending");
}

void NakamaFriendService::FriendsBook::AddPendingReceived(std::shared_ptr<UserModel> user) {
    const std::string id = user->Id;
    // Throws like AddPendingRequest; ParseNotifications asks IsPending before it calls this.
    if (!_pendingReceived.Add(id, std::move(user))) throw std::runtime_error("A request from " + id + " is pending");
}

// Clears both directions, so the caller need not know which side had asked.
void NakamaFriendService::FriendsBook::RemovePending(const std::string& userId) {
    _pendingRequest.Remove(userId);
    _pendingReceived.Remove(userId);
}

void NakamaFriendService::FriendsBook::RemoveFriend(const std::string& userId) {
    const auto* found = _friendMap.Find(userId);
    if (!found) return;
    // A copy of the pointer, because found points into the map and must not be used once the entry
    // has been removed from it.
    const auto entry = *found;
    std::erase(_friends, entry);
    _friendMap.Remove(userId);
}

// Turns a pending user into a friend: isReceived is true when the player accepted, false when the
// other side did. An id that is not pending changes nothing, so the same news may arrive twice.
void NakamaFriendService::FriendsBook::AcceptPending(const std::string& userId, bool isReceived) {
    auto& pending = isReceived ? _pendingReceived : _pendingRequest;
    const auto* found = pending.Find(userId);
    if (!found) return;
    // Makes a new Friend from the pending user before the map entry goes. Whoever still holds the
    // old pointer has a separate object that no longer follows the book.
    auto accepted = std::make_shared<UserModel::Friend>(**found);
    pending.Remove(userId);
    _friends.push_back(accepted);
    _friendMap.Add(userId, accepted);
}

// Adds to the maps without emptying them, so FetchFriends calls Clear first; otherwise requests
// that were answered in the meantime would linger.
void NakamaFriendService::FriendsBook::Populate(const FriendsCategory& category) {
    _friends = category.friends;
    for (const auto& entry : _friends) _friendMap.Add(entry->Id, entry);
    for (const auto& user : category.pendingRequest) _pendingRequest.Add(user->Id, user);
    for (const auto& user : category.pendingReceived) _pendingReceived.Add(user->Id, user);
    _isPopulated = true;
    _lastUpdate = DateTime::UtcNow();
}

// Tells only the age of the last Populate. Whether the book holds anything is for IsPopulated to
// say, because Clear resets that flag and not the time.
bool NakamaFriendService::FriendsBook::IsStale() const {
    return (DateTime::UtcNow() - _lastUpdate).TotalMinutes() > REFRESH_FRIENDS_INTERVAL_MINUTES;
}

void NakamaFriendService::FriendsBook::Clear() {
    _pendingRequest.Clear();
    _pendingReceived.Clear();
    _friendMap.Clear();
    _friends.clear();
    _isPopulated = false;
}

void NakamaFriendService::FriendsBook::ClearExpiredFriend(const std::shared_ptr<UserModel::Friend>& expired) {
    // The list is matched by pointer, the map by id. A null pointer has no id to read and skips
    // the map.
    std::erase(_friends, expired);
    if (expired) _friendMap.Remove(expired->Id);
}

// ---- The notifications book

void NakamaFriendService::NotificationsBook::Add(std::shared_ptr<BaseRequestModel> request) {
    // A key already held is ignored, so reading a notification again neither doubles it nor
    // signals a refresh. GetRequestsList counts on this when it reads a page twice.
    if (_notificationMap.Contains(request->RequestKey)) return;
    _notifications.push_back(request);
    _notificationMap.Add(request->RequestKey, request);
    NakamaFriendService::Instance()._refreshPip.OnNext();
}

void NakamaFriendService::NotificationsBook::Remove(const std::string& key) {
    const auto* found = _notificationMap.Find(key);
    // An unknown key returns before the signal, so listeners hear only of real changes.
    if (!found) return;
    const auto entry = *found;
    std::erase(_notifications, entry);
    _notificationMap.Remove(key);
    NakamaFriendService::Instance()._refreshPip.OnNext();
}

NakamaFriendService::RequestList NakamaFriendService::NotificationsBook::GetList(int limit) const {
    // The inner max keeps a negative limit from turning into a huge size_t. With 5 entries, a
    // limit of 3 gives 3, 9 gives 5 and -1 gives none.
    const size_t count = std::min(_notifications.size(), static_cast<size_t>(std::max(0, limit)));
    return {_notifications.begin(), _notifications.begin() + static_cast<ptrdiff_t>(count)};
}

void NakamaFriendService::NotificationsBook::Clear() {
    _notifications.clear();
    _notificationMap.Clear();
    NakamaFriendService::Instance()._refreshPip.OnNext();
    // Makes the book stale at once, so that the next GetRequestsList asks the server and does not
    // serve the emptied list as fresh.
    lastUpdated = DateTime::MinValue();
}

bool NakamaFriendService::NotificationsBook::IsStale() const {
    return (DateTime::UtcNow() - lastUpdated).TotalSeconds() > NotificationsFreshSeconds;
}

// ---- State

NakamaFriendService& NakamaFriendService::Instance() { return RunInstance<NakamaFriendService>(); }

Stream<> NakamaFriendService::RefreshFriendsPipEvent() { return Instance()._refreshPip; }

NakamaFriendService::NakamaFriendService() {
    // Another account signed in: its friends are not this one's.
    UidController::UserIdUpdate::Receive().Subscribe(this, [this] {
        const std::string id = UidController::Instance().Id();
        // An empty _userId means that nobody has signed in here yet, so there is nothing to
        // forget. The same id coming again leaves the data alone as well.
        if (!_userId.empty() && id != _userId) ForgetPlayer();
    });
}

// Works in two stages: the server session, then the friend profile with its metadata. The session
// is checked on each call, even when the profile is loaded, and a failure there drops the profile.
Task<bool> NakamaFriendService::Authenticate() {
    if (!co_await Session().Authenticate()) {
        _myUser = nullptr;
        _isAuthenticated = false;
        co_return false;
    }
    if (_isAuthenticated) co_return true;
    try {
        if (!Session().Account()) throw std::runtime_error("The session has no account");
        auto model = UserModel::FromApiUser<UserModel::Player>(Session().Account()->User);
        const auto metadata = co_await Api().GetMetadata();
        // Gives ServerClock the server's time, against which the reset times below are later
        // compared.
        ServerClock::ObserveUnixMilliseconds(metadata.gifts.server_time);
        model->InvitesSent = metadata.invite.invites_sent;
        // The server sends milliseconds and the model keeps seconds: 5400000 becomes 5400.
        model->InviteResetTimestamp = metadata.invite.reset_timestamp / 1000;
        model->RewardsClaimed = metadata.invite.rewards_claimed;
        model->GiftResetTimestamp = metadata.gifts.reset_timestamp / 1000;
        model->GiftRecipients = metadata.gifts.recipients;
        // Another call may have finished while this one waited for the metadata. Its profile is
        // kept, since it may have been handed out or changed already.
        if (_isAuthenticated) co_return true;
        _myUser = std::move(model);
        // The id of the session comes first, that of the profile only when there is no session
        // object. The constructor's subscription compares this value to notice another account.
        _userId = Session().Session() ? Session().Session()->UserId : _myUser->Id;
        _isAuthenticated = true;
        co_return true;
    } catch (const std::exception& error) {
        _isAuthenticated = false;
        LogCallFailure("[Nakama] Friend sign-in failed: ", error);
        co_return false;
    }
}

Task<bool> NakamaFriendService::FetchFriends() {
    const auto friends = co_await Api().GetFriends();
    // A failed fetch returns before Clear, so the last known friends stay in the book.
    if (!friends) co_return false;
    const FriendsCategory category = CategorizeFriends(&*friends);
    _friendsBook.Clear();
    _friendsBook.Populate(category);
    co_return true;
}

// Sorts the entries by Nakama's friend state. Disabled accounts and unknown states are left out,
// and a null list gives an empty category.
NakamaFriendService::FriendsCategory NakamaFriendService::CategorizeFriends(const std::vector<ApiFriend>* friends) {
    FriendsCategory category;
    if (!friends) return category;
    for (const ApiFriend& entry : *friends) {
        auto user = UserModel::FromApiUser<UserModel::Friend>(entry.User);
        if (user->Disabled) continue;
        switch (entry.State) {
            case 0:
            case 3:
                // Blocked players share the list with friends and differ only by this flag, so
                // code that shows friends has to look at it.
                user->IsBlocked = entry.State == 3;
                category.friends.push_back(user);
                break;
            case 1: category.pendingRequest.push_back(user); break;
            case 2: category.pendingReceived.push_back(user); break;
            default: break;
        }
    }
    return category;
}

// Fetches whatever the age of the book. The pointer is never null and leads to the service's own
// book; when the flag is false, it still shows what was known before.
Task<std::pair<bool, NakamaFriendService::FriendsBook*>> NakamaFriendService::UpdateFriends() {
    if (!_isAuthenticated && !co_await Authenticate()) co_return {false, &_friendsBook};
    const bool fetched = co_await FetchFriends();
    co_return {fetched, &_friendsBook};
}

void NakamaFriendService::ForgetPlayer() {
    _isAuthenticated = false;
    _friendsBook.Clear();
    _notifications.Clear();
    // The cursor marks a place in the old account's inbox; kept, it would make the next account's
    // first page start from there.
    _notificationCursor.reset();
    ClearSuggestionCache();
    _myUser = nullptr;
    _userId.clear();
}

void NakamaFriendService::Logout() {
    // Ends the session too, which ForgetPlayer alone does not do when another account signs in.
    Session().Invalidate();
    ForgetPlayer();
}

// ---- Requests and gifts

std::string NakamaFriendService::PendingRequestKey(const std::string& senderId) const {
    for (const auto& entry : _notifications.All()) {
        // Gifts live in the same book, so the cast picks out the friend requests. An empty result
        // means that no such request is held.
        const auto request = std::dynamic_pointer_cast<FriendRequestModel>(entry);
        if (request && request->SenderId == senderId) return request->RequestKey;
    }
    return "";
}

Task<FriendAnswer> NakamaFriendService::InviteFriend(std::shared_ptr<UserModel> user) {
    if (!_isAuthenticated && !co_await Authenticate()) co_return FriendAnswer{};
    const FriendAnswer answer = co_await Api().AddFriend(user->Id);
    if (!answer) co_return answer;
    // A request cancelled and sent again is pending still: the server took it, so it is no error.
    if (!_friendsBook.IsPending(user->Id)) _friendsBook.AddPendingRequest(user);
    // Otherwise the saved list would go on offering a player who has already been asked.
    RemoveCachedSuggestion(user->Id);
    co_return answer;
}

Task<std::pair<FriendAnswer, NakamaFriendService::FriendList>> NakamaFriendService::AcceptFriend(std::string id) {
    // The answered request's notification goes with it, so that it does not take a place in the inbox for good.
    const std::string key = PendingRequestKey(id);
    const FriendAnswer answer = co_await Api().AcceptInvitation(id, key);
    // A refusal leaves both books untouched, and the caller gets the present list together with
    // the reason.
    if (!answer) co_return {answer, _friendsBook.GetList()};
    if (!key.empty()) _notifications.Remove(key);
    // Does nothing if the request is not in the book; the new friend then shows up with the next
    // fetch.
    _friendsBook.AcceptPending(id, true);
    co_return {answer, _friendsBook.GetList()};
}

Task<std::pair<bool, NakamaFriendService::FriendList>> NakamaFriendService::RemoveFriend(std::string id) {
    if (!co_await Api().RemoveFriend(id)) co_return {false, _friendsBook.GetList()};
    _friendsBook.RemoveFriend(id);
    // The server call also ends a request in either direction, so the pending maps are cleared
    // along with the friend.
    _friendsBook.RemovePending(id);
    const std::string key = PendingRequestKey(id);
    // The inbox entry goes only if the server has deleted it too. A failure here does not change
    // the result, because the friend is removed already.
    if (!key.empty() && co_await Api().ConsumeNotifications({key})) _notifications.Remove(key);
    co_return {true, _friendsBook.GetList()};
}

// Gives {true, 0} when the present was taken and otherwise false with the status; -1 also stands
// for a failed sign-in.
Task<std::pair<bool, int>> NakamaFriendService::SendGiftToUser(std::shared_ptr<UserModel> i_user, std::string giftId) {
    if (!_isAuthenticated && !co_await Authenticate()) co_return {false, -1};
    const NakamaFriendApi::Response reply = co_await Api().SendGift(i_user->Id, giftId);
    // A present given already today is refused with the day's list, which the game then offers by.
    if (reply.status_code != 0 && reply.status_code != AlreadyGivenStatus) co_return {false, reply.status_code};
    try {
        const auto gifts = FromJson<FriendPayload::Metadata::Gifts>(reply.payload);
        ServerClock::ObserveUnixMilliseconds(gifts.server_time);
        // The player may have been forgotten while the call was under way, so the pointer is
        // tested after the wait.
        if (_myUser) {
            // The server's list replaces the local one whole, so the count of presents given
            // follows the server and not local bookkeeping.
            _myUser->GiftRecipients = gifts.recipients;
            _myUser->GiftResetTimestamp = gifts.reset_timestamp / 1000;
        }
    } catch (const std::exception& error) {
        // An unreadable list does not undo the present: the status alone decides the result.
        Log::Error(std::string("[Nakama] send_gift answered an unreadable payload: ") + error.what());
    }
    co_return {reply.status_code == 0, reply.status_code};
}

Task<bool> NakamaFriendService::RespondGiftRequest(std::vector<std::string> giftKeys) {
    if (!_isAuthenticated && !co_await Authenticate()) co_return false;
    // The gifts leave the local book only after the server has deleted them, so a failed call
    // leaves them there to be taken later.
    if (!co_await Api().ConsumeGifts(giftKeys)) co_return false;
    for (const std::string& key : giftKeys) _notifications.Remove(key);
    co_return true;
}

Task<std::optional<NakamaFriendService::RequestList>> NakamaFriendService::GetRequestsList() {
    if (!_isAuthenticated && !co_await Authenticate()) co_return std::nullopt;
    // Friend requests are answered and so leave the inbox; only gifts are held to its limit.
    const auto inbox = [this] {
        RequestList list;
        int gifts = 0;
        for (const auto& entry : _notifications.All()) {
            const bool isGift = std::dynamic_pointer_cast<GiftRequestModel>(entry) != nullptr;
            // The counter moves only for gifts, because the left side of && is tested first. If
            // the limit were 2, the entries gift, request, gift, gift would lose only the last
            // one.
            if (isGift && gifts++ >= INBOX_LIMIT) continue;
            list.push_back(entry);
        }
        return list;
    };
    if (!_notifications.IsStale()) co_return inbox();
    // ParseNotifications looks up the senders of gifts in the friends book, so the book has to be
    // filled first; otherwise known friends would count as strangers.
    if (!_friendsBook.IsPopulated() && !co_await FetchFriends()) co_return std::nullopt;
    const auto page = co_await Api().GetNotifications(NotificationPage, _notificationCursor.value_or(""));
    if (!page.success) co_return std::nullopt;
    if (page.notifications.empty()) co_return inbox();
    if (!co_await ParseNotifications(page.notifications)) co_return std::nullopt;
    // Moves on only after the whole page has been worked through. After a failure the same page is
    // read again.
    _notificationCursor = page.cursor;
    co_return inbox();
}

// Only sorts the page into three groups; it changes no book and calls no server, which is left to
// ParseNotifications.
NakamaFriendService::NotificationCategory NakamaFriendService::CategorizeNotifications(
    const std::vector<ApiNotification>& notifications) const {
    NotificationCategory category;
    category.gifts.reserve(notifications.size());
    category.pendingInvites.reserve(notifications.size());
    category.acceptedInvites.reserve(notifications.size());
    for (const ApiNotification& notification : notifications) {
        switch (notification.Code) {
            case CodeRequestAccepted:
                category.acceptedInvites.push_back({notification.Id, notification.SenderId});
                break;
            case CodeRequestReceived:
                category.pendingInvites.push_back(
                    std::make_shared<FriendRequestModel>(notification.SenderId, _myUser, notification.Id, "", 0));
                break;
            case CodeGift: {
                FriendPayload::Gift gift;
                try {
                    // Content that cannot be read leaves the gift with an empty gift_id, and the
                    // check below then reports and drops it.
                    gift = FromJsonText<FriendPayload::Gift>(notification.Content);
                } catch (const std::exception&) {
                }
                if (notification.SenderId.empty() || gift.gift_id.empty()) {
                    Log::Error("Received gift [id=" + notification.Id + "] with invalid data: " + notification.Content);
                    break;
                }
                category.gifts.push_back(std::make_shared<GiftRequestModel>(notification.SenderId, _myUser,
                                                                            notification.Id, gift.gift_id,
                                                                            gift.reg_timestamp, gift.expire_timestamp));
                break;
            }
            default: break;
        }
    }
    return category;
}

// The order matters: accepted requests come first, because a gift on the same page may come from
// somebody who has only now become a friend, and gifts are matched against the friends book. False
// makes GetRequestsList keep its cursor.
Task<bool> NakamaFriendService::ParseNotifications(std::vector<ApiNotification> notifications) {
    const NotificationCategory category = CategorizeNotifications(notifications);

    std::vector<std::string> accepted;
    for (const AcceptedInvite& invite : category.acceptedInvites) accepted.push_back(invite.notificationId);
    if (co_await Api().ConsumeNotifications(accepted)) {
        for (const AcceptedInvite& invite : category.acceptedInvites)
            _friendsBook.AcceptPending(invite.friendId, false);
    }

    for (const auto& gift : category.gifts) {
        if (const auto sender = _friendsBook.GetFriendById(gift->SenderID)) {
            // Filled before Add, because Add signals a refresh and a listener may read the sender
            // at once.
            gift->From = sender;
            _notifications.Add(gift);
        } else {
            Log::Warning("[Nakama] Received a gift but failed to find friend ID=" + gift->SenderID +
                         ", gift=" + gift->GiftID);
        }
    }

    std::vector<std::string> unknown;
    std::unordered_set<std::string> asked;
    for (const auto& request : category.pendingInvites) {
        // The insert succeeds only the first time, so each sender is looked up once: requests from
        // a, b and a ask for a and b.
        if (!_friendsBook.IsPending(request->SenderId) && asked.insert(request->SenderId).second) {
            unknown.push_back(request->SenderId);
        }
    }
    if (!unknown.empty()) {
        const auto users = co_await Api().GetUsers(unknown);
        if (!users) co_return false;
        for (const ApiUser& user : *users) {
            auto model = UserModel::FromApiUser(user);
            // Asked again after the wait, since the book may have changed in the meantime and
            // AddPendingReceived throws on a duplicate.
            if (!_friendsBook.IsPending(model->Id)) _friendsBook.AddPendingReceived(std::move(model));
        }
    }

    std::vector<std::string> missingKeys, missingSenders;
    for (const auto& request : category.pendingInvites) {
        // Finds senders who were pending before as well as those just added by the lookup.
        if (const auto sender = _friendsBook.GetPending(request->SenderId)) {
            request->From = sender;
            _notifications.Add(request);
        } else {
            missingKeys.push_back(request->RequestKey);
            missingSenders.push_back(request->SenderId);
        }
    }
    if (!missingKeys.empty()) {
        // A sender who is still missing after the lookup has no profile to show, so the request is
        // deleted on the server and not kept.
        co_await Session().Client().DeleteNotificationsAsync(Session().Session(), missingKeys);
        Log::Warning("Missing sender data in frined request Sender ID's: " + JoinJson(missingSenders) +
                     " coming from notifications: " + JoinJson(missingKeys));
    }
    // Set at the end, so that a page that failed halfway does not count as fresh.
    _notifications.SetLastUpdated(DateTime::UtcNow());
    co_return true;
}

// ---- Suggestions and the profile

Task<std::optional<NakamaFriendService::UserList>> NakamaFriendService::GetRecommendedFriendsListAsync(
    std::string searchInput) {
    // A valid cache answers without a sign-in or a call to the server.
    if (!IsSuggestionsCacheExpired()) co_return ReadCachedSuggestions();
    if (!_isAuthenticated && !co_await Authenticate()) co_return std::nullopt;
    const auto [found, users] = co_await Api().FindSuggestions(searchInput);
    if (!found || !users) co_return std::nullopt;
    // The candidates are checked in a second call, and only those that the server confirms are
    // saved and returned.
    const auto checked = co_await Api().CheckFriend(*users);
    if (!checked.success) co_return std::nullopt;
    CacheSuggestions(checked.validUsers);
    // An empty result leaves the timestamp as it was; only a list with somebody in it sets a new
    // one.
    if (!checked.validUsers.empty()) ResetSuggestionsCampTimestamp();
    co_return checked.validUsers;
}

// Missing text and unreadable text both give an empty list, so a damaged entry costs only the
// cached suggestions.
NakamaFriendService::UserList NakamaFriendService::ReadCachedSuggestions() const {
    const std::string text = SaveFile().GetString(CacheKey);
    if (text.empty()) return {};
    try {
        return FromJsonText<UserList>(text);
    } catch (const std::exception& error) {
        Log::Warning(std::string("The cached suggestions cannot be read: ") + error.what());
        return {};
    }
}

void NakamaFriendService::CacheSuggestions(const UserList& users) {
    SaveFile().SetString(CacheKey, ToJsonText(users));
    SaveFile().Save();
}

void NakamaFriendService::RemoveCachedSuggestion(const std::string& userId) {
    UserList users = ReadCachedSuggestions();
    // The entries come from saved text, so each pointer is tested before its id is read.
    const auto found = std::ranges::find_if(users, [&](const auto& user) { return user && user->Id == userId; });
    // Nothing found means nothing to write, which spares the save file.
    if (found == users.end()) return;
    users.erase(found);
    // Writes the list only; the timestamp stays, so removing one player does not prolong the
    // cache.
    CacheSuggestions(users);
}

void NakamaFriendService::ResetSuggestionsCampTimestamp() {
    // Stores a moment nine hours ahead, as UTC ticks in decimal text: at 08:00 it writes 17:00.
    // GetSuggestionTimestamp reads the same form back.
    SaveFile().SetString(CacheTimestampKey, std::to_string(DateTime::UtcNow().AddHours(9).Ticks()));
}

Task<NakamaFriendApi::NameCheck> NakamaFriendService::CheckUserName(std::string userName) {
    co_return co_await Api().CheckUserName(userName);
}

Task<bool> NakamaFriendService::SetProfile(std::string i_campName, int i_profileImage, std::string i_profilePicUrl) {
    if (!_isAuthenticated && !co_await Authenticate()) co_return false;
    if (!_myUser) co_return false;
    // A player without a profile gets one created, and the server then assigns the tag; an
    // existing profile is only updated and keeps its tag.
    if (_myUser->IsCreated()) {
        if (!co_await Api().UpdateInfo(i_campName, i_profileImage, i_profilePicUrl)) co_return false;
    } else {
        const auto [created, tag] = co_await Api().CreateProfile(i_campName, i_profileImage, i_profilePicUrl);
        // ForgetPlayer may have cleared _myUser while the server was answering, so it is tested
        // again after each wait before anything is written to it.
        if (!created || !_myUser) co_return false;
        _myUser->Tag = tag;
    }
    if (!_myUser) co_return false;
    // The local profile changes only after the server has accepted the new values.
    _myUser->ProfileImage = i_profileImage;
    _myUser->CampName = i_campName;
    _myUser->ProfilePicUrl = i_profilePicUrl;
    co_return true;
}

Task<bool> NakamaFriendService::HandOverProfile(std::string nickName, int profileImage) {
    if (nickName.empty()) co_return false;
    if (!_isAuthenticated && !co_await Authenticate()) co_return false;
    // A profile that exists already is left as it is and counts as done, so repeated calls do not
    // overwrite a name chosen later.
    if (!_myUser || _myUser->IsCreated()) co_return true;
    co_return co_await SetProfile(std::move(nickName), profileImage, "");
}

// ---- The rest of the interface

void NakamaFriendService::Authenticate(std::function<void(bool)> callback) { RunAuthenticate(std::move(callback)); }

Task<> NakamaFriendService::RunAuthenticate(std::function<void(bool)> callback) {
    const bool ok = co_await Authenticate();
    callback(ok);
}

void NakamaFriendService::RespondFriendRequest(std::shared_ptr<FriendRequestModel> i_friendRequest, int i_responseType,
                                               std::function<void(std::string)> i_successCallback,
                                               std::function<void()> i_errorCallback) {
    // 0 accepts, 1 declines, 3 declines and blocks. For any other value neither callback is
    // called.
    if (i_responseType != 0 && i_responseType != 1 && i_responseType != 3) return;
    RunRespondFriendRequest(std::move(i_friendRequest), i_responseType, std::move(i_successCallback),
                            std::move(i_errorCallback));
}

Task<> NakamaFriendService::RunRespondFriendRequest(std::shared_ptr<FriendRequestModel> request, int type,
                                                    std::function<void(std::string)> ok, std::function<void()> fail) {
    // The callback returns nothing, so co_return can call it and end the coroutine in one
    // statement.
    if (!_isAuthenticated && !co_await Authenticate()) co_return fail();
    // From is filled when the request enters the inbox; SenderId serves for one that has no sender
    // attached.
    const std::string sender = request->From ? request->From->Id : request->SenderId;
    RemoveCachedSuggestion(sender);
    if (type == 0) {
        if (!co_await Api().AcceptInvitation(sender, request->RequestKey)) co_return fail();
        _notifications.Remove(request->RequestKey);
        _friendsBook.AcceptPending(sender, true);
        co_return ok("");
    }
    if (!co_await Api().DeclineInvitation(sender, request->RequestKey, type == 3)) co_return fail();
    _notifications.Remove(request->RequestKey);
    // Not done for type 3: in Nakama, deleting the relation would also lift a block.
    if (type == 1 && !co_await Api().RemoveFriend(sender)) co_return fail();
    _friendsBook.RemovePending(sender);
    ok("");
}

void NakamaFriendService::GetFriendLists(std::function<void(FriendList)> i_successCallback,
                                         std::function<void()> i_errorCallback) {
    RunGetFriendLists(std::move(i_successCallback), std::move(i_errorCallback));
}

Task<> NakamaFriendService::RunGetFriendLists(std::function<void(FriendList)> ok, std::function<void()> fail) {
    if (!_isAuthenticated && !co_await Authenticate()) co_return fail();
    // A filled book answers without a fetch; the network is tested only when something has to be
    // loaded.
    if (_friendsBook.IsPopulated()) co_return ok(_friendsBook.GetList());
    if (!Network::IsReachable()) co_return fail();
    if (!co_await FetchFriends()) co_return fail();
    ok(_friendsBook.GetList());
}

void NakamaFriendService::SetUserStats(int i_tortoisePower, int i_starCount, int i_score, int i_tortoisesDiscovered,
                                       std::string i_bestLevelId, std::function<void()> i_successCallback,
                                       std::function<void()> i_errorCallback) {
    // The braces fill the fields of Stats by position, so this order must follow the struct and
    // not the parameters above.
    RunSetUserStats({i_bestLevelId, i_tortoisePower, i_tortoisesDiscovered, i_score, i_starCount},
                    std::move(i_successCallback), std::move(i_errorCallback));
}

Task<> NakamaFriendService::RunSetUserStats(FriendPayload::Stats stats, std::function<void()> ok,
                                            std::function<void()> fail) {
    if (!_isAuthenticated && !co_await Authenticate()) co_return fail();
    // An empty tag means that the player has no profile yet to which the figures could belong.
    if (!_myUser || _myUser->Tag.empty()) co_return fail();
    // The local profile takes the figures before the server has answered, and keeps them if the
    // report fails.
    _myUser->TortoisePower = stats.tortoise_power;
    _myUser->StarCount = stats.stars;
    _myUser->Score = stats.score;
    _myUser->TortoisesDiscovered = stats.tortoises_discovered;
    _myUser->BestLevelId = stats.best_level;
    // The callbacks are captured by copy, because the answer may arrive after this coroutine and
    // its parameters are gone.
    Api().UpdateStats(stats, [ok, fail](bool sent) { sent ? ok() : fail(); });
}

void NakamaFriendService::GetUserByTag(std::string tag, std::function<void(std::shared_ptr<UserModel>)> ok,
                                       std::function<void()> fail) {
    RunGetUserByTag(std::move(tag), std::move(ok), std::move(fail));
}

Task<> NakamaFriendService::RunGetUserByTag(std::string tag, std::function<void(std::shared_ptr<UserModel>)> ok,
                                            std::function<void()> fail) {
    if (!_isAuthenticated && !co_await Authenticate()) co_return fail();
    // With false, a blocked player is not answered from the book, and the tag is looked up on the
    // server.
    if (auto known = _friendsBook.GetFriendByTag(tag, false)) co_return ok(known);
    Api().FindUser(tag, [ok, fail](bool found, std::shared_ptr<UserModel> user) { found&& user ? ok(user) : fail(); });
}

void NakamaFriendService::BlockPlayer(std::shared_ptr<UserModel> i_userModel, std::function<void()> ok,
                                      std::function<void()> fail) {
    if (!i_userModel) {
        Log::Error("Tried to block a null player!");
        // Only this early exit allows for an empty callback. RunBlock calls both without a test,
        // so for a real player they have to be set.
        if (fail) fail();
        return;
    }
    RunBlock(std::move(i_userModel), true, std::move(ok), std::move(fail));
}

void NakamaFriendService::UnblockPlayer(std::shared_ptr<UserModel> i_userModel, std::function<void()> ok,
                                        std::function<void()> fail) {
    if (!i_userModel) {
        if (fail) fail();
        return;
    }
    RunBlock(std::move(i_userModel), false, std::move(ok), std::move(fail));
}

Task<> NakamaFriendService::RunBlock(std::shared_ptr<UserModel> user, bool block, std::function<void()> ok,
                                     std::function<void()> fail) {
    if (!_isAuthenticated && !co_await Authenticate()) co_return fail();
    const std::string id = user->Id;
    if (block) {
        RemoveCachedSuggestion(id);
        Api().BlockUser(id, [ok, fail](bool done) { done ? ok() : fail(); });
    } else {
        Api().UnblockUser(id, [this, id, ok, fail](bool done) {
            if (!done) return fail();
            // The blocked player was held among the friends, so lifting the block takes the entry
            // out; the two do not become friends again.
            _friendsBook.RemoveFriend(id);
            ok();
        });
    }
}

// Builds one fixed character on the spot and hands it over directly. No server is asked, so the
// error callback has no use and no name.
void NakamaFriendService::GetNPCs(std::function<void(FriendList)> i_successCallback, std::function<void()>) {
    auto npc = std::make_shared<UserModel::Friend>();
    npc->Id = npc->ServoorvaleId = "10000000000000000000000000000001";
    npc->ProfileType = 1;
    npc->Tag = "AAAAAAAAAA";
    npc->ProfilePicUrl = "Profile_picture_7";
    npc->Name = npc->CampName = "Luna's Garden";
    npc->TortoisePower = 500;
    npc->TortoisesDiscovered = 1000;
    npc->Score = 500;
    npc->StarCount = 500;
    i_successCallback({npc});
}

bool NakamaFriendService::HasInviteBeenSent(const std::shared_ptr<UserModel>& user) const {
    if (!user || user->Id.empty()) return false;
    // IsPending covers both directions, so this is also true for somebody who has asked the
    // player, and for a friend.
    return _friendsBook.IsPending(user->Id) || _friendsBook.IsFriend(user->Id);
}

void NakamaFriendService::SocialInviteSent(std::function<void(bool)> callback) {
    Api().SendSocialNetworkInvite([this, callback](bool sent, int64_t milliseconds) {
        if (sent && _myUser) {
            // Counted locally, because the reply brings only the reset time. The player may be
            // gone by then, hence the test above.
            ++_myUser->InvitesSent;
            _myUser->InviteResetTimestamp = milliseconds / 1000;
            return callback(true);
        }
        callback(false);
    });
}

bool NakamaFriendService::HasUserBeenSentGift(const std::shared_ptr<UserModel>& user) const {
    if (!user || !_myUser) return false;
    // After the reset time the list of recipients belongs to a finished period. Somebody who is
    // still on it then counts as not yet given to.
    if (IsGiftingCooldownExpired() && GetGiftsRemaining() < GIFT_LIMIT) return false;
    return std::ranges::find(_myUser->GiftRecipients, user->Id) != _myUser->GiftRecipients.end();
}

std::optional<bool> NakamaFriendService::ServerTakesGiftTo(const std::string& id) const {
    // Without a profile or a reset time the server's view is unknown, which differs from a no.
    if (!_myUser || _myUser->GiftResetTimestamp == 0) return std::nullopt;
    // HasUserBeenSentGift reads only the id, so a bare user is enough to ask with.
    auto user = std::make_shared<UserModel>();
    user->Id = id;
    return !HasUserBeenSentGift(user);
}

bool NakamaFriendService::IsGiftingCooldownExpired() const {
    if (!_myUser) {
        Log::Error("[Nakama] The gifting period is unknown before sign-in");
        return false;
    }
    // At the exact moment of the reset the period still runs; it is over only after it.
    return OnTheServersClock(_myUser->GiftResetTimestamp) < ServerClock::Now();
}

// Counts against the last known list without asking whether its period is over;
// GetNumberOfGiftsLeftToSend adds that. Before sign-in the full limit is given.
int NakamaFriendService::GetGiftsRemaining() const {
    if (!_myUser) return GIFT_LIMIT;
    return std::max(0, GIFT_LIMIT - _myUser->GiftsSent());
}

bool NakamaFriendService::IsGiftingInCooldown() const {
    // Needs both a present given and a reset time that has not passed: after three presents with
    // an hour to go it is true, after the reset it is false.
    return GetGiftsRemaining() < GIFT_LIMIT && _myUser &&
           !(OnTheServersClock(_myUser->GiftResetTimestamp) < ServerClock::Now());
}

std::string NakamaFriendService::GetFormattedGiftCooldown() const {
    if (!_myUser) return "";
    const double left = (OnTheServersClock(_myUser->GiftResetTimestamp) - ServerClock::Now()).TotalSeconds();
    // A reset time already passed would give negative seconds, so the display stops at zero.
    return Friends::Timer::GetDisplayString(std::max(0.0, left), false);
}

std::optional<double> NakamaFriendService::SecondsLeftOfGiftingDay() const {
    if (!_myUser || _myUser->GiftResetTimestamp == 0) return std::nullopt;
    const double left = (OnTheServersClock(_myUser->GiftResetTimestamp) - ServerClock::Now()).TotalSeconds();
    // A value is always above zero: 90 seconds before the reset gives 90, while a period that has
    // ended gives nullopt.
    return left > 0 ? std::optional(left) : std::nullopt;
}

int NakamaFriendService::GetNumberOfGiftsLeftToSend() const {
    // Presents of a finished period no longer count: with 3 given, the limit less 3 is left before
    // the reset and the full limit after it.
    if (_myUser && _myUser->GiftsSent() > 0 && IsGiftingCooldownExpired()) return GIFT_LIMIT;
    return GetGiftsRemaining();
}

// This changes state as well as answering: a friend with this id is taken out of the local book,
// without a call to the server. For anybody else it returns false and changes nothing.
bool NakamaFriendService::IsStrangerEncounter(const std::string& id) {
    if (!_friendsBook.IsFriend(id)) return false;
    _friendsBook.RemoveFriend(id);
    return true;
}

bool NakamaFriendService::IsSocialInviteInCooldown() const {
    // False before sign-in, since no period is known then.
    return _myUser && OnTheServersClock(_myUser->InviteResetTimestamp) > ServerClock::Now();
}

std::string NakamaFriendService::GetFormattedFindFriendsCooldown() const {
    return Friends::Timer::GetDisplayString(0.0, false);
}

DateTime NakamaFriendService::GetSuggestionTimestamp() const {
    const std::string text = SaveFile().GetString(CacheTimestampKey);
    try {
        size_t used = 0;
        const long long ticks = std::stoll(text, &used);
        // The whole text has to be a number: "123abc" parses as 123 but uses 3 of 6 characters and
        // is refused. Empty text makes stoll throw; both cases end at MinValue.
        if (used == text.size()) return DateTime::FromTicks(ticks, DateTimeKind::Utc);
    } catch (const std::exception&) {
    }
    return DateTime::MinValue();
}

void NakamaFriendService::TryClaimSocialTortoise(std::function<void(bool)> callback) {
    RunClaimSocialTortoise(std::move(callback));
}

Task<> NakamaFriendService::RunClaimSocialTortoise(std::function<void(bool)> callback) {
    if (!_isAuthenticated && !co_await Authenticate()) co_return callback(false);
    // Tested after the sign-in, because the counts it depends on arrive with the profile.
    if (!CanClaimSocialTortoise()) co_return callback(false);
    Api().ClaimSocialReward([this, callback](bool claimed) {
        if (!claimed || !_myUser) return callback(false);
        // The invites are spent by the claim, so counting starts again from zero.
        _myUser->InvitesSent = 0;
        ++_myUser->RewardsClaimed;
        callback(true);
    });
}

void NakamaFriendService::ClearSuggestionCache() {
    SaveFile().DeleteKey(CacheKey);
    SaveFile().DeleteKey(CacheTimestampKey);
    // One save after both deletions writes them out together.
    SaveFile().Save();
}

void NakamaFriendService::AddFriendsByFacebook(std::vector<std::string> facebookFriends,
                                               std::function<void(bool)> callback) {
    RunAddFriendsByFacebook(std::move(facebookFriends), std::move(callback));
}

Task<> NakamaFriendService::RunAddFriendsByFacebook(std::vector<std::string> ids, std::function<void(bool)> callback) {
    if (!_isAuthenticated && !co_await Authenticate()) co_return callback(false);
    bool added = false;
    try {
        // The ids travel as one string joined by commas, not as an array: 11 and 22 become
        // "11,22".
        const Json payload = Json::Object({{"friendIds", Json(Strings::Join(ids, ","))}});
        const auto reply = co_await Session().CallFunction("add_friends_by_facebook", payload);
        added = reply.status_code == 0;
        // Emptying the book also marks it as not populated, so the next GetFriendLists fetches it
        // with the new friends.
        if (added) _friendsBook.Clear();
    } catch (const std::exception& error) {
        LogCallFailure("[Nakama] add_friends_by_facebook failed: ", error);
    }
    callback(added);
}

}  // namespace orvale
