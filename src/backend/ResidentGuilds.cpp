#include "backend/ResidentGuilds.h"

#include "engine/base/DateTime.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <vector>

namespace orvale::backend {
namespace {

struct Founding {
    /// The name that the server keeps and searches, and that other games read, whatever their language.
    const char* name;
    /// A term of the game's texts, kept in the guild's metadata as "name_key", so that each player reads the name in
    /// their own language.
    const char* nameKey;
    /// A term of the game's texts, so that each player reads it in their own language.
    const char* description;
    bool open;
    int minLevel;
    int logo;
    int firstResident;
    int residents;
};

// The townsfolk after the last founding's, who look for a player's guild.
constexpr int FirstNewcomer = 45;
constexpr int LastNewcomer = 48;

constexpr Founding Foundings[] = {
    {"Lakeside Lanterns", "GuildName_Resident_Lanterns", "GuildDesc_Resident_Lanterns", true, 0, 3, 1, 8},
    {"Reed and Rowan", "GuildName_Resident_ReedRowan", "GuildDesc_Resident_ReedRowan", false, 3, 11, 9, 6},
    {"The Old Mill", "GuildName_Resident_OldMill", "GuildDesc_Resident_OldMill", true, 0, 27, 15, 30},
};

// What the townsfolk say over the guild's table: terms of the game's texts, so that each player reads them in their
// own language, as the emoticons are. A line about the time of day is said only then, by the town's clock: the hours
// from `from` to before `to`, round midnight where `to` is the smaller.
struct Line {
    const char* term;
    int from = 0, to = 24;
};
constexpr Line Lines[] = {
    {"GuildChat_Resident_01", 5, 12},  // Morning, everyone!
    {"GuildChat_Resident_02", 6, 11},  // come by before noon
    {"GuildChat_Resident_03"},
    {"GuildChat_Resident_04"},
    {"GuildChat_Resident_05"},
    {"GuildChat_Resident_06"},
    {"GuildChat_Resident_07"},
    {"GuildChat_Resident_08"},
    {"GuildChat_Resident_09", 8, 20},  // Rain tonight
    {"GuildChat_Resident_10", 7, 20},  // I have time today
    {"GuildChat_Resident_11"},
    {"GuildChat_Resident_12", 21, 2},  // Good night
    {"Emoticon_1"},
    {"Emoticon_2"},
    {"Emoticon_3"},
};

bool SaidAt(const Line& line, int hour) {
    return line.from <= line.to ? hour >= line.from && hour < line.to : hour >= line.from || hour < line.to;
}

/// A resident's line is not said again in a guild until this many others have been said there.
constexpr int FreshLines = 6;

std::string ResidentId(int number) {
    char id[32];
    std::snprintf(id, sizeof id, "%s%02d", Residents::IdPrefix.data(), number);
    return id;
}

/// A key in the form of a random id, drawn from the round's own dice so that the same round asks with the same key.
std::string RequestKey(Random& random) {
    char key[40];
    const uint64_t high = random.NextBits(), low = random.NextBits();
    std::snprintf(key, sizeof key, "%08x-%04x-4%03x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>(high >> 16 & 0xFFFF), static_cast<unsigned>(high & 0xFFF),
                  static_cast<unsigned>(0x8000 | (low >> 48 & 0x3FFF)),
                  static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return key;
}

Json Message(const char* type, Json content, int picture) {
    return Json::Object({{"MessageType", type}, {"MessageContent", std::move(content)}, {"ProfileImage", picture}});
}

/// The lines that the residents may say now in the guild: those of this hour that are not among the last few that they
/// said there, so that two of them never say the same thing one after the other.
std::vector<const char*> FreshLinesOf(Database& database, std::string_view groupId) {
    std::vector<std::string> said;
    // Their helps and deliveries come between their lines: a few times as many messages are looked at.
    for (const Json& row : database.Rows("SELECT content FROM channel_messages WHERE group_id = ? AND sender_id LIKE "
                                         "'resident-%' ORDER BY seq DESC LIMIT ?",
                                         {groupId, FreshLines * 8})) {
        const std::optional<Json> content = Json::TryParse(row["content"].StringOr());
        if (!content || !content->IsObject() || (*content)["MessageType"] != Json("CHAT_MESSAGE")) continue;
        said.push_back((*content)["MessageContent"].StringOr());
        if (std::ssize(said) == FreshLines) break;
    }
    std::vector<const char*> fresh;
    const int hour = DateTime::Now().ToLocalTime().Hour();
    for (const Line& line : Lines) {
        if (SaidAt(line, hour) && std::ranges::find(said, line.term) == said.end()) fresh.push_back(line.term);
    }
    return fresh;
}

/// Keeps the term of the guild's name in its metadata, also in a file seeded before the names had terms. Only the
/// townsfolk's own guild of that name: a player's guild that took the name first keeps its metadata as it is.
void KeepNameKey(Database& database, const std::string& groupId, const Founding& founding) {
    if (database.Row("SELECT group_id FROM resident_guilds WHERE group_id = ?", {groupId}).IsNull()) return;
    Json meta = Json::Parse(database.Row("SELECT metadata FROM groups WHERE id = ?", {groupId})["metadata"].AsString());
    if (meta["name_key"] == Json(founding.nameKey)) return;
    meta.Set("name_key", founding.nameKey);
    database.Run("UPDATE groups SET metadata = ? WHERE id = ?", {meta, groupId});
}

}  // namespace

ResidentGuilds::ResidentGuilds(Database& database, Guilds& guilds, Realtime& realtime, Bingo& bingo)
    : _database(database), _guilds(guilds), _realtime(realtime), _bingo(bingo) {
    _database.Define(R"(
        CREATE TABLE IF NOT EXISTS resident_guilds (group_id TEXT PRIMARY KEY, last_round INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS newcomer_guilds (
            group_id TEXT PRIMARY KEY, next_newcomer INTEGER NOT NULL, last_round INTEGER NOT NULL))");
    Seed();
}

void ResidentGuilds::Seed() {
    for (const Founding& founding : Foundings) {
        if (const Json found = _guilds.FindByName(founding.name); !found.IsNull()) {
            KeepNameKey(_database, found["id"].AsString(), founding);
            continue;
        }
        const std::string leader = ResidentId(founding.firstResident);
        if (!_guilds.GuildOf(leader).empty()) continue;
        const std::string id =
            _guilds.Create(leader, founding.name, founding.description, founding.open,
                           Json::Object({{"logo", founding.logo}, {"min_level", founding.minLevel}}));
        for (int i = 1; i < founding.residents; ++i) {
            _guilds.Seat(id, ResidentId(founding.firstResident + i), i == 1 ? Guilds::SubLeader : Guilds::Member);
        }
        _database.Run("INSERT INTO resident_guilds VALUES (?, ?)", {id, UnixNow() / RoundSeconds});
        KeepNameKey(_database, id, founding);
    }
}

void ResidentGuilds::ActFor(std::string_view playerId) {
    if (Residents::IsResident(playerId)) return;
    // A closed guild's leader answers after a minute.
    for (const Json& request :
         _database.Rows("SELECT g.group_id FROM group_users g JOIN resident_guilds r ON r.group_id = g.group_id "
                        "WHERE g.user_id = ? AND g.state = 3 AND g.update_time <= ?",
                        {playerId, UnixNowMicros() - Residents::AnswerDelaySeconds * 1'000'000})) {
        const std::string groupId = request["group_id"].AsString();
        if (_guilds.GuildOf(playerId).empty() && _guilds.Members(groupId).size() < size_t(Guilds::MaxMembers)) {
            _guilds.Accept(_guilds.Members(groupId).front()["user_id"].AsString(), groupId, playerId);
        }
    }

    const std::string groupId = _guilds.GuildOf(playerId);
    if (groupId.empty()) return;
    bool newcomers = false;
    Json clock = _database.Row("SELECT last_round FROM resident_guilds WHERE group_id = ?", {groupId});
    if (clock.IsNull()) {
        if (!WelcomeNewcomers(groupId)) return;
        newcomers = true;
        clock = _database.Row("SELECT last_round FROM newcomer_guilds WHERE group_id = ?", {groupId});
    }
    const int64_t now = UnixNow() / RoundSeconds;
    int64_t round = clock["last_round"].AsLong();
    // Between rounds a member's call writes nothing, and a read stays a read: it waits for no sync of the disk.
    if (round == now) return;
    // A long absence is not played out in full.
    round = std::max(round, now - MaxRoundsAtOnce);
    while (round < now) Round(groupId, ++round);
    if (newcomers) _database.Run("UPDATE newcomer_guilds SET last_round = ? WHERE group_id = ?", {now, groupId});
    else _database.Run("UPDATE resident_guilds SET last_round = ? WHERE group_id = ?", {now, groupId});
}

bool ResidentGuilds::WelcomeNewcomers(std::string_view groupId) {
    const int64_t now = UnixNow();
    const Json clock = _database.Row("SELECT next_newcomer FROM newcomer_guilds WHERE group_id = ?", {groupId});
    if (clock.IsNull()) {
        // The first newcomer comes a day after the guild is first seen.
        _database.Run("INSERT INTO newcomer_guilds VALUES (?, ?, ?)",
                      {groupId, now + NewcomerDaySeconds, now / RoundSeconds});
    } else if (const int64_t due = clock["next_newcomer"].AsLong(); due <= now) {
        const int64_t days = (now - due) / NewcomerDaySeconds + 1;
        for (int64_t i = 0; i < std::min<int64_t>(days, MaxNewcomersAtOnce); ++i) SendNewcomer(groupId);
        _database.Run("UPDATE newcomer_guilds SET next_newcomer = ? WHERE group_id = ?",
                      {due + days * NewcomerDaySeconds, groupId});
    }
    // Asked at each call of each of its members: whether a resident is among them, not the whole list.
    return !_database
                .Row(
                    "SELECT 1 AS found FROM group_users WHERE group_id = ? AND state < 3 AND substr(user_id, 1, ?) = ? "
                    "LIMIT 1",
                    {groupId, static_cast<int64_t>(Residents::IdPrefix.size()), std::string(Residents::IdPrefix)})
                .IsNull();
}

void ResidentGuilds::SendNewcomer(std::string_view groupId) {
    for (int number = FirstNewcomer; number <= LastNewcomer; ++number) {
        const std::string resident = ResidentId(number);
        // Already in a guild, or waiting on one.
        if (!_database.Row("SELECT state FROM group_users WHERE user_id = ?", {resident}).IsNull()) continue;
        try {
            _guilds.JoinGuild(resident, groupId);
            return;
        } catch (const ApiError&) {
            // Full, above their level, or closed to them: the guild's own rules say no, as they would to a player.
        }
    }
}

void ResidentGuilds::Round(std::string_view groupId, int64_t round) {
    // Drawn from the guild's name, not its random id, as the bingo card is: the same game meets the same residents.
    const std::string name = _database.Row("SELECT name FROM groups WHERE id = ?", {groupId})["name"].StringOr();
    Random random(std::hash<std::string>{}(name + ":" + std::to_string(round)));
    std::vector<std::string> residents;
    for (const Json& member : _guilds.Members(groupId)) {
        const std::string id = member["user_id"].AsString();
        if (Residents::IsResident(id)) residents.push_back(id);
    }
    if (residents.empty()) return;
    const auto anyone = [&] { return residents[random.Range(0, static_cast<int>(residents.size()))]; };
    const auto write = [&](const std::string& resident, const Json& content) {
        try {
            _realtime.Write(resident, groupId, content);
        } catch (const ApiError&) {
            // A resident keeps to the same rules as a player; a refused message is simply not said.
        }
    };

    if (random.NextDouble() < 0.5) {
        const std::string resident = anyone();
        // Each speaks with the picture that their profile shows.
        const Json user = _database.Row("SELECT metadata FROM users WHERE id = ?", {resident});
        const int picture = Json::Parse(user["metadata"].StringOr("{}"))["Profile_Image"].IntOr();
        const std::vector<const char*> fresh = FreshLinesOf(_database, groupId);
        write(resident, Message("CHAT_MESSAGE", fresh[random.Range(0, static_cast<int>(fresh.size()))], picture));
    }
    // A player's open energy request gets one resident's help a round.
    for (const Json& request :
         _database.Rows("SELECT key, user_id FROM energy_requests WHERE group_id = ? AND helps < ? AND created > ? AND "
                        "user_id NOT LIKE 'resident-%'",
                        {groupId, Realtime::MaxHelps, UnixNow() - Realtime::EnergyRequestSeconds})) {
        const std::string key = request["key"].AsString();
        for (const std::string& resident : residents) {
            if (!_database.Row("SELECT key FROM energy_helps WHERE key = ? AND helper_id = ?", {key, resident})
                     .IsNull()) {
                continue;
            }
            const Json help = Json::Object(
                {{"sender_uid", resident}, {"target_uid", request["user_id"]}, {"requestMessageKey", key}});
            write(resident, Message("HELP_ENERGY", help.Dump(), 0));
            break;
        }
    }
    if (random.NextDouble() < 0.1) {
        const std::string resident = anyone();
        const Json ask =
            Json::Object({{"sender_uid", resident}, {"target_uid", ""}, {"requestMessageKey", RequestKey(random)}});
        write(resident, Message("REQ_ENERGY", ask.Dump(), 0));
    }
    if (UnixNow() < Bingo::Current().end && random.NextDouble() < 0.4) {
        _bingo.Deliver(groupId, anyone(), random.Range(0, Bingo::Cells));
    }
}

}  // namespace orvale::backend
