#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "game/foundation/ReactiveNumbers.h"

#include <set>
#include <string>
#include <vector>

namespace orvale {

/// An energy request, by chat message key, that the player has helped.
struct SetHelpMembers {
    std::string key;
    int64_t request_timestamp = 0;
    ORVALE_FIELDS(key, request_timestamp)
};

/// A gift package, by chat message key, that the player has claimed.
struct GetRewardPacks {
    std::string key;
    ORVALE_FIELDS(key)
};

/// The guild's share of the save.
struct GuildLocal {
    /// What the player has been shown of the bingo event `bid`.
    struct GuildBingoData {
        int bid = 0;
        std::vector<int> clearedMissions;
        std::vector<int> clearedBingos;
        bool isEndPopupShowed = false;
        bool isEventParticipated = false;
        int tutorialStep = 0;
        ORVALE_FIELDS(bid, clearedMissions, clearedBingos, isEndPopupShowed, isEventParticipated, tutorialStep)
    };

    DateTime HelpRequestTime;
    ReactiveInt CurrentTutorialIndex;
    GuildBingoData BingoData;
    /// Each is "<request key>#<helper's user id>".
    std::set<std::string> ReceivedHelps;
    std::vector<SetHelpMembers> SetHelps;
    std::vector<GetRewardPacks> GetPackages;
    ORVALE_FIELDS(HelpRequestTime, CurrentTutorialIndex, BingoData, ReceivedHelps, SetHelps, GetPackages)

    DateTime GetHelpTime() const { return HelpRequestTime; }
    /// Now, on the game clock.
    void ResetHelpTime();
    void ClearHelpTime() { HelpRequestTime = DateTime::MinValue(); }
    /// Keeps the later of the stored time and this one.
    void TrySetHelpTime(DateTime time);
    bool IsHelpReceived(const std::string& messageId, const std::string& senderUid) const;
    void AddReceivedHelp(const std::string& messageId, const std::string& senderUid);
    bool HasSetHelp(const std::string& key) const;
    bool HasPackage(const std::string& key) const;
};

}  // namespace orvale
