/*
 * Checks when shop packages tied to an event's decoration groups get their deadline. The fixture
 * installs the event, its decorations, its shop groups and four packages; each test then builds
 * the controller, buys decorations and reads the deadlines back from the user's shop. An unset end
 * time means that the package has not opened.
 */
#include "LobbyEventFixture.h"
#include "engine/core/MessageBus.h"
#include "game/decorations/LobbyObjectMessages.h"
#include "game/shop/ShopLocal.h"

namespace orvale {
namespace {

/// Christmas's shop in December with FrontGate first; a package opens after two of its decorations, another after
/// one of whatever group came first, and a third needs none.
class LobbyEventShopPackages : public LobbyEventFixture {
protected:
    LobbyEventShopPackages() {
        At(DateTime(2021, 12, 5, 9, 0, 0));
        Events("Christmas_0|EventPoint||9|0|1|30|60|20211125|20211231|20211231|20211201|20211231\n");
        Design::Install("LobbyObjectDesign", "Key|NameKey|IconKey\nGate|N|gate\nLamp|N|lamp\nBell|N|bell");
        Design::Install("LobbyEventShopDesign",
                        "Key|LobbyEvent|GroupKey|Index|Cost|PurchasableCount|ResetType|GroupMinOpenDays|"
                        "NextGroupMinBuyCount|LobbyObject\n"
                        "H_FrontGate|Christmas_0|FrontGate|-1||||7|0|\n"
                        "H_Fountain|Christmas_0|Fountain|-1||||7|0|\n"
                        "H_Mansion|Christmas_0|Mansion|-1||||7|0|\n"
                        "H_Terrarium|Christmas_0|Terrarium|-1||||7|0|\n"
                        "Gate|Christmas_0|FrontGate|1|10|1|0|||Gate\n"
                        "Lamp|Christmas_0|FrontGate|2|10|1|0|||Lamp\n"
                        "Bell|Christmas_0|Fountain|1|10|1|0|||Bell");
        // The last column names the event, the group and the number of decorations; `First` stands
        // for whichever group was laid out first, and an empty cell ties the package to no event.
        // ChangeToTargetEndTime is in hours: FirstPack, opened at 9:00 on 5 December, ends at 9:00
        // on the 7th.
        Design::Install(
            "Shop_InAppDesign",
            "Key|TabID|PurchaseType|InAppUSD|InAppKey|SaleTypes|ChangeToTargetEndTime|LobbyEventShopOpened\n"
            "GatePack|LobbyPack_Gate|IA|5.99|p1|MultiplePack|24|Christmas_0;FrontGate;2\n"
            "FirstPack|LobbyPack_First|IA|5.99|p2||48|Christmas_0;First;1\n"
            "FreePack|LobbyPack_Free|IA|5.99|p3||12|Christmas_0;Fountain;0\n"
            "Plain|LobbyPack_Plain|IA|5.99|p4||12|");
    }
    DateTime EndOf(const std::string& key) { return user->Shop->GetEndTime(key); }
    /// Hours from `from` to the package's deadline; the clock moves a little between readings.
    double HoursTo(const std::string& key, DateTime from) { return (EndOf(key) - from).TotalHours(); }
    // The purchase is recorded before the message goes out, so whoever handles the message can
    // already count it.
    void Buy(const std::string& key) {
        Local().PurchaseItem("Christmas_0", key);
        MessageBus::Publish(PurchaseLobbyObjectMsg{"Christmas_0", key});
    }
};

TEST_F(LobbyEventShopPackages, APackageOpensOnceItsGroupHasEnoughDecorationsAndKeepsItsFirstDeadline) {
    const DateTime start = AppUtils::GetGameTime();
    Controller();
    EXPECT_NEAR(HoursTo("FreePack", start), 12, 0.01) << "a package that needs nothing opens at once";
    EXPECT_FALSE(EndOf("GatePack").IsSet());
    EXPECT_FALSE(EndOf("Plain").IsSet());

    Buy("Gate");
    EXPECT_NEAR(HoursTo("FirstPack", start), 48, 0.01) << "the first group laid out is FrontGate";
    EXPECT_FALSE(EndOf("GatePack").IsSet()) << "one decoration of two";

    At(DateTime(2021, 12, 6, 9, 0, 0));
    Buy("Lamp");
    EXPECT_NEAR(HoursTo("GatePack", DateTime(2021, 12, 6, 9, 0, 0)), 24, 0.01);
    // Were the deadline set anew on 6 December, it would lie 24 + 48 = 72 hours from `start`.
    Buy("Gate");
    EXPECT_NEAR(HoursTo("FirstPack", start), 48, 0.01) << "opened once, its deadline never moves";
}

TEST_F(LobbyEventShopPackages, NoPackageOpensOnceChristmasIsOver) {
    // FreePack asks for no decorations, so only the event's end on 31 December can hold it back.
    At(DateTime(2022, 1, 2, 9, 0, 0));
    Controller();
    EXPECT_FALSE(EndOf("FreePack").IsSet());
}

}  // namespace
}  // namespace orvale
