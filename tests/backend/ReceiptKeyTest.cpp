// The key that signs the sandbox store's receipts is the server's alone: one that it makes at its first start and
// keeps in its data folder, or the operator's own. The key that earlier games carried in their settings, which anyone
// could read, signs nothing.

#include <sys/stat.h>

#include "backend/LiveServer.h"

namespace orvale::backend {
namespace {

/// What earlier games shipped in their settings as "receiptKey".
constexpr std::string_view ShippedKey = "orvale-development-receipt-key-01";

struct ReceiptKeyTest : LiveServer {
    /// A receipt for the player and product, signed with a key of the caller's choosing, as a forger makes it.
    static std::string Forged(std::string_view key, const std::string& id, const Player& buyer) {
        const std::string product = "orvale.guild_offer_1";
        const std::string signature = Crypto::ToHex(Crypto::HmacSha256(key, id + '\n' + product + '\n' + buyer.id));
        return Json::Object({{"id", id}, {"product", product}, {"uid", buyer.id}, {"signature", signature}}).Dump();
    }

    /// A receipt that the server signs for the purchase, as the game's sandbox store asks for one.
    static std::string Issued(const Player& buyer) {
        return Function(buyer, "store_receipt",
                        Json::Object({{"product_id", "orvale.guild_offer_1"}}))["payload"]["receipt"]
            .StringOr();
    }

    /// The answer to buying the guild pack with the receipt: an acknowledgement, or the refusal's code.
    static Json Buy(ChannelClient& line, const std::string& guild, const std::string& receipt, const std::string& key) {
        const Json payload =
            Json::Object({{"packageKey", "Guild_Offer_1"}, {"requestMessageKey", key}, {"receipt", receipt}});
        const Json reply = line.Ask(
            MessageFrame(guild, Json::Object({{"MessageType", "BUY_PACKAGE"}, {"MessageContent", payload.Dump()}})));
        return reply.Find("channel_message_ack") ? Json("bought") : reply["error"]["code"];
    }

    static std::string KeyFile() { return Folder() + "/server/receipt-key"; }
};

TEST_F(ReceiptKeyTest, TheServerSignsWithAKeyOfItsOwnAndNeverWithTheShippedOne) {
    // A pack is bought once a week by each player: each purchase that should go through is another player's.
    Start();
    const Player ada = SignUp("ada"), bob = SignUp("bob"), cid = SignUp("cid"), dan = SignUp("dan");
    const std::string guild = Guild(ada, {&bob, &cid, &dan});

    // Made at the first start, strong, and readable by the server's user alone.
    const auto kept = Files::Read(KeyFile());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size(), 64u);
    struct stat file{};
    ASSERT_EQ(stat(KeyFile().c_str(), &file), 0);
    EXPECT_EQ(file.st_mode & 0777, 0600u);

    const std::string bobsBeforeRestart = Issued(bob);
    {
        const auto adaLine = OnChannel(ada, guild);
        EXPECT_EQ(Buy(*adaLine, guild, Forged(ShippedKey, "forged-1", ada), "p1"), Json(7));
        EXPECT_EQ(Buy(*adaLine, guild, Issued(ada), "p2"), Json("bought")) << "the sandbox store's purchase";
    }

    // The same key after a restart, so that a receipt signed before it still pays; the shipped key, even when an
    // operator's settings name it, is not taken.
    Start(Json::Object({{"receiptKey", ShippedKey}}));
    EXPECT_EQ(Files::Read(KeyFile()), kept);
    {
        const auto bobLine = OnChannel(bob, guild);
        EXPECT_EQ(Buy(*bobLine, guild, Forged(ShippedKey, "forged-2", bob), "p3"), Json(7));
        EXPECT_EQ(Buy(*bobLine, guild, bobsBeforeRestart, "p4"), Json("bought"));
    }

    // An operator's own key signs when the settings give one, and the key that the server made then does not.
    const std::string ownKey = "the operator's own key, kept from view";
    Start(Json::Object({{"receiptKey", ownKey}}));
    const auto cidLine = OnChannel(cid, guild);
    EXPECT_EQ(Buy(*cidLine, guild, Forged(ownKey, "own-1", cid), "p5"), Json("bought"));
    const auto danLine = OnChannel(dan, guild);
    EXPECT_EQ(Buy(*danLine, guild, Forged(*kept, "made-1", dan), "p6"), Json(7));
}

}  // namespace
}  // namespace orvale::backend
