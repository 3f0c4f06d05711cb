/*
 * Runs the piggy bank rules against small design tables and an empty save: SetPiggyBank opens a
 * jar, AddAmount turns an earning into points for the open jars and queues a flight per tab, and
 * the purchase check compares the points with the design row. The controller works on the user
 * data that the fixture holds, so tests read results from there and set amounts there directly to
 * reach a limit. The last test needs no jar and checks the fill stages of the two views.
 */
#include "engine/base/Design.h"
#include "engine/core/Container.h"
#include "engine/core/MessageBus.h"
#include "engine/qt/Application.h"
#include "game/data/UserData.h"
#include "game/foundation/Disposables.h"
#include "game/offers/PiggyBankDataLocal.h"
#include "game/offers/piggy_bank/PiggyBankController.h"
#include "game/offers/piggy_bank/views/PiggyBankJar.h"
#include "game/offers/piggy_bank/views/PiggyBankSliderView.h"
#include "game/ui/ScreenController.h"
#include "support/Testing.h"

namespace orvale {
namespace {

using Earn = PiggyBankController::PointEarnType;

/// Two jars of one tab, one of another, and one without a design row.
struct PiggyBankTest : testing::Test {
    PiggyBankTest() {
        Design::Install("Shop_InAppDesign",
                        "Key|TabID|PurchaseType|SaleTypes\n"
                        "Half|LobbySummerPiggyBank|IA|PiggyBank\n"
                        "Half2|LobbySummerPiggyBank|IA|PiggyBank\n"
                        "Whole|LobbySpringPiggyBank|IA|PiggyBank\n"
                        "Plain|LobbySpringPack|IA|PiggyBank");
        Design::Install("Shop_PiggyBankDesign",
                        "Key|MinPurchasablePoint|MaxPoint|EarnPointTypeList|EarnPointRatioList\n"
                        "Half|300|1000|1|0.5\n"
                        "Half2|0|500|2;1;1|9;0.5;7\n"
                        "Whole|0|1000|1|1");
        game.BindReference(*user);
        game.Bind<SceneDisposable>();
        game.Bind<ScreenController>();
        game.Bind<PiggyBankController>();
    }

    PiggyBankController& Piggy() { return game.Resolve<PiggyBankController>(); }
    // GetData gives null for a jar that is not open, so call this only after the jar has been set.
    PiggyBankData& Jar(const std::string& key) { return *user->PiggyBankData->GetData(key); }
    // Flights are looked up by tab, not by jar key. The result is a copy, so a later AddAmount
    // leaves it unchanged.
    PiggyBankEffectData Queued(const std::string& tab) { return *Piggy().PendingEffects().Find(tab); }

    Application app;
    std::shared_ptr<UserData> user = UserData::Parse("{}");
    // Declared last, so the container is destroyed first, while the user data bound into it by
    // reference is still alive.
    Container game;
};

TEST_F(PiggyBankTest, PointsAreTheRatioOfTheEnergyTruncatedAndEveryUseQueuesAFlight) {
    Piggy().SetPiggyBank("Half");
    // 3 x 0.5 = 1.5 gives 1 point, and the next use, 1 x 0.5, gives none. Each use is truncated by
    // itself, so 4 energy in two uses earns 1 point, not 2.
    Piggy().AddAmount(3, Earn::ConsumeEnergy);
    EXPECT_EQ(Jar("Half").CurrentAmount, 1);
    Piggy().AddAmount(1, Earn::ConsumeEnergy);
    EXPECT_EQ(Jar("Half").CurrentAmount, 1);
    // Two uses before the player is back in the city make one flight of their sums.
    const PiggyBankEffectData flight = Queued("LobbySummerPiggyBank");
    EXPECT_EQ(flight.fromValue, 4);
    EXPECT_EQ(flight.toValue, 1);
    EXPECT_TRUE(flight.isSuccess);

    // Half lists no ratio for this kind of earning, so nothing is added.
    Piggy().AddAmount(5, Earn::MergeItem);
    EXPECT_EQ(Jar("Half").CurrentAmount, 1);
}

TEST_F(PiggyBankTest, AFullJarKeepsItsCapAndItsFlightSaysSo) {
    Piggy().SetPiggyBank("Whole");
    Jar("Whole").CurrentAmount = 995;
    // 995 + 20 is cut to 1000. The 5 points that fit still make this use a success; the next one
    // adds none, and the flag of the waiting flight turns false.
    Piggy().AddAmount(20, Earn::ConsumeEnergy);
    EXPECT_EQ(Jar("Whole").CurrentAmount, 1000);
    EXPECT_TRUE(Queued("LobbySpringPiggyBank").isSuccess);
    Piggy().AddAmount(20, Earn::ConsumeEnergy);
    EXPECT_EQ(Jar("Whole").CurrentAmount, 1000);
    EXPECT_FALSE(Queued("LobbySpringPiggyBank").isSuccess);
    EXPECT_TRUE(Piggy().IsPiggyBankMax("Whole"));
}

TEST_F(PiggyBankTest, JarsOfTwoTabsBothFillAndEachIsAnnounced) {
    Piggy().SetPiggyBank("Half");
    Piggy().SetPiggyBank("Whole");
    std::vector<std::string> updated;
    Lifetime scope;
    MessageBus::Receive<PiggyBankUpdate>().Subscribe(
        scope, [&](const PiggyBankUpdate& update) { updated.push_back(update.PiggyBankKey); });
    Piggy().AddAmount(10, Earn::ConsumeEnergy);
    EXPECT_EQ(Jar("Half").CurrentAmount, 5);
    EXPECT_EQ(Jar("Whole").CurrentAmount, 10);
    EXPECT_EQ(updated, (std::vector<std::string>{"Half", "Whole"}));
}

TEST_F(PiggyBankTest, OpeningAgainStartsEmptyOneLevelUpAndKeepsOneJarATab) {
    Piggy().SetPiggyBank("Half");
    EXPECT_EQ(Jar("Half").Level, 0);
    Piggy().AddAmount(100, Earn::ConsumeEnergy);
    // Half2 shares its tab with Half and so replaces it, while the level carries over: 0 for Half,
    // then 1 and 2 as Half2 is opened twice.
    Piggy().SetPiggyBank("Half2");
    EXPECT_EQ(user->PiggyBankData->GetData("Half"), nullptr);
    EXPECT_EQ(Jar("Half2").Level, 1);
    EXPECT_EQ(Jar("Half2").CurrentAmount, 0);
    Piggy().SetPiggyBank("Half2");
    EXPECT_EQ(Jar("Half2").Level, 2);
    EXPECT_EQ(user->PiggyBankData->GetLevel("Whole"), -1);
    // A kind of earning listed twice is paid at its first ratio.
    Piggy().AddAmount(10, Earn::ConsumeEnergy);
    // 10 x 0.5 = 5; the later ratio of 7 would have given 70.
    EXPECT_EQ(Jar("Half2").CurrentAmount, 5);
}

TEST_F(PiggyBankTest, AJarMayBeBoughtFromItsMarkOrWithoutOneWhenFull) {
    // Half has a mark of 300 points. Half2 has 0 there, which counts as no mark, so it must reach
    // its maximum of 500.
    const struct {
        const char* key;
        int amount;
        bool purchasable;
    } cases[] = {{"Half", 299, false}, {"Half", 300, true}, {"Half2", 499, false}, {"Half2", 500, true}};
    for (const auto& [key, amount, purchasable] : cases) {
        Piggy().SetPiggyBank(key);
        Jar(key).CurrentAmount = amount;
        EXPECT_EQ(Piggy().IsPiggyBankPurchasable(key), purchasable) << key << " at " << amount;
    }
    EXPECT_FALSE(Piggy().IsPiggyBankPurchasable("Whole"));
    // Without a design row a saved jar earns nothing and cannot be bought, but its points still count.
    user->PiggyBankData->PiggyBankDatas.Set("Plain", std::make_shared<PiggyBankData>(PiggyBankData{"Plain", 40, 0}));
    Piggy().AddAmount(10, Earn::ConsumeEnergy);
    EXPECT_EQ(Piggy().GetPoints("Plain"), 40);
    EXPECT_FALSE(Piggy().IsPiggyBankPurchasable("Plain"));
}

TEST_F(PiggyBankTest, TheJarAndTheGaugeShowFillStagesByRatioAndByPoints) {
    const std::pair<float, int> triggers[] = {{0.f, 0},   {0.2f, 1},  {0.33f, 2}, {0.65f, 2},
                                              {0.66f, 3}, {0.89f, 3}, {0.9f, 4},  {1.f, 4}};
    for (const auto& [ratio, trigger] : triggers) EXPECT_EQ(PiggyBankFX::GetTrigger(ratio), trigger) << ratio;
    // The gauge goes by points, and its limits fall differently: 1200 still belongs to stage 1,
    // while 3400 already begins stage 3.
    const std::pair<int, int> stages[] = {{0, 0}, {1, 1}, {1200, 1}, {1201, 2}, {3399, 2}, {3400, 3}, {5000, 3}};
    for (const auto& [points, stage] : stages) EXPECT_EQ(PiggyBankSliderView::BannerStage(points), stage) << points;
    // The index counts from 0 and the clip names from 1, so 2 names set3.
    EXPECT_EQ(PiggyBankFX::GetFrontClip(2), "FX_jar_frontdeco_set3");
    EXPECT_EQ(PiggyBankFX::GetBackClip(2), "FX_Bubble_backdeco_set3");
    EXPECT_EQ(PiggyBankFX::GetTrigger(5), "");
}

}  // namespace
}  // namespace orvale
