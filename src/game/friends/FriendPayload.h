#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Json.h"

#include <string>
#include <vector>

namespace orvale {

/// What the game server's friend functions send back, and the metadata that it keeps on every account.
struct FriendPayload {
    struct UserMetadata {
        int level = 0;
        /// Seconds since 1970: the last save.
        int64_t save_timestamp = 0;
        /// Seconds since 1970: when the server last heard from the player's game, a call or its chat answering.
        int64_t seen_timestamp = 0;
        std::string tag;
        std::string best_level;
        std::string servoorvale_id;
        std::string user_name;
        std::string garden_content;
        int profile_image = 0;
        int helped_count = 0;
        std::string request_message_key;
        int tortoise_power = 0;
        int tortoises_discovered = 0;
        int score = 0;
        int stars = 0;
        bool disabled = false;
        ORVALE_FIELDS(level, save_timestamp, seen_timestamp, tag, best_level, servoorvale_id, user_name, garden_content,
                      profile_image, helped_count, request_message_key, tortoise_power, tortoises_discovered, score,
                      stars, disabled)
    };

    struct User {
        std::string id;
        std::string username;
        std::string display_name;
        std::string avatar_url;
        UserMetadata metadata;
        ORVALE_FIELDS(id, username, display_name, avatar_url, metadata)
    };

    struct Stats {
        std::string best_level;
        int tortoise_power = 0;
        int tortoises_discovered = 0;
        int score = 0;
        int stars = 0;
        ORVALE_FIELDS(best_level, tortoise_power, tortoises_discovered, score, stars)
    };

    struct Metadata {
        struct Gifts {
            std::vector<std::string> recipients;
            /// Milliseconds since 1970: the end of the gifting period.
            int64_t reset_timestamp = 0;
            /// Milliseconds since 1970: the server's now as it answered, which the game's server clock reads; 0 from a
            /// server that does not say.
            int64_t server_time = 0;
            ORVALE_FIELDS(recipients, reset_timestamp, server_time)
        };
        struct Invite {
            int rewards_claimed = 0;
            int invites_sent = 0;
            int64_t reset_timestamp = 0;
            ORVALE_FIELDS(rewards_claimed, invites_sent, reset_timestamp)
        };
        Gifts gifts;
        Invite invite;
        ORVALE_FIELDS(gifts, invite)
    };

    /// A present's notification. Times are microseconds since 1970.
    struct Gift {
        std::string gift_id;
        int64_t reg_timestamp = 0;
        int64_t expire_timestamp = 0;
        ORVALE_FIELDS(gift_id, reg_timestamp, expire_timestamp)
    };

    struct Invite {
        int64_t timestamp = 0;
        ORVALE_FIELDS(timestamp)
    };

    struct UpdateInfoResponse {
        std::string tag;
        ORVALE_FIELDS(tag)
    };

    struct CheckUserNameResponse {
        std::string clean_word;
        ORVALE_FIELDS(clean_word)
    };
};

}  // namespace orvale
