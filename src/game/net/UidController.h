#pragma once

#include <string>

#include "engine/core/Stream.h"

namespace orvale {

/// The player's id on the game server, kept in the save file.
class UidController {
public:
    struct UserIdUpdate {
        static void Publish();
        /// At most one signal a frame.
        static Stream<> Receive();
    };

    static UidController& Instance();
    UidController();

    std::string Id() const { return _id.value_or(""); }
    bool EmptyId() const { return Id().empty(); }
    /// Nothing before the first sign-in; the empty text after the account was deleted.
    const std::optional<std::string>& KnownId() const { return _id; }
    void SetId(const std::string& id);

private:
    void ReportId() const;

    std::optional<std::string> _id;
};

}  // namespace orvale
