#pragma once

#include "game/friends/UserModel.h"
#include "game/net/NakamaSessionApi.h"

#include <functional>
#include <optional>
#include <utility>

namespace orvale {

/// How a friend request, or the answer to one, went. True when the server took it; otherwise it tells a full friend
/// list, of the player's own (or their requests) or of the other player's, from any other failure.
struct FriendAnswer {
    /// Unanswered: the server may have got the call but said nothing, so whether it was done is not known.
    enum Outcome { Taken, Failed, ListFull, TheirListFull, Unanswered };
    Outcome outcome = Failed;

    explicit operator bool() const { return outcome == Taken; }
};

/// The friend features' calls to the game server, with the player's current session. Each turns every failure into
/// a logged line and a failure result; only GetMetadata lets its error through.
class NakamaFriendApi final : public Object {
public:
    using Payload = FriendPayload;

    /// What every server function answers; a missing key leaves 0 or null.
    struct Response {
        /// A call that the server may have got but did not answer: whether it was carried out is not known.
        static constexpr int Unanswered = -2;
        int status_code = 0;
        Json payload;
        ORVALE_FIELDS(status_code, payload)
    };

    struct Request {
        struct CheckUserName {
            std::string user_name;
            ORVALE_FIELDS(user_name)
        };
        struct CreateProfile {
            std::string user_name;
            int profile_image = 0;
            std::string avatar_url;
            ORVALE_FIELDS(user_name, profile_image, avatar_url)
        };
        using UpdateInfo = CreateProfile;
        struct FindRandomSuggestion {
            std::string search;
            ORVALE_FIELDS(search)
        };
    };

    struct NotificationResponse {
        bool success = false;
        std::string cursor;
        std::vector<ApiNotification> notifications;
    };
    struct CheckResponse {
        bool success = false;
        std::vector<std::shared_ptr<UserModel>> validUsers;
    };
    struct VisitData {
        std::string camp;
        std::string tortoises;
        ORVALE_FIELDS(Renamed("Level_Home", camp), Renamed("_ownedMonsters", tortoises))
    };
    struct VisitResponse {
        bool success = false;
        VisitData data;
    };

    using Users = std::vector<std::shared_ptr<UserModel>>;
    /// What the server made of a name: the form it accepts it in, or a refusal. Neither when no answer came.
    struct NameCheck {
        bool ok = false;
        std::string cleanWord;
        /// The server answered, and would not have the name.
        bool refused = false;
        bool operator==(const NameCheck&) const = default;
    };

    static NakamaFriendApi& Instance();

    Task<NameCheck> CheckUserName(std::string userName);
    Task<std::pair<bool, std::string>> CreateProfile(std::string userName, int profileImage, std::string avatarUrl);
    Task<Payload::Metadata> GetMetadata();
    void UpdateStats(Payload::Stats stats, std::function<void(bool)> callback);
    Task<bool> UpdateInfo(std::string userName, int profileImage, std::string avatarUrl);
    void ClaimSocialReward(std::function<void(bool)> callback);
    void SendSocialNetworkInvite(std::function<void(bool, int64_t)> callback);
    Task<FriendAnswer> AcceptInvitation(std::string id, std::string notificationId);
    Task<bool> DeclineInvitation(std::string tag, std::string notificationId, bool block);
    Task<NotificationResponse> GetNotifications(int limit, std::string cursor);
    Task<bool> ConsumeNotifications(std::vector<std::string> ids);
    Task<std::pair<bool, std::optional<Users>>> FindSuggestions(std::string searchInput);
    Task<std::optional<std::vector<ApiUser>>> GetUsers(std::vector<std::string> ids);
    void FindUser(std::string tag, std::function<void(bool, std::shared_ptr<UserModel>)> callback);
    /// Friends (state 0), then sent requests, received requests and blocked players: the first 20 of each.
    Task<std::optional<std::vector<ApiFriend>>> GetFriends();
    Task<FriendAnswer> AddFriend(std::string userId);
    Task<bool> RemoveFriend(std::string userId);
    void BlockUser(std::string userId, std::function<void(bool)> callback);
    void UnblockUser(std::string userId, std::function<void(bool)> callback);
    /// The reply as it came; status -1 when no reply came.
    Task<Response> SendGift(std::string toUserId, std::string giftId);
    Task<bool> ConsumeGifts(std::vector<std::string> giftUids);
    Task<VisitResponse> VisitFriend(std::string userId);
    Task<CheckResponse> CheckFriend(Users users);
    void Log(const std::string&) {}

private:
    Task<Response> Call(std::string function, std::optional<Json> payload);
    Task<> ReportStats(Payload::Stats stats, std::function<void(bool)> callback);
    Task<> ReportClaim(std::function<void(bool)> callback);
    Task<> ReportInvite(std::function<void(bool, int64_t)> callback);
    Task<> ReportUser(std::string tag, std::function<void(bool, std::shared_ptr<UserModel>)> callback);
    Task<> ReportBlock(std::string userId, bool block, std::function<void(bool)> callback);
};

}  // namespace orvale
