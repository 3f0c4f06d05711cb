#pragma once

#include "engine/core/OrderedMap.h"
#include "game/net/NakamaSessionApi.h"
#include "game/net/Packets.h"

namespace orvale {

class UserData;

/// The server's copy of the save. No data means that there is none, unless it could not be fetched or read.
struct ServerCopy {
    std::shared_ptr<UserData> data;
    bool failed = false;
};

struct ResPacketDataSetUser {
    ResOptionData optionData;
    double timestamp = 0;
    /// The server holds a later save of this install, numbered `save_number`, and kept that one.
    bool stale = false;
    int64_t save_number = 0;
    ORVALE_FIELDS(optionData, timestamp, stale, save_number)
};

/// This install's numbers for its saves. With each save the server learns which of an install's saves came last, so
/// that one that reaches it late (the game gave up on it and sent a newer one) is not kept over the newer.
struct SaveNumbers {
    /// Made once for the data folder; made anew, with the numbers, when the preferences are lost.
    static std::string InstallId();
    /// Larger than any this install gave before, across restarts and kills: it is on the disk before it is given.
    static int64_t Next();
    /// The server holds a save of this install with that number: the next is larger.
    static void Passed(int64_t number);
};

/// Moves the save to and from the game server. A failure of the network or the server gives an empty result.
/// Only SaveUserData signs in by itself.
class NakamaStorageApi final : public Object {
public:
    static constexpr const char* SAVE_UPLOAD_KEY = "save_player_data";
    static constexpr const char* SAVE_METADATA_KEY = "save_metadata";

    using Keys = std::vector<std::string>;
    using Entries = OrderedMap<std::string, std::string>;

    static NakamaStorageApi& Instance();

    /// Serialises the record before it returns; the record need not outlive the task.
    Task<std::optional<ResPacketDataSetUser>> SaveUserData(UserData& userData);
    Task<ServerCopy> LoadUserData();

    Task<std::optional<Entries>> Download(Keys keys = {SAVE_UPLOAD_KEY, SAVE_METADATA_KEY});
    Task<bool> Upload(Entries data);
    /// What is stored for the player that a platform account is linked to. It also proves that account to the server.
    Task<std::optional<Entries>> SyncDataWithAuth(std::string userId, std::string provider, std::string token,
                                                  Keys keys = {SAVE_UPLOAD_KEY, SAVE_METADATA_KEY});
    Task<std::optional<Json>> FilterUsers(int limit, int offset);

    /// Null unless the entries hold both a readable save and its metadata.
    static std::shared_ptr<UserData> ParseUserData(const Entries& result);
    /// The same, but tells a save that cannot be read from none.
    static ServerCopy ReadServerCopy(const Entries& result);

private:
    /// The payload of a function that succeeded.
    Task<std::optional<Json>> Call(std::string function, Json request);
    Task<std::optional<Entries>> CallForEntries(std::string function, Json request);
};

}  // namespace orvale
