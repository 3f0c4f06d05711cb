/*
 * Builds mailbox entries from server messages and from the game's own letters, then finds their
 * icons and pays their rewards. Construction turns a relative expiry into a fixed time and sends
 * the rewards through SetRewardInfos, which fills ItemKeyList and ItemCountList in parallel. The
 * icon methods and GetReward read both lists by one index, so their lengths must stay equal.
 * GetReward does not look at IsReceived, so the caller has to check it before paying.
 */
#include "game/profile_mail/MailBoxData.h"

#include "engine/core/Log.h"
#include "game/app/Invalidate.h"
#include "game/data/AtlasConfig.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/TimeUtil.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopDataUtils.h"

namespace orvale {
namespace {

constexpr int Week = 604800;
constexpr const char* Notice = "<p> microphone test</p> \n\n<p> 1000 coins</p> \n\n<p> cache 100</p> \n";

void Fill(FakeMessage& mail, int umid, int expire, int type, std::string subject, std::string message,
          std::vector<MessageReward> rewards) {
    mail.umid = umid;
    mail.expire_date = expire;
    mail.message_type = type;
    mail.subject = std::move(subject);
    mail.message = std::move(message);
    mail.rewardInfo = std::move(rewards);
}

// An id outside the three currencies passes through unchanged. For example, {"1001", 20} ends up
// as the key Diamonds with a count of 20.
std::string GameKeyOf(const std::string& id) {
    if (id == "1000") return "Coins";
    if (id == "1001") return "Diamonds";
    if (id == "1002") return "Energy";
    return id;
}

}  // namespace

// An expiry of 0 leaves ExpiredDateTicks at 0, so the letter never runs out. Type 1 casts to
// MailType::DetailedItem, which GetOrder puts first.
void FakeMessage::SetUpdateData() {
    // The town's welcome comes with a small gift of diamonds and coins, claimed once.
    Fill(*this, -4, 0, 1, AppUtils::LocFormat("MailBox_Firstmail_title"), AppUtils::LocFormat("MailBox_Firstmail_desc"),
         {{"1001", 20}, {"1000", 200}});
}
void FakeMessage::SetDummyData() { Fill(*this, -1, Week, 2, "general data", "General Reward Mail", {{"1001", 100}}); }
void FakeMessage::SetDummyData2() { Fill(*this, -2, Week, 1, "Notice Without Compensation", Notice, {}); }
// The two diamond rewards stay separate entries and are paid one after the other, 100 and then
// 200.
void FakeMessage::SetDummyData3() {
    Fill(*this, -3, Week, 1, "Rewarded Notice", Notice, {{"1001", 100}, {"1000", 10000}, {"1001", 200}});
}
void FakeMessage::SetDummyData4() {
    Fill(*this, -5, Week, 2, "general data", "General Reward Mail", {{"lansede_xiongbu_02", 1}});
}
void FakeMessage::SetDummyData5() {
    Fill(*this, -5, Week, 2, "general data", "General Reward Mail", {{"dongtian_21_jingyanzhi_05", 100}});
}
void FakeMessage::SetDummyData6() {
    Fill(*this, -5, Week, 2, "general data", "General Reward Mail", {{"dongtian_21_jingyanzhi_01", 1000}});
}
void FakeMessage::SetDummyData7() {
    Fill(*this, -5, Week, 2, "Rewarded Notice", Notice, {{"dongtian_21_jingyanzhi_01", 1000}});
}

MailBoxData::MailBoxData(const orvale::Message& message)
    : UniqueID(message.umid),
      UniqueServerID(message.mid),
      SenderID(message.sender),
      Title(message.subject),
      Message(message.message),
      IsReceived(message.isRead == 1),
      MailType(static_cast<orvale::MailType>(message.message_type)),
      DummyType(DummyType::Normal) {
    // The expiry counts from this moment, so the same message built a day later would expire a day
    // later. A Week of 604800 seconds ends seven days from now.
    if (message.expire_date != 0) {
        ExpiredDateTicks = TimeUtil::Now().AddTicks(int64_t{message.expire_date} * TimeSpan::TicksPerSecond).Ticks();
    }
    SetRewardInfos(message.rewardInfo);
}

// The cast picks the other constructor; without it this one would delegate to itself. DummyType is
// set in the body because a delegating constructor can't initialize members itself.
MailBoxData::MailBoxData(const FakeMessage& message) : MailBoxData(static_cast<const orvale::Message&>(message)) {
    DummyType = DummyType::Dummy;
}

void MailBoxData::SetRewardInfos(const std::vector<MessageReward>& rewards) {
    ItemKeyList.clear();
    ItemCountList.clear();
    for (const MessageReward& reward : rewards) {
        if (reward.id.empty()) continue;
        ItemKeyList.push_back(GameKeyOf(reward.id));
        ItemCountList.push_back(reward.cnt);
    }
}

void MailBoxData::SetRewardInfos(const std::vector<std::pair<std::string, int64_t>>& rewards) {
    ItemKeyList.clear();
    ItemCountList.clear();
    for (const auto& [key, count] : rewards) {
        ItemKeyList.push_back(key);
        ItemCountList.push_back(count);
    }
    // Two or more rewards need the detail popup; with one or none, MailType keeps the value it
    // had.
    if (rewards.size() > 1) MailType = MailType::DetailedItem;
}

std::string MailBoxData::GetIcon(size_t index) const {
    const std::string& key = ItemKeyList.at(index);
    if (DataShop::GetData(key)) return AtlasConfig::GetShopIcon("Present");
    return ShopDataUtils::TryGetSprite_Shop(key, static_cast<int>(ItemCountList.at(index)));
}

std::string MailBoxData::GetMainIcon() const {
    if (ItemKeyList.empty()) {
        Log::Error("Mail item quantity is 0");
        return {};
    }
    return GetIcon(0);
}

bool MailBoxData::CheckShopIcon(size_t index) const {
    const std::string& key = ItemKeyList.at(index);
    return key == "Coins" || key == "Diamonds";
}

void MailBoxData::GetReward(Vec2) const {
    for (size_t i = 0; i < ItemKeyList.size(); ++i) {
        const std::string& key = ItemKeyList[i];
        // The key is tried as a shop entry first, and such an entry is delivered without using its
        // count. Anything else is granted as an item with its count, and a currency also tells the
        // views to refresh.
        if (const ShopData entry = DataShop::GetData(key)) {
            ShopController::Instance->PurchasedMsg_Force(entry->Key);
            continue;
        }
        const int count = static_cast<int>(ItemCountList[i]);
        if (ShopDataUtils::TryGetItem(key, count, EarnedBy::MailBox, true) == RewardType::Currency) {
            Invalidate::Publish(Invalidate::TargetType::All);
        }
    }
}

}  // namespace orvale
