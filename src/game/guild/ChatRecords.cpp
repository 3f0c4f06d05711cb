/*
 * Turns channel messages and join notifications into the entries of the chat list, and writes and
 * reads the JSON envelope that a game puts into a message. Text lines, energy requests and
 * packages are built from a message plus its envelope, parsed beforehand; notices and bingo lines
 * need the message alone. Pictures, ranks and help counts are looked up in the guild controller
 * while an entry is built, so an entry holds them as they stood then.
 */
#include "game/guild/ChatRecords.h"

#include "engine/base/JsonMapping.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/TimeUtil.h"
#include "game/guild/GuildController.h"
#include "game/guild/NakamaGuildApi.h"
#include "game/net/ServerClock.h"
#include "game/net/UidController.h"

namespace orvale {
namespace {

// This lookup and the two like it below answer with a default (0, or an ordinary member) while
// there is no guild controller, so an entry can be built without one.
int MemberPic(const std::string& uid) {
    return GuildController::Instance ? GuildController::Instance->FindMemberPic(uid) : 0;
}

/// The member list's picture of the sender; one the list does not have yet shows the picture their line carried.
int SenderPicture(const std::string& uid, const ChatMessageData& data) {
    // Membership is asked first because the picture lookup returns a bare number, and its 0 may
    // also mean that there is no controller.
    if (GuildController::Instance && GuildController::Instance->IsInMember(uid)) return MemberPic(uid);
    return data.ProfileImage;
}

GuildMemberType MemberType(const std::string& uid) {
    return GuildController::Instance ? GuildController::Instance->FindMemberType(uid) : GuildMemberType::Member;
}

int MemberHelpedCount(const std::string& uid, const std::string& key) {
    return GuildController::Instance ? GuildController::Instance->FindMemberHelpedCount(uid, key) : 0;
}

/// The townsfolk speak in terms of the game's texts, so that each player reads them in their own language; a term
/// that this game does not know, and anything a player wrote, stands as it was sent.
std::string LineText(const std::string& senderUid, const std::string& content) {
    constexpr std::string_view ResidentPrefix = "resident-";
    constexpr std::string_view ResidentLine = "GuildChat_Resident_";
    // Both prefixes must match before the text counts as a term: a player who types
    // "GuildChat_Resident_1" sees just that, since their id lacks the resident prefix.
    if (senderUid.starts_with(ResidentPrefix) && content.starts_with(ResidentLine) && AppUtils::CheckLocKey(content))
        return AppUtils::LocFormat(content);
    return content;
}

/// What every entry built from a channel message shares.
void FillFrom(IGuildChatData& entry, const ChannelMessage& message) {
    // Type and the request key are left to the calling constructor. A creation time that does not
    // parse throws from here, and the entry is then not built.
    entry.Key = ChatExtensions::GetKey(message);
    entry.CreateTime = ChatExtensions::GetCreateTime(message);
    entry.Sender = message.username;
    entry.SenderUID = message.sender_id;
}

}  // namespace

std::string ChatMessageData::ToText() const {
    Json object = Json::Object();
    // The type goes out by name, so a plain line reads
    // {"MessageType":"CHAT_MESSAGE","MessageContent":"hi","ProfileImage":3}.
    object.Append("MessageType", EnumName(MessageType));
    object.Append("MessageContent", MessageContent);
    object.Append("ProfileImage", ProfileImage);
    return object.Dump();
}

ChatMessageData ChatMessageData::Parse(std::string_view content) {
    const Json json = Json::Parse(content);
    // Text can be valid JSON and still be no envelope, such as a bare 5 or a list; it is turned
    // away before any field is read.
    if (!json.IsObject()) throw JsonError("a chat message is not an object");
    return FromJson<ChatMessageData>(json);
}

namespace ChatExtensions {

std::string GetKey(const ChannelMessage& message) { return message.message_id; }

DateTime GetCreateTime(const ChannelMessage& message) {
    const auto time = DateTimeOffset::TryParse(message.create_time);
    if (!time) throw JsonError("create_time \"" + message.create_time + "\" is not a date");
    return time->LocalDateTime();
}

ChatMessageData GetChatMessageData(const ChannelMessage& message) { return ChatMessageData::Parse(message.content); }

}  // namespace ChatExtensions

GuildChatData::GuildChatData(const ChannelMessage& message, const ChatMessageData& chatMessageData) {
    FillFrom(*this, message);
    ProfileImage = SenderPicture(message.sender_id, chatMessageData);
    SentImage = chatMessageData.ProfileImage;
    Chat = LineText(message.sender_id, chatMessageData.MessageContent);
    // The player's own line goes right whatever their rank; rank only tells the others' lines
    // apart.
    if (message.sender_id == UidController::Instance().Id()) {
        Type = ChatType::Right;
    } else {
        switch (MemberType(message.sender_id)) {
            case GuildMemberType::Leader: Type = ChatType::LeftLeader; break;
            case GuildMemberType::SubLeader: Type = ChatType::LeftSubLeader; break;
            default: Type = ChatType::Left; break;
        }
    }
}

std::string GuildChatData::GetChatTime() const {
    if (Waiting) return AppUtils::LocFormat("UIGuildChat_Waiting");
    // The line's stamp is the server's, so its age is too.
    const TimeSpan age = ServerClock::Age(CreateTime);
    // The largest unit that is not zero picks the text: 26 hours 10 minutes gives 1 day 2 hours,
    // and the minutes are dropped. A stamp ahead of the clock gives a negative age and falls
    // through to "now".
    if (age.Ticks() >= 0) {
        if (age.Days() >= 1) return AppUtils::LocFormat("UIGuildChat_TIme_Day_Hour", age.Days(), age.Hours());
        if (age.Hours() >= 1) return AppUtils::LocFormat("UIGuildChat_TIme_Hour_Min", age.Hours(), age.Minutes());
        if (age.Minutes() >= 1) return AppUtils::LocFormat("UIGuildChat_TIme_Min", age.Minutes());
    }
    // A line of the last minute was not sent a minute ago.
    return AppUtils::LocFormat("UIGuildChat_TIme_Now");
}

GuildChatEnergyData::GuildChatEnergyData(const ChannelMessage& message, const ChatMessageData& chatMessageData,
                                         ChatType chatType) {
    FillFrom(*this, message);
    ProfileImage = SenderPicture(message.sender_id, chatMessageData);
    SentImage = chatMessageData.ProfileImage;
    Type = chatType;
    // The content is JSON text inside the envelope's string, hence a second parse.
    RequestMessageKey = FromJsonExact<ReqExtraArgs>(Json::Parse(chatMessageData.MessageContent)).requestMessageKey;
    // Needs the key read just above: helps are counted per sender and request.
    HelpCnt = MemberHelpedCount(message.sender_id, RequestMessageKey);
}

// Whether the player already has the package is the caller's to decide; nothing here looks it up.
GuildChatPackageData::GuildChatPackageData(const ChannelMessage& message, const ChatMessageData& chatMessageData,
                                           ChatType chatType, bool recieve) {
    FillFrom(*this, message);
    Type = chatType;
    Recieve = recieve;
    const auto args = FromJsonExact<PackageExtraArgs>(Json::Parse(chatMessageData.MessageContent));
    DataKey = args.packageKey;
    RequestMessageKey = args.requestMessageKey;
}

GuildChatBingoNoticeData::GuildChatBingoNoticeData(const ChannelMessage& message) {
    Key = ChatExtensions::GetKey(message);
    CreateTime = ChatExtensions::GetCreateTime(message);
    SenderUID = message.sender_id;
    Type = ChatType::BingoNotice;
    // The message's content is the payload itself here, with no envelope around it.
    const auto args = FromJsonExact<ExtraArgs>(Json::Parse(message.content));
    Bid = args.bid;
    RewardItemType = args.reward_id;
    RewardItemCount = args.reward_cnt;
    RewardType = args.reward_color;
}

GuildChatJoinRequestData::GuildChatJoinRequestData(const GuildNotificationData& data) {
    Key = NotificationId = data.Id;
    Sender = data.Sender_Name;
    SenderUID = UID = data.Sender_Id;
    ProfileImage = data.Sender_Profile_Image;
    Type = ChatType::JoinRequest;
    // A time that parses with an offset is brought to local time; other text is read as a plain
    // date and time and is not converted here.
    if (const auto time = DateTimeOffset::TryParse(data.Send_Time)) {
        CreateTime = time->LocalDateTime();
    } else {
        CreateTime = DateTime::Parse(data.Send_Time);
    }
}

GuildChatNoticeData::GuildChatNoticeData(const ChannelMessage& message) {
    FillFrom(*this, message);
    Type = ChatType::Notice;
    // The server's code is the enum's number: 3 becomes JOIN, 5 becomes LEAVE.
    NoticeType = static_cast<ChatMessageType>(message.code);
}

}  // namespace orvale
