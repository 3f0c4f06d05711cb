/*
 * Checks which of two season packs a player is offered, judged by the paid flag, earlier
 * purchases, the time since them and the simple pack's sale dates, and checks the icon and name
 * that season points carry in the shop. GetPackageType receives no player, so a test that replaces
 * `user` must set UserData::Instance again. The pack tests use a two-row shop table, while the
 * season test loads the built-in tables and makes a new player for each season.
 */
#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "engine/base/Enum.h"
#include "game/data/AtlasConfig.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/lobby_event/shop/LobbyEventPacks.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/ShopDataUtils.h"
#include "game/shop/ShopLocal.h"
#include "support/Testing.h"

namespace orvale {
namespace {

using PackageType = LobbyEventPackPopup::PackageType;

/// The two packs of a season, on sale in December 2026.
class HolidayPacks : public testing::Test {
public:
    // The simple row sells only in December 2026 and the premium row from 2026 to 2046, so a date
    // after that December shows whose dates count. The clock starts inside both.
    HolidayPacks() {
        Design::Install("Shop_InAppDesign",
                        "Key|TabID|PurchaseType|PurchaseCount|StartDate|EndDate\n"
                        "Simple|Holiday|IA|1|20261201|20261231\n"
                        "Premium|Holiday|IA|1|20260101|20461231");
        user->Init();
        UserData::Instance = user.get();
        At(DateTime(2026, 12, 10, 12, 0, 0));
    }
    static void At(DateTime now) { Calendar::UseVirtual(now); }
    // Records a purchase by hand, as a count and the paid flag. No time is passed in, so the clock
    // must already stand at the moment of purchase.
    void Buy(const std::string& key) {
        user->Shop->AddPurchaseCount(key);
        user->Shop->IsPayUser = true;
    }
    static PackageType Offered() { return LobbyEventPackPopup::GetPackageType("Simple", "Premium"); }

    std::shared_ptr<UserData> user = UserData::Parse();
};

// Neither pack is bought here, so the paid flag alone decides: Pack599 stands for the simple key
// and Pack999 for the premium one.
TEST_F(HolidayPacks, ANewPlayerIsOfferedTheSimplePackAndOneWhoPaidThePremiumOne) {
    EXPECT_EQ(Offered(), PackageType::Pack599);
    user->Shop->IsPayUser = true;
    EXPECT_EQ(Offered(), PackageType::Pack999);
}

TEST_F(HolidayPacks, AfterBuyingOnePackTheOtherWaitsMoreThanADay) {
    struct Case {
        const char* bought;
        double hoursLater;
        PackageType offered;
    };
    // The values lie on both sides of 24 hours after the purchase. Once that time is over the
    // offer is the pack not yet bought, so a buyer of Premium gets Simple although the paid flag
    // is set.
    for (const Case& c : {Case{"Simple", 0, PackageType::None}, Case{"Simple", 23.999, PackageType::None},
                          Case{"Simple", 24.001, PackageType::Pack999}, Case{"Premium", 23.999, PackageType::None},
                          Case{"Premium", 25, PackageType::Pack599}}) {
        // Each case needs a new player, or the purchase of the case before would still count. The
        // instance has to follow, since it would otherwise point to the old player.
        user = UserData::Parse();
        user->Init();
        UserData::Instance = user.get();
        const DateTime bought(2026, 12, 10, 12, 0, 0);
        At(bought);
        Buy(c.bought);
        At(bought.AddHours(c.hoursLater));
        EXPECT_EQ(Offered(), c.offered) << c.bought << " bought " << c.hoursLater << " hours ago";
    }
}

TEST_F(HolidayPacks, NothingIsOfferedOnceBothAreBoughtOrOutsideTheSimplePacksDates) {
    Buy("Simple");
    Buy("Premium");
    // More than nine days after the purchases, so None comes from both packs being bought and not
    // from the wait between them.
    At(DateTime(2026, 12, 20));
    EXPECT_EQ(Offered(), PackageType::None);

    user = UserData::Parse();
    user->Init();
    UserData::Instance = user.get();
    // Past the end of the simple row and well inside the premium one. Even a paid player, who
    // would be offered Premium in December, gets nothing.
    At(DateTime(2027, 1, 5));
    EXPECT_EQ(Offered(), PackageType::None) << "the premium pack's own dates are not looked at";
    user->Shop->IsPayUser = true;
    EXPECT_EQ(Offered(), PackageType::None);
}

TEST_F(HolidayPacks, APackThatTheTableLacksIsNeverOffered) {
    EXPECT_EQ(LobbyEventPackPopup::GetPackageType("Missing", "Premium"), PackageType::None);
}

/// A pack pays points to the season that runs. On its card they wear the token that the season's own screens show,
/// under the name of that token's chain, so that what a player reads matches the picture and the board's items.
TEST(SeasonPoints, APacksPointsWearTheRunningSeasonsTokenAndItsName) {
    Design::Load(Design::BuiltInText());
    const std::pair<LobbyEvent, ItemType> tokens[] = {
        {LobbyEvent::Spring_0, ItemType::chuntian_22_jingyanzhi_01},
        {LobbyEvent::Easter_0, ItemType::fuhuojie_22_jingyanzhi_01},
        {LobbyEvent::Summer_0, ItemType::xiatian_22_jingyanzhi_01},
        {LobbyEvent::Halloween_0, ItemType::wanshengjie_jingyanzhi_01},
        {LobbyEvent::Christmas_0, ItemType::dongtian_21_jingyanzhi_01},
    };
    for (const auto& [season, token] : tokens) {
        const std::string key = EnumName(season);
        const auto user = UserData::Parse();
        user->Init();
        user->FirstAccessDate = DateTime(2027, 3, 1);
        UserData::Instance = user.get();
        Calendar::UseVirtual(DateTime(2027, 3, 1, 12));
        LobbyEventController controller(*user);
        // The date is the same for all five seasons, so the completed start quest decides which
        // one runs. The assertion below matters because the icon is then asked for by the general
        // name LobbyEventPoint, without a season.
        user->Quest->Completed.Add(Design::Get<LobbyEventDesign>(key).StartQuest.front());
        ASSERT_EQ(controller.GetCurrentEvents(), std::vector<std::string>{key});

        EXPECT_EQ(ShopDataUtils::TryGetSprite_Shop("LobbyEventPoint", 150), AtlasConfig::GetItemIcon(token)) << key;
        // The chain is found by number: its category value is one below the token's item value, so
        // renumbering either enum would break this check.
        const auto chain = static_cast<ItemCategory>(static_cast<int>(token) - 1);
        EXPECT_EQ(LobbyEventController::GetCurrencyName(season), AppUtils::LocFormat("CategoryName_" + EnumName(chain)))
            << key;
    }
}

}  // namespace
}  // namespace orvale
