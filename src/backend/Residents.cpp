#include "backend/Residents.h"

#include "engine/base/DateTime.h"

namespace orvale::backend {
namespace {

struct Resident {
    const char* name;
    int picture;
    int level;
};

// The people of the lake: the ferry, the mill, the orchards and the market square.
constexpr Resident Townsfolk[] = {
    {"Marta Reed", 1, 12},       {"Old Tobin", 28, 31},   {"Ilse Baker", 2, 8},      {"Pim Ferris", 3, 17},
    {"Nell Willow", 29, 22},     {"Bram Miller", 4, 14},  {"Greta Lantern", 30, 9},  {"Oskar Pike", 5, 26},
    {"Lotte Marsh", 6, 5},       {"Hugo Tinker", 7, 19},  {"Wren Orchard", 8, 11},   {"Elsie Dawn", 9, 7},
    {"Finn Boatwright", 10, 24}, {"Mira Heron", 1, 16},   {"Jonas Quill", 2, 28},    {"Tilda Plum", 3, 6},
    {"Cas Lakeside", 4, 20},     {"Rosa Thimble", 5, 13}, {"Anders Kettle", 6, 35},  {"Pia Bramble", 7, 4},
    {"Ned Lighthouse", 8, 27},   {"Hanne Fig", 9, 10},    {"Ivo Netmender", 10, 18}, {"Liesl Honey", 28, 15},
    {"Gus Cobble", 29, 23},      {"Dora Fern", 30, 3},    {"Milo Pebble", 0, 9},     {"Aggie Rowan", 1, 30},
    {"Teo Sparrow", 2, 12},      {"Britt Clover", 3, 21}, {"Knut Oar", 4, 33},       {"Sanne Mist", 5, 8},
    {"Per Candlewick", 6, 25},   {"Ylva Reedbed", 7, 14}, {"Emil Saltbox", 8, 19},   {"Frida Moss", 9, 6},
    {"Bea Tidewater", 10, 11},   {"Lars Weaver", 28, 29}, {"Inge Blossom", 29, 7},   {"Otto Ripple", 30, 16},
    {"Nora Hearth", 0, 13},      {"Sten Harbour", 1, 24}, {"Ada Larkspur", 2, 9},    {"Kai Driftwood", 3, 18},
    {"Vera Pinecone", 4, 21},    {"Olle Barley", 5, 10},  {"Runa Moonpond", 6, 32},  {"Tove Cattail", 7, 15},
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
        if (!_database.Row("SELECT id FROM users WHERE id = ?", {id}).IsNull()) {
            // A resident who has been renamed since an older server seeded the file takes the new name.
            _database.Run(
                "UPDATE users SET username = ?1, metadata = json_set(metadata, '$.user_name', ?1), "
                "update_time = ?2 WHERE id = ?3 AND username <> ?1",
                {resident.name, now, id});
            continue;
        }
        const Json metadata = Json::Object({{"Level", resident.level},
                                            {"level", resident.level},
                                            {"Save_Timestamp", UnixNow()},
                                            {"save_timestamp", UnixNow()},
                                            {"tag", tag},
                                            {"user_name", resident.name},
                                            {"profile_image", resident.picture},
                                            {"Profile_Image", resident.picture}});
        _database.Run(
            "INSERT INTO users (id, username, metadata, level, create_time, update_time) VALUES (?, ?, ?, ?, ?, ?)",
            {id, resident.name, metadata, resident.level, now, now});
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
