#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/foundation/ReactiveNumbers.h"
#include "game/guild/ChatRecords.h"
#include "game/guild/bingo/GuildBingoRecords.h"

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
    /// A bingo reward claim sent to the server and not yet granted. It is saved before the request leaves, so
    /// that a reply lost to a crash or to the network is asked after again instead of being lost.
    struct GuildBingoClaim {
        /// Sent with the claim; the server keeps it with the reward it pays.
        std::string claimId;
        int bid = 0;
        /// The end's rank reward with the `lines` claimed beside it; otherwise the single line of `lines`.
        bool rank = false;
        std::vector<::orvale::GuildBingoData::RewardInfo> lines;
        ORVALE_FIELDS(claimId, bid, rank, lines)
    };

    /// A bingo delivery sent to the server and not yet answered. Its items are off the board from the moment it is
    /// made, and held here: they count on the card once the server takes it, or go back to the board if it refuses.
    struct GuildBingoDelivery {
        /// Sent with the delivery; the server counts a delivery once, however often it is sent.
        std::string deliveryId;
        int bid = 0;
        int mid = 0;
        /// The board's items as the delivery found them, by type name.
        std::vector<std::string> sent;
        std::vector<ItemLocalPtr> items;
        ORVALE_FIELDS(deliveryId, bid, mid, sent, items)
    };

    /// What the player has been shown of the bingo event `bid`.
    struct GuildBingoData {
        int bid = 0;
        std::vector<int> clearedMissions;
        std::vector<int> clearedBingos;
        bool isEndPopupShowed = false;
        bool isEventParticipated = false;
        int tutorialStep = 0;
        /// Kept whatever the event: a claim of an earlier card is still settled with that card's server.
        std::vector<GuildBingoClaim> claimsInProgress;
        std::vector<GuildBingoDelivery> deliveriesInProgress;
        ORVALE_FIELDS(bid, clearedMissions, clearedBingos, isEndPopupShowed, isEventParticipated, tutorialStep,
                      claimsInProgress, deliveriesInProgress)
    };

    DateTime HelpRequestTime;
    ReactiveInt CurrentTutorialIndex;
    GuildBingoData BingoData;
    /// Each is "<request key>#<helper's user id>".
    std::set<std::string> ReceivedHelps;
    std::vector<SetHelpMembers> SetHelps;
    std::vector<GetRewardPacks> GetPackages;
    /// The card of the guild the player is in, as the server last gave it (JSON), so that the player is shown their
    /// guild while the server is away; empty while they are in none.
    std::string JoinedGuild;
    /// The newest lines of the joined guild's chat as the server last gave them, oldest first, with the player's own
    /// last energy request however old: the chat shows them while the server is away, until the server's own come.
    std::vector<ChannelMessage> ChatLines;
    /// A line that the player typed and the server has not taken yet. Its name goes with it each time it is sent,
    /// so that the server writes it once, after a restart too.
    struct WaitingChatLine {
        std::string clientId;
        std::string guildId;
        /// The line as it goes to the server (a chat message's text).
        std::string content;
        /// When it was typed, on the server's clock.
        std::string typed;
        ORVALE_FIELDS(clientId, guildId, content, typed)
    };
    /// Oldest first.
    std::vector<WaitingChatLine> ChatWaiting;
    ORVALE_FIELDS(HelpRequestTime, CurrentTutorialIndex, BingoData, ReceivedHelps, SetHelps, GetPackages, JoinedGuild,
                  ChatLines, ChatWaiting)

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
