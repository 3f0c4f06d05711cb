#pragma once

#include "engine/base/Enum.h"
#include "engine/core/Math.h"
#include "game/profile_mail/MailPackets.h"

#include <string>
#include <utility>
#include <vector>

namespace orvale {

/// A detail mail opens its own popup and is listed first; the others are claimed from their row.
ORVALE_ENUM(MailType, Normal = 0, DetailedItem = 1, Item = 2, RequestFriend = 3, FriendGift = 4);
/// Where a mail comes from: the server, the welcome letter, or a developer's test mail.
ORVALE_ENUM(DummyType, Normal = 0, Firstmail = 1, Dummy = 99);

/// The game's own mails, in the shape of the server's.
struct FakeMessage : Message {
    FakeMessage() {
        sender = 1;
        mid = 1;
        isRead = 0;
    }
    /// The welcome letter from the town.
    void SetUpdateData();
    void SetDummyData();
    void SetDummyData2();
    void SetDummyData3();
    void SetDummyData4();
    void SetDummyData5();
    void SetDummyData6();
    void SetDummyData7();
};

/// One mail as the mailbox shows, claims and pays it.
struct MailBoxData {
    int UniqueID = 0;
    /// What a claim records; the server's id.
    int UniqueServerID = 0;
    int SenderID = 0;
    std::string Title;
    std::string Message;
    /// Local time; 0 never expires.
    int64_t ExpiredDateTicks = 0;
    /// Claimed, or expired unclaimed.
    bool IsReceived = false;
    std::vector<std::string> ItemKeyList;
    std::vector<int64_t> ItemCountList;
    orvale::MailType MailType = MailType::Item;
    orvale::DummyType DummyType = DummyType::Normal;

    MailBoxData() = default;
    explicit MailBoxData(const orvale::Message& message);
    explicit MailBoxData(const FakeMessage& message);

    /// Server ids become the game's keys; a reward without a key is skipped.
    void SetRewardInfos(const std::vector<MessageReward>& rewards);
    void SetRewardInfos(const std::vector<std::pair<std::string, int64_t>>& rewards);

    bool CheckHasItem() const { return !ItemKeyList.empty(); }
    int GetOrder() const { return MailType == MailType::DetailedItem ? 0 : 1; }
    std::string GetIcon(size_t index) const;
    std::string GetMainIcon() const;
    bool CheckShopIcon(size_t index) const;
    /// Grants every reward, in order.
    void GetReward(Vec2 position) const;
};

}  // namespace orvale
