#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvale {

/// One of the places where bytes from outside enter the game, set up to be fed anything.
class Reader {
public:
    /// "save", "table", "reply" (to the game's HTTP requests), "request" (to the backend), "frame" (on the backend's
    /// guild socket), "link" (a community link's deciphered query), "chat" (a guild channel's message), "guild",
    /// "friend" and "bingo" (replies to those calls of the game's) or "mail" (the mailbox's reply).
    static std::unique_ptr<Reader> Create(std::string_view name);

    virtual ~Reader() = default;

    /// Sound inputs, to be damaged.
    virtual std::vector<std::string> Seeds() = 0;
    /// Refusing the input is fine. Throws when the reader breaks a promise that its callers rely on.
    virtual void Read(std::string_view input) = 0;
};

}  // namespace orvale
