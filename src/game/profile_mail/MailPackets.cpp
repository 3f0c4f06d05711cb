/*
 * Turns the server's mail reply into the Message form from which MailBoxData is built.
 * ParseMessageList makes one message per mail, in the reply's order, taking its texts through
 * InLanguage and its rewards through ParseMessageRewards.
 */
#include "game/profile_mail/MailPackets.h"

#include "engine/base/Format.h"
#include "engine/base/Localization.h"

namespace orvale {
namespace {

/// The text in the player's language, else in English, else none.
std::string InLanguage(const std::map<std::string, std::string>& texts) {
    for (const std::string& code : {Localization::CurrentLanguageCode(), std::string("en")}) {
        // A text found but empty is returned as it is, without trying English.
        if (const auto found = texts.find(code); found != texts.end()) return found->second;
    }
    return "";
}

}  // namespace

std::string GetMailsResponse::CRMRedeemPayloadData::ToString() const {
    return Format("{0}: {1}, {2}: {3}", "id", id, "amount", amount);
}

std::vector<Message> GetMailsResponse::ParseMessageList() const {
    std::vector<Message> messages;
    for (const RedeemGiftData& mail : Mails) {
        // The type 1 becomes MailType::DetailedItem when MailBoxData casts it.
        messages.push_back({.umid = mail.ID,
                            .sender = 1,
                            .expire_date = mail.Duration,
                            .message_type = 1,
                            .isRead = 0,
                            .mid = mail.ID,
                            .subject = InLanguage(mail.titles),
                            .message = InLanguage(mail.descriptions),
                            .rewardInfo = ParseMessageRewards(mail)});
    }
    return messages;
}

std::vector<MessageReward> GetMailsResponse::ParseMessageRewards(const RedeemGiftData& mail) {
    std::vector<MessageReward> rewards;
    for (const CRMRedeemPayloadData& payload : mail.payloads) rewards.push_back({payload.id, payload.amount});
    // Product and Amount count only for a mail without payloads: two payloads give two rewards and
    // leave Product out, none gives the single Product reward.
    if (rewards.empty()) rewards.push_back({mail.Product, mail.Amount});
    return rewards;
}

}  // namespace orvale
