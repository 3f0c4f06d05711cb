#include <signal.h>

#include <memory>

#include "game/foundation/AppUtils.h"
#include "game/guild/ChatController.h"
#include "game/guild/GuildController.h"
#include "game/ui/BubbleupNoticeView.h"
#include "support/FoundGuild.h"
#include "support/ServerProcess.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// A founder with the guild's chat open on a shared server, which then stops answering: it hangs, or is killed.
struct GuildOutage : testing::Test {
    GuildOutage() {
        FoundGuild(game, "Ada", "Quiet Pier");
        game.Until([&] { return Chat().IsConnected() && game.Shown("chatPage/btnEmoticon"); }, "the chat open");
    }
    ~GuildOutage() override {
        if (hung) server.Kill();
    }

    ChatController& Chat() { return game.Get<ChatController>(); }
    /// The server takes nothing more and answers nothing, but its connections stay open: a machine that hangs.
    void Hang() {
        kill(server.Pid(), SIGSTOP);
        hung = true;
    }
    static bool Toasted(const char* term) {
        return std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), AppUtils::LocFormat(term)) > 0;
    }
    /// The player's own lines in the chat's list, as the server gave them back.
    std::vector<std::string> MyLines() {
        std::vector<std::string> mine;
        for (const auto& [key, entry] : game.Get<GuildController>().DicGuildChatList()) {
            const auto line = std::dynamic_pointer_cast<GuildChatData>(entry);
            if (line && line->Type == ChatType::Right) mine.push_back(line->Chat);
        }
        return mine;
    }

    ServerProcess server;
    Driver game;
    bool hung = false;
};

TEST_F(GuildOutage, AnEmoticonOrALineThatAHungServerNeverTookIsToldAsNotSent) {
    // Either kind of line goes while the chat looks open, and the server never answers it.
    struct Case {
        const char* what;
        std::function<void(Driver&)> send;
    };
    const Case cases[] = {
        {"an emoticon",
         [](Driver& game) {
             game.Tap("chatPage/btnEmoticon");
             game.Wait(1);
             game.Tap("emoticonPicker/item#2");
         }},
        {"a line",
         [](Driver& game) {
             game.Tap("chatPage/btnChat");
             game.Wait(1);
             game.Type("anyone there");
             game.Type("\n");
         }},
    };
    for (const Case& sent : cases) {
        SCOPED_TRACE(sent.what);
        game.Until([&] { return Chat().IsConnected() && game.Shown("chatPage/btnEmoticon"); }, "the chat open");
        game.Until([&] { return !Toasted("UIGuild_NetworkError"); }, "the last toast gone");
        Hang();
        sent.send(game);
        game.Until([&] { return Toasted("UIGuild_NetworkError"); }, "the player told that it did not go");
        EXPECT_TRUE(MyLines().empty());
        // A hung machine is then switched off and on again: what it had not taken is gone.
        server.Kill();
        hung = false;
        server.Restart();
    }
}

}  // namespace
}  // namespace orvale
