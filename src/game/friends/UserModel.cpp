/*
 * Turns what the game server reports about players and their notifications into the models used by
 * the friends code. Records of both kinds end in Fill, those with JSON text passing through
 * ReadMetadata first, so a player looks the same whichever call brought them. A filled model can
 * then be copied into a Friend or reduced to its Stats. Requests start either with a known sender
 * or with just the sender's id.
 */
#include "game/friends/UserModel.h"

#include "engine/base/JsonMapping.h"
#include "game/foundation/TimeUtil.h"

namespace orvale {

// Empty text counts as an empty object, while text such as "[]" throws. FromApiUser evaluates this
// before Fill runs, so a throw leaves no half-filled model behind.
FriendPayload::UserMetadata UserModel::ReadMetadata(const std::string& text) {
    const Json metadata = Json::Parse(text.empty() ? "{}" : text);
    if (!metadata.IsObject()) throw JsonError("The user's metadata is not an object");
    return FromJson<FriendPayload::UserMetadata>(metadata);
}

void UserModel::Fill(const std::string& id, const std::string& name, const std::string& avatarUrl,
                     const FriendPayload::UserMetadata& metadata) {
    Id = id;
    ProfilePicUrl = avatarUrl;
    Name = name;
    // The server gives one name, which serves for both; UserMetaName stays untouched, so
    // GetUserMetaName falls back to this one.
    CampName = name;
    Level = metadata.level;
    Tag = metadata.tag;
    TortoisePower = metadata.tortoise_power;
    TortoisesDiscovered = metadata.tortoises_discovered;
    Score = metadata.score;
    StarCount = metadata.stars;
    BestLevelId = metadata.best_level;
    ServoorvaleId = metadata.servoorvale_id;
    ProfileImage = metadata.profile_image;
    HelpedCount = metadata.helped_count;
    Disabled = metadata.disabled;
    RequestMessageKey = metadata.request_message_key;
    // A game in play is heard from far more often than it saves.
    SaveTimestamp =
        DateTimeAssistant::UnixTimeToDateTime(std::max(metadata.save_timestamp, metadata.seen_timestamp) * 1000);
}

FriendPayload::Stats UserModel::GetStats() const {
    return {.best_level = BestLevelId,
            .tortoise_power = TortoisePower,
            .tortoises_discovered = TortoisesDiscovered,
            .score = Score,
            .stars = StarCount};
}

std::string UserModel::ToString() const { return "Id: " + Id + ", Tag: " + Tag + ", Name: " + Name; }

// Copies field by field, so a field added to UserModel must be added here too. GardenContent,
// HelpedCount, RequestMessageKey and the Friend's own flags keep their defaults.
UserModel::Friend::Friend(const UserModel& user) {
    Id = user.Id;
    Level = user.Level;
    ProfilePicUrl = user.ProfilePicUrl;
    Name = user.Name;
    CampName = user.CampName;
    SaveTimestamp = user.SaveTimestamp;
    Tag = user.Tag;
    TortoisePower = user.TortoisePower;
    TortoisesDiscovered = user.TortoisesDiscovered;
    Score = user.Score;
    StarCount = user.StarCount;
    BestLevelId = user.BestLevelId;
    ServoorvaleId = user.ServoorvaleId;
    Disabled = user.Disabled;
    UserMetaName = user.UserMetaName;
    // Without it every new friend would show the first picture.
    ProfileImage = user.ProfileImage;
}

// True only when all four flags are false: a blocked friend stays out even outside edit mode.
bool UserModel::Friend::ShouldAppear(bool editMode) const {
    if (Disabled || editMode || IsHidden) return false;
    return !IsBlocked;
}

FriendRequestModel::FriendRequestModel(std::shared_ptr<UserModel> from, std::shared_ptr<UserModel> to,
                                       std::string requestKey, std::string friendSource, int friendRequestStatus)
    : BaseRequestModel(std::move(from), std::move(to), std::move(requestKey)),
      FriendSource(std::move(friendSource)),
      FriendRequestStatus(friendRequestStatus) {}

// From stays null here and SenderId tells whom to look up; the other constructor leaves SenderId
// empty instead.
FriendRequestModel::FriendRequestModel(std::string senderId, std::shared_ptr<UserModel> to, std::string requestKey,
                                       std::string friendSource, int friendRequestStatus)
    : BaseRequestModel(nullptr, std::move(to), std::move(requestKey)),
      SenderId(std::move(senderId)),
      FriendSource(std::move(friendSource)),
      FriendRequestStatus(friendRequestStatus) {}

// Microseconds become the milliseconds that Fill also passes on: 1,700,000,000,000,000 / 1000
// gives 1,700,000,000,000. The division drops any remainder.
GiftRequestModel::GiftRequestModel(std::shared_ptr<UserModel> from, std::shared_ptr<UserModel> to,
                                   std::string requestKey, std::string giftId, int64_t regTimestamp,
                                   int64_t expireTimestamp)
    : BaseRequestModel(std::move(from), std::move(to), std::move(requestKey)),
      GiftID(std::move(giftId)),
      RegDate(DateTimeAssistant::UnixTimeToDateTime(regTimestamp / 1000)),
      ExpireDate(DateTimeAssistant::UnixTimeToDateTime(expireTimestamp / 1000)) {}

// The empty pointer is typed because a bare nullptr would fit both constructors and make the call
// ambiguous.
GiftRequestModel::GiftRequestModel(std::string senderId, std::shared_ptr<UserModel> to, std::string requestKey,
                                   std::string giftId, int64_t regTimestamp, int64_t expireTimestamp)
    : GiftRequestModel(std::shared_ptr<UserModel>(), std::move(to), std::move(requestKey), std::move(giftId),
                       regTimestamp, expireTimestamp) {
    // Set in the body, since a delegating constructor cannot initialise members itself.
    SenderID = std::move(senderId);
}

}  // namespace orvale
