#include "backend/Residents.h"

#include "backend/WordFilter.h"
#include "engine/base/DateTime.h"

namespace orvale::backend {
namespace {

struct Resident {
    const char* name;
    int level;
};

/// Each resident wears a picture of their own, drawn for them after the player's: the N-th resident's is
/// FirstPicture + N. The player's pictures are the cast of the story, whose faces no neighbour borrows.
constexpr int FirstPicture = 100;

// The people of the lake: the ferry, the mill, the orchards and the market square.
constexpr Resident Townsfolk[] = {
    {"Marta Reed", 12},      {"Tobin Alder", 31},  {"Ilse Baker", 8},     {"Pim Ferris", 17},
    {"Nell Willow", 22},     {"Bram Miller", 14},  {"Greta Lantern", 9},  {"Oskar Pike", 26},
    {"Lotte Marsh", 5},      {"Hugo Tinker", 19},  {"Wren Orchard", 11},  {"Elsie Dawn", 7},
    {"Finn Boatwright", 24}, {"Mira Heron", 16},   {"Jonas Quill", 28},   {"Tilda Plum", 6},
    {"Cas Lakeside", 20},    {"Rosa Thimble", 13}, {"Anders Kettle", 35}, {"Pia Bramble", 4},
    {"Ned Lighthouse", 27},  {"Hanne Fig", 10},    {"Ivo Netmender", 18}, {"Liesl Honey", 15},
    {"Gus Cobble", 23},      {"Dora Fern", 3},     {"Milo Pebble", 9},    {"Aggie Rowan", 30},
    {"Teo Sparrow", 12},     {"Britt Clover", 21}, {"Knut Oar", 33},      {"Sanne Mist", 8},
    {"Per Candlewick", 25},  {"Ylva Reedbed", 14}, {"Emil Saltbox", 19},  {"Frida Moss", 6},
    {"Bea Tidewater", 11},   {"Lars Weaver", 29},  {"Inge Blossom", 7},   {"Otto Ripple", 16},
    {"Nora Hearth", 13},     {"Sten Harbour", 24}, {"Ada Larkspur", 9},   {"Kai Driftwood", 18},
    {"Vera Pinecone", 21},   {"Olle Barley", 10},  {"Runa Moonpond", 32}, {"Tove Cattail", 15},
};

int64_t StartOfTodayMicros() { return DateTimeOffset(DateTime::Today()).ToUnixTimeMilliseconds() * 1000; }

}  // namespace

Residents::Residents(Database& database, Accounts& accounts, Social& social)
    : _database(database), _accounts(accounts), _social(social) {
    Seed();
}

void Residents::Seed() {
    const std::string now = DateTime::UtcNow().ToIso8601();
    int number = 0;
    for (const Resident& resident : Townsfolk) {
        char id[32];
        std::snprintf(id, sizeof id, "%s%02d", IdPrefix.data(), ++number);
        char tag[16];
        std::snprintf(tag, sizeof tag, "ORV%05d", number * 7919 % 100000);
        const int picture = FirstPicture + number;
        if (!_database.Row("SELECT id FROM users WHERE id = ?", {id}).IsNull()) {
            // A resident who has been renamed, or given a picture of their own, since an older server seeded the
            // file takes the new name and picture.
            _database.Run(
                "UPDATE users SET username = ?1, search_name = ?5, metadata = json_set(metadata, '$.user_name', ?1, "
                "'$.profile_image', ?2, '$.Profile_Image', ?2), update_time = ?3 WHERE id = ?4 AND (username <> ?1 OR "
                "json_extract(metadata, '$.Profile_Image') IS NOT ?2 OR json_extract(metadata, '$.profile_image') "
                "IS NOT ?2)",
                {resident.name, picture, now, id, FoldedName(resident.name)});
            continue;
        }
        const Json metadata = Json::Object({{"Level", resident.level},
                                            {"level", resident.level},
                                            {"Save_Timestamp", UnixNow()},
                                            {"save_timestamp", UnixNow()},
                                            {"tag", tag},
                                            {"user_name", resident.name},
                                            {"profile_image", picture},
                                            {"Profile_Image", picture}});
        _database.Run(
            "INSERT INTO users (id, username, search_name, metadata, level, create_time, update_time) VALUES (?, ?, ?, "
            "?, ?, ?, ?)",
            {id, resident.name, FoldedName(resident.name), metadata, resident.level, now, now});
    }
}

void Residents::ActFor(std::string_view playerId) {
    if (IsResident(playerId)) return;
    const int64_t answerBefore = UnixNowMicros() - AnswerDelaySeconds * 1'000'000;
    for (const Json& row :
         _database.Rows("SELECT user_id FROM relations WHERE other_id = ? AND state = ? AND user_id LIKE 'resident-%' "
                        "AND update_time <= ?",
                        {playerId, Social::Received, answerBefore})) {
        _social.AddFriend(row["user_id"].AsString(), playerId);
    }

    // A present a day from each resident friend, from the day after the friendship began.
    const int64_t today = StartOfTodayMicros();
    for (const Json& row : _database.Rows(
             "SELECT user_id FROM relations WHERE other_id = ? AND state = ? AND user_id LIKE 'resident-%' "
             "AND update_time < ? AND user_id NOT IN (SELECT sender_id FROM gifts WHERE recipient_id = ? AND "
             "period_end = ?)",
             {playerId, Social::Friends, today, playerId, NextMidnightMs()})) {
        const std::string resident = row["user_id"].AsString();
        _social.SendGift(resident, playerId, "Present");
        _accounts.UpdateMetadata(resident,
                                 Json::Object({{"Save_Timestamp", UnixNow()}, {"save_timestamp", UnixNow()}}));
    }

    // Residents take what they are given at once.
    _database.Run("DELETE FROM notifications WHERE sender_id = ? AND code = ? AND user_id LIKE 'resident-%'",
                  {playerId, Social::Gift});
}

}  // namespace orvale::backend
