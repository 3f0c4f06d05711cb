#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "game/friends/FriendPayload.h"
#include "game/net/GameServerClient.h"

#include <memory>
#include <string>
#include <vector>

namespace orvale {

/// A player as the game server describes them.
struct UserModel {
    struct Friend;
    struct Player;

    std::string Id;
    int Level = 0;
    /// When the server last heard from the player's game, a save or anything else, in local time.
    DateTime SaveTimestamp;
    /// Empty until the player's friend profile exists.
    std::string Tag;
    std::string Name;
    std::string CampName;
    std::string ServoorvaleId;
    std::string ProfilePicUrl;
    int TortoisePower = 0;
    int TortoisesDiscovered = 0;
    int Score = 0;
    int StarCount = 0;
    std::string BestLevelId;
    bool Disabled = false;
    std::string GardenContent;
    int ProfileImage = 0;
    int HelpedCount = 0;
    std::string RequestMessageKey;
    /// The name given through SetUserMetaName; read it with GetUserMetaName.
    std::string UserMetaName;
    ORVALE_FIELDS(OmitEmpty(Id), Level, SaveTimestamp, OmitEmpty(Tag), OmitEmpty(Name), OmitEmpty(CampName),
                  OmitEmpty(ServoorvaleId), OmitEmpty(ProfilePicUrl), TortoisePower, TortoisesDiscovered, Score,
                  StarCount, OmitEmpty(BestLevelId), Disabled, OmitEmpty(GardenContent), ProfileImage, HelpedCount,
                  OmitEmpty(RequestMessageKey), OmitEmpty(UserMetaName))

    virtual ~UserModel() = default;

    /// From a user record of the server's built-in operations, whose metadata is JSON text. Throws for metadata
    /// that is not an object.
    template <std::derived_from<UserModel> T = UserModel>
    static std::shared_ptr<T> FromApiUser(const ApiUser& user) {
        auto model = std::make_shared<T>();
        model->Fill(user.Id, user.Username, user.AvatarUrl, ReadMetadata(user.Metadata));
        return model;
    }
    /// From a user of a server function's reply.
    template <std::derived_from<UserModel> T = UserModel>
    static std::shared_ptr<T> FromNakamaUser(const FriendPayload::User& user) {
        auto model = std::make_shared<T>();
        model->Fill(user.id, user.username, user.avatar_url, user.metadata);
        return model;
    }

    std::string GetUserMetaName() const { return UserMetaName.empty() ? CampName : UserMetaName; }
    void SetUserMetaName(std::string name) { UserMetaName = std::move(name); }
    FriendPayload::Stats GetStats() const;
    virtual bool ShouldAppear(bool /*editMode*/) const { return true; }
    std::string ToString() const;

private:
    static FriendPayload::UserMetadata ReadMetadata(const std::string& text);
    void Fill(const std::string& id, const std::string& name, const std::string& avatarUrl,
              const FriendPayload::UserMetadata& metadata);
};

/// A player in a friend relation.
struct UserModel::Friend : UserModel {
    bool IsHidden = false;
    bool IsBlocked = false;
    /// 0 a player; 1 the scripted character friend.
    int ProfileType = 0;
    std::string Source;
    int Status = 0;

    Friend() = default;
    /// A pending request that became a friendship: the player's data, picture included.
    explicit Friend(const UserModel& user);

    bool ShouldAppear(bool editMode) const override;
};

/// The player of this game, with the counters of the gifting and invite periods.
struct UserModel::Player : UserModel {
    int RewardsClaimed = 0;
    int InvitesSent = 0;
    /// Seconds since 1970 on the server's clock, which may be hours or days away from the device's: the ends of the
    /// invite and gifting periods, read against the server's now (`ServerClock`).
    int64_t InviteResetTimestamp = 0;
    int64_t GiftResetTimestamp = 0;
    std::vector<std::string> GiftRecipients;

    int GiftsSent() const { return static_cast<int>(GiftRecipients.size()); }
    /// Whether the friend profile exists on the server.
    bool IsCreated() const { return !Tag.empty(); }
};

/// A request that arrived as one of the player's notifications.
struct BaseRequestModel {
    /// Null until the sender has been looked up.
    std::shared_ptr<UserModel> From;
    std::shared_ptr<UserModel> To;
    /// The notification's id.
    std::string RequestKey;

    BaseRequestModel(std::shared_ptr<UserModel> from, std::shared_ptr<UserModel> to, std::string requestKey)
        : From(std::move(from)), To(std::move(to)), RequestKey(std::move(requestKey)) {}
    virtual ~BaseRequestModel() = default;
};

struct FriendRequestModel : BaseRequestModel {
    std::string SenderId;
    std::string FriendSource;
    int FriendRequestStatus = 0;

    FriendRequestModel(std::shared_ptr<UserModel> from, std::shared_ptr<UserModel> to, std::string requestKey,
                       std::string friendSource, int friendRequestStatus);
    FriendRequestModel(std::string senderId, std::shared_ptr<UserModel> to, std::string requestKey,
                       std::string friendSource, int friendRequestStatus);
};

struct GiftRequestModel : BaseRequestModel {
    std::string SenderID;
    std::string GiftID;
    /// Local times, from the notification's microseconds.
    DateTime RegDate;
    DateTime ExpireDate;

    GiftRequestModel(std::shared_ptr<UserModel> from, std::shared_ptr<UserModel> to, std::string requestKey,
                     std::string giftId, int64_t regTimestamp, int64_t expireTimestamp);
    GiftRequestModel(std::string senderId, std::shared_ptr<UserModel> to, std::string requestKey, std::string giftId,
                     int64_t regTimestamp, int64_t expireTimestamp);
};

struct GiftModel {
    std::string PlayerId;
    std::string GiftId;
    std::string GiftRequestKey;

    GiftModel(std::string playerId, std::string giftId, std::string giftRequestKey)
        : PlayerId(std::move(playerId)), GiftId(std::move(giftId)), GiftRequestKey(std::move(giftRequestKey)) {}
};

}  // namespace orvale
