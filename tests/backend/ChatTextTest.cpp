// What other members see of a chat line: no banned word behind accents, hooks, combining marks or a direction
// override, no direction control at all, and every other letter as it was typed.

#include "backend/LiveServer.h"

namespace orvale::backend {
namespace {

using ChatTextTest = LiveServer;

TEST_F(ChatTextTest, BannedWordsAreCaughtUnderMarksAndOverridesAndDirectionControlsGo) {
    // Lines as fast as the test writes them: the chat's pace is not what is looked at here.
    Start(Json::Object({{"backendChatBurst", 100}, {"backendChatLinesPerSecond", 100}}));
    const Player ada = SignUp("ada"), bob = SignUp("bob");
    const std::string guild = Guild(ada, {&bob});
    const auto adaLine = OnChannel(ada, guild);
    const auto bobLine = OnChannel(bob, guild);

    const struct {
        const char* what;
        std::string typed, relayed;
    } lines[] = {
        {"an umlaut", "f\u00fcck you", "*** you"},
        {"a hooked f", "\u0192uck", "***"},
        {"a combining acute", "f\u0301uck", "***"},
        {"combining marks on every letter", "s\u0335h\u0336i\u0337t\u0338", "***"},
        {"a stroked l and a fullwidth a", "\u0142\uff41dy", "\u0142\uff41dy"},
        {"a right-to-left override that shows the word", "\u202ekcuf", "***"},
        {"an override over harmless letters", "\u202eolleh", "olleh"},
        {"isolates, embeddings and marks", "hi \u2067there\u2069 \u202bmy\u202c \u200ffriend\u200e\u061c",
         "hi there my friend"},
        {"an entry with its own accent", "co\u00f1o", "***"},
        {"a word that folds into no entry", "conocer ma\u00f1ana", "conocer ma\u00f1ana"},
        {"accents that stay", "canci\u00f3n \u00e9t\u00e9 \u0161\u010di\u0107",
         "canci\u00f3n \u00e9t\u00e9 \u0161\u010di\u0107"},
        {"marks of another script", "\u0928\u092e\u0938\u094d\u0924\u0947 \u304c\u3093\u3070\u308c",
         "\u0928\u092e\u0938\u094d\u0924\u0947 \u304c\u3093\u3070\u308c"},
        {"right-to-left letters without controls", "\u0645\u0631\u062d\u0628\u0627", "\u0645\u0631\u062d\u0628\u0627"},
    };
    for (const auto& line : lines) {
        const Json ack = bobLine->Ask(LineFrame(guild, line.typed));
        ASSERT_TRUE(ack.Find("channel_message_ack")) << line.what << ": " << ack.Dump();
        const Json content = Json::Parse(ack["channel_message_ack"]["content"].AsString());
        EXPECT_EQ(content["MessageContent"].StringOr(), line.relayed) << line.what;
    }
    ChannelClient::Until([&] { return adaLine->Contents().size() >= std::size(lines); });
    ASSERT_EQ(adaLine->Contents().size(), std::size(lines));
    for (size_t i = 0; i < std::size(lines); ++i) {
        EXPECT_EQ(Json::Parse(adaLine->Contents()[i])["MessageContent"].StringOr(), lines[i].relayed)
            << "as the other member hears it: " << lines[i].what;
    }

    // Names and descriptions go through the same filter.
    EXPECT_EQ(Function(ada, "check_user_name", Json::Object({{"user_name", "\u0192uckface"}}))["payload"]["clean_word"],
              Json("***"));
    const Json description =
        Function(ada, "update_group", Json::Object({{"id", guild}, {"desc", "Lakeside \u202ekcuf\u202c friends"}}));
    EXPECT_EQ(description["message"], Json("The description holds a banned word")) << description.Dump();
}

}  // namespace
}  // namespace orvale::backend
