#pragma once

#include "engine/core/Reactive.h"
#include "game/guild/GuildRecords.h"

#include <string>
#include <vector>

namespace orvale {

/// One claimable energy help, as the energy popup shows it.
struct GuildEnergyData {
    std::string MessageId;
    std::string Name;
    std::string Uid;
    int64_t TimeStamp = 0;
    int UserPic = 0;
    /// Not known of a held help, so 0.
    int Level = 0;
    bool Able = false;

    GuildEnergyData() = default;
    explicit GuildEnergyData(const GetHelpMembers& help)
        : MessageId(help.message_id),
          Name(help.nickname),
          Uid(help.sender_uid),
          TimeStamp(help.request_timestamp),
          UserPic(help.user_pic),
          Able(true) {}
};

/// The helps the player's own energy requests received and the player has not claimed, for this run. The chat fills
/// them from what arrives; claims are remembered in the save, so the history never brings a claimed one back.
class GuildHelpListController {
public:
    static constexpr int EnergyPerHelp = 10;

    static std::vector<GetHelpMembers>& GetHelps();
    static ReactiveProperty<int>& GetHelpCnt();

    static void CleanUp();
    static void RemoveGetHelpMembers(const GuildEnergyData& data);
    static void ClearGetHelpMembers();
    static std::vector<int64_t> GetHelpMembersTimestamp();
    static std::vector<std::string> GetReqHelpList();
    /// Files a help unless it is held already; false when it was.
    static bool AddHelp(GetHelpMembers help);
};

}  // namespace orvale
