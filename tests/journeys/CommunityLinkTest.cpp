/*
 * Drives gift links from their encrypted query to the popup and the player's balance. Link builds
 * such a link, Open hands it to the running game, and the tests compare diamonds or coins before
 * and after. One test claims a link that carries an id, then tries repeats and bad ones; the other
 * starts the game from a link without an id.
 */
#include "engine/base/Crypto.h"
#include "engine/base/Settings.h"
#include "engine/net/DeepLinks.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/TimeUtil.h"
#include "support/BoardJourney.h"

namespace orvale {
namespace {

struct CommunityLinkJourney : BoardJourney {
    // Encrypts with the key and IV that Settings holds, then encodes the bytes in Base64 so that
    // they fit in a URL.
    static std::string Link(const std::string& query) {
        const std::string cipher =
            Crypto::EncryptAes128(query, Settings::GetString("deepLinkKey"), Settings::GetString("deepLinkIv"));
        return "orvale://gift?dldata=" + Base64::Encode(cipher);
    }
    void Open(const std::string& link) {
        DeepLinks::Activate(link);
        game.Wait(1);
    }
    std::string ShownText() { return game.Text("ViewDeepLinkReward/textError"); }
    int Diamonds() { return game.Get<UserData>().Jewel.Value(); }
};

TEST_F(CommunityLinkJourney, AGiftIsTakenOnceAndAnOldOrBrokenLinkGivesNothing) {
    game.StartOn(*save);
    game.Settle();
    const int before = Diamonds();
    const std::string gift = Link("id=harvest-gift&expired=2099-12-31&Diamond=30");

    Open(gift);
    game.Tap("ViewDeepLinkReward/buttonOk");
    game.Wait(2);
    EXPECT_EQ(Diamonds(), before + 30);

    Open(gift);
    EXPECT_EQ(ShownText(), AppUtils::LocFormat("Popup_Text_CommunityReward_already"));
    game.Tap("ViewDeepLinkReward/buttonOk");
    game.Wait(1);

    Open(Link("id=old-gift&expired=" + TimeUtil::Now().AddDays(-1).ToString("yyyy-MM-dd") + "&Diamond=30"));
    EXPECT_EQ(ShownText(), AppUtils::LocFormat("Popup_Text_CommunityReward_expired"));
    game.Tap("ViewDeepLinkReward/buttonOk");
    game.Wait(1);

    // Outside input that makes no sense is no error of the game's.
    Open("orvale://gift?dldata=" + Base64::Encode("sixteen bytes!!!"));
    Open(Link("Diamond=-300"));
    EXPECT_FALSE(game.Shown("ViewDeepLinkReward"));
    EXPECT_EQ(Diamonds(), before + 30);

    // The claim must outlast the session: after the restart the same id still answers that it was
    // taken.
    game.Restart();
    game.Settle();
    Open(gift);
    EXPECT_EQ(ShownText(), AppUtils::LocFormat("Popup_Text_CommunityReward_already"));
}

TEST_F(CommunityLinkJourney, TheLinkThatStartsTheGameIsOfferedFirstAndOnlyOKGrantsIt) {
    game.StartOn(*save);
    DeepLinks::SetStartUrl(Link("Coin=250"));
    // The start link outlives a restart, so it is cleared on leaving the test, even by a failed
    // check.
    const Finally forget([] { DeepLinks::SetStartUrl({}); });
    const int coins = game.Get<UserData>().Gold.Value();

    game.Restart();
    game.Until("ViewDeepLinkReward/buttonOk");
    // Going back closes the offer without granting the 250 coins.
    game.Back();
    game.Wait(1);
    EXPECT_EQ(game.Get<UserData>().Gold.Value(), coins);

    // Without an id the same link may be taken again, at every start.
    game.Restart();
    game.Until("ViewDeepLinkReward/buttonOk");
    game.Tap("ViewDeepLinkReward/buttonOk");
    game.Wait(2);
    EXPECT_EQ(game.Get<UserData>().Gold.Value(), coins + 250);
}

}  // namespace
}  // namespace orvale
