/*
 * Sends friend-related requests to the game server and turns exceptions into plain results,
 * GetMetadata aside. Server functions go through Call, which decodes a reply into a status code
 * and a payload; built-in Nakama operations, such as adding friends or deleting notifications, use
 * the session's client directly. Failures pass through small helpers that choose between a
 * warning, an error and a renewed sign-in. The methods that take a callback hand over to a private
 * coroutine, which reports the outcome to that callback.
 */
#include "game/friends/NakamaFriendApi.h"

#include "engine/base/Format.h"
#include "engine/base/JsonMapping.h"
#include "engine/base/RunInstance.h"
#include "engine/core/Log.h"
#include "game/net/NetWorkController.h"

namespace orvale {
namespace {

// CheckUserName, VisitFriend and CheckFriend compare with this value, the other status checks with
// FunctionDone. A new call must use the one that its server function answers with.
constexpr int FunctionSuccess = static_cast<int>(RpcResponseCode::Success);
/// The functions of the friend profile and suggestions answer 0 for success.
constexpr int FunctionDone = 0;
// SendGift puts this into a Response when the call threw and the error was not a silent one, so
// that its caller still has a status to branch on.
constexpr int NoReply = static_cast<int>(RpcResponseCode::UnknownError);
// The limit holds for each of the four states, so one GetFriends asks for at most 4 x 20 = 80
// entries.
constexpr int FriendPage = 20;

NakamaSessionApi& Session() { return NakamaSessionApi::Instance(); }
GameServerClient& Client() { return Session().Client(); }

/// A session that the server no longer knows (it expired while the game was away) is signed in again in the
/// background; the call has failed all the same, and is tried again when next due. Anything else is an error.
/// A game that plays offline has no session, and what it asks of the server fails without a word to it: that is
/// said, not logged as an error.
bool NotSignedIn(std::string_view words, const std::exception& error) {
    // False leaves the error to the caller, which logs it in its own way; true means that nothing
    // is left to log.
    if (!dynamic_cast<const NotSignedInError*>(&error)) return false;
    // Out of the server's reach the network has said so once already.
    if (NetWorkController::IsNetworkAvailable()) orvale::Log::Warning("[Nakama] " + std::string(words) + error.what());
    return true;
}

// Sorts a failure in a fixed order: not signed in, then session lost, then everything else.
// LogCallFailure gets only what the first two did not claim.
void LogFailure(std::string_view words, const std::exception& error) {
    if (NotSignedIn(words, error)) return;
    // Another type of exception gives a null pointer here, and the null test comes before
    // IsSessionLost is asked.
    if (const auto* reply = dynamic_cast<const ApiResponseException*>(&error); reply && reply->IsSessionLost()) {
        orvale::Log::Warning("[Nakama] " + std::string(words) + error.what() + "; signing in again");
        Session().Reauthenticate();
        return;
    }
    LogCallFailure("[Nakama] " + std::string(words), error);
}

/// A full friend list is the server's answer, not a failure of the call: it is shown, not logged.
FriendAnswer AnswerOf(std::string_view words, const std::exception& error) {
    if (const auto* reply = dynamic_cast<const ApiResponseException*>(&error)) {
        // The status code alone is not enough: a reply for which IsPaced is true falls through and
        // is logged as an ordinary failure, instead of telling the player that the list is full.
        if (reply->GrpcStatusCode == ApiResponseException::ResourceExhausted && !reply->IsPaced())
            return {FriendAnswer::ListFull};
        if (reply->GrpcStatusCode == ApiResponseException::FailedPrecondition) return {FriendAnswer::TheirListFull};
    }
    LogFailure(words, error);
    // Only a NoReplyError whose Silent() is true becomes Unanswered; one without it counts as
    // Failed.
    if (const auto* none = dynamic_cast<const NoReplyError*>(&error); none && none->Silent())
        return {FriendAnswer::Unanswered};
    return {FriendAnswer::Failed};
}

// Throws on a null payload, so a reply without data ends in the caller's catch block and not as a
// T full of defaults.
template <class T>
T PayloadAs(const Json& payload) {
    if (payload.IsNull()) throw JsonError("The reply has no payload");
    return FromJson<T>(payload);
}

std::string ReplyText(const NakamaFriendApi::Response& response) { return ToJsonText(response); }

}  // namespace

NakamaFriendApi& NakamaFriendApi::Instance() { return RunInstance<NakamaFriendApi>(); }

// The path shared by the server functions. A missing payload is sent as a null Json. The status
// code is not judged here, because its good value differs between functions. The arguments are
// taken by value so that they live in the coroutine's frame while it waits.
Task<NakamaFriendApi::Response> NakamaFriendApi::Call(std::string function, std::optional<Json> payload) {
    const Json reply = co_await Client().RpcAsync(Session().Session(), function, payload.value_or(Json()));
    // Only an object can carry the two fields of Response; a reply of any other kind becomes a
    // JsonError and takes the caller's failure path.
    if (!reply.IsObject()) throw JsonError(function + " did not answer with an object");
    co_return FromJson<Response>(reply);
}

// Success is told by a non-empty cleanWord, which is assigned only once the payload has been
// decoded. A reply with a good status but an empty clean_word therefore ends as ok = false,
// refused = true.
Task<NakamaFriendApi::NameCheck> NakamaFriendApi::CheckUserName(std::string userName) {
    std::string cleanWord;
    // A reply that gives no word is the server's refusal of the name, which the player must hear as such: it is no
    // outage.
    bool refused = false;
    try {
        const Response reply = co_await Call("check_user_name", ToJson(Request::CheckUserName{userName}));
        // Set before the throw below: the throw only brings the reply to the logging in the catch
        // block, and the verdict must already stand when the code after it runs.
        refused = reply.status_code != FunctionSuccess || reply.payload.IsNull();
        if (refused) throw std::runtime_error(ReplyText(reply));
        cleanWord = PayloadAs<Payload::CheckUserNameResponse>(reply.payload).clean_word;
        refused = cleanWord.empty();
    } catch (const std::exception& error) {
        // Without a session nobody has judged the name, so neither flag is set.
        if (NotSignedIn("check_user_name: ", error)) co_return {};
        LogCallFailure("check_user_name: ", error);
        // A call that got no answer is an outage, said once as a warning: no reply came to lack a word.
        if (dynamic_cast<const NoReplyError*>(&error)) co_return {};
    }
    if (cleanWord.empty()) {
        orvale::Log::Error("[CheckUserName] Failed to: missing cleanWord");
        co_return {.refused = refused};
    }
    co_return {.ok = true, .cleanWord = cleanWord};
}

// The tag is the proof of success. Every failure that gets past the catch block leaves it empty
// and ends at the check below it, and so does a reply with a good status and no tag.
Task<std::pair<bool, std::string>> NakamaFriendApi::CreateProfile(std::string userName, int profileImage,
                                                                  std::string avatarUrl) {
    std::string tag;
    try {
        const Response reply =
            co_await Call("create_profile", ToJson(Request::CreateProfile{userName, profileImage, avatarUrl}));
        if (reply.status_code != FunctionDone || reply.payload.IsNull()) {
            // Thrown and caught within the method, so that a bad status is logged on the same path
            // as a failed call.
            throw std::runtime_error("create_profile returned error: " + ReplyText(reply));
        }
        tag = PayloadAs<Payload::UpdateInfoResponse>(reply.payload).tag;
    } catch (const std::exception& error) {
        if (NotSignedIn("create_profile: ", error)) co_return {false, ""};
        LogCallFailure("create_profile: ", error);
        // No reply came, so the message about a missing tag would mislead.
        if (dynamic_cast<const NoReplyError*>(&error)) co_return {false, ""};
    }
    if (tag.empty()) {
        orvale::Log::Error("[CreateProfileFail][Friends] Failed to create_profile: missing tag");
        co_return {false, ""};
    }
    co_return {true, tag};
}

// Has no try block: a failed call and a null payload both throw to the caller.
// NakamaFriendService::Authenticate catches them and fails its sign-in.
Task<NakamaFriendApi::Payload::Metadata> NakamaFriendApi::GetMetadata() {
    const Response reply = co_await Call("get_metadata", std::nullopt);
    co_return PayloadAs<Payload::Metadata>(reply.payload);
}

// The Task is dropped here, so the callback is the only way to learn the result.
void NakamaFriendApi::UpdateStats(Payload::Stats stats, std::function<void(bool)> callback) {
    ReportStats(std::move(stats), std::move(callback));
}

// True for the callback means that a readable reply came; its status code plays no part.
Task<> NakamaFriendApi::ReportStats(Payload::Stats stats, std::function<void(bool)> callback) {
    bool ok = true;
    try {
        co_await Call("update_user_stats", ToJson(stats));
    } catch (const std::exception& error) {
        LogFailure("update stats failed: ", error);
        ok = false;
    }
    // Called outside the try block, so an exception from the callback is not taken for a failed
    // call and the callback does not run twice.
    callback(ok);
}

// A status other than FunctionDone gives false without a log line; only exceptions are logged.
Task<bool> NakamaFriendApi::UpdateInfo(std::string userName, int profileImage, std::string avatarUrl) {
    try {
        const Response reply =
            co_await Call("update_account", ToJson(Request::UpdateInfo{userName, profileImage, avatarUrl}));
        co_return reply.status_code == FunctionDone;
    } catch (const std::exception& error) {
        if (!NotSignedIn("update_account: ", error)) LogCallFailure("update_account: ", error);
        co_return false;
    }
}

void NakamaFriendApi::ClaimSocialReward(std::function<void(bool)> callback) { ReportClaim(std::move(callback)); }

Task<> NakamaFriendApi::ReportClaim(std::function<void(bool)> callback) {
    // Starts as false, so an exception and a bad status reach the callback alike.
    bool ok = false;
    try {
        ok = (co_await Call("claim_social_reward", std::nullopt)).status_code == FunctionDone;
    } catch (const std::exception& error) {
        LogFailure("claim social reward failed: ", error);
    }
    callback(ok);
}

void NakamaFriendApi::SendSocialNetworkInvite(std::function<void(bool, int64_t)> callback) {
    ReportInvite(std::move(callback));
}

Task<> NakamaFriendApi::ReportInvite(std::function<void(bool, int64_t)> callback) {
    bool ok = false;
    int64_t timestamp = 0;
    try {
        const Response reply = co_await Call("send_social_network_invite", std::nullopt);
        // A null payload has no timestamp to give, so ok stays false whatever the status says.
        if (!reply.payload.IsNull()) {
            // The time is passed on in milliseconds; NakamaFriendService::SocialInviteSent turns
            // it into seconds.
            timestamp = PayloadAs<Payload::Invite>(reply.payload).timestamp;
            ok = reply.status_code == FunctionDone;
        }
    } catch (const std::exception&) {
        // This failure is not logged; false and 0 in the callback are its only trace.
        ok = false;
        timestamp = 0;
    }
    callback(ok, timestamp);
}

// In Nakama, adding a user who has already sent a request accepts that request, so this is the
// same client call as in AddFriend.
Task<FriendAnswer> NakamaFriendApi::AcceptInvitation(std::string id, std::string notificationId) {
    try {
        co_await Client().AddFriendsAsync(Session().Session(), {id});
        // Deleted second, so that a refused friendship leaves the request in the inbox to be
        // answered again. An empty id means that no notification is known.
        if (!notificationId.empty()) co_await Client().DeleteNotificationsAsync(Session().Session(), {notificationId});
        co_return FriendAnswer{FriendAnswer::Taken};
    } catch (const std::exception& error) {
        co_return AnswerOf("accept invitation failed: ", error);
    }
}

Task<bool> NakamaFriendApi::DeclineInvitation(std::string tag, std::string notificationId, bool block) {
    try {
        if (block) {
            co_await Client().BlockFriendsAsync(Session().Session(), {}, {tag});
        } else {
            co_await Client().DeleteFriendsAsync(Session().Session(), {}, {tag});
        }
        // Runs after the relation has been changed, so a failure above leaves the notification in
        // place.
        co_await Client().DeleteNotificationsAsync(Session().Session(), {notificationId});
        co_return true;
    } catch (const std::exception& error) {
        LogFailure("decline invitation failed: ", error);
        co_return false;
    }
}

// Authenticate is awaited only when there is no session yet. A failed sign-in and a failed call
// both give success = false with an empty cursor.
Task<NakamaFriendApi::NotificationResponse> NakamaFriendApi::GetNotifications(int limit, std::string cursor) {
    if (!Session().IsAuthenticated() && !co_await Session().Authenticate()) co_return NotificationResponse{};
    try {
        ApiNotificationList page = co_await Client().ListNotificationsAsync(Session().Session(), limit, cursor);
        // The cacheable cursor lets the next call ask only for notifications newer than this page.
        co_return NotificationResponse{true, page.CacheableCursor, std::move(page.Notifications)};
    } catch (const std::exception& error) {
        LogFailure("get notifications failed: ", error);
        co_return NotificationResponse{};
    }
}

// Deletes on the server only; the caller removes the entries from its own book after a true.
Task<bool> NakamaFriendApi::ConsumeNotifications(std::vector<std::string> ids) {
    try {
        co_await Client().DeleteNotificationsAsync(Session().Session(), ids);
        co_return true;
    } catch (const std::exception& error) {
        LogFailure("consume notification failed: ", error);
        co_return false;
    }
}

// {true, empty list} means that the server had nobody to suggest, {false, nullopt} that the
// question was not answered.
Task<std::pair<bool, std::optional<NakamaFriendApi::Users>>> NakamaFriendApi::FindSuggestions(std::string searchInput) {
    try {
        const Response reply =
            co_await Call("find_random_suggestions", ToJson(Request::FindRandomSuggestion{searchInput}));
        if (reply.status_code != FunctionDone) {
            orvale::Log::Error("find suggestions returned code=" + std::to_string(reply.status_code));
            co_return {false, std::nullopt};
        }
        Users users;
        // A payload without users is a valid empty result here, which is why it is tested and not
        // read through PayloadAs, which throws on null.
        if (reply.payload.IsObject() && reply.payload.Find("users")) {
            for (const auto& user : FromJson<std::vector<Payload::User>>(reply.payload["users"])) {
                users.push_back(UserModel::FromNakamaUser(user));
            }
        }
        co_return {true, std::move(users)};
    } catch (const std::exception& error) {
        LogFailure("find suggestions failed: ", error);
        co_return {false, std::nullopt};
    }
}

// Nullopt means a failed call. A returned list may lack some of the ids asked for;
// NakamaFriendService::ParseNotifications deals with senders who stay missing.
Task<std::optional<std::vector<ApiUser>>> NakamaFriendApi::GetUsers(std::vector<std::string> ids) {
    try {
        co_return (co_await Client().GetUsersAsync(Session().Session(), ids)).Users;
    } catch (const std::exception& error) {
        if (!NotSignedIn("get user failed: ", error)) LogCallFailure("get user failed: ", error);
        co_return std::nullopt;
    }
}

void NakamaFriendApi::FindUser(std::string tag, std::function<void(bool, std::shared_ptr<UserModel>)> callback) {
    ReportUser(std::move(tag), std::move(callback));
}

Task<> NakamaFriendApi::ReportUser(std::string tag, std::function<void(bool, std::shared_ptr<UserModel>)> callback) {
    std::shared_ptr<UserModel> found;
    try {
        const Response reply = co_await Call("find_user_by_tag", Json::Object({{"tag", tag}}));
        if (reply.status_code == FunctionDone) {
            const auto users = FromJson<std::vector<Payload::User>>(reply.payload["user"]);
            // Calling front() on an empty vector is undefined, so an empty list becomes an error
            // first.
            if (users.empty()) throw JsonError("The reply lists no user");
            found = UserModel::FromNakamaUser(users.front());
        }
    } catch (const std::exception& error) {
        LogFailure("find user failed: ", error);
    }
    // The flag is derived from the pointer, so true comes with a user that is not null.
    callback(found != nullptr, found);
}

Task<std::optional<std::vector<ApiFriend>>> NakamaFriendApi::GetFriends() {
    if (!Session().IsAuthenticated() && !co_await Session().Authenticate()) co_return std::nullopt;
    std::vector<ApiFriend> entries;
    try {
        // All four states must succeed. A failure drops the entries gathered so far, because
        // FetchFriends replaces its book with the result and a partial list would look as if
        // friends had vanished.
        for (const int state : {0, 1, 2, 3}) {
            const ApiFriendList page = co_await Client().ListFriendsAsync(Session().Session(), state, FriendPage, "");
            entries.insert(entries.end(), page.Friends.begin(), page.Friends.end());
        }
    } catch (const ApiResponseException& error) {
        if (error.IsSessionLost()) Session().Reauthenticate();
        co_return std::nullopt;
    } catch (const std::exception& error) {
        LogFailure("get friends failed: ", error);
        co_return std::nullopt;
    }
    co_return entries;
}

Task<FriendAnswer> NakamaFriendApi::AddFriend(std::string userId) {
    try {
        co_await Client().AddFriendsAsync(Session().Session(), {userId});
        co_return FriendAnswer{FriendAnswer::Taken};
    } catch (const std::exception& error) {
        co_return AnswerOf("add friend failed: ", error);
    }
}

// In Nakama the same deletion ends a friendship, withdraws or declines a request and lifts a
// block, which is why ReportBlock uses it to unblock.
Task<bool> NakamaFriendApi::RemoveFriend(std::string userId) {
    try {
        co_await Client().DeleteFriendsAsync(Session().Session(), {userId});
        co_return true;
    } catch (const std::exception& error) {
        LogFailure("remove friend failed: ", error);
        co_return false;
    }
}

void NakamaFriendApi::BlockUser(std::string userId, std::function<void(bool)> callback) {
    ReportBlock(std::move(userId), true, std::move(callback));
}

void NakamaFriendApi::UnblockUser(std::string userId, std::function<void(bool)> callback) {
    ReportBlock(std::move(userId), false, std::move(callback));
}

Task<> NakamaFriendApi::ReportBlock(std::string userId, bool block, std::function<void(bool)> callback) {
    bool ok = true;
    try {
        if (block) {
            co_await Client().BlockFriendsAsync(Session().Session(), {userId});
        } else {
            co_await Client().DeleteFriendsAsync(Session().Session(), {userId});
        }
    } catch (const std::exception& error) {
        LogFailure(block ? "block user failed: " : "unblock user failed: ", error);
        ok = false;
    }
    callback(ok);
}

// A status from the server is passed on unjudged, because the caller tells a present already given
// from other refusals. An exception is turned into a Response with a made-up status and a null
// payload.
Task<NakamaFriendApi::Response> NakamaFriendApi::SendGift(std::string toUserId, std::string giftId) {
    try {
        co_return co_await Call("send_gift", Json::Object({{"user_id", toUserId}, {"gift_id", giftId}}));
    } catch (const std::exception& error) {
        LogFailure("send gift failed: ", error);
        const auto* none = dynamic_cast<const NoReplyError*>(&error);
        const bool unanswered = none && none->Silent();
        co_return Response{unanswered ? Response::Unanswered : NoReply, Json()};
    }
}

// A present waits on the server as a notification, so taking it means deleting the notification
// under its key.
Task<bool> NakamaFriendApi::ConsumeGifts(std::vector<std::string> giftUids) {
    try {
        co_await Client().DeleteNotificationsAsync(Session().Session(), giftUids);
        co_return true;
    } catch (const std::exception& error) {
        LogFailure("consume gifts failed: ", error);
        co_return false;
    }
}

Task<NakamaFriendApi::VisitResponse> NakamaFriendApi::VisitFriend(std::string userId) {
    try {
        const Response reply = co_await Call("friend_visit", Json::Object({{"userId", userId}}));
        if (reply.status_code == FunctionSuccess) co_return VisitResponse{true, PayloadAs<VisitData>(reply.payload)};
    } catch (const std::exception& error) {
        LogFailure("visit friend failed: ", error);
    }
    // Reached after a bad status as well as after an exception; success is true only together with
    // decoded data.
    co_return VisitResponse{};
}

Task<NakamaFriendApi::CheckResponse> NakamaFriendApi::CheckFriend(Users users) {
    Json ids = Json::Array();
    for (const auto& user : users) ids.Push(user->Id);
    try {
        const Response reply = co_await Call("friend_check", Json::Object({{"userIds", ids}}));
        if (reply.status_code != FunctionSuccess) co_return CheckResponse{};
        const auto accepted = PayloadAs<std::vector<std::string>>(reply.payload);
        Users valid;
        for (const auto& user : users) {
            // The result is built by walking the users asked about, so it keeps their order and
            // cannot hold anybody else. Asking for a, b, c and getting back c, a gives a, c.
            if (std::ranges::find(accepted, user->Id) != accepted.end()) valid.push_back(user);
        }
        co_return CheckResponse{true, std::move(valid)};
    } catch (const std::exception& error) {
        LogFailure("check friend failed: ", error);
        co_return CheckResponse{};
    }
}

}  // namespace orvale
