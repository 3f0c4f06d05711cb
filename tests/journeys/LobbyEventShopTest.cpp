/*
 * Plays the seasonal shops by touch: previewing and buying decorations, the Christmas packs, and
 * Summer's flower booster. A decoration goes from its shop cell to a preview in its slot in town,
 * and from there to a purchase that spends event points and saves the look, or to a cancel that
 * restores the slot. The fixtures prepare the save before the start, and the tests then compare
 * balance, purchase count, saved choice and what stands in the slot, so a purchase that went
 * halfway is noticed. Clock jumps reach the end of a season and the day between packs.
 */
#include "driver/Targets.h"
#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/base/Settings.h"
#include "game/city/MapDataLocal.h"
#include "game/foundation/AppUtils.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/lobby_event/shop/LobbyEventChangeObjectPopup.h"
#include "game/lobby_event/shop/LobbyEventChangeables.h"
#include "game/lobby_event/views/LobbyEventShopPopup.h"
#include "game/shop/ShopLocal.h"
#include "game/ui/UIViewController.h"
#include "support/DecorationJourney.h"

namespace orvale {
namespace {

/// The quay, restored long before the chapel's quest, which has started Halloween: its pumpkin lantern post goes in
/// the quay's lamp slot, after the slot's three lamps.
struct HalloweenDecoration : DecorationJourney {
    // One key serves three purposes: the row of the lobby object table, the row of the shop table,
    // and the name of the cell in the shop.
    static constexpr const char* Row = "Halloween_0_Kiosk_Lamp";
    static constexpr const char* Popup = "ViewLobbyEventChangeObject";
    // Looks count from 0, so the slot's own three lamps take 0 to 2 and the post comes next.
    static constexpr int PostLook = 3;

    HalloweenDecoration() {
        // The quest is read from the season's own row, so the fixture follows the table if the
        // start is moved.
        ReachQuest(Design::Get<LobbyEventDesign>("Halloween_0").StartQuest.front());
        save->FirstAccessDate = DateTime::Now().AddDays(-30);
        // Saved reads the player's map by this pair, so both must be set before a test asks for
        // the slot.
        area = Post().MapArea;
        number = Post().ChangeableIndex;
    }
    static const LobbyObjectDesign& Post() { return Design::Get<LobbyObjectDesign>(Row); }
    static int Price() { return Design::Get<LobbyEventShopDesign>(Row).Cost; }
    // Belongs to the running game, so it is for use after the start. A starting balance is written
    // into the save instead.
    ReactiveInt& Points() { return User().LobbyEventLocal->GetEventPoint("Halloween_0"); }
    int Bought() { return User().LobbyEventLocal->GetPurchaseCount("Halloween_0", Row); }
    // Null as long as no choice has been saved for the slot, which is how the tests tell a preview
    // from a purchase.
    const ChangeableObjData* Saved() { return User().MapData->GetChangeable(area, number); }

    void OpenDecoration() {
        game.StartOn(*save);
        game.Settle();
        LookAt(&TheSlot());
        game.Settle();
        Tap("halloweenShopButton");
        game.Until("ViewHalloweenShop");
        Tap(std::string("ViewHalloweenShop/") + Row);
        game.Until(Popup);
    }
    // Builds the expected toast from the game's own texts, with the currency's name set into the
    // sentence, so the test does not depend on the wording.
    static std::string NeedMore() {
        return AppUtils::LocFormat("LobbyObjectShop_NeedMoreCurrencies",
                                   AppUtils::LocFormat("CategoryName_wanshengjie_jingyanzhi"));
    }
};

TEST_F(HalloweenDecoration, ItStandsInItsSlotWhileThePlayerLooksAndCancelPutsTheSlotBackAndReopensTheShop) {
    // One point short is the largest balance that must still be refused.
    save->LobbyEventLocal->GetEventPoint("Halloween_0") = Price() - 1;
    OpenDecoration();
    EXPECT_EQ(TheSlot().CurrentIndex(), PostLook) << "the post stands where the lamp was";
    EXPECT_TRUE(IsCameraLocked("ChangeObject"));

    Tap("buy");
    EXPECT_EQ(LastToast(), NeedMore());
    EXPECT_EQ(Points().Value(), Price() - 1);
    EXPECT_EQ(Bought(), 0);
    EXPECT_TRUE(game.Shown(Popup)) << "a short balance leaves the preview up";

    Tap("cancel");
    game.Until("ViewHalloweenShop");
    EXPECT_FALSE(game.Shown(Popup));
    EXPECT_EQ(TheSlot().CurrentIndex(), ChangeablePressInteractionObj::DefaultLook);
    // The preview changed what stands in the slot but wrote nothing to the player's map.
    EXPECT_FALSE(Saved());
    EXPECT_FALSE(IsCameraLocked("ChangeObject"));
}

TEST_F(HalloweenDecoration, UnlimitedEnergyIsSoldByItsDurationEnergyAddedAndItemsCounted) {
    game.StartOn(*save);
    game.Settle();
    Tap("halloweenShopButton");
    game.Until("ViewHalloweenShop");
    // Counts the rows of unlimited energy that were compared, so the loop cannot pass by skipping
    // them all.
    int minutes = 0;
    for (const auto& row : Design::All<LobbyEventShopDesign>()) {
        const std::string cell = "ViewHalloweenShop/" + row.Key;
        // Skips other seasons, rows that sell no item, and cells without a count on screen. The
        // test for an empty list must come before front() is called below, which is undefined on
        // an empty vector.
        if (row.LobbyEvent != "Halloween_0" || row.ItemKey.empty() || !game.Shown(cell + "/text_Count")) continue;
        const std::string count = game.Text(cell + "/text_Count");
        const std::string& item = row.ItemKey.front();
        const int amount = row.ItemCount.front();
        // An amount of 5 reads as a duration for this item, as +5 for Energy and as x5 for
        // anything else.
        if (item == "huoli_wuqiong")
            EXPECT_EQ(count, AppUtils::GetTwoDuration_Min(static_cast<float>(amount))) << row.Key;
        else EXPECT_EQ(count, Format(item == "Energy" ? "+{0}" : "x{0}", amount)) << row.Key;
        minutes += row.ItemKey.front() == "huoli_wuqiong";
    }
    EXPECT_GT(minutes, 0) << "the shop sells unlimited energy";
}

TEST_F(HalloweenDecoration, TheBackKeyCancelsAsTheButtonDoes) {
    save->LobbyEventLocal->GetEventPoint("Halloween_0") = 500;
    OpenDecoration();
    game.Back();
    game.Until("ViewHalloweenShop");
    EXPECT_EQ(Points().Value(), 500);
    EXPECT_EQ(TheSlot().CurrentIndex(), ChangeablePressInteractionObj::DefaultLook);
    EXPECT_FALSE(IsCameraLocked("ChangeObject"));
}

TEST_F(HalloweenDecoration, ItIsPaidForOnceThoughOkIsTappedTwiceAndStaysInTownAfterARestart) {
    // With exactly the price in hand, the balance ends at 0 after one purchase. The purchase count
    // then shows that the second tap bought nothing more.
    save->LobbyEventLocal->GetEventPoint("Halloween_0") = Price();
    OpenDecoration();
    // Two taps with no wait between them, so the second comes before the test has given the popup
    // time to close.
    game.Tap("buy");
    game.Tap("buy");
    game.Wait(1);
    EXPECT_EQ(Points().Value(), 0);
    EXPECT_EQ(Bought(), 1);
    EXPECT_FALSE(game.Shown(Popup));
    EXPECT_FALSE(IsCameraLocked("ChangeObject"));
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->ImageIndex, PostLook);
    EXPECT_TRUE(User().LobbyObjectData->HaveObject(Row));

    // The same checks are repeated after the town has been left and entered again, when the post
    // can no longer be standing there as a mere preview.
    Revisit();
    // The slot belongs to this area, so its look can be read only if the area is there.
    ASSERT_TRUE(SceneGame::Instance->mapManager->ContainsArea_Download(area));
    EXPECT_EQ(Points().Value(), 0);
    EXPECT_EQ(Bought(), 1);
    EXPECT_EQ(TheSlot().CurrentIndex(), PostLook);
}

TEST_F(HalloweenDecoration, PastThePlayersOwnEndOfTheSeasonOkRefusesAndSpendsNothing) {
    save->LobbyEventLocal->GetEventPoint("Halloween_0") = 500;
    OpenDecoration();
    // The preview was opened while the season still ran, and the clock moves after that. The
    // refusal must therefore come from a check made when OK is tapped, not from the shop being
    // closed.
    Calendar::Jump(TimeSpan::FromDays(5));
    Tap("buy");
    EXPECT_EQ(LastToast(), AppUtils::LocFormat("LobbyEventShop_Closed"));
    EXPECT_EQ(Points().Value(), 500);
    EXPECT_EQ(Bought(), 0);
    EXPECT_FALSE(Saved());
}

TEST_F(HalloweenDecoration, AnOffersDecorationIsOnlyLookedAtAndTheBackKeyReturnsToTheOffer) {
    save->LobbyEventLocal->GetEventPoint("Halloween_0") = 500;
    game.StartOn(*save);
    game.Settle();
    LookAt(&TheSlot());
    game.Settle();
    const auto popup = UIViewController::GetView<LobbyEventChangeObjectPopup>("LobbyEventChangeObject", false);
    // The preview is opened for an offer, without passing through a shop, so Back has to lead to
    // the offer's window.
    popup->SetOfferView(Row, "Offer_RoseArbour_0");
    game.Until(Popup);
    // With no button to buy, the balance and the purchase count must come through unchanged.
    EXPECT_FALSE(game.Shown("ViewLobbyEventChangeObject/buy"));
    EXPECT_EQ(TheSlot().CurrentIndex(), PostLook);

    game.Back();
    game.Until("ViewShopPackTimeLimit2");
    EXPECT_FALSE(game.Shown("ViewHalloweenShop")) << "the back key cancels the offer's look, not a shop";
    EXPECT_EQ(TheSlot().CurrentIndex(), ChangeablePressInteractionObj::DefaultLook);
    EXPECT_EQ(Points().Value(), 500);
    EXPECT_EQ(Bought(), 0);
}

/// The manor's Christmas: its first decoration reaches the group's first reward level.
struct ChristmasDecoration : DecorationJourney {
    static constexpr const char* Row = "Christmas_0_Mansion_FrontPumpkins";

    ChristmasDecoration() {
        Reach(ChangeableType::DecoMansion_FrontPumpkins);
        save->FirstAccessDate = DateTime::Now().AddDays(-30);
        save->Quest->Completed.Add(17000);
    }
};

TEST_F(ChristmasDecoration, TheFirstDecorationOfTheManorsGroupPaysItsLevelOnceWithTheRewardPopup) {
    area = Design::Get<LobbyObjectDesign>(Row).MapArea;
    number = Design::Get<LobbyObjectDesign>(Row).ChangeableIndex;
    game.StartOn(*save);
    game.Settle();
    LookAt(&TheSlot());
    game.Settle();
    // Given to the running game, since the fixture leaves the save without a balance of its own.
    User().LobbyEventLocal->GetEventPoint("Christmas_0") = 1000;
    const int coins = User().Gold.Value();
    UIViewController::GetView<LobbyEventShopPopup>("ChristmasShop", false)->TryShowAsync(true, "Mansion");
    game.Until("ViewChristmasShop");
    Tap(std::string("ViewChristmasShop/") + Row);
    game.Until("ViewLobbyEventChangeObject");
    Tap("buy");
    game.Until("ViewGetReward");
    // The level's 200 gold is in the balance as soon as the popup shows, before it is collected.
    EXPECT_EQ(User().Gold.Value(), coins + 200);
    const auto record = User().LobbyEventLocal->GetLobbyEventData("Christmas_0");
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->IsGetReward("Mansion", 1));

    // The toast that confirms the purchase stands clear of the reward it paid, and back in the middle once that
    // has been collected.
    game.Until("ViewGetReward/image");
    game.Wait(0.5f);
    // The measurements below are of whatever toast is up, so it must first be certain that this is
    // the purchase's.
    ASSERT_EQ(LastToast(), AppUtils::LocFormat("Season_23_PurchaseSuccess"));
    ASSERT_TRUE(game.Shown("toast"));
    const Rect toast = Targets::ScreenRect(*Targets::Find("toast"));
    for (const char* part :
         {"ViewGetReward/image", "ViewGetReward/label", "ViewGetReward/title", "ViewGetReward/claim"})
        EXPECT_FALSE(toast.Overlaps(Targets::ScreenRect(*Targets::Find(part)))) << part;
    // Measured while the popup is open, because it is gone by the time the second toast is checked
    // against this point.
    const Vec2 middle = Targets::ScreenRect(*Targets::Find("ViewGetReward")).Center();
    Tap("ViewGetReward/claim");
    game.UntilGone("ViewGetReward");
    // Gives the purchase's toast time to go, so that the next measurement is of the new one.
    game.Wait(3);
    BubbleupNoticeView::Toast("later");
    game.Wait(0.5f);
    EXPECT_TRUE(Targets::ScreenRect(*Targets::Find("toast")).Contains(middle));
}

/// Christmas has begun with the manor's first quest, for a player who has never paid.
struct ChristmasPacks : BoardJourney {
    ChristmasPacks() {
        // The store approves purchases by itself here, so no test has to answer a store window.
        Settings::Override("storeOutcome", "approve");
        save->FirstAccessDate = DateTime::Now().AddDays(-30);
        save->Quest->Completed.Add(17000);
    }
    void Tap(std::string_view target) {
        game.Tap(target);
        game.Wait(1);
    }
};

TEST_F(ChristmasPacks, TheSimpleGiftIsOfferedFirstThenNothingForADayThenTheGrandOne) {
    game.StartOn(*save);
    game.Settle();
    ASSERT_TRUE(game.Shown("christmasPackButton"));
    Tap("christmasPackButton");
    game.Until("ViewChristmasPack");
    EXPECT_EQ(game.Text("ViewChristmasPack/ribbonLabel"), AppUtils::LocFormat("ChristmasPack_599_Name"));

    Tap("ViewChristmasPack/buy");
    game.Wait(2);
    game.Settle();
    EXPECT_EQ(User().Shop->GetPurchaseCount("ChristmasPack_599"), 1);
    EXPECT_FALSE(game.Shown("christmasPackButton")) << "the gift just bought is not offered again";

    // An hour short of a full day since the purchase, when there must still be nothing on offer.
    Calendar::Jump(TimeSpan::FromHours(23));
    game.Restart();
    game.Settle();
    EXPECT_FALSE(game.Shown("christmasPackButton"));

    // Added to the 23 hours, this makes one second more than a day, just past the pause. The
    // restart lets the game choose its offer anew at that time.
    Calendar::Jump(TimeSpan::FromHours(1) + TimeSpan::FromSeconds(1));
    game.Restart();
    game.Settle();
    ASSERT_TRUE(game.Shown("christmasPackButton"));
    Tap("christmasPackButton");
    game.Until("ViewChristmasPack");
    EXPECT_EQ(game.Text("ViewChristmasPack/ribbonLabel"), AppUtils::LocFormat("ChristmasPack_999_Name"));
}

/// Summer is on, and sunflowers stand in the gardens' beds, planted an hour ago.
struct SummerSunflowers : BoardJourney {
    static constexpr int Sunflower = 4;

    SummerSunflowers() {
        save->FirstAccessDate = DateTime::Now().AddDays(-30);
        save->Quest->Completed.Add(11000);
    }
    void Plant(const std::string& area, int slot, const std::string& kind) {
        save->MapData->SetChangeable(area, slot, kind, Sunflower);
        // SetChangeable takes no time of planting and GetChangeable hands out const data, so the
        // cast is what lets the fixture move the planting back an hour.
        auto* choice = const_cast<ChangeableObjData*>(save->MapData->GetChangeable(area, slot));
        choice->SaveTime = DateTime::Now().AddHours(-1);
    }
    void OpenBooster() {
        game.StartOn(*save);
        game.Settle();
        // Opened directly, so these tests do not depend on where the town offers the booster.
        UIViewController::ShowView("SummerBooster");
        game.Until("ViewSummerBooster");
    }
    std::vector<bool> Markers() {
        // One entry for each of the eleven flowers that the booster asks for, in order.
        std::vector<bool> on;
        for (int i = 0; i < 11; ++i) on.push_back(game.Shown(Format("ViewSummerBooster/m{0}/on", i)));
        return on;
    }
};

TEST_F(SummerSunflowers, TwelveInTheirBedsCountElevenAndSwitchTheBoosterOnButABedOutsideTheGardensDoesNot) {
    // Slots 31 to 35 give five flowers and slots 0 to 6 give seven, twelve in all. The label and
    // the stored count both stop at eleven.
    for (int slot = 31; slot <= 35; ++slot) Plant("FlowerGardenCustom", slot, "Flowers_0");
    for (int slot = 0; slot <= 6; ++slot) Plant("BotanicalGarden", slot, "BotanicalGarden_Flowers_0");
    Plant("FlowerGardenCustom", 42, "Flowers_0");
    OpenBooster();
    EXPECT_EQ(game.Text("ViewSummerBooster/countBar/barLabel"), "11/11");
    EXPECT_EQ(game.Text("ViewSummerBooster/play/buttonLabel"), AppUtils::LocFormat("Text_BeingApplied"));
    // Eleven markers a tenth of a second apart take a little over a second, so two seconds see
    // them all lit before the stored count is read.
    game.Wait(2);
    EXPECT_EQ(User().LobbyEventLocal->GetFlowerCount("Summer_0"), 11);
}

TEST_F(SummerSunflowers, TheMarkersStepFromTheCountSeenLastToTheCountNowATenthOfASecondApart) {
    for (int slot = 31; slot <= 35; ++slot) Plant("FlowerGardenCustom", slot, "Flowers_0");
    // Three were seen last time and five are planted now, so two markers are left to light.
    save->LobbyEventLocal->SetFlowerCount("Summer_0", 3);
    game.StartOn(*save);
    game.Settle();
    UIViewController::ShowView("SummerBooster");
    // Half of a marker's step: early enough to find the old count still showing. The full second
    // that follows is ample for the two steps.
    game.Wait(0.05f);
    const std::vector<bool> atFirst = Markers();
    EXPECT_EQ(std::count(atFirst.begin(), atFirst.end(), true), 3);
    game.Wait(1);
    const std::vector<bool> after = Markers();
    EXPECT_EQ(std::count(after.begin(), after.end(), true), 5);
    EXPECT_EQ(game.Text("ViewSummerBooster/countBar/barLabel"), "5/11");
    EXPECT_EQ(game.Text("ViewSummerBooster/play/buttonLabel"), AppUtils::LocFormat("Text_Decorate"));
    // The new count is written back as the one seen last, in place of the 3 set above.
    EXPECT_EQ(User().LobbyEventLocal->GetFlowerCount("Summer_0"), 5);
}

}  // namespace
}  // namespace orvale
