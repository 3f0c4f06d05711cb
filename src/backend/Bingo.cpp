/*
 * Runs a weekly bingo card for each guild: members deliver items to its cells, earn points of
 * their own, and claim rewards for finished lines and, once the card has closed, for the guild's
 * total. The card itself is not stored but drawn again from the week's number and the guild's name
 * whenever it is needed, so the tables hold only the progress on it. A delivery goes from Submit,
 * which checks the call, to Deliver, which moves the guild's cell, the member's points and the
 * chat notices. RewardBingo and RewardRank both ask Paid which lines the player has been paid for,
 * and record new ones in the member's state and by player. Info, Submit and RewardBingo answer
 * with the picture that State puts together.
 */
#include "backend/Bingo.h"

#include <algorithm>

#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "engine/core/Log.h"

namespace orvale::backend {
namespace {

constexpr int64_t Day = 86400;
constexpr int64_t Week = 7 * Day;
/// 5 January 1970, a Monday.
constexpr int64_t FirstMonday = 4 * Day;
// The longest list of items that a delivery may bring; Submit refuses a longer one before it
// counts through it.
constexpr int MaxItems = 1000;
/// The game's claim ids are 36 characters; longer ones are cut rather than stored whole.
constexpr size_t MaxClaimId = 64;

/// Garden tools, pots, jars and gloves of the main board, from their second to their fifth level. A toolbox or a jar
/// garden is asked for only while it is a part, before it produces: a working one may be the player's only source of
/// its chain, which is why it cannot be sold either.
constexpr std::string_view GoalItems[] = {
    "huayuan_gongju_02",      "huayuan_gongju_03",  "huayuan_gongju_04", "huayuan_gongju_05", "bolirongqi_02",
    "bolirongqi_03",          "huapen_02",          "huapen_03",         "huapen_04",         "huayuan_gongjuxiang_02",
    "huayuan_gongjuxiang_03", "huayuan_shoutao_02", "huayuan_shoutao_03"};

// A reward for the guild's total points. RewardRank compares the total with `from` alone, which
// the total must exceed; `to` is only shown to the game.
struct Tier {
    int from;
    int to;
    const char* reward;
    int count;
};
// Kept in rising order of `from`: RewardRank walks the whole list and keeps the last tier that
// matches, so a tier out of place would be paid instead of a higher one.
constexpr Tier Tiers[] = {{0, 200, "Coin", 500},
                          {200, 500, "Diamond", 20},
                          {500, 1000, "Diamond", 50},
                          {1000, 1'000'000, "huoli_wuqiong", 60}};

/// The cells of each line: rows, then columns, then the full card.
std::vector<int> CellsOf(int step) {
    // Cells are numbered row by row, four to a row: step 1 is the second row, cells 4 to 7, and
    // step 5 the second column, cells 1, 5, 9 and 13. A negative step would count as a row and
    // give negative cells, so callers check it first.
    std::vector<int> cells;
    for (int i = 0; i < 4; ++i) {
        if (step < 4) cells.push_back(step * 4 + i);
        else if (step < 8) cells.push_back(i * 4 + step - 4);
    }
    // A step past 8 matches nothing here or above and leaves the list empty, which LineCleared
    // takes as not cleared.
    if (step == 8) {
        for (int mid = 0; mid < Bingo::Cells; ++mid) cells.push_back(mid);
    }
    return cells;
}

// The full card pays two items and the other lines one each. Deliver's notice names only the first
// entry, so for the full card the order here decides that the Diamonds are announced.
Json LineReward(int step) {
    if (step == 8) {
        return Json::Array(
            {Json::Object({{"id", "Diamond"}, {"cnt", 50}}), Json::Object({{"id", "huoli_wuqiong"}, {"cnt", 30}})});
    }
    return Json::Array(
        {step < 4 ? Json::Object({{"id", "Coin"}, {"cnt", 300}}) : Json::Object({{"id", "Energy"}, {"cnt", 20}})});
}

// The colour number that goes into the chat notice: 1 for a row, 2 for a column, 3 for the full
// card.
int ColourOf(int step) { return step < 4 ? 1 : step < 8 ? 2 : 3; }

std::string DateText(int64_t seconds) { return DateTimeOffset::FromUnixTimeSeconds(seconds).ToString(); }

std::vector<int> Ints(const Json& list) {
    std::vector<int> ints;
    for (const Json& item : list.Items()) ints.push_back(item.AsInt());
    return ints;
}

std::string ClaimIdOf(const Call& call) { return call.StringOr("claimId").substr(0, MaxClaimId); }

Json IntList(const std::vector<int>& ints) {
    Json list = Json::Array();
    for (const int i : ints) list.Push(i);
    return list;
}

/// The item names that the built content's board knows, so that no card asks for an item that does not exist.
std::vector<std::string> KnownGoals(const std::string& contentFolder) {
    // Without tables the text is empty, so no goal is found, each one is logged and the result is
    // empty; the constructor has a fallback for that.
    const auto tables = ContentTables(contentFolder);
    const std::string items = tables ? (*tables)["ItemDesign"].StringOr() : "";
    std::vector<std::string> goals;
    for (const std::string_view goal : GoalItems) {
        // The tabs on both sides make the name match a whole field of the table, not a part of a
        // longer item name.
        if (items.find("\t" + std::string(goal) + "\t") != std::string::npos) goals.emplace_back(goal);
        else Log::Warning("The bingo's goal item is not in ItemDesign: " + std::string(goal));
    }
    // The order of GoalItems is kept, and it matters: Card picks a goal by its index, so a change
    // to the list or to the items known can change the cards of a week that is already under way.
    return goals;
}

}  // namespace

Bingo::Bingo(const Config& config, Database& database, Guilds& guilds, Realtime& realtime, Routes& routes)
    : _database(database), _guilds(guilds), _realtime(realtime), _goals(KnownGoals(config.contentFolder)) {
    // Card draws from this list for every cell and needs at least one entry, so when the content
    // confirms none of the items, all of them are used unchecked.
    if (_goals.empty()) _goals.assign(std::begin(GoalItems), std::end(GoalItems));
    // Progress is kept by guild, a member's state by guild and player, and paid lines by player
    // alone. These primary keys are what the REPLACE and IGNORE in the writes below act on:
    // without them each write would add another row.
    _database.Define(R"(
        CREATE TABLE IF NOT EXISTS bingo_cells (
            group_id TEXT NOT NULL, bid INTEGER NOT NULL, mid INTEGER NOT NULL, progress INTEGER NOT NULL,
            PRIMARY KEY (group_id, bid, mid));
        CREATE TABLE IF NOT EXISTS bingo_members (
            group_id TEXT NOT NULL, bid INTEGER NOT NULL, user_id TEXT NOT NULL, state TEXT NOT NULL,
            PRIMARY KEY (group_id, bid, user_id));
        CREATE INDEX IF NOT EXISTS bingo_members_by_player ON bingo_members (user_id, bid);
        CREATE TABLE IF NOT EXISTS bingo_lines (
            bid INTEGER NOT NULL, user_id TEXT NOT NULL, step INTEGER NOT NULL, claim_id TEXT NOT NULL,
            PRIMARY KEY (bid, user_id, step)))");
    // The handlers keep a bare pointer to this object, so it must stay where it was made for as
    // long as the routes are called.
    routes.commands["guildBingo/prewviewInfo"] = std::bind_front(&Bingo::PreviewInfo, this);
    routes.commands["guildBingo/info"] = std::bind_front(&Bingo::Info, this);
    routes.commands["guildBingo/submit"] = std::bind_front(&Bingo::Submit, this);
    routes.commands["guildBingo/rewardBingo"] = std::bind_front(&Bingo::RewardBingo, this);
    routes.commands["guildBingo/rank"] = std::bind_front(&Bingo::Rank, this);
    routes.commands["guildBingo/rewardRank"] = std::bind_front(&Bingo::RewardRank, this);
}

// Whole weeks since the first Monday, in UTC. At second 1,000,000 the division gives week 1, which
// starts at 950,400 and closes six days later, at 1,468,800. The seventh day, until the next card
// starts, takes no deliveries and is when RewardRank pays.
Bingo::Event Bingo::Current() {
    const int64_t week = (UnixNow() - FirstMonday) / Week;
    const int64_t start = FirstMonday + week * Week;
    return {static_cast<int>(week), start, start + 6 * Day, start + Week};
}

// The week that the call names in `bid`, or the current one when it names none; negative and
// future weeks give nothing. This lets a call that is repeated after the week has turned still
// find the card it was meant for.
std::optional<Bingo::Event> Bingo::EventOf(const Call& call) {
    const Event now = Current();
    const int bid = call.IntOr("bid", now.bid);
    if (bid == now.bid) return now;
    if (bid < 0 || bid > now.bid) return std::nullopt;
    const int64_t start = FirstMonday + int64_t{bid} * Week;
    return Event{bid, start, start + 6 * Day, start + Week};
}

// A refusal by the rules of the game is an ordinary reply with its code in the body, often with
// the card beside it; ApiError is thrown only for arguments of the wrong shape. Null data leaves
// the field out.
Json Bingo::Reply(int code, Json data) {
    Json reply = Json::Object({{"code", code}, {"msg", code == Success ? "ok" : "refused"}});
    if (!data.IsNull()) reply.Set("data", std::move(data));
    return reply;
}

// The guild that the call names must be the one the caller is in now, so no one reads or plays the
// card of another guild. An empty result means not allowed, and the handlers test for it before
// they use it.
std::string Bingo::GuildOfCaller(const Call& call) const {
    const std::string groupId = _guilds.GuildOf(call.userId);
    if (call.userId.empty() || groupId.empty() || call.StringOr("groupId") != groupId) return "";
    return groupId;
}

Json Bingo::Card(const Event& event, std::string_view groupId) const {
    // A guild's id is random, its name is not and is unique: a card drawn from the name is the same on every run of
    // the same game.
    const std::string name = _database.Row("SELECT name FROM groups WHERE id = ?", {groupId})["name"].StringOr();
    // The seed is the hash of a text such as "12:Name". The value of std::hash is up to the
    // standard library, so a build with another one may draw other cards for the same week.
    Random random(std::hash<std::string>{}(std::to_string(event.bid) + ":" + name));
    Json missions = Json::Array();
    for (int mid = 0; mid < Cells; ++mid) {
        // The braces evaluate their entries from left to right, so the draws come in a fixed
        // order. One draw more or fewer here shifts all the cells after it, under progress already
        // stored by cell number. The zeros for progress and submit_count are filled in by State.
        missions.Push(Json::Object({{"mid", mid},
                                    {"goal_id", _goals[random.Range(0, static_cast<int>(_goals.size()))]},
                                    {"goal_cnt", random.Range(1, 4)},
                                    {"goal_progress", random.Range(3, 7)},
                                    {"progress", 0},
                                    {"point", 10},
                                    {"repeat_point", 2},
                                    {"submit_count", 0}}));
    }
    return missions;
}

// The guild's deliveries by cell. A cell without a row has had none and stays 0, so the list has
// an entry for each cell.
std::vector<int> Bingo::Progress(const Event& event, std::string_view groupId) const {
    std::vector<int> progress(Cells, 0);
    for (const Json& row :
         _database.Rows("SELECT mid, progress FROM bingo_cells WHERE group_id = ? AND bid = ?", {groupId, event.bid})) {
        progress[row["mid"].AsInt()] = row["progress"].AsInt();
    }
    return progress;
}

// The member's state in this guild for this week, or a fresh one, which is not written until
// SaveMember. A fresh state has no deliveries, claims or rank_claim, so code that reads those must
// allow for null.
Json Bingo::Member(const Event& event, std::string_view groupId, std::string_view userId) const {
    const Json row = _database.Row("SELECT state FROM bingo_members WHERE group_id = ? AND bid = ? AND user_id = ?",
                                   {groupId, event.bid, userId});
    if (!row.IsNull()) return Json::Parse(row["state"].AsString());
    return Json::Object({{"my_point", 0},
                         {"submits", IntList(std::vector<int>(Cells, 0))},
                         {"rewarded", Json::Array()},
                         {"rank_rewarded", false}});
}

// The lines of the week that the player was paid for, in whichever guild, with the claim id of
// each under its step number as text.
Json Bingo::Paid(const Event& event, std::string_view userId) const {
    std::vector<int> rewarded;
    Json claims = Json::Object();
    // The first entry for a step wins. A line paid by RewardBingo stands in both tables, so
    // without this test it would be listed twice.
    const auto add = [&](int step, const std::string& claimId) {
        if (std::ranges::find(rewarded, step) != rewarded.end()) return;
        rewarded.push_back(step);
        claims.Set(std::to_string(step), claimId);
    };
    // The lines are kept by player, so that they outlast a guild that goes; a line paid before they were is only
    // in the member's state in the guild that paid it.
    for (const Json& row :
         _database.Rows("SELECT step, claim_id FROM bingo_lines WHERE bid = ? AND user_id = ?", {event.bid, userId})) {
        add(row["step"].AsInt(), row["claim_id"].AsString());
    }
    // Asked by player and week without the guild, so that the states in guilds the player has left
    // count as well.
    for (const Json& row :
         _database.Rows("SELECT state FROM bingo_members WHERE user_id = ? AND bid = ?", {userId, event.bid})) {
        const Json member = Json::Parse(row["state"].AsString());
        for (const int step : Ints(member["rewarded"])) add(step, member["claims"][std::to_string(step)].StringOr());
    }
    return Json::Object({{"rewarded", IntList(rewarded)}, {"claims", claims}});
}

// IGNORE keeps the first claim recorded for a line, so a later call can't replace the claim id
// that a retry is compared with.
void Bingo::PayLine(const Event& event, std::string_view userId, int step, std::string_view claimId) {
    _database.Run("INSERT OR IGNORE INTO bingo_lines VALUES (?, ?, ?, ?)", {event.bid, userId, step, claimId});
}

// Replaces the whole state, so `member` must be what Member gave, with the changes made to it; a
// state built anew would lose the points, deliveries and claims.
void Bingo::SaveMember(const Event& event, std::string_view groupId, std::string_view userId, const Json& member) {
    _database.Run("INSERT OR REPLACE INTO bingo_members VALUES (?, ?, ?, ?)", {groupId, event.bid, userId, member});
}

bool Bingo::LineCleared(const std::vector<int>& progress, const Json& missions, int step) const {
    const std::vector<int> cells = CellsOf(step);
    // all_of is true for an empty list, so without the first test a step past the last line would
    // count as cleared.
    return !cells.empty() && std::ranges::all_of(cells, [&](int mid) {
        return progress[mid] >= missions.Items()[mid]["goal_progress"].AsInt();
    });
}

// The card as one member sees it: progress from the guild, submit counts and points from the
// member, paid lines from all their guilds. `gotPoints` is only passed on as get_point, for the
// delivery being answered.
Json Bingo::State(const Event& event, std::string_view groupId, std::string_view userId, int gotPoints) {
    Json missions = Card(event, groupId);
    const std::vector<int> progress = Progress(event, groupId);
    const Json member = Member(event, groupId, userId);
    const std::vector<int> submits = Ints(member["submits"]);
    Json cells = Json::Array();
    for (int mid = 0; mid < Cells; ++mid) {
        Json cell = missions.Items()[mid];
        cell.Set("progress", progress[mid]);
        cell.Set("submit_count", submits[mid]);
        cells.Push(cell);
    }
    Json lines = Json::Array();
    for (int step = 0; step < Lines; ++step)
        lines.Push(Json::Object({{"step", step}, {"rewardInfo", LineReward(step)}}));
    Json tiers = Json::Array();
    for (const Tier& tier : Tiers) {
        tiers.Push(
            Json::Object({{"from", tier.from},
                          {"to", tier.to},
                          {"rewardInfo", Json::Array({Json::Object({{"id", tier.reward}, {"cnt", tier.count}})})}}));
    }
    // The guild's total is its members' points, as its ranking lists them: a member who leaves takes their points
    // along, and counts on the card of the guild they are in, once.
    int total = 0;
    for (const Json& each : _guilds.Members(groupId)) {
        total += Member(event, groupId, each["user_id"].AsString())["my_point"].AsInt();
    }
    return Json::Object({{"bid", event.bid},
                         {"remain_sec", std::max<int64_t>(0, event.end - UnixNow())},
                         {"my_point", member["my_point"]},
                         {"total_point", total},
                         {"get_point", gotPoints},
                         {"need_point", NeedPoint},
                         {"rank_need_point", RankNeedPoint},
                         {"missionInfo", cells},
                         {"rewardInfo", lines},
                         {"rewardedInfo", Paid(event, userId)["rewarded"]},
                         {"rankRewardInfos", tiers},
                         {"start_date", DateText(event.start)},
                         {"end_date", DateText(event.end)}});
}

// Counts one delivery on the current card and gives the points it earned, or nothing, with nothing
// written, when the member has used up their deliveries to that cell. The caller must have checked
// that `mid` is on the card, that the event is open and that the items suffice.
std::optional<int> Bingo::Deliver(std::string_view groupId, std::string_view userId, int mid,
                                  const std::string& deliveryId) {
    const Event event = Current();
    const Json missions = Card(event, groupId);
    const Json& cell = missions.Items()[mid];
    const int goal = cell["goal_progress"].AsInt();
    Json member = Member(event, groupId, userId);
    std::vector<int> submits = Ints(member["submits"]);
    // A member delivers to a cell as often as the cell asks, so that nobody's points pass what the card can give.
    if (submits[mid] >= goal) return std::nullopt;
    std::vector<int> progress = Progress(event, groupId);
    const bool cleared = progress[mid] >= goal;
    // Judged before this delivery is counted. With a goal of 5, the delivery that takes the cell
    // from 4 to 5 still earns 10 points; the next one earns 2 and leaves the cell at 5.
    const int points = cleared ? cell["repeat_point"].AsInt() : cell["point"].AsInt();
    std::vector<bool> wasCleared;
    // Taken before the cell moves, so that the loop at the end can tell the lines this delivery
    // finished from those finished earlier, and each is announced once. One delivery may finish a
    // row, a column and the full card together.
    for (int step = 0; step < Lines; ++step) wasCleared.push_back(LineCleared(progress, missions, step));
    progress[mid] = std::min(goal, progress[mid] + 1);
    _database.Run("INSERT OR REPLACE INTO bingo_cells VALUES (?, ?, ?, ?)", {groupId, event.bid, mid, progress[mid]});

    ++submits[mid];
    member.Set("submits", IntList(submits));
    member.Set("my_point", member["my_point"].AsInt() + points);
    // The points are kept under the delivery's id, so that Submit can give a repeated call the
    // same get_point without counting it again.
    if (!deliveryId.empty()) {
        Json deliveries = member["deliveries"].IsNull() ? Json::Object() : member["deliveries"];
        member.Set("deliveries", deliveries.Set(deliveryId, points));
    }
    SaveMember(event, groupId, userId, member);

    for (int step = 0; step < Lines; ++step) {
        if (wasCleared[step] || !LineCleared(progress, missions, step)) continue;
        const Json reward = LineReward(step).Items()[0];
        _realtime.Post(groupId, Realtime::ChatMessage, userId, "",
                       Json::Object({{"MessageType", Realtime::BingoNotice},
                                     {"bid", event.bid},
                                     {"reward_id", reward["id"]},
                                     {"reward_cnt", reward["cnt"]},
                                     {"reward_color", ColourOf(step)}}));
    }
    return points;
}

// Needs no guild: it tells only the week's number and the seconds left.
Json Bingo::PreviewInfo(const Call&) const {
    const Event event = Current();
    return Reply(Success,
                 Json::Object({{"bid", event.bid}, {"remain_sec", std::max<int64_t>(0, event.end - UnixNow())}}));
}

Json Bingo::Info(const Call& call) {
    const std::string groupId = GuildOfCaller(call);
    if (groupId.empty()) return Reply(NotAllowed);
    const Event event = Current();
    // After the close the card is still sent in full, with the code EventOver.
    return Reply(UnixNow() < event.end ? Success : EventOver, State(event, groupId, call.userId));
}

Json Bingo::Submit(const Call& call) {
    const int mid = call.IntOr("mid", -1);
    const Json& items = call.body["items"];
    if (!items.IsNull() && !items.IsArray()) throw ApiError(Code::InvalidArgument, "items must be a list");
    const std::string groupId = GuildOfCaller(call);
    if (groupId.empty()) return Reply(NotAllowed);
    // A delivery sent again, after its answer was lost, is answered as it was the first time and counts once.
    const std::string deliveryId = call.StringOr("deliveryId").substr(0, MaxClaimId);
    // Looked up before the time is checked and in the week that the call names, so a delivery
    // counted just before the close is still confirmed when its retry comes after it.
    if (const auto sentIn = EventOf(call); sentIn && !deliveryId.empty()) {
        const Json member = Member(*sentIn, groupId, call.userId);
        const Json& counted = member["deliveries"][deliveryId];
        if (!counted.IsNull()) return Reply(Success, State(*sentIn, groupId, call.userId, counted.AsInt()));
    }
    const Event event = Current();
    if (UnixNow() >= event.end) return Reply(EventOver, State(event, groupId, call.userId));
    // A missing list is refused here with a code, while one of another type was thrown out above.
    if (mid < 0 || mid >= Cells || !items.IsArray() || items.Items().size() > MaxItems) return Reply(NotAllowed);
    const Json cell = Card(event, groupId).Items()[mid];
    // Each entry of the list stands for one item: a cell that asks for two needs its goal_id
    // twice. Other entries and any surplus don't matter, and the call still counts as one
    // delivery.
    const auto held = std::ranges::count(items.Items(), cell["goal_id"]);
    if (held < cell["goal_cnt"].AsInt()) return Reply(NotEnoughItems, State(event, groupId, call.userId));
    const std::optional<int> points = Deliver(groupId, call.userId, mid, deliveryId);
    if (!points) return Reply(NotAllowed, State(event, groupId, call.userId));
    return Reply(Success, State(event, groupId, call.userId, *points));
}

Json Bingo::RewardBingo(const Call& call) {
    const std::string groupId = GuildOfCaller(call);
    const auto event = EventOf(call);
    if (groupId.empty() || !event) return Reply(NotAllowed);
    const int step = call.IntOr("step", -1);
    Json member = Member(*event, groupId, call.userId);
    // A line pays the player once a week, whichever guild they were in when it did: one who leaves and founds or
    // joins another is paid nothing again for a line of that week.
    const Json before = Paid(*event, call.userId);
    const std::vector<int> rewarded = Ints(before["rewarded"]);
    // Taken before anything is written, so a first successful claim is answered without claimId,
    // and only a line paid earlier brings one.
    const bool paid = std::ranges::find(rewarded, step) != rewarded.end();
    // A claim asked after again learns which claim was paid for the line, so that the game can tell its own
    // retry from a second claim.
    const auto answer = [&](int code) {
        // State is read when the answer is made, after the writes below, so that a successful
        // claim already shows its line in rewardedInfo.
        Json reply = Reply(code, State(*event, groupId, call.userId));
        if (paid) reply.Set("claimId", before["claims"][std::to_string(step)].StringOr());
        return reply;
    };
    if (UnixNow() >= event->end) return answer(EventOver);
    if (step < 0 || step >= Lines) return Reply(NotAllowed);
    int code = Success;
    // The first reason that applies is the one reported. A line paid in an earlier guild but not
    // cleared on this guild's card gives NotCleared, still with the claimId of the paid claim.
    if (!LineCleared(Progress(*event, groupId), Card(*event, groupId), step)) code = NotCleared;
    else if (member["my_point"].AsInt() < NeedPoint) code = NotAllowed;
    else if (paid) code = AlreadyClaimed;
    if (code == Success) {
        // Only this guild's own list is extended; the merged one from Paid would copy lines of
        // other guilds into this state.
        std::vector<int> mine = Ints(member["rewarded"]);
        mine.push_back(step);
        Json claims = member["claims"].IsNull() ? Json::Object() : member["claims"];
        claims.Set(std::to_string(step), ClaimIdOf(call));
        SaveMember(*event, groupId, call.userId, member.Set("rewarded", IntList(mine)).Set("claims", claims));
        PayLine(*event, call.userId, step, ClaimIdOf(call));
    }
    return answer(code);
}

Json Bingo::Rank(const Call& call) {
    const std::string groupId = GuildOfCaller(call);
    if (groupId.empty()) return Reply(NotAllowed);
    const Event event = Current();
    Json rows = Json::Array();
    std::vector<std::pair<int, Json>> ranked;
    for (const Json& member : _guilds.Members(groupId)) {
        const std::string id = member["user_id"].AsString();
        const Json user = _database.Row("SELECT username, metadata FROM users WHERE id = ?", {id});
        const Json metadata = Json::Parse(user["metadata"].AsString());
        const int points = Member(event, groupId, id)["my_point"].AsInt();
        const int state = member["state"].AsInt();
        ranked.emplace_back(points, Json::Object({{"uid", id},
                                                  {"nickname", user["username"]},
                                                  {"level", metadata["Level"].IntOr()},
                                                  {"user_pic", metadata["Profile_Image"].IntOr()},
                                                  {"my_point", points},
                                                  {"user_level", state == Guilds::Leader      ? 1
                                                                 : state == Guilds::SubLeader ? 2
                                                                                              : 3}}));
    }
    // Highest points first. The sort compares the points alone, and being stable it leaves members
    // with equal points in the order that Members gave them.
    std::ranges::stable_sort(ranked, std::greater<>{}, [](const auto& entry) { return entry.first; });
    for (auto& [points, row] : ranked) rows.Push(std::move(row));
    return Reply(Success, Json::Object({{"rewarded", Member(event, groupId, call.userId)["rank_rewarded"]},
                                        {"rankInfo", rows}}));
}

Json Bingo::RewardRank(const Call& call) {
    // The lines asked for, each a number as the game sends it.
    const Json& asked = call.body["step"];
    if (!asked.IsNull() && !asked.IsArray()) throw ApiError(Code::InvalidArgument, "step must be a list");
    std::vector<int> lines;
    if (asked.IsArray()) {
        for (const Json& step : asked.Items()) lines.push_back(WholeNumber(step, "step"));
    }
    const std::string groupId = GuildOfCaller(call);
    const auto found = EventOf(call);
    if (groupId.empty() || !found) return Reply(NotAllowed);
    const Event event = *found;
    // The opposite of the other handlers: the total is final only once deliveries have ended, so
    // nothing is paid before the close.
    if (UnixNow() < event.end) return Reply(NotAllowed);
    Json member = Member(event, groupId, call.userId);
    const Json empty = Json::Object({{"rewardInfo", Json::Array()}, {"stepRewardInfo", Json::Array()}});
    // Comes before the test of the week, so that a claim whose answer was lost can still be looked
    // up after the next card has started.
    if (member["rank_rewarded"].AsBool()) {
        // Beside the empty grant: which claim was paid and what it paid, for a claim asked after again.
        Json reply = Reply(RankClaimed, empty);
        const Json& claim = member["rank_claim"];
        if (!claim.IsNull()) reply.Set("claimId", claim["claimId"]).Set("claimed", claim["paid"]);
        return reply;
    }
    // An earlier card is only asked after; its rank reward is no longer handed out.
    if (event.bid != Current().bid) return Reply(EventOver, empty);

    const Json missions = Card(event, groupId);
    const std::vector<int> progress = Progress(event, groupId);
    // The lines that the claim names, which pay once a week whichever guild the player was in when they did.
    std::vector<int> rewarded = Ints(Paid(event, call.userId)["rewarded"]), mine = Ints(member["rewarded"]);
    Json steps = Json::Array();
    const int points = member["my_point"].AsInt();
    if (points >= NeedPoint) {
        for (const int line : lines) {
            // Lines that can't be paid are passed over without failing the claim. As each paid
            // line joins `rewarded`, a repeat in the same call is skipped: with only row 2 cleared
            // and unpaid, a request for 2, 2 and 11 pays just 2.
            if (line < 0 || line >= Lines || !LineCleared(progress, missions, line)) continue;
            if (std::ranges::find(rewarded, line) != rewarded.end()) continue;
            rewarded.push_back(line);
            mine.push_back(line);
            steps.Push(line);
        }
    }
    Json rewards = Json::Array();
    const int total = State(event, groupId, call.userId)["total_point"].AsInt();
    if (points >= RankNeedPoint && total > 0) {
        // The highest tier that the total has passed, also when it falls between two.
        const Tier* reached = &Tiers[0];
        for (const Tier& tier : Tiers) {
            // The total must exceed `from`: 500 points stay in the tier from 200 and give 20
            // Diamonds, 501 reach the next and give 50.
            if (tier.from < total) reached = &tier;
        }
        rewards.Push(Json::Object({{"id", reached->reward}, {"cnt", reached->count}}));
    }
    const Json paid = Json::Object({{"rewardInfo", rewards}, {"stepRewardInfo", steps}});
    // Set even when both lists came out empty: a member has one such claim for each card of a
    // guild, whatever it paid.
    member.Set("rewarded", IntList(mine)).Set("rank_rewarded", true);
    // What was paid is kept with the claim id, so that the branch for claims already made can
    // repeat it word for word.
    member.Set("rank_claim", Json::Object({{"claimId", ClaimIdOf(call)}, {"paid", paid}}));
    SaveMember(event, groupId, call.userId, member);
    // Recorded by player as well, so that the same lines aren't paid again in another guild that
    // week.
    for (const Json& line : steps.Items()) PayLine(event, call.userId, line.AsInt(), ClaimIdOf(call));
    return Reply(Success, paid);
}

}  // namespace orvale::backend
