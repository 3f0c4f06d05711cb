#pragma once

#include "engine/base/Enum.h"
#include "engine/core/OrderedMap.h"
#include "game/net/Packets.h"

#include <map>
#include <vector>

namespace orvale {

/// One reward of a mail.
struct MessageReward {
    /// "1000" coins, "1001" diamonds, "1002" energy, else a shop entry or an item.
    std::string id;
    int cnt = 0;
    ORVALE_FIELDS(id, cnt)
};

/// One mail of the mailbox, made from the server's list.
struct Message {
    int umid = 0;
    int sender = 0;
    /// Seconds from the moment the mail is first seen; 0 for none.
    int expire_date = 0;
    int message_type = 0;
    int isRead = 0;
    int mid = 0;
    std::string subject;
    std::string message;
    std::vector<MessageReward> rewardInfo;
};

/// How a server mail wants to be shown. The game does not read it.
ORVALE_ENUM(RedeemNotifyType, AUTO = 0, MANUAL = 1);

/// Asks the HTTP API for the mails that wait for this player.
struct GetMailsRequest : IRequest {
    GetMailsRequest() : IRequest(Endpoint("redeem/mail")) {}
    ORVALE_FIELDS(Inherited<IRequest>(this))
};

struct GetMailsResponse : Recv {
    struct CRMRedeemPayloadData {
        std::string id;
        int amount = 0;
        ORVALE_FIELDS(id, amount)

        std::string ToString() const;
        void SetAmount(int value) { amount = value; }
    };

    struct RedeemGiftData {
        int ID = 0;
        int Amount = 0;
        int Duration = 0;
        bool Switch = false;
        bool TopSwitch = false;
        std::string Product;
        orvale::RedeemNotifyType RedeemNotifyType{};
        std::vector<CRMRedeemPayloadData> payloads;
        std::map<std::string, std::string> titles;
        std::map<std::string, std::string> descriptions;
        ORVALE_FIELDS(ID, Amount, Duration, Switch, TopSwitch, Product, RedeemNotifyType, payloads, titles,
                      descriptions)
    };

    std::vector<RedeemGiftData> Mails;
    ORVALE_FIELDS(Mails, Inherited<Recv>(this))

    std::vector<Message> ParseMessageList() const;
    static std::vector<MessageReward> ParseMessageRewards(const RedeemGiftData& mail);
};

/// Claims a mail on the server. Nothing sends it: the mailbox settles its claims itself.
struct TryGetMailRequest : IRequest {
    explicit TryGetMailRequest(int mailId) : IRequest("/message/reward"), umid(mailId) {}

    int umid;
    ORVALE_FIELDS(umid, Inherited<IRequest>(this))
};

struct TryGetMailResponse : Recv {
    struct Data {
        std::vector<MessageReward> rewardInfo;
        ORVALE_FIELDS(rewardInfo)
    };
    Data data;
    ORVALE_FIELDS(data, Inherited<Recv>(this))
};

}  // namespace orvale
