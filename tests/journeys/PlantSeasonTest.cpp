// The rare-plant season as a player meets it in the town: its buttons, its books and its notices.

#include <set>

#include "driver/Targets.h"
#include "engine/base/Calendar.h"
#include "engine/ui/Label.h"
#include "game/app/LanguageChoice.h"
#include "game/app/SettingsLocal.h"
#include "game/board/design/DataItem.h"
#include "game/foundation/ItemType.h"
#include "game/quests/QuestLocal.h"
#include "game/season/PeriodicalEventLocal.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/ui/UIViewController.h"
#include "support/BoardJourney.h"

namespace orvale {
namespace {

/// The garden's quest after which the rare plants have their season.
constexpr int OpenQuest = 72660;

/// A player in the lotus season, on a day of its weekly pass, who has grown the lotus up to its second-last stage.
struct PlantSeason : BoardJourney {
    PlantSeason() {
        save->Quest->Completed.Add(OpenQuest);
        // A player of this season who has met its start dialogue.
        save->PeriodicalEventLocal->EventKey = "Botanical_0";
        save->PeriodicalEventLocal->IsEventStarted = true;
        save->PeriodicalEventLocal->CheckStart = true;
        for (const ItemType type : DataItem::GetItemTypes(ItemCategory::zhiwu_lianhua))
            if (type != ItemType::zhiwu_lianhua_12) save->CollectionItems[type] = 0;
    }

    /// The virtual calendar starts on a Sunday, the day before the week's pass opens.
    void StartOnAPassDay() {
        game.StartOn(*save);
        Calendar::Jump(TimeSpan::FromDays(1));
        game.Wait(2);
        game.Settle();
    }

    void Press(std::string_view target) {
        game.Tap(target);
        game.Wait(1.2f);
    }
    /// The HUD comes back a moment after a popup closes.
    void OpenSeason() {
        game.Until("periodicalEventButton");
        Press("periodicalEventButton");
    }
};

TEST_F(PlantSeason, TheLastPlantLightsTheBookPaysOnceAndTheSeasonsButtonGoes) {
    Put({0, 0}, ItemType::zhiwu_lianhua_11);
    Put({1, 0}, ItemType::zhiwu_lianhua_11);
    StartOnAPassDay();
    ASSERT_TRUE(game.Shown("periodicalEventButton"));

    Press("periodicalEventButton");
    ASSERT_TRUE(game.Shown("ViewPlantBook"));
    EXPECT_TRUE(game.Shown("btnGoBoard")) << "an ungrown plant sends the player to the garden";
    EXPECT_FALSE(game.Shown("btnCanGetReward"));
    game.Back();
    game.Wait(1);

    game.OpenBoard();
    game.Drag("0,0", "1,0");
    game.Wait(1);
    ASSERT_EQ(At({1, 0}), ItemType::zhiwu_lianhua_12);
    Press("exitButton");
    // The grown lotus is offered for its bed at once.
    game.Until("btnSelect");
    game.Wait(1);
    Press("variant0");
    Press("btnSelect");

    OpenSeason();
    ASSERT_TRUE(game.Shown("btnCanGetReward")) << "the grown plant's diamonds wait in the book";
    const int diamonds = User().Jewel.Value();
    Press("btnCanGetReward");
    const int prize = DataItem::GetCategoryData(ItemCategory::zhiwu_lianhua)->CollectionJewel;
    EXPECT_EQ(User().Jewel.Value(), diamonds + prize);
    EXPECT_FALSE(game.Shown("btnCanGetReward"));
    game.Back();
    OpenSeason();
    EXPECT_FALSE(game.Shown("btnCanGetReward")) << "the prize is paid once";
    EXPECT_EQ(User().Jewel.Value(), diamonds + prize);

    // The plant leads to the season's own book, which marks the season done.
    Press("btnSeasonBook");
    ASSERT_TRUE(game.Shown("ViewPeriodicalBook_Botanical"));
    EXPECT_TRUE(User().PeriodicalEventLocal->IsEventCompleteCheck);
    game.Back();
    game.Back();
    game.Wait(2);
    EXPECT_TRUE(game.Shown("periodicalPassButton")) << "the HUD is back, with the week's pass";
    EXPECT_FALSE(game.Shown("periodicalEventButton"));

    // The season's own lotus comes to its bed at the next start, and the book says it is planted.
    game.Restart();
    game.Settle();
    UIViewController::ShowView(ViewDB::PlantBook, {PeriodicalEventController::GetEventIndex("Botanical_0")});
    game.Until("ViewPlantBook");
    EXPECT_TRUE(game.Shown("btnShowPlanted"));
    EXPECT_FALSE(game.Shown("btnCanPlant"));
}

/// The tabs are as wide as their names, so the dot over the running season's tab follows where its tab stands.
TEST_F(PlantSeason, AGrownPlantsDotStandsOverTheEndOfItsSeasonsTab) {
    save->CollectionItems[ItemType::zhiwu_lianhua_12] = 0;
    StartOnAPassDay();
    UIViewController::ShowView(ViewDB::PlantBook, {PeriodicalEventController::GetEventIndex("Botanical_0")});
    game.Until("ViewPlantBook");
    game.Wait(0.5f);
    ASSERT_TRUE(game.Shown("btnCanGetReward")) << "the grown plant's diamonds wait in the book";
    const Ref<Node> dot = Targets::Find("ViewPlantBook/redPoint");
    const Ref<Node> tab = Targets::Find("ViewPlantBook/tab1");
    const Ref<Node> next = Targets::Find("ViewPlantBook/tab2");
    ASSERT_TRUE(dot && tab && next);
    ASSERT_TRUE(Targets::IsShown(*dot));
    const Rect dotRect = Targets::ScreenRect(*dot), tabRect = Targets::ScreenRect(*tab);
    const float middle = (dotRect.min.x + dotRect.max.x) / 2;
    EXPECT_GT(middle, (tabRect.min.x + tabRect.max.x) / 2) << "towards the tab's end";
    EXPECT_LT(middle, tabRect.max.x) << "within the tab, short of the next";
}

TEST_F(PlantSeason, APlantThatComesBackHasATabNameOfItsOwn) {
    StartOnAPassDay();
    UIViewController::ShowView(ViewDB::PlantBook, {PeriodicalEventController::GetEventIndex("Botanical_0")});
    game.Until("ViewPlantBook");
    std::set<std::string> names;
    for (const char* tab : {"tab1", "tab2", "tab3", "tab4", "tab5", "tab6"}) {
        ASSERT_TRUE(game.Shown(tab)) << tab;
        names.insert(game.Text(tab));
    }
    EXPECT_EQ(names.size(), 6u) << "the lotus and the magnolia come twice among the first six seasons";
}

/// A name of one long word, as "Campanillas", or of three, as "Starlight Magnolia II", writes as large as the others.
TEST_F(PlantSeason, TheTabsWriteTheirNamesInOneSizeInEitherLanguage) {
    for (const std::string language : {"English", "Spanish"}) {
        LanguageChoice::Apply(language);
        save->Settings->SelectedLanguage = language;
        StartOnAPassDay();
        UIViewController::ShowView(ViewDB::PlantBook, {PeriodicalEventController::GetEventIndex("Botanical_0")});
        game.Until("ViewPlantBook");
        std::set<float> sizes;
        for (const char* tab : {"tab1", "tab2", "tab3", "tab4", "tab5", "tab6"}) {
            const Ref<Node> node = Targets::Find(std::string("ViewPlantBook/") + tab);
            ASSERT_TRUE(node) << tab;
            const Ref<Label> label = node->GetComponentInChildren<Label>(false);
            ASSERT_TRUE(label) << tab;
            sizes.insert(label->FontSize());
            // Whole at that size, without shrinking further on its own.
            EXPECT_LE(label->PreferredSize().y, label->GetNode()->Height() + label->FontSize() / 2)
                << language << ": " << label->Text();
            if (label->Text().find(' ') == std::string::npos)
                EXPECT_LE(label->PreferredSize().x, label->GetNode()->Width() + 1) << language << ": " << label->Text();
        }
        EXPECT_EQ(sizes.size(), 1u) << language;
    }
    LanguageChoice::Apply("English");
}

TEST_F(PlantSeason, TheNoticeCountsDownToTheWeeksPassAndClosesWhenItOpens) {
    game.StartOn(*save);
    game.Settle();
    ASSERT_TRUE(game.Shown("periodicalEventButton"));
    Press("periodicalEventButton");
    ASSERT_TRUE(game.Shown("ViewEventNotice_Botanical")) << "on the day before the pass, the button gives notice";
    const std::string countdown = Targets::Find("textRemainTime")->GetComponent<Label>()->Text();
    // Twelve hours were left as the game started, and the start's greetings take a minute or two of that.
    EXPECT_TRUE(countdown.starts_with("11:5")) << "less than a day is left, so the clock shows: " << countdown;

    Press("seasonRulesButton");
    ASSERT_TRUE(game.Shown("ViewTutorialEventPeriodicalStart"));
    Press("gardenOpensButton");
    ASSERT_TRUE(game.Shown("ViewTutorialOpenBotanicalGarden"));
    game.Back();
    game.Back();

    Calendar::Jump(TimeSpan::FromHours(13));
    game.Wait(2);
    game.Until([&] { return !game.Shown("ViewEventNotice_Botanical"); }, "the notice closes as the pass opens");
    EXPECT_TRUE(game.Shown("periodicalPassButton"));
}

TEST_F(PlantSeason, EarnedPassPointsFlyIntoTheSliderWhichFillsAndGoes) {
    StartOnAPassDay();
    PeriodicalEventController::Instance->AddPassEXP(120, {540, 900});
    game.Wait(1);
    ASSERT_TRUE(game.Shown("LoadingSlider_BotanicGarden_0"));
    const std::string gain = Targets::Find("LoadingSlider_BotanicGarden_0/gainText")->GetComponent<Label>()->Text();
    EXPECT_EQ(gain, "+120");
    game.Wait(3);
    EXPECT_FALSE(game.Shown("LoadingSlider_BotanicGarden_0")) << "it goes back to its pool";
}

// A ticket applies to a running pass only, so between passes it is refused before the store is asked.
TEST_F(PlantSeason, BetweenPassesTheGoldPassIsRefusedBeforeAnythingIsCharged) {
    game.StartOn(*save);
    game.Settle();
    UIViewController::ShowView(ViewDB::EventPassPurchase_Botanical_0);
    game.Until("ticketOffer/buy");
    game.Wait(1);
    Press("ticketOffer/buy");
    EXPECT_TRUE(game.Shown("ViewDialog"));
    EXPECT_FALSE(game.Shown("StoreSheet"));
    EXPECT_FALSE(PeriodicalEventController::Instance->IsPassVip());
}

}  // namespace
}  // namespace orvale
