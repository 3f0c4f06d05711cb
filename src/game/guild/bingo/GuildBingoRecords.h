#pragma once

#include "game/net/Packets.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvale {

/// One reward of the bingo: a currency, minutes of unlimited energy or an item, by key.
struct GuildBingoRewardData {
    std::string id;
    int cnt = 0;
    ORVALE_FIELDS(id, cnt)
};

/// The guild's bingo card as the server keeps it.
struct GuildBingoData {
    struct MissionInfo {
        int mid = 0;
        std::string goal_id;
        int goal_cnt = 0;
        int goal_progress = 0;
        int progress = 0;
        int point = 0;
        int repeat_point = 0;
        int submit_count = 0;
        ORVALE_FIELDS(mid, goal_id, goal_cnt, goal_progress, progress, point, repeat_point, submit_count)
    };
    struct RewardInfo {
        int step = 0;
        std::vector<GuildBingoRewardData> rewardInfo;
        ORVALE_FIELDS(step, rewardInfo)
    };
    struct RankRewardInfo {
        int from = 0;
        int to = 0;
        std::vector<GuildBingoRewardData> rewardInfo;
        ORVALE_FIELDS(from, to, rewardInfo)
    };

    int bid = 0;
    int64_t remain_sec = 0;
    int my_point = 0;
    int total_point = 0;
    int get_point = 0;
    int need_point = 0;
    int rank_need_point = 0;
    /// Missing means no usable card.
    std::optional<std::vector<MissionInfo>> missionInfo;
    std::vector<RewardInfo> rewardInfo;
    std::vector<int> rewardedInfo;
    std::vector<RankRewardInfo> rankRewardInfos;
    std::string start_date;
    std::string end_date;
    ORVALE_FIELDS(bid, remain_sec, my_point, total_point, get_point, need_point, rank_need_point, missionInfo,
                  rewardInfo, rewardedInfo, rankRewardInfos, start_date, end_date)

    /// "Bingo_V<bid>_<start>_<end>", both days as yyMMdd in UTC: the key the bingo's analytics carry.
    std::string EventId() const;
};

struct GuildBingoPreviewData {
    int bid = 0;
    int64_t remain_sec = 0;
    ORVALE_FIELDS(bid, remain_sec)
};

struct GuildBingoRankData {
    struct RankInfo {
        std::string uid;
        std::string nickname;
        int level = 0;
        int user_pic = 0;
        int my_point = 0;
        /// The member's guild role: 1 leader, 2 sub-leader, 3 member.
        int user_level = 0;
        ORVALE_FIELDS(uid, nickname, level, user_pic, my_point, user_level)
    };

    bool rewarded = false;
    std::vector<RankInfo> rankInfo;
    ORVALE_FIELDS(rewarded, rankInfo)
};

struct GuildBingoPreviewInfoRequest : IRequest {
    GuildBingoPreviewInfoRequest();
    std::string uid;
    ORVALE_FIELDS(uid, Inherited<IRequest>(this))
};

struct GuildBingoInfoRequest : IRequest {
    GuildBingoInfoRequest();
    std::string uid;
    std::string groupId;
    ORVALE_FIELDS(uid, groupId, Inherited<IRequest>(this))
};

struct GuildBingoRankRequest : IRequest {
    GuildBingoRankRequest();
    std::string uid;
    std::string groupId;
    ORVALE_FIELDS(uid, groupId, Inherited<IRequest>(this))
};

struct GuildBingoSubmitRequest : IRequest {
    GuildBingoSubmitRequest(int mid, std::vector<std::string> items, std::optional<int> bid = {},
                            std::string deliveryId = {});
    std::string uid;
    std::string groupId;
    int mid = 0;
    /// Every normal item of the main board, by type name, one entry per item.
    std::vector<std::string> items;
    /// The card the delivery was made on, and the delivery's own id: sent again, it counts once and is answered
    /// as the first time.
    std::optional<int> bid;
    std::string deliveryId;
    ORVALE_FIELDS(uid, groupId, mid, items, bid, deliveryId, Inherited<IRequest>(this))
};

struct GuildBingoRewardBingoRequest : IRequest {
    explicit GuildBingoRewardBingoRequest(int step, std::optional<int> bid = {}, std::string claimId = {});
    std::string uid;
    std::string groupId;
    int step = 0;
    /// The card the claim was made on, and the claim's own id: asked again, the server answers for that card
    /// and names the claim that was paid. Older servers ignore both.
    std::optional<int> bid;
    std::string claimId;
    ORVALE_FIELDS(uid, groupId, step, bid, claimId, Inherited<IRequest>(this))
};

struct GuildBingoRewardRankRequest : IRequest {
    explicit GuildBingoRewardRankRequest(std::vector<int> step, std::optional<int> bid = {}, std::string claimId = {});
    std::string uid;
    std::string groupId;
    /// The cleared lines still unclaimed, claimed together with the rank reward.
    std::vector<int> step;
    std::optional<int> bid;
    std::string claimId;
    ORVALE_FIELDS(uid, groupId, step, bid, claimId, Inherited<IRequest>(this))
};

/// Known to the server, but the game never sends it: a line report completes at once.
struct GuildSetBingoRequest : IRequest {
    GuildSetBingoRequest();
    std::string guild_id;
    int bid = 0;
    int step = 0;
    std::string reward_id;
    int reward_cnt = 0;
    int reward_color = 0;
    ORVALE_FIELDS(guild_id, bid, step, reward_id, reward_cnt, reward_color, Inherited<IRequest>(this))
};

struct GuildSetBingoResponse : Recv {
    int code = 0;
    std::string msg;
    ORVALE_FIELDS(Inherited<Recv>(this), code, msg)
};

struct GuildBingoPreviewInfoResponse : Recv {
    int code = 0;
    std::string msg;
    std::optional<GuildBingoPreviewData> data;
    ORVALE_FIELDS(Inherited<Recv>(this), code, msg, data)
};

struct GuildBingoInfoResponse : Recv {
    int code = 0;
    std::string msg;
    std::shared_ptr<GuildBingoData> data;
    ORVALE_FIELDS(Inherited<Recv>(this), code, msg, data)
};

/// Submit and line-reward replies carry the whole card, as the info reply does.
using GuildBingoSubmitResponse = GuildBingoInfoResponse;
struct GuildBingoRewardBingoResponse : GuildBingoInfoResponse {
    /// With a line already paid: the claim that was paid for it.
    std::string claimId;
    ORVALE_FIELDS(Inherited<GuildBingoInfoResponse>(this), claimId)
};

struct GuildBingoRewardRankResponse : Recv {
    struct Data {
        std::vector<GuildBingoRewardData> rewardInfo;
        std::vector<int> stepRewardInfo;
        ORVALE_FIELDS(rewardInfo, stepRewardInfo)
    };
    int code = 0;
    std::string msg;
    std::shared_ptr<Data> data;
    /// With the rank reward already paid (8005): the claim that was paid, and what it paid.
    std::string claimId;
    std::shared_ptr<Data> claimed;
    ORVALE_FIELDS(Inherited<Recv>(this), code, msg, data, claimId, claimed)
};

struct GuildBingoRankResponse : Recv {
    int code = 0;
    std::string msg;
    std::shared_ptr<GuildBingoRankData> data;
    ORVALE_FIELDS(Inherited<Recv>(this), code, msg, data)
};

}  // namespace orvale
