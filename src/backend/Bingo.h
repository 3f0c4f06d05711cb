#pragma once

#include "backend/Guilds.h"

#include <optional>

namespace orvale::backend {

/// The guild bingo of the HTTP API: a weekly card of 16 delivery missions that a guild fills together. A card runs
/// for six days from Monday 00:00 UTC; on the seventh it is over but still served, so that players can take what
/// is left to them, and the next Monday brings a new `bid` and a clean card.
///
/// Points: a delivery to a cell that is not cleared yet earns `point`, one to a cleared cell `repeat_point`; each
/// member delivers to a cell at most `goal_progress` times. A line (a row, a column or the full card) pays its
/// reward to each member with `need_point` points of their own, once a week: one who moves to another guild is paid
/// no line again on its card. The guild's total decides the tier of the
/// rank reward, which members with `rank_need_point` share.
class Bingo {
public:
    static constexpr int Success = 200;
    static constexpr int EventOver = 8000;
    static constexpr int NotAllowed = 8001;
    static constexpr int NotEnoughItems = 8002;
    static constexpr int NotCleared = 8003;
    static constexpr int AlreadyClaimed = 8004;
    static constexpr int RankClaimed = 8005;
    static constexpr int NeedPoint = 50;
    static constexpr int RankNeedPoint = 50;
    static constexpr int Cells = 16;
    static constexpr int Lines = 9;

    Bingo(const Config& config, Database& database, Guilds& guilds, Realtime& realtime, Routes& routes);

    /// The week's event: its id, and when it ends and stops being served.
    struct Event {
        int bid;
        int64_t start;
        int64_t end;
        int64_t closes;
    };
    static Event Current();
    /// A guild delivers on its own, as resident guilds do. The points earned; none when the member has delivered to
    /// that cell as often as it asks.
    std::optional<int> Deliver(std::string_view groupId, std::string_view userId, int mid,
                               const std::string& deliveryId = {});

private:
    Json PreviewInfo(const Call& call) const;
    Json Info(const Call& call);
    Json Submit(const Call& call);
    Json RewardBingo(const Call& call);
    Json Rank(const Call& call);
    Json RewardRank(const Call& call);

    /// The event a reward claim names with `bid`: the current one when it names none; an earlier one when a claim
    /// made on that card is asked after again; none for a card that never was.
    static std::optional<Event> EventOf(const Call& call);
    /// The caller's guild, which must be the one the request names.
    std::string GuildOfCaller(const Call& call) const;
    Json Card(const Event& event, std::string_view groupId) const;
    Json State(const Event& event, std::string_view groupId, std::string_view userId, int gotPoints = 0);
    Json Member(const Event& event, std::string_view groupId, std::string_view userId) const;
    /// The lines that the player has been paid on the week's cards, in whichever guilds (`rewarded`), and the claim
    /// that paid each (`claims`): a line is the player's once a week.
    Json Paid(const Event& event, std::string_view userId) const;
    void PayLine(const Event& event, std::string_view userId, int step, std::string_view claimId);
    void SaveMember(const Event& event, std::string_view groupId, std::string_view userId, const Json& member);
    std::vector<int> Progress(const Event& event, std::string_view groupId) const;
    bool LineCleared(const std::vector<int>& progress, const Json& missions, int step) const;
    static Json Reply(int code, Json data = {});

    Database& _database;
    Guilds& _guilds;
    Realtime& _realtime;
    std::vector<std::string> _goals;
};

}  // namespace orvale::backend
