#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/base/Fields.h"
#include "engine/base/Json.h"

#include <memory>
#include <string>

namespace orvale {

struct GuildNotificationData;

/// The kinds of guild chat message: what a game writes (0, 100, 101, 200, 201) and the server's own codes.
ORVALE_ENUM(ChatMessageType, CHAT_MESSAGE = 0, JOIN = 3, ADDED_TO_GROUP = 4, LEAVE = 5, KICKED_FROM_GROUP = 6, BAN = 8,
            GUILD_NOTICE = 50, REQ_JOIN = 51, JOIN_REJECT = 55, REQ_ENERGY = 100, HELP_ENERGY = 101, BUY_PACKAGE = 200,
            BENEFIT_PACKAGE = 201, BINGO_NOTICE = 300);

/// The kind of a chat-list entry, which picks its cell.
ORVALE_ENUM(ChatType, Notice = 1, Energy = 2, JoinRequest = 3, Left = 4, Right = 5, EnergyRequest = 6, Package = 7,
            LeftLeader = 8, LeftSubLeader = 9, BingoNotice = 10);

/// What a game writes into a channel message. The type goes out by name; it is read by name or number, and the
/// keys of this envelope in any case.
struct ChatMessageData {
    ChatMessageType MessageType = ChatMessageType::CHAT_MESSAGE;
    /// A text, an emoticon key, or a payload record's JSON text.
    std::string MessageContent;
    int ProfileImage = 0;
    ORVALE_FIELDS(MessageType, MessageContent, ProfileImage)

    std::string ToText() const;
    /// Throws JsonError for content that is not such an object.
    static ChatMessageData Parse(std::string_view content);
};

/// One message of a guild channel, as the server delivers it.
struct ChannelMessage {
    std::string message_id;
    std::string channel_id;
    std::string group_id;
    /// 0 for what a game wrote, else the server's ChatMessageType.
    int code = 0;
    std::string sender_id;
    std::string username;
    std::string content;
    std::string create_time;
    /// For server messages, the user the event concerns.
    std::string second_user_id;
    ORVALE_FIELDS(message_id, channel_id, group_id, code, sender_id, username, content, create_time, second_user_id)
};

// The payloads a sender writes. Each is built whole; the nested text is matched exactly when read.

struct HelpVerifyor {
    std::string sender_uid;
    std::string target_uid;
    std::string requestMessageKey;
    ORVALE_FIELDS(sender_uid, target_uid, requestMessageKey)
    HelpVerifyor(std::string senderUid, std::string targetUid, std::string messageKey)
        : sender_uid(std::move(senderUid)),
          target_uid(std::move(targetUid)),
          requestMessageKey(std::move(messageKey)) {}
};

struct PackageReqVerifyor {
    std::string packageKey;
    std::string requestMessageKey;
    /// The store's signed receipt of the purchase, which the server checks and keeps to itself.
    std::string receipt;
    ORVALE_FIELDS(packageKey, requestMessageKey, receipt)
    PackageReqVerifyor(std::string key, std::string messageKey, std::string signedReceipt = {})
        : packageKey(std::move(key)), requestMessageKey(std::move(messageKey)), receipt(std::move(signedReceipt)) {}
};

struct PackageGetVerifyor {
    std::string key;
    std::string target_uid;
    std::string requestMessageKey;
    ORVALE_FIELDS(key, target_uid, requestMessageKey)
    PackageGetVerifyor(std::string packageKey, std::string targetUid, std::string messageKey)
        : key(std::move(packageKey)), target_uid(std::move(targetUid)), requestMessageKey(std::move(messageKey)) {}
};

// The payloads a receiver reads.

struct ReqExtraArgs {
    std::string sender_uid;
    std::string target_uid;
    std::string requestMessageKey;
    ORVALE_FIELDS(sender_uid, target_uid, requestMessageKey)
};

struct SendExtraArgs {
    std::string requestMessageKey;
    int receiveCount = 0;
    ORVALE_FIELDS(requestMessageKey, receiveCount)
};

/// The channel message's helpers.
namespace ChatExtensions {

std::string GetKey(const ChannelMessage& message);
/// Local time. Throws for a time that does not parse.
DateTime GetCreateTime(const ChannelMessage& message);
ChatMessageData GetChatMessageData(const ChannelMessage& message);

}  // namespace ChatExtensions

/// One chat-list entry.
struct IGuildChatData {
    virtual ~IGuildChatData() = default;

    std::string Key;
    DateTime CreateTime;
    int Index = 0;
    std::string Sender;
    std::string SenderUID;
    ChatType Type = ChatType::Notice;
    std::string RequestMessageKey;
};

using GuildChatEntry = std::shared_ptr<IGuildChatData>;

/// A text or emoticon line.
struct GuildChatData : IGuildChatData {
    int ProfileImage = 0;
    /// The picture the sender's game put on the line, which may be newer than the member list's.
    int SentImage = 0;
    std::string Chat;
    /// The player's own line that the server does not have yet: it is sent once the chat is back.
    bool Waiting = false;

    GuildChatData() = default;
    GuildChatData(const ChannelMessage& message, const ChatMessageData& chatMessageData);

    /// The line's age, "3 min" and the like.
    std::string GetChatTime() const;
};

/// An energy request: the player's own (Energy) or another member's (EnergyRequest).
struct GuildChatEnergyData : IGuildChatData {
    int ProfileImage = 0;
    /// The picture the sender's game put on the request, which may be newer than the member list's.
    int SentImage = 0;
    int HelpCnt = 0;
    /// The player has not helped it yet.
    bool AbleHelp = false;
    /// The player's own help came back through the channel; the cell clears it when it shows the entry.
    bool HelpReward = false;

    GuildChatEnergyData() = default;
    GuildChatEnergyData(const ChannelMessage& message, const ChatMessageData& chatMessageData, ChatType chatType);
};

/// A guild package a member bought; the others may claim a share.
struct GuildChatPackageData : IGuildChatData {
    struct PackageExtraArgs {
        std::string packageKey;
        std::string requestMessageKey;
        ORVALE_FIELDS(packageKey, requestMessageKey)
    };

    /// The player bought it or has claimed it.
    bool Recieve = false;
    std::string DataKey;
    /// The player's own claim came back although the saved claims lack it.
    bool Reward = false;

    GuildChatPackageData() = default;
    GuildChatPackageData(const ChannelMessage& message, const ChatMessageData& chatMessageData, ChatType chatType,
                         bool recieve);
};

/// A bingo line that the guild completed.
struct GuildChatBingoNoticeData : IGuildChatData {
    struct ExtraArgs {
        int bid = 0;
        std::string reward_id;
        int reward_cnt = 0;
        int reward_color = 0;
        ORVALE_FIELDS(bid, reward_id, reward_cnt, reward_color)
    };

    int Bid = 0;
    std::string RewardItemType;
    int RewardItemCount = 0;
    int RewardType = 0;

    GuildChatBingoNoticeData() = default;
    explicit GuildChatBingoNoticeData(const ChannelMessage& message);
};

/// A request to join, shown to leaders and sub-leaders.
struct GuildChatJoinRequestData : IGuildChatData {
    std::string NotificationId;
    int ProfileImage = 0;
    std::string UID;

    GuildChatJoinRequestData() = default;
    explicit GuildChatJoinRequestData(const GuildNotificationData& data);
};

/// A line of the server's: someone joined, left, was let in, removed or refused.
struct GuildChatNoticeData : IGuildChatData {
    ChatMessageType NoticeType = ChatMessageType::CHAT_MESSAGE;

    GuildChatNoticeData() = default;
    explicit GuildChatNoticeData(const ChannelMessage& message);
};

}  // namespace orvale
