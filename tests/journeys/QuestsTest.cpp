#include "driver/Targets.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/ads/AdsController.h"
#include "game/app/LanguageChoice.h"
#include "game/app/SettingsLocal.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/board_view/panel/JewelSpendCheck.h"
#include "game/city/SceneGame.h"
#include "game/city/map/MapAreaDesign.h"
#include "game/city/map/MapController.h"
#include "game/city/touch/InteractableController.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/QuestArrow.h"
#include "game/city_objects/QuestArrowController.h"
#include "game/foundation/AppUtils.h"
#include "game/inventory/ItemSources.h"
#include "game/inventory/views/ItemInfoPopup.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventDesign.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/offers/VipLevelData.h"
#include "game/profile_mail/ProfileImageDesign.h"
#include "game/quests/AreaRewards.h"
#include "game/quests/BaseOnBoardQuestController.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/QuestOrderController.h"
#include "game/quests/views/BoardTaskItemInfo.h"
#include "game/season/SeasonPassDesign.h"
#include "game/season/SeasonPassLocal.h"
#include "game/tutorial/IContentPossible.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/tutorial/views/HintPlacement.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/lobby/LobbyUIController.h"
#include "support/BoardJourney.h"
#include "support/Clouds.h"
#include "support/Windows.h"

namespace orvale {
namespace {

constexpr int GateQuest = 200003;
constexpr int LastGateQuest = 200011;
constexpr int CoinQuest = 1000;
constexpr int LevelQuest = 6010;

struct QuestJourney : BoardJourney {
    int OpenTheGateQuestWithNoCoins();

    /// Every earlier quest of the story is complete.
    void StandBefore(int questId) {
        save->Quest->Completed.Clear();
        for (const auto& quest : Design::All<QuestDesign>()) {
            if (quest.Id == questId) break;
            save->Quest->Completed.Add(quest.Id);
        }
    }

    /// Exactly what is needed.
    void Provide(const QuestNeeds& needs) {
        for (const QuestItemData& need : needs) {
            if (need.currency == Currencies::Coin) save->Gold = need.count;
            for (int i = 0; need.IsItem() && i < need.count; ++i) Put({_nextColumn++, 0}, need.item);
        }
    }

    void OpenFromList(int questId, const std::string& button = "buttonView") {
        game.Tap("questButton");
        game.Wait(0.5f);
        game.Tap(Format("quest{0}/{1}", questId, button));
        game.Until("ViewQuestInfoItem");
        game.Wait(0.5f);
    }

    void ReadUntil(const std::function<bool()>& done) {
        game.Until(
            [&] {
                if (game.Shown("answerButton")) game.Tap("answerButton");
                else if (game.Shown("ViewFullDialogue")) game.Tap("ViewFullDialogue");
                game.Wait(0.25f);
                return done();
            },
            "the story to be told");
    }

    /// Reads the dialogue and closes the other popups, for at most this long, until the chapter's celebration shows.
    bool UntilCelebrated(float seconds) {
        for (float waited = 0; waited < seconds; waited += 0.25f) {
            if (game.Shown("ViewCompleteArea/btnHide")) return true;
            const Ref<UIView> top = game.Get<UIViewController>().Top();
            if (game.Shown("answerButton")) game.Tap("answerButton");
            else if (game.Shown("ViewFullDialogue")) game.Tap("ViewFullDialogue");
            else if (top && top->IsVisible() && top->ViewName() != "CompleteArea") game.Back();
            game.Wait(0.25f);
        }
        return game.Shown("ViewCompleteArea/btnHide");
    }

    static bool HasMarker(int questId) { return !!SceneGame::Instance->questMarkManager->FindQuestArrow(questId); }
    static bool IsRestored(int questId) {
        const QuestDesign& quest = *QuestData::GetData(questId);
        return SceneGame::Instance->mapManager->GetPlaceableOnOff(quest.CompleteAreaKey,
                                                                  quest.CompleteObjIndexes.back());
    }
    static bool Toasted(const char* term) {
        return std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), AppUtils::LocFormat(term)) > 0;
    }
    static int AmountOf(Currencies currency, const std::vector<RewardData>& rewards) {
        const auto found = std::ranges::find(rewards, currency, &RewardData::Currency);
        return found == rewards.end() ? 0 : found->Count;
    }

private:
    int _nextColumn = 0;
};

TEST_F(QuestJourney, TheFirstOrderPaysForTheFirstQuest) {
    StandBefore(Define::FirstQuestId);
    save->QuestOrder->Completed.Clear();
    Provide(QuestOrderData::GetNeedItem(Define::FirstQuestOrderId));
    game.StartOn(*save);
    ReadUntil([] { return HasMarker(Define::FirstQuestId); });
    game.Wait(2);
    EXPECT_FALSE(game.Shown("readyCount"));

    game.Tap("QuestArrow");
    game.Until("buttonNotComplete_Event");
    game.Wait(0.5f);
    game.Tap("buttonNotComplete_Event");
    game.Until("order1000");
    game.Wait(2);
    EXPECT_TRUE(game.Shown("empty1") && game.Shown("empty3") && !game.Shown("empty0"));
    // What the customer pays stands clear above the button, not touching it: 4 pixels on the narrowest screen.
    constexpr float ClearGap = 8;
    const Rect give = Targets::ScreenRect(*Targets::Find("order1000/btnComplete/buttonFace"));
    const Rect pay = Targets::ScreenRect(*Targets::Find("order1000/goldText"));
    EXPECT_GE(pay.min.y - give.max.y, ClearGap);
    game.Tap("order1000/btnComplete");
    game.Until("order1020");
    EXPECT_EQ(At({0, 0}), ItemType::None);
    EXPECT_EQ(game.Text("boardQuestButton/readyCount"), "1");

    game.Tap("boardQuestButton");
    game.Wait(0.5f);
    game.Tap("quest200000/buttonView");
    game.Until("buttonComplete");
    game.Wait(0.5f);
    game.Tap("buttonComplete");
    ReadUntil([&] { return HasMarker(200001) && !DialogueController::IsProgress(); });
    game.Wait(3);
    EXPECT_TRUE(IsRestored(Define::FirstQuestId));
    EXPECT_FALSE(HasMarker(Define::FirstQuestId));
    EXPECT_EQ(User().Gold.Value(), 0);
    EXPECT_TRUE(game.Get<InteractableController>().IsInteractableUI());
    EXPECT_EQ(LobbyUIController::GetCount(), 0);
}

/// "Finish" on the board's list goes to the town behind the clouds and opens the task there: its "Do it!" acts on
/// the first press once the player sees it, not a second press after the clouds have gone.
TEST_F(QuestJourney, DoItActsOnThePressThatFirstReachesItAfterFinishOnTheBoard) {
    StandBefore(Define::FirstQuestId);
    Provide(QuestData::GetNeedItem(Define::FirstQuestId));
    Play();
    game.Tap("boardQuestButton");
    game.Wait(0.5f);
    game.Tap("quest200000/buttonView");
    // Once it can be made out as it fades in, between the parting clouds.
    const auto seen = [] {
        constexpr float Clear = 0.25f;
        const Ref<Node> button = Targets::Find("ViewQuestInfoItem/buttonComplete");
        if (!button || !Targets::IsShown(*button) || !ClearOfTheClouds(*button)) return Ref<Node>();
        float alpha = 1;
        for (const Node* node = button.Get(); node; node = node->Parent()) alpha *= node->Alpha();
        return alpha >= Clear ? button : Ref<Node>();
    };
    game.Until([&] { return static_cast<bool>(seen()); }, "Do it!");
    game.Press(Canvas::ToWindow(Targets::ScreenRect(*seen()).Center()));
    game.Wait(0.5f);
    ASSERT_FALSE(game.Shown("ViewQuestInfoItem")) << "the first press on Do it! did nothing";
    game.Wait(3);
    EXPECT_EQ(User().Gold.Value(), 0) << "the task was not paid for";
}

TEST_F(QuestJourney, ACustomerAndAnEmptyPlaceAtTheCounterAnswerATap) {
    StandBefore(Define::FirstQuestId);
    save->QuestOrder->Completed.Clear();
    Play();
    game.Until("order1000");
    game.Wait(1);
    game.Tap("order1000/actorButton");
    game.Wait(0.3f);
    EXPECT_TRUE(Toasted("Order_CustomerWaiting"));
    // The answer stands clear of the tray that it asks the player to look at.
    const std::string answer = AppUtils::LocFormat("Order_CustomerWaiting");
    Rect plate;
    for (const auto& label : BubbleupNoticeView::Instance->GetComponentsInChildren<Label>(false))
        if (label->Text() == answer) plate = label->GetNode()->Parent()->WorldRect();
    EXPECT_FALSE(plate.Overlaps(Targets::Find("order1000")->WorldRect()))
        << "\"" << answer << "\" covers the tray it asks the player to look at";
    game.Tap("empty3/bell");
    game.Wait(0.3f);
    EXPECT_TRUE(Toasted("Order_EmptyPlace"));

    save->QuestOrder->Completed.Clear();
    Provide(QuestOrderData::GetNeedItem(Define::FirstQuestOrderId));
    Play();
    game.Until("order1000/btnComplete");
    game.Wait(1);
    game.Tap("order1000/actorButton");
    game.Wait(0.3f);
    EXPECT_TRUE(Toasted("Order_CustomerReady"));
    EXPECT_FALSE(User().QuestOrder->Completed.Contains(Define::FirstQuestOrderId)) << "only Give hands it over";
}

TEST_F(QuestJourney, AnItemInStorageDoesNotCountButIsMarked) {
    StandBefore(GateQuest);
    save->Gold = 1000;
    save->Inventory.Add(MergeItemLocalFactory::CreateDefault(QuestData::GetNeedItem(GateQuest).begin()->item));
    game.StartOn(*save);
    OpenFromList(GateQuest, "buttonFind");
    EXPECT_TRUE(game.Shown("ViewQuestInfoItem/inventoryMark"));
    EXPECT_FALSE(game.Shown("buttonComplete"));
    EXPECT_FALSE(SceneGame::Instance->ShowingQuest());
    game.Tap("buttonNotComplete");
    game.Until("boardTasks");
}

/// A task that lacks an item says, under its needs, what gives it: the first source that the item's book lists. Every
/// item that the first hour's tasks ask for has one; the first three tasks that lack one item are opened to read it.
TEST_F(QuestJourney, ATaskSaysWhereAnItemItLacksComesFrom) {
    constexpr int FirstHoursQuests = 30;
    std::vector<int> oneItem;
    int counted = 0;
    for (const QuestDesign& quest : Design::All<QuestDesign>()) {
        if (++counted > FirstHoursQuests) break;
        int items = 0;
        for (const QuestItemData& need : QuestData::GetNeedItem(quest.Id)) {
            if (!need.IsItem()) continue;
            ++items;
            EXPECT_FALSE(ItemSources::Find(DataItem::GetCategory(need.item)).empty())
                << "nothing gives " << DataItem::GetName(need.item) << " for quest " << quest.Id;
        }
        if (items == 1 && oneItem.size() < 3) oneItem.push_back(quest.Id);
    }
    ASSERT_EQ(oneItem.size(), 3u);
    for (const int questId : oneItem) {
        SCOPED_TRACE(questId);
        StandBefore(questId);
        game.StartOn(*save);
        OpenFromList(questId, "buttonFind");
        ItemType lacked = ItemType::None;
        for (const QuestItemData& need : QuestData::GetNeedItem(questId))
            if (need.IsItem()) lacked = need.item;
        ASSERT_TRUE(game.Shown("ViewQuestInfoItem/sourceNote"));
        const std::string line = game.Text("ViewQuestInfoItem/sourceNote");
        EXPECT_NE(line.find(DataItem::GetNameLoc(lacked)), std::string::npos) << line;
        EXPECT_NE(line.find(DataItem::GetNameLoc(ItemSources::Find(DataItem::GetCategory(lacked)).front())),
                  std::string::npos)
            << line;
        game.Back();
    }
}

TEST_F(QuestJourney, DiamondsMakeUpForMissingCoins) {
    StandBefore(CoinQuest);
    const int price = QuestData::GetNeedJewelByCoin(QuestData::GetNeedItem(CoinQuest).begin()->count - 1);
    save->Gold = 1;
    // One diamond short: the shop, and nothing spent.
    save->Jewel = price - 1;
    game.StartOn(*save);
    OpenFromList(CoinQuest, "buttonFind");
    EXPECT_EQ(game.Text("buttonJewelConversionCoin"), std::to_string(price));
    game.Tap("buttonJewelConversionCoin");
    game.Until("ViewShop");
    EXPECT_FALSE(User().Quest->Completed.Contains(CoinQuest));
    EXPECT_EQ(User().Gold.Value(), 1);
    EXPECT_EQ(User().Jewel.Value(), price - 1);

    // Enough of them: the tap asks first, and spends nothing until the answer.
    save->Jewel = price;
    game.StartOn(*save);
    OpenFromList(CoinQuest, "buttonFind");
    game.Tap("buttonJewelConversionCoin");
    game.Until("ViewJewelCheck");
    EXPECT_EQ(game.Text("ViewJewelCheck/buttonSpend"), std::to_string(price));
    EXPECT_NE(game.Text("ViewJewelCheck/textDesc").find(AppUtils::LocFormat(QuestData::GetData(CoinQuest)->Title)),
              std::string::npos);
    game.Wait(1);
    EXPECT_FALSE(User().Quest->Completed.Contains(CoinQuest));
    EXPECT_EQ(User().Jewel.Value(), price);
    EXPECT_EQ(User().Gold.Value(), 1);
    game.Tap("ViewJewelCheck/buttonKeep");
    game.Wait(0.5f);
    EXPECT_FALSE(game.Shown("ViewJewelCheck"));
    EXPECT_TRUE(game.Shown("ViewQuestInfoItem"));
    EXPECT_FALSE(User().Quest->Completed.Contains(CoinQuest));
    EXPECT_EQ(User().Jewel.Value(), price);

    game.Tap("buttonJewelConversionCoin");
    game.Until("ViewJewelCheck");
    game.Wait(JewelSpendCheck::ArmSeconds + 0.1f);
    game.Tap("ViewJewelCheck/buttonSpend");
    game.Wait(0.5f);
    EXPECT_TRUE(User().Quest->Completed.Contains(CoinQuest));
    EXPECT_FALSE(game.Shown("ViewShop"));
    EXPECT_EQ(User().Gold.Value(), 0);
    EXPECT_EQ(User().Jewel.Value(), 0);
}

// The question before diamonds pay for missing coins names what else goes: the coins the player holds, in either
// language, and the answer takes just what it named.
TEST_F(QuestJourney, TheDiamondQuestionSaysThatTheCoinsHeldGoToo) {
    const int asked = QuestData::GetNeedItem(CoinQuest).begin()->count;
    for (const char* language : {"English", "Spanish"}) {
        for (const int held : {0, 1, asked / 2}) {
            SCOPED_TRACE(Format("{0}, {1} coins held", language, held));
            const int price = QuestData::GetNeedJewelByCoin(asked - held);
            save->Gold = held;
            save->Jewel = price + 5;
            StandBefore(CoinQuest);
            game.StartOn(*save);
            LanguageChoice::Apply(language);
            OpenFromList(CoinQuest, "buttonFind");
            game.Tap("buttonJewelConversionCoin");
            game.Until("ViewJewelCheck");
            const std::string question = game.Text("ViewJewelCheck/textDesc");
            EXPECT_TRUE(Strings::Contains(question, JewelSpendCheck::Diamonds(price))) << question;
            const char* coinsTerm = held == 1 ? "Popup_jewelcheck_coins_one" : "Popup_jewelcheck_coins_many";
            EXPECT_EQ(Strings::Contains(question, AppUtils::LocFormat(coinsTerm, held, asked - held)), held > 0)
                << question;
            game.Wait(JewelSpendCheck::ArmSeconds + 0.1f);
            game.Tap("ViewJewelCheck/buttonSpend");
            game.Wait(0.5f);
            EXPECT_TRUE(User().Quest->Completed.Contains(CoinQuest));
            EXPECT_EQ(User().Gold.Value(), 0);
            EXPECT_EQ(User().Jewel.Value(), 5);
        }
    }
    LanguageChoice::Apply("English");
}

TEST_F(QuestJourney, TheDiamondButtonSaysWhyWhileItemsAreMissing) {
    StandBefore(GateQuest);
    save->Gold = 0;
    save->Jewel = 120;
    game.StartOn(*save);
    OpenFromList(GateQuest, "buttonFind");
    ASSERT_TRUE(game.Shown("buttonJewelConversionCoin"));
    game.Tap("buttonJewelConversionCoin");
    game.Wait(0.3f);
    EXPECT_TRUE(Toasted("Quest_JewelsForCoinsOnly"));
    EXPECT_TRUE(game.Shown("ViewQuestInfoItem"));
    EXPECT_FALSE(User().Quest->Completed.Contains(GateQuest));
    EXPECT_EQ(User().Jewel.Value(), 120);
}

/// Opens the gate's quest from the list with no coins in hand, and gives the coins that it asks for.
int QuestJourney::OpenTheGateQuestWithNoCoins() {
    StandBefore(GateQuest);
    save->Gold = 0;
    game.StartOn(*save);
    OpenFromList(GateQuest, "buttonFind");
    int goal = 0;
    for (const QuestItemData& need : QuestData::GetNeedItem(GateQuest))
        if (need.currency == Currencies::Coin) goal = need.count;
    return goal;
}

TEST_F(QuestJourney, AnOpenQuestFollowsTheCoinsItCounts) {
    const int goal = OpenTheGateQuestWithNoCoins();
    EXPECT_EQ(game.Text("ViewQuestInfoItem/purse"), "0");
    EXPECT_EQ(game.Text("ViewQuestInfoItem/textCount#1"), Format("0/{0}", goal));

    User().Gold = 17;
    game.Wait(0.5f);
    EXPECT_EQ(game.Text("ViewQuestInfoItem/purse"), "17");
    EXPECT_EQ(game.Text("ViewQuestInfoItem/textCount#1"), Format("17/{0}", goal));
    EXPECT_TRUE(game.Shown("buttonNotComplete_Event"));
}

// A price in diamonds under a task that asks for coins says what it pays for, and follows the purse.
TEST_F(QuestJourney, TheDiamondOfferNamesTheCoinsItPaysFor) {
    const int goal = OpenTheGateQuestWithNoCoins();
    ASSERT_TRUE(game.Shown("buttonJewelConversionCoin"));
    for (const int coins : {0, 17}) {
        User().Gold = coins;
        game.Wait(0.5f);
        EXPECT_TRUE(game.Shown("ViewQuestInfoItem/missingCoins"));
        EXPECT_EQ(game.Text("ViewQuestInfoItem/missingCoins"),
                  AppUtils::LocFormat("Quest_ForMissingCoins", goal - coins));
        EXPECT_EQ(game.Text("buttonJewelConversionCoin"), std::to_string(QuestData::GetNeedJewelByCoin(goal - coins)));
    }
}

TEST_F(QuestJourney, AQuestBackInSightFromUnderTheHandbookShowsTheCoinsCollectedThere) {
    const int goal = OpenTheGateQuestWithNoCoins();
    EXPECT_EQ(game.Text("ViewQuestInfoItem/textCount#1"), Format("0/{0}", goal));

    ItemInfoPopup::CheckAndShow(ItemType::huayuan_gongjuxiang_04, false);
    game.Until("ViewItemInfo");
    game.Wait(0.5f);
    EXPECT_FALSE(game.Shown("ViewQuestInfoItem"));
    User().Gold = 23;
    game.Wait(0.5f);
    game.Back();
    game.Until("ViewQuestInfoItem");
    game.Wait(0.5f);
    EXPECT_EQ(game.Text("ViewQuestInfoItem/purse"), "23");
    EXPECT_EQ(game.Text("ViewQuestInfoItem/textCount#1"), Format("23/{0}", goal));

    User().Gold = 25;
    game.Wait(0.5f);
    EXPECT_EQ(game.Text("ViewQuestInfoItem/purse"), "25") << "and it follows them again";
}

TEST_F(QuestJourney, ATaskShowsWhatItRestoresNotTheGatesEmblem) {
    // Every task of the first chapter is done at the gate, whose emblem each of them once showed.
    const std::vector<std::pair<int, std::string>> tasks = {{200006, "town_lamp"}, {200007, "town_lodge"}};
    for (const auto& [questId, picture] : tasks) {
        StandBefore(questId);
        game.StartOn(*save);
        OpenFromList(questId, "buttonFind");
        EXPECT_EQ(Targets::Find("ViewQuestInfoItem/emblem")->GetComponent<Sprite>()->SpriteName(), picture) << questId;
    }
}

TEST_F(QuestJourney, AnEventThatRestsSaysForHowManyHours) {
    constexpr int LemonQuest = 100000;
    // A copy: a start installs the tables again.
    const LocalEventDesign lemon = *QuestData::GetData(LemonQuest)->LocalEvent;
    StandBefore(LemonQuest);
    save->Quest->Opened.Assign({LemonQuest});
    Provide(QuestData::GetNeedItem(LemonQuest));
    const auto history = std::make_shared<EventDataDetailLocal>();
    history->FinishedTime = AppUtils::GetGameTime().AddHours(-1);
    save->EventDataLocal->DetailLocals.Add(lemon.Key, history);
    game.StartOn(*save);
    ASSERT_GT(lemon.Cooltime, 24);

    game.Get<QuestController>().ShowQuestInfoView(*QuestData::GetData(LemonQuest));
    game.Until("ViewQuestInfoItem/buttonComplete");
    game.Wait(0.5f);
    game.Tap("ViewQuestInfoItem/buttonComplete");
    // All of the hours, however many days they make.
    const std::string hours = Format("{0}:", lemon.Cooltime - 2);
    const auto toasts = BubbleupNoticeView::Instance->LiveTexts();
    EXPECT_TRUE(std::ranges::any_of(toasts, [&](const std::string& toast) { return toast.find(hours) != toast.npos; }))
        << (toasts.empty() ? "no toast" : toasts.back());
    EXPECT_FALSE(User().Quest->Completed.Contains(LemonQuest));
    EXPECT_EQ(User().EventDataLocal->EventKey.Value(), "");
}

// The Coach House opens its weedy yard and its well together; one pin on the other reads as a single odd mark.
TEST_F(QuestJourney, QuestsOpenTogetherHaveMarkersOfTheirOwn) {
    constexpr int Yard = 1040, Well = 1050;
    StandBefore(Yard);
    save->Quest->Opened.Assign({Yard, Well});
    game.StartOn(*save);
    game.Until([] { return HasMarker(Yard) && HasMarker(Well); }, "both markers");
    const auto rectOf = [](int questId) {
        return Targets::ScreenRect(*SceneGame::Instance->questMarkManager->FindQuestArrow(questId)->GetNode());
    };
    EXPECT_FALSE(rectOf(Yard).Overlaps(rectOf(Well)));
}

// The list may be open while a restoration's quests end and open, as they do after its effects.
TEST_F(QuestJourney, AnOpenListFollowsQuestsThatEndAndOpenMeanwhile) {
    constexpr int Yard = 1040;
    StandBefore(Yard);
    // With more of the hall's tasks open than the list shows at once.
    save->Quest->Opened.Assign({Yard, 1050, 1060, 1070, 1080});
    game.StartOn(*save);
    game.Tap("questButton");
    game.Until(Format("quest{0}", Yard));
    // The player had scrolled down the list: it stays there, as far as it still reaches.
    const Ref<RecycleList> list = Targets::Find("ViewQuest/controller")->GetComponent<RecycleList>();
    ASSERT_GT(list->ScrollSize(), 0) << "a list too short to scroll";
    list->SetScrollPosition(list->ScrollSize());
    const float scrolled = list->ScrollPosition();
    QuestController& quests = game.Get<QuestController>();
    ASSERT_TRUE(quests.CompleteQuest_Force(Yard));
    game.Wait(0.5f);
    EXPECT_NEAR(list->ScrollPosition(), std::min(scrolled, list->ScrollSize()), 1) << "back at the top";
    ASSERT_TRUE(User().Quest->Completed.Contains(Yard));
    ASSERT_GT(User().Quest->Opened.Count(), 0);
    ASSERT_TRUE(game.Shown("ViewQuest"));
    EXPECT_FALSE(game.Shown(Format("quest{0}", Yard)));
    for (const int opened : User().Quest->Opened.Items())
        if (QuestData::GetData(opened)->Type == "Main") EXPECT_TRUE(game.Shown(Format("quest{0}", opened))) << opened;
}

// Only what stands on the board counts for a task: a task whose item lies in storage says so, and its button leads to
// the board rather than asking for the item to be made; one whose item is on the board counts it.
TEST_F(QuestJourney, ATaskWhoseItemLiesInStorageSaysItCountsOnlyOnTheBoard) {
    constexpr int CartQuest = 200010;
    const QuestNeeds needs = QuestData::GetNeedItem(CartQuest);
    const auto item = std::ranges::find_if(needs, &QuestItemData::IsItem);
    ASSERT_NE(item, needs.end());
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored);
        StandBefore(CartQuest);
        // The coins that it asks for too, so that only the item is missing.
        for (const QuestItemData& need : needs)
            if (need.currency == Currencies::Coin) save->Gold = need.count;
        save->Inventory.Clear();
        if (stored) {
            save->Inventory.Add(MergeItemLocalFactory::CreateDefault(item->item));
            save->Inventory[0]->Stored = true;
        } else {
            Put({0, 0}, item->item);
        }
        game.StartOn(*save);
        // As its marker in the town opens it.
        game.Get<QuestController>().ShowQuestInfoView(*QuestData::GetData(CartQuest));
        game.Until(stored ? "ViewQuestInfoItem/buttonNotComplete" : "ViewQuestInfoItem/buttonComplete");
        game.Wait(0.5f);
        EXPECT_EQ(game.Shown("ViewQuestInfoItem/inventoryMark"), stored);
        EXPECT_EQ(game.Shown("ViewQuestInfoItem/storedNote"), stored);
        std::vector<std::string> counts;
        for (const Ref<Node>& count : Targets::FindAll("ViewQuestInfoItem/textCount"))
            counts.push_back(Targets::TextOf(*count));
        EXPECT_EQ(std::ranges::count(counts, stored ? "0/1" : "1/1"), 1) << Strings::Join(counts, " ");
        if (stored) {
            EXPECT_EQ(game.Text("ViewQuestInfoItem/buttonNotComplete"), AppUtils::LocFormat("Quest_ToTheBoard"));
            if (const char* dir = std::getenv("SHOTS")) game.Shot(Format("{0}/stored-need.png", dir));
            game.Tap("ViewQuestInfoItem/buttonNotComplete");
            game.Until("inventoryStrip");
        }
    }
}

TEST_F(QuestJourney, AQuestCompletedInAPopupOverTheListClosesTheListToo) {
    StandBefore(CoinQuest);
    Provide(QuestData::GetNeedItem(CoinQuest));
    game.StartOn(*save);
    // A completion that tells nothing, as a chapter's opening quest's: a dialogue would close the list itself.
    SceneGame::Instance->Test_DialogueOff = true;
    game.Tap("questButton");
    game.Until(Format("quest{0}", CoinQuest));
    // The quest's popup opens by itself over the open list, as at the end of a visit that waited for a download.
    game.Get<QuestController>().ShowQuestInfoView(*QuestData::GetData(CoinQuest));
    game.Until("ViewQuestInfoItem/buttonComplete");
    game.Wait(0.5f);
    game.Tap("ViewQuestInfoItem/buttonComplete");
    game.Wait(2);
    ASSERT_TRUE(User().Quest->Completed.Contains(CoinQuest));
    EXPECT_FALSE(game.Shown("ViewQuest"));
}

TEST_F(QuestJourney, AChapterIsCelebratedAfterItsClosingDialogue) {
    StandBefore(LastGateQuest);
    Provide(QuestData::GetNeedItem(LastGateQuest));
    game.StartOn(*save);
    OpenFromList(LastGateQuest);
    game.Tap("buttonComplete");
    game.Until("ViewFullDialogue");
    EXPECT_FALSE(game.Shown("ViewCompleteArea"));
    ReadUntil([&] { return game.Shown("ViewCompleteArea"); });
    game.Wait(2);
    // Each amount is counted as the rest of the game counts it (energy is added), and the portrait is named
    // and said to be a profile picture.
    std::vector<std::string> shown;
    for (const RewardData& reward : AreaRewards::Of("FrontGate"))
        shown.push_back(Format(reward.Currency() == Currencies::Energy ? "+{0}" : "x{0}", reward.Count));
    const ProfileImageDesign* picture = game.Get<QuestController>().GetEarnedProfileImage("FrontGate");
    ASSERT_TRUE(picture);
    shown.push_back(AppUtils::LocFormat(picture->NameKey));
    shown.push_back(AppUtils::LocFormat("CompleteArea_ProfilePicture"));
    EXPECT_EQ(game.Text("ViewCompleteArea/goPanelReward"), Strings::Join(shown, " "));
    game.Tap("btnHide");
    game.UntilGone("ViewCompleteArea");
    EXPECT_EQ(User().Jewel.Value(), save->Jewel.Value() + AmountOf(Currencies::Diamond, AreaRewards::Of("FrontGate")));
}

TEST_F(QuestJourney, AKillAtAnyMomentOfACompletionNeitherLosesNorDoubles) {
    StandBefore(LastGateQuest);
    Provide(QuestData::GetNeedItem(LastGateQuest));
    const int diamonds = save->Jewel.Value() + AmountOf(Currencies::Diamond, AreaRewards::Of("FrontGate"));
    const int experience = save->Exp.Value() + AmountOf(Currencies::XP, QuestData::GetRewardData(LastGateQuest));
    for (const float seconds : {0.f, 1.f, 6.f}) {
        SCOPED_TRACE(seconds);
        game.StartOn(*save);
        OpenFromList(LastGateQuest);
        game.Tap("buttonComplete");
        game.Wait(seconds);
        game.Kill();
        game.Start();
        ReadUntil([] { return HasMarker(CoinQuest); });
        EXPECT_TRUE(IsRestored(LastGateQuest));
        EXPECT_EQ(User().Quest->Opened.Items(), std::vector{CoinQuest});
        EXPECT_EQ(At({0, 0}), ItemType::None);
        EXPECT_EQ(User().Gold.Value(), 0);
        EXPECT_EQ(User().Jewel.Value(), diamonds);
        EXPECT_EQ(User().Exp.Value(), experience);
    }
}

// Wherever the chapter's celebration stood when the game was killed, the next game shows it until the player has
// closed it, grants nothing twice, and goes on to the next chapter's first task.
TEST_F(QuestJourney, AChaptersClaimKilledAtAnyStageComesBackUntilClaimedAndLeadsOn) {
    StandBefore(LastGateQuest);
    Provide(QuestData::GetNeedItem(LastGateQuest));
    const int diamonds = save->Jewel.Value() + AmountOf(Currencies::Diamond, AreaRewards::Of("FrontGate"));
    const int energy = save->Energy.Value() + AmountOf(Currencies::Energy, AreaRewards::Of("FrontGate"));
    enum class Stage { InTheClosingDialogue, Shown, Claimed };
    for (const Stage stage : {Stage::InTheClosingDialogue, Stage::Shown, Stage::Claimed}) {
        SCOPED_TRACE(static_cast<int>(stage));
        game.StartOn(*save);
        OpenFromList(LastGateQuest);
        game.Tap("buttonComplete");
        game.Until("ViewFullDialogue");
        if (stage != Stage::InTheClosingDialogue) {
            ReadUntil([&] { return game.Shown("ViewCompleteArea/btnHide"); });
            game.Wait(1);
        }
        if (stage == Stage::Claimed) {
            game.Tap("ViewCompleteArea/btnHide");
            game.UntilGone("ViewCompleteArea");
            game.Wait(0.5f);
        }
        const std::string panel = stage == Stage::Shown ? game.Text("ViewCompleteArea/goPanelReward") : "";
        game.Kill();
        game.Start();

        // Through what start-up shows first: the scene that was cut short, the offers.
        const bool celebrated = UntilCelebrated(40);
        EXPECT_EQ(celebrated, stage != Stage::Claimed);
        if (celebrated) {
            game.Wait(1);
            // The same rewards and picture as before, and the claim button's text.
            if (!panel.empty()) EXPECT_EQ(game.Text("ViewCompleteArea/goPanelReward"), panel);
            EXPECT_EQ(game.Text("ViewCompleteArea/btnHide"), AppUtils::LocFormat("SeasonPassPopup_btn_claim"));
            game.Tap("ViewCompleteArea/btnHide");
            game.UntilGone("ViewCompleteArea");
        }
        ReadUntil([] { return HasMarker(CoinQuest); });
        EXPECT_EQ(User().Jewel.Value(), diamonds);
        EXPECT_GE(User().Energy.Value(), energy);
        EXPECT_TRUE(User().Quest->UnclaimedAreaKey.empty());
        EXPECT_EQ(User().Quest->Opened.Items(), std::vector{CoinQuest});

        // Claimed once, it stays claimed.
        game.Kill();
        game.Start();
        EXPECT_FALSE(UntilCelebrated(20));
        EXPECT_EQ(User().Jewel.Value(), diamonds);
    }
}

/// A tap on an order's locked VIP skip tells a player who may never have heard of VIP what it is and where a pass is
/// got: before the shop opens, that passes come with it; once it is open, until the VIP page has been opened from its
/// button, that the button shows them; after that, only what a pass does.
TEST_F(QuestJourney, TheLockedVipSkipSaysWhatVipIsAndWhereAPassIsGot) {
    struct Case {
        std::vector<int> ordersDone;
        bool vipPageSeen;
        const char* notice;
    };
    const std::vector<int> beforeShop{1000, 1020, 1030, 1040, 1060};
    const std::vector<int> shopOpen{1000, 1020, 1030, 1040, 1050, 1060, 1070, 1080};
    const Case cases[] = {
        {beforeShop, false, "Vip_Purchase_Tips4_BeforeShop"},
        {shopOpen, false, "Vip_Purchase_Tips4_FirstMeeting"},
        {shopOpen, true, "Vip_Purchase_Tips4"},
    };
    for (const Case& at : cases) {
        SCOPED_TRACE(at.notice);
        save->QuestOrder->Completed.Assign(at.ordersDone);
        save->HasVipAppear = at.vipPageSeen;
        Play();
        game.Wait(1);
        ASSERT_TRUE(game.Shown("vipJumpOrderButton/skipLock"));
        // The locked button stands in the card's corner, off the tray and the customer.
        Node* card = Targets::Find("vipJumpOrderButton")->Parent();
        while (card && !card->Find("front/tray")) card = card->Parent();
        ASSERT_TRUE(card);
        for (const char* part : {"vipJumpOrderButton/skipDisc", "vipJumpOrderButton/skipDisc/skipLock"}) {
            const Rect drawn = Targets::ScreenRect(*Targets::Find(part));
            for (const char* other : {"front/tray", "actor"})
                EXPECT_FALSE(drawn.Overlaps(Targets::ScreenRect(*card->Find(other)))) << part << " over " << other;
        }
        game.Tap("vipJumpOrderButton");
        // What the button does, then what VIP is.
        const std::string said = AppUtils::LocFormat("Order_SkipLocked") + " " + AppUtils::LocFormat(at.notice);
        EXPECT_EQ(std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), said), 1)
            << testing::PrintToString(BubbleupNoticeView::Instance->LiveTexts());
        EXPECT_EQ(game.Get<IContentPossible>().PossibleShopSale(), at.ordersDone == shopOpen);
    }
}

/// The coins that an order pays are saved at once, and the coin counter takes them as they land on it.
TEST_F(QuestJourney, TheCoinCounterTakesAnOrdersPayAsItLands) {
    constexpr int Order = 1100;
    save->QuestOrder->Completed.Assign({1000, 1020, 1030, 1040, 1060});
    save->Gold = 25;
    Provide(QuestOrderData::GetNeedItem(Order));
    Play();
    game.Wait(1);
    const int pay = AmountOf(Currencies::Coin, QuestOrderData::GetQuestOrderReward(Order, false));
    ASSERT_GT(pay, 0);
    EXPECT_EQ(game.Text("coinBar/amount"), "25");
    game.Tap(Format("order{0}/btnComplete", Order));
    EXPECT_EQ(User().Gold.Value(), 25 + pay);
    game.Wait(0.2f);
    EXPECT_EQ(game.Text("coinBar/amount"), "25") << "before the coins land";
    game.Wait(2);
    EXPECT_EQ(game.Text("coinBar/amount"), std::to_string(25 + pay)) << "once they have";
}

TEST_F(QuestJourney, AnAdDoublesAnOrdersCoinsOnlyWhenWatchedToTheEnd) {
    constexpr int Order = 1100;
    save->QuestOrder->Completed.Assign({1000, 1020, 1030, 1040, 1060});
    Provide(QuestOrderData::GetNeedItem(Order));
    Play();
    game.Wait(1);
    // Locked before the player is a VIP, and a tap says why: before the shop opens, that passes come with it.
    EXPECT_TRUE(game.Shown("order1050/vipJumpOrderButton/skipLock"));
    game.Tap("order1050/vipJumpOrderButton");
    EXPECT_EQ(std::ranges::count(
                  BubbleupNoticeView::Instance->LiveTexts(),
                  AppUtils::LocFormat("Order_SkipLocked") + " " + AppUtils::LocFormat("Vip_Purchase_Tips4_BeforeShop")),
              1);

    Settings::Override("adsOutcome", "close");
    game.Tap("order1100/btnCompleteVideo");
    game.Wait(3);
    EXPECT_EQ(User().Gold.Value(), 0);

    Settings::Override("adsOutcome", "finish");
    game.Tap("order1100/btnCompleteVideo");
    game.UntilGone("order1100");
    game.Kill();
    game.Start();
    EXPECT_EQ(User().Gold.Value(), 2 * AmountOf(Currencies::Coin, QuestOrderData::GetQuestOrderReward(Order, false)));
    EXPECT_TRUE(User().QuestOrder->Opened.Contains(1140));
    EXPECT_EQ(At({0, 0}), ItemType::None);
}

TEST_F(QuestJourney, TheListFoldsRemembersItsBookmarkAndExplainsALevelQuest) {
    StandBefore(LevelQuest);
    for (const int id : {1040, 1050, 200007}) {
        save->Quest->Completed.Remove(id);
        save->Quest->Opened.Add(id);
    }
    save->Quest->BookmarkKey = "FrontGate";
    // This player's season is over, so no season row stands above the quests.
    save->SeasonPass->Name = Design::All<SeasonPassDesign>().back().Name;
    game.StartOn(*save);
    game.Tap("questButton");
    game.Wait(0.5f);
    const auto cell = [](const char* name) { return Scenes::Root()->FindDeep(name); };
    EXPECT_EQ(cell("groupCH_Hall")->Height(), 465);
    game.Tap("groupCH_Hall/buttonExpand");
    game.Wait(0.6f);
    EXPECT_TRUE(game.Shown("quest1040") && game.Shown("quest1050"));
    EXPECT_EQ(cell("groupCH_Hall")->Height(), 737);
    game.Tap("groupCH_Hall/buttonBookmark");

    game.Restart();
    game.Wait(3);
    EXPECT_EQ(game.Get<QuestController>().GetQuestGroupDatas().front()->AreaKey, "CH_Hall");
    game.Tap("questButton");
    game.Wait(0.5f);
    game.Tap("buttonLocked");
    game.Until("ViewQuestInfoLevel");
    game.Wait(0.5f);
    game.Tap("ViewQuestInfoLevel/buttonNotComplete");
    EXPECT_TRUE(Toasted("LevelNotEnough_Tips_01"));
}

TEST_F(QuestJourney, AQuestInAnAreaThatWasNotDownloadedOffersItAgainFromTheList) {
    const int firstOfMaze = std::ranges::find(Design::All<QuestDesign>(), "MazeGarden", &QuestDesign::AreaGroupKey)->Id;
    game.StartOn(*save);
    game.Get<QuestController>().OpenQuest(firstOfMaze);
    game.Until("ViewDownloadAssets");
    game.Wait(0.5f);
    game.Tap("ViewDownloadAssets/btnBack");
    game.Wait(2);
    const auto visit = [&] {
        game.Tap("questButton");
        game.Wait(0.5f);
        game.Tap(Format("quest{0}/buttonFind", firstOfMaze));
        game.Until("ViewDownloadAssets");
        game.Wait(0.5f);
    };
    ASSERT_FALSE(HasMarker(firstOfMaze));
    visit();
    game.Tap("ViewDownloadAssets/btnBack");
    game.Wait(2);
    EXPECT_FALSE(SceneGame::Instance->ShowingQuest());

    visit();
    game.Tap("btnDownload");
    game.Until("ViewFullDialogue");
    game.Wait(2);
    EXPECT_FALSE(game.Shown("ViewQuestInfoItem"));
    EXPECT_TRUE(HasMarker(firstOfMaze));
}

TEST_F(QuestJourney, EveryQuestOfTheStoryGetsItsMarkerInTurn) {
    StandBefore(Define::FirstQuestId);
    game.StartOn(*save);
    SceneGame::Instance->Test_DialogueOff = true;
    QuestController& quests = game.Get<QuestController>();
    const auto nextMarked = [&] {
        const auto& opened = User().Quest->Opened;
        // The story's own quests; an event's opener at its entrance would take the player to the event's board.
        const auto found = std::ranges::find_if(
            opened, [](int id) { return HasMarker(id) && QuestData::GetData(id)->Type == "Main"; });
        return found == opened.end() || !game.Get<InteractableController>().IsInteractableUI() ? 0 : *found;
    };
    const auto story = std::ranges::count(Design::All<QuestDesign>(), "Main", &QuestDesign::Type);
    for (int played = 0; played < story; ++played) {
        game.Until(
            [&] {
                game.Pass(1);
                if (game.Shown("ViewDownloadAssets/btnDownload")) game.Tap("ViewDownloadAssets/btnDownload");
                else if (!game.Shown("ViewDownloadAssets") && !game.Get<UIViewController>().IsEmpty()) game.Back();
                return nextMarked() != 0;
            },
            Format("a marker after {0} quests", played));
        ASSERT_TRUE(quests.CompleteQuest_Force(nextMarked()));
    }
    for (const auto& chapter : Design::All<MapAreaDesign>())
        EXPECT_TRUE(quests.IsAreaCompleted(chapter.MapKey)) << chapter.MapKey;
}

TEST_F(QuestJourney, AnotherBoardsQuestTakesItsItemsOnlyWhileThatBoardIsOpen) {
    struct Quests : BaseOnBoardQuestController {
        Quests(UserData& user, IMergeBoardController& boards) : BaseOnBoardQuestController(user, boards) {
            _ident = MergeBoardIdent::Main;
        }
    };
    constexpr ItemType Glove = ItemType::huayuan_shoutao_01;
    for (const Coord cell : {Coord{0, 1}, Coord{4, 0}, Coord{2, 1}}) Put(cell, Glove);
    game.StartOn(*save);
    Quests quests(User(), game.Get<IMergeBoardController>());
    EXPECT_TRUE(quests.RemoveBoardItem({{Glove, 2}}).empty());

    game.OpenBoard();
    const auto taken = quests.RemoveBoardItem({{Glove, 2}});
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_GT(taken[0].position.x, taken[1].position.x);
    EXPECT_EQ(quests.GetItemCount(Glove), 1);
    EXPECT_EQ(At({2, 1}), Glove);
}

}  // namespace
}  // namespace orvale

namespace orvale {
namespace {

/// Puts the items that the order asks for on the main board, from `column` on, row by row.
void PutOnTheBoard(Driver& game, int order, int& column) {
    for (const QuestItemData& need : QuestOrderData::GetNeedItem(order)) {
        for (int i = 0; need.IsItem() && i < need.count; ++i, ++column) {
            const Coord cell{column % Define::BoardCol, column / Define::BoardCol};
            game.Get<MergeBoardController>().Board()->ItemContentManager().CreateReplace(need.item, cell);
        }
    }
}

/// The game started after so many quests with its board emptied, and on that board: the orders open there.
std::vector<int> OrdersOnAnEmptyBoard(Driver& game, int quests) {
    const auto save = Saves::After(quests);
    for (int y = 0; y < Define::BoardRow; ++y)
        for (int x = 0; x < Define::BoardCol; ++x) BoardJourney::CellOf(*save, {x, y}) = nullptr;
    game.StartOn(*save);
    game.OpenBoard();
    game.Wait(2);
    return game.Get<UserData>().QuestOrder->Opened.Items();
}

/// The order whose card stands last at the counter.
int LastAtTheCounter(const std::vector<int>& orders) {
    int last = -1;
    float most = -1;
    for (const int order : orders)
        if (const Ref<Node> card = Targets::Find(Format("order{0}", order)))
            if (const float x = Targets::ScreenRect(*card).min.x; x > most) most = x, last = order;
    return last;
}

/// The Give of an order's card, in window pixels.
Vec2 GiveOf(int order) {
    const Ref<Node> card = Targets::Find(Format("order{0}", order));
    const Ref<BoardTaskItemInfo> info = card ? card->GetComponent<BoardTaskItemInfo>() : nullptr;
    if (!info) return {-1, -1};
    return Canvas::ToWindow(info->CompleteButton()->GetNode()->WorldRect().Center());
}

/// The counter shrinks its customers to fit them in, also once an order is ready and its card grows by the ad's
/// button: on a laptop's small window the last card stood cut at the window's edge.
TEST(OrderCounter, KeepsEveryCardInsideTheWindowAsOrdersBecomeReady) {
    for (const int quests : {3, 40, 60}) {
        Driver game{{.width = 414, .height = 736}};
        const std::vector<int> orders = OrdersOnAnEmptyBoard(game, quests);
        int column = 0;
        for (const int order : orders) {
            PutOnTheBoard(game, order, column);
            game.Wait(1.5f);
            if (const Ref<Node> ready = Targets::Find(Format("order{0}", order)))
                EXPECT_TRUE(ready->Get("ready").AsBool()) << quests << " quests, order " << order;
            for (const int shown : orders) {
                const Ref<Node> card = Targets::Find(Format("order{0}", shown));
                if (!card) continue;
                const Rect rect = Targets::ScreenRect(*card);
                const Vec2 corner = Canvas::ToWindow({rect.max.x, rect.max.y});
                // The window that the game takes for the one asked, which reads too small for it.
                EXPECT_LE(corner.x, game.App().WindowSize().x + 0.5f)
                    << quests << " quests, order " << shown << " after " << order << " is ready";
            }
        }
    }
}

/// An order that becomes ready goes to the head of the queue, but not while the player is at it: under a finger that
/// is down, or has just been lifted, every customer keeps their place. Once the hands are still, the queue takes its
/// order.
TEST(OrderCounter, KeepsItsCustomersInPlaceWhileTheFingerIsAtWork) {
    Driver game{{.width = 1440, .height = 900}};
    const std::vector<int> orders = OrdersOnAnEmptyBoard(game, 40);
    ASSERT_GE(orders.size(), 3u);
    const auto places = [&] {
        std::map<int, float> xs;
        for (const int order : orders)
            if (const Ref<Node> card = Targets::Find(Format("order{0}", order)))
                xs[order] = Targets::ScreenRect(*card).min.x;
        return xs;
    };
    const std::map<int, float> before = places();
    const int last = std::ranges::max_element(before, {}, [](const auto& entry) { return entry.second; })->first;

    // The finger is down on an empty cell as the last in the queue gets all it asks for.
    game.App().MouseDown(game.Locate("6,7"));
    game.App().Step();
    int column = 0;
    PutOnTheBoard(game, last, column);
    game.Wait(1);
    const auto stayed = [&](const char* when) {
        // The ready one's card grows by its Give; the others keep their places.
        for (const auto& [order, x] : places())
            if (order != last) EXPECT_NEAR(x, before.at(order), 1) << "order " << order << " moved " << when;
    };
    stayed("under the finger");
    ASSERT_TRUE(Targets::Find(Format("order{0}", last))->Get("ready").AsBool());
    game.App().MouseUp(game.Locate("6,7"));
    game.App().Step();
    game.Wait(0.5f);
    stayed("as the finger is lifted");

    // A ready card that she has seen is where she goes next: the queue takes its order once she has left it alone a
    // good while.
    game.Wait(13);
    const std::map<int, float> after = places();
    for (const auto& [order, x] : after)
        if (order != last) EXPECT_LT(after.at(last), x) << "the ready order heads the queue once the player rests";
}

/// With a mouse, the player is seen going to an order before she presses it. A quick player who makes the last order
/// ready on the board and goes straight to its Give finds it where she saw it, however soon she gets there: the
/// customers change places only once the mouse has left them and she rests.
TEST(OrderCounter, KeepsTheReadyOrderWhereTheMouseIsGoingToPressIt) {
    for (const float arrival : {0.3f, 0.7f, 1.1f, 1.3f, 1.5f, 2.0f}) {
        Driver game{{.width = 1280, .height = 720}};
        const std::vector<int> orders = OrdersOnAnEmptyBoard(game, 40);
        ASSERT_GE(orders.size(), 3u);
        const int last = LastAtTheCounter(orders);
        const Vec2 cell = game.Locate("6,7");
        game.App().MouseMove(cell);
        game.App().MouseDown(cell);
        game.App().Step();
        int column = 0;
        PutOnTheBoard(game, last, column);
        game.App().Step();
        game.App().MouseUp(cell);
        game.App().Step();
        const Vec2 give = GiveOf(last);
        ASSERT_GE(give.x, 0);
        // A hand that slows as it comes to what it aims at.
        const int frames = static_cast<int>(arrival / Application::FrameTime);
        for (int frame = 1; frame <= frames; ++frame) {
            const float done = static_cast<float>(frame) / static_cast<float>(frames);
            const float eased = 1 - (1 - done) * (1 - done) * (1 - done);
            game.App().MouseMove(cell + (give - cell) * eased);
            game.App().Step();
        }
        game.App().MouseDown(give);
        game.App().Step();
        game.App().Step();
        game.App().MouseUp(give);
        game.App().Step();
        game.Wait(1);
        const auto& open = game.Get<UserData>().QuestOrder->Opened;
        EXPECT_FALSE(open.Contains(last)) << "the ready order is not served, reached after " << arrival << " s";
        for (const int other : orders)
            if (other != last) EXPECT_TRUE(open.Contains(other)) << "order " << other << " after " << arrival << " s";
        for (const char* skip : {"Vip_Purchase_Tips4", "Vip_Purchase_Tips4_BeforeShop",
                                 "Vip_Purchase_Tips4_FirstMeeting", "Vip_LevelNotEnough_Tips"})
            EXPECT_EQ(std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), AppUtils::LocFormat(skip)), 0)
                << "a neighbour's skip took the press, after " << arrival << " s";
    }
}

/// A mouse that rests on the counter holds the customers where they are, however long; once it leaves them and the
/// player rests, the ready order goes to the head of the queue.
TEST(OrderCounter, TakesItsOrderOnceTheMouseHasLeftIt) {
    Driver game{{.width = 1280, .height = 720}};
    const std::vector<int> orders = OrdersOnAnEmptyBoard(game, 40);
    ASSERT_GE(orders.size(), 3u);
    const int last = LastAtTheCounter(orders);
    const auto left = [](int order) { return Targets::ScreenRect(*Targets::Find(Format("order{0}", order))).min.x; };
    const Vec2 cell = game.Locate("6,7");
    game.App().MouseMove(cell);
    game.App().Step();
    game.App().MouseMove(GiveOf(orders.front()) + Vec2{0, 10});
    game.App().Step();
    std::map<int, float> before;
    for (const int order : orders)
        if (Targets::Find(Format("order{0}", order))) before[order] = left(order);
    int column = 0;
    PutOnTheBoard(game, last, column);
    game.Wait(3);
    // The ready one's card grows by its Give; the others keep their places.
    for (const auto& [order, x] : before)
        if (order != last) EXPECT_NEAR(left(order), x, 1) << "order " << order << " moved under the mouse";
    game.App().MouseMove(cell);
    game.Wait(13);
    for (const int other : orders)
        if (other != last && Targets::Find(Format("order{0}", other)))
            EXPECT_LT(left(last), left(other)) << "the ready order heads the queue once the mouse has left";
}

/// A player who makes an order ready looks at its card and goes to give it, with the mouse resting near it or with
/// a finger lifted from the board, and taps it two seconds later: the card is where she saw it, and the tap gives that
/// order (the queue took its order a second after the card had turned ready, and the tap hit a neighbour's skip).
TEST(OrderCounter, GivesTheOrderThatTheTapAimedAtTwoSecondsAfterItTurnedReady) {
    for (const bool mouse : {true, false}) {
        const char* what = mouse ? "mouse" : "finger";
        Driver game{{.width = 1280, .height = 720}};
        const std::vector<int> orders = OrdersOnAnEmptyBoard(game, 40);
        ASSERT_GE(orders.size(), 3u);
        const int last = LastAtTheCounter(orders);
        // The pointer rests on the board's top row, just under the counter, as the order turns ready.
        const Vec2 near = game.Locate("6,0");
        if (mouse) {
            game.App().MouseMove(near);
        } else {
            game.App().TouchDown(0, near);
            game.App().Step();
            game.App().TouchUp(0, near);
        }
        game.App().Step();
        int column = 0;
        PutOnTheBoard(game, last, column);
        game.Wait(0.2f);
        const Vec2 give = GiveOf(last);
        ASSERT_GE(give.x, 0) << what;
        game.Wait(1.8f);
        if (mouse) {
            game.App().MouseMove(give);
            game.App().Step();
            game.App().MouseDown(give);
            game.App().Step();
            game.App().MouseUp(give);
        } else {
            game.App().TouchDown(0, give);
            game.App().Step();
            game.App().TouchUp(0, give);
        }
        game.App().Step();
        game.Wait(1);
        const auto& open = game.Get<UserData>().QuestOrder->Opened;
        EXPECT_FALSE(open.Contains(last)) << "the tap did not give the order it aimed at, by " << what;
        for (const int other : orders)
            if (other != last) EXPECT_TRUE(open.Contains(other)) << "order " << other << ", by " << what;
        for (const char* skip : {"Vip_Purchase_Tips4", "Vip_Purchase_Tips4_BeforeShop",
                                 "Vip_Purchase_Tips4_FirstMeeting", "Vip_LevelNotEnough_Tips"})
            EXPECT_EQ(std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), AppUtils::LocFormat(skip)), 0)
                << "a neighbour's skip took the tap, by " << what;
    }
}

/// The first customer is served and those who follow arrive while the player plays on: the others keep their places
/// and the first stays empty, but no card stands past the window's edge, at a phone's size as at a laptop's.
TEST(OrderCounter, LetsNoNewcomerStandPastTheEdgeWhileThePlacesAreHeld) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{550, 650}, std::pair{1280, 720}}) {
        const std::string size = Format("{0}x{1}", width, height);
        Driver game{{.width = width, .height = height}};
        const std::vector<int> orders = OrdersOnAnEmptyBoard(game, 3);
        ASSERT_FALSE(orders.empty()) << size;
        int column = 0;
        PutOnTheBoard(game, orders.front(), column);
        game.Wait(6);
        const auto& open = game.Get<UserData>().QuestOrder->Opened;
        int first = orders.front();
        float most = std::numeric_limits<float>::max();
        for (const int order : open.Items())
            if (const Ref<Node> card = Targets::Find(Format("order{0}", order)))
                if (const float x = Targets::ScreenRect(*card).min.x; x < most) most = x, first = order;
        const Vec2 give = GiveOf(first);
        ASSERT_GE(give.x, 0) << size;
        game.App().TouchDown(0, give);
        game.App().Step();
        game.App().TouchUp(0, give);
        game.App().Step();
        ASSERT_FALSE(open.Contains(first)) << size;
        // She goes on playing on the board, a tap a second.
        const Vec2 cell = game.Locate("3,7");
        for (int tap = 0; tap < 4; ++tap) {
            game.Wait(1);
            game.App().TouchDown(0, cell);
            game.App().Step();
            game.App().TouchUp(0, cell);
            game.App().Step();
            for (const int order : open.Items()) {
                const Ref<Node> card = Targets::Find(Format("order{0}", order));
                if (!card || !card->ActiveInHierarchy()) continue;
                const Rect rect = Targets::ScreenRect(*card);
                EXPECT_LE(Canvas::ToWindow({rect.max.x, rect.max.y}).x, game.App().WindowSize().x + 0.5f)
                    << size << ", order " << order << " after order " << first << " was given";
            }
        }
        // Once she rests, they close up and every open order has its place at the counter.
        game.Wait(6);
        for (const int order : open.Items()) {
            const Ref<Node> card = Targets::Find(Format("order{0}", order));
            EXPECT_TRUE(card && card->ActiveInHierarchy()) << size << ", order " << order << " not at the counter";
        }
    }
}

/// The shelf that the customers stand at runs from edge to edge of the window, also of a wide one maximised on a
/// large screen, where it began at a quarter of the width.
TEST(OrderCounter, HasItsShelfRunAcrossTheWholeWindow) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1280, 720}, std::pair{2560, 1421}}) {
        Driver game{{.width = width, .height = height}};
        OrdersOnAnEmptyBoard(game, 40);
        const Ref<Node> shelf = Targets::Find("shelf");
        ASSERT_TRUE(shelf) << width << "x" << height;
        const Rect rect = Targets::ScreenRect(*shelf);
        EXPECT_LE(Canvas::ToWindow(rect.min).x, 0.5f) << width << "x" << height;
        EXPECT_GE(Canvas::ToWindow(rect.max).x, game.App().WindowSize().x - 0.5f) << width << "x" << height;
    }
}

/// A press that lands while the customers change places goes to what was drawn under it: the card there stands still
/// under it until it is lifted, and the Give that the player pressed takes it.
TEST(OrderCounter, StandsStillUnderAPressThatLandsAsItsCustomersChangePlaces) {
    Driver game{{.width = 1280, .height = 720}};
    const std::vector<int> orders = OrdersOnAnEmptyBoard(game, 40);
    ASSERT_GE(orders.size(), 3u);
    const int last = LastAtTheCounter(orders);
    int column = 0;
    PutOnTheBoard(game, last, column);
    const auto left = [](int order) { return Targets::ScreenRect(*Targets::Find(Format("order{0}", order))).min.x; };
    const float before = left(last);
    // The player rests, and the ready order sets off to the head of the queue.
    game.Until(
        [&] {
            const Ref<Node> c = Targets::Find(Format("order{0}", last));
            return left(last) < before - 20;
        },
        "the ready order moving up");
    const Vec2 give = GiveOf(last);
    game.App().TouchDown(0, give);
    game.App().Step();
    const float pressed = left(last);
    game.Wait(0.3f);
    EXPECT_NEAR(left(last), pressed, 1) << "the card moved under the press";
    EXPECT_NEAR(GiveOf(last).x, give.x, 1);
    game.App().TouchUp(0, give);
    game.Wait(1);
    const auto& open = game.Get<UserData>().QuestOrder->Opened;
    EXPECT_FALSE(open.Contains(last)) << "the Give under the press is not taken";
    for (const int other : orders) EXPECT_TRUE(other == last || open.Contains(other)) << "order " << other;
}

/// A player who gives an order and goes straight on to the next order's Give, with the mouse or a finger, however
/// soon, takes the Give that she aimed at: the served customer leaves their place empty, and nobody steps into it
/// under her (the next card slid there and its skip took the second click). Once she rests, the queue closes up.
TEST(OrderCounter, ASecondClickRightAfterAGiveTakesWhatWasUnderThePointerAsItAimed) {
    struct Case {
        bool mouse;
        float after;
    };
    for (const Case& click : {Case{true, 0.15f}, Case{true, 0.4f}, Case{true, 0.9f}, Case{true, 2.0f},
                              Case{false, 0.15f}, Case{false, 0.4f}, Case{false, 0.8f}}) {
        const std::string what = Format("{0} {1} s after", click.mouse ? "mouse" : "finger", click.after);
        Driver game{{.width = 1280, .height = 720}};
        const std::vector<int> orders = OrdersOnAnEmptyBoard(game, 40);
        ASSERT_GE(orders.size(), 3u);
        int column = 0;
        for (const int order : {orders[0], orders[1]}) PutOnTheBoard(game, order, column);
        game.Wait(5);
        // The two ready ones head the queue.
        std::vector<int> ready{orders[0], orders[1]};
        const auto left = [](int order) {
            return Targets::ScreenRect(*Targets::Find(Format("order{0}", order))).min.x;
        };
        std::ranges::sort(ready, {}, left);
        const int first = ready[0], second = ready[1];
        const float firstLeft = left(first);
        const Vec2 give = GiveOf(first);
        // A press and a lift where the pointer stands, by mouse or by finger.
        const auto press = [&](Vec2 at) {
            if (click.mouse) {
                game.App().MouseDown(at);
                game.App().Step();
                game.App().MouseUp(at);
            } else {
                game.App().TouchDown(0, at);
                game.App().Step();
                game.App().TouchUp(0, at);
            }
            game.App().Step();
        };
        if (click.mouse) {
            game.App().MouseMove(game.Locate("6,7"));
            game.App().Step();
            game.App().MouseMove(give);
            game.App().Step();
        }
        press(give);
        // She looks at the next Give as the first customer turns to go, and goes there.
        const Vec2 aim = GiveOf(second);
        ASSERT_GE(aim.x, 0) << what;
        const int frames = std::max(1, static_cast<int>(click.after / Application::FrameTime));
        for (int frame = 1; frame <= frames; ++frame) {
            const float done = static_cast<float>(frame) / static_cast<float>(frames);
            if (click.mouse) game.App().MouseMove(give + (aim - give) * (1 - (1 - done) * (1 - done) * (1 - done)));
            game.App().Step();
        }
        press(aim);
        game.Wait(0.5f);
        const auto& open = game.Get<UserData>().QuestOrder->Opened;
        EXPECT_FALSE(open.Contains(first)) << what;
        EXPECT_FALSE(open.Contains(second)) << "the second Give did not take the order aimed at, " << what;
        for (const int other : orders)
            if (other != first && other != second)
                EXPECT_TRUE(open.Contains(other)) << "order " << other << ", " << what;
        for (const char* skip : {"Vip_Purchase_Tips4", "Vip_Purchase_Tips4_BeforeShop",
                                 "Vip_Purchase_Tips4_FirstMeeting", "Vip_LevelNotEnough_Tips"})
            EXPECT_EQ(std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), AppUtils::LocFormat(skip)), 0)
                << "a neighbour's skip took the second click, " << what;
        // Once she plays on the board and rests, those left close up to the head of the queue.
        const Vec2 cell = game.Locate("6,7");
        if (click.mouse) {
            game.App().MouseMove(cell);
        } else {
            game.App().TouchDown(0, cell);
            game.App().Step();
            game.App().TouchUp(0, cell);
        }
        game.Wait(5);
        float head = std::numeric_limits<float>::max();
        for (const int order : orders)
            if (open.Contains(order) && Targets::Find(Format("order{0}", order))) head = std::min(head, left(order));
        EXPECT_NEAR(head, firstLeft, 1) << "the queue did not close up, " << what;
    }
}

/// The counter keeps its customers off the hand that points at the shelf and shrinks them to fit beside it, but their
/// figures (the counts, the pay) keep the size that a whole card draws them at, in a laptop's short windows as in a
/// phone's.
struct CounterBesideAHand : testing::TestWithParam<Window> {
    /// The main board of a save 40 quests in, with a toolbox in its stack, on a laptop's 1280x720 screen, which leaves
    /// the window no more height than it asks.
    static std::unique_ptr<Driver> OpenBoard() {
        LanguageChoice::Apply(GetParam().language);
        const auto save = Saves::After(40);
        save->Settings->SelectedLanguage = GetParam().language;
        save->GetBoard(MergeBoardIdent::Main)
            ->Stack.Add(MergeItemLocalFactory::CreateDefault(ItemType::huayuan_gongjuxiang_04));
        GameOptions options = WindowOf(GetParam().width, GetParam().height);
        options.screenWidth = 1280, options.screenHeight = 720;
        auto game = std::make_unique<Driver>(options);
        game->StartOn(*save);
        game->OpenBoard();
        game->Wait(2);
        return game;
    }
};

TEST_P(CounterBesideAHand, DrawsNoFigureSmallerThanAPersonCanRead) {
    const auto driver = OpenBoard();
    Driver& game = *driver;
    ASSERT_GE(game.Get<UserData>().QuestOrder->Opened.Count(), 3);
    GuideHandClick::Spawn(Targets::Find("stackButton"));
    game.Wait(2);
    if (const char* dir = std::getenv("SHOTS"))
        game.Shot(Format("{0}/counter-{1}x{2}-{3}.png", dir, GetParam().width, GetParam().height, GetParam().language));
    for (const int order : game.Get<UserData>().QuestOrder->Opened.Items()) {
        const Ref<Node> card = Targets::Find(Format("order{0}", order));
        if (!card) continue;
        for (const Ref<Label>& label : card->GetComponentsInChildren<Label>(false)) {
            const Node& node = *label->GetNode();
            if (label->Text().empty() || !Targets::IsShown(node)) continue;
            // In canvas units, as drawn: what a whole card draws, its counts at 25 and its pay at 30, the pay's
            // amount shrinking a little to fit its pill.
            const float drawn = label->DrawnSize() * std::abs(node.WorldScale().y);
            const float whole = node.Name() == "count"      ? 25
                                : node.Name() == "goldText" ? 24
                                                            : Canvas::SmallestTextUnits + 0.5f;
            EXPECT_GE(drawn, whole - 0.5f) << "\"" << label->Text() << "\" of order " << order;
            EXPECT_GE(drawn * Canvas::DevicePixelsPerUnit(), Canvas::SmallestTextPixels) << label->Text();
        }
    }
}

/// A card that the counter shrinks keeps each need's count, drawn at a whole card's size, on the corner of its item as
/// a whole card does: the item gives up its size to it rather than lie half under it.
TEST_P(CounterBesideAHand, KeepsEachCountOffItsItem) {
    // On a whole card the count's tag laps the item's lowest quarter, its empty corner, since the count was drawn
    // large enough to read in a phone's window.
    constexpr float MostLapped = 0.26f;
    const auto driver = OpenBoard();
    Driver& game = *driver;
    for (const bool beside : {false, true}) {
        if (beside) GuideHandClick::Spawn(Targets::Find("stackButton"));
        game.Wait(2);
        int needs = 0;
        for (const int order : game.Get<UserData>().QuestOrder->Opened.Items()) {
            const Ref<Node> card = Targets::Find(Format("order{0}", order));
            if (!card || !Targets::IsShown(*card)) continue;
            for (const Ref<Node>& need : card->FindDeep("items")->Children()) {
                const Ref<Node> item = need->Find("item"), count = need->Find("count");
                if (!Targets::IsShown(*need) || !item || !count || !Targets::IsShown(*count)) continue;
                ++needs;
                const Rect icon = Targets::ScreenRect(*item);
                const Rect text = HintPlacement::TextOf(*count->GetComponent<Label>(), Targets::ScreenRect(*count));
                const float lapped = std::max(0.f, std::min(icon.max.y, text.max.y) - std::max(icon.min.y, text.min.y));
                EXPECT_LE(lapped / icon.Size().y, MostLapped)
                    << "\"" << count->GetComponent<Label>()->Text() << "\" of order " << order << " on a card at "
                    << card->WorldScale().x << (beside ? ", beside the hand" : "");
            }
        }
        EXPECT_GT(needs, 0);
    }
}

ORVALE_IN_WINDOWS(CounterBesideAHand, Window{540, 695, "Spanish"}, Window{1000, 695, "Spanish"},
                  Window{1280, 701, "Spanish"}, Window{540, 960, "Spanish"}, Window{1024, 600, "English"},
                  Window{480, 854, "Spanish"});

/// What a card at the counter shows of its pay, its bonus, its needs, the season's badges and a VIP member's skips
/// stays in sight: neither a customer nor a Give, its own or a neighbour's, lies over them, as the orders become ready
/// one by one, in every window and in Spanish, whose Give and skips are longest.
struct OrderCards : testing::TestWithParam<Window> {
    struct Part {
        std::string what;
        int order;
        Rect rect;
    };

    /// What lies over what on the counter now.
    static std::vector<std::string> Covered(const std::vector<int>& orders) {
        std::vector<Part> over, under;
        for (const int order : orders) {
            const Ref<Node> card = Targets::Find(Format("order{0}", order));
            if (!card || !Targets::IsShown(*card)) continue;
            const auto add = [&](std::vector<Part>& to, const std::string& what, const Ref<Node>& node) {
                if (node && Targets::IsShown(*node))
                    to.push_back({Format("{0} of {1}", what, order), order, Targets::ScreenRect(*node)});
            };
            add(over, "the customer", card->FindDeep("actor"));
            add(over, "Give", card->FindDeep("btnComplete"));
            add(under, "the pay", card->FindDeep("goldText")->Parent());
            add(under, "the bonus", card->FindDeep("giftDisc"));
            // The VIP bonus's stopwatch and its time left.
            add(under, "the stopwatch", card->FindDeep("limtVip"));
            for (const Ref<Node>& badge : card->FindDeep("canEarnEventPointsObjView")->Children())
                add(under, "a season's badge", badge);
            for (const Ref<Node>& need : card->FindDeep("items")->Children()) add(under, "a need", need);
            add(under, "Give", card->FindDeep("btnComplete"));
            // The words and figures of the skips, which may reach past the skip button.
            if (const Ref<Node> skips = card->FindDeep("vipSkipNum"); skips && Targets::IsShown(*skips))
                under.push_back({Format("the skips of {0}", order), order,
                                 HintPlacement::TextOf(*skips->GetComponent<Label>(), Targets::ScreenRect(*skips))});
        }
        std::vector<std::string> covered;
        for (const Part& top : over)
            for (const Part& below : under) {
                // A customer stands behind their own tray and wears its badges: only the pay and Give stand off them.
                const bool worn = top.what.starts_with("the customer") && top.order == below.order &&
                                  !below.what.starts_with("the pay") && !below.what.starts_with("Give");
                if (top.what == below.what || worn) continue;
                if (HintPlacement::OverlapArea(top.rect, below.rect) > 0)
                    covered.push_back(top.what + " lies over " + below.what);
            }
        return covered;
    }
};

TEST_P(OrderCards, LeaveThePayTheBonusAndGiveInSight) {
    LanguageChoice::Apply(GetParam().language);
    for (const bool vip : {false, true})
        for (const int quests : {3, 20, 40, 60}) {
            const std::string when = Format("{0} quests{1}", quests, vip ? ", a VIP member" : "");
            const auto save = Saves::After(quests);
            for (int y = 0; y < Define::BoardRow; ++y)
                for (int x = 0; x < Define::BoardCol; ++x) BoardJourney::CellOf(*save, {x, y}) = nullptr;
            // A member at the third level, whose cards show the day's skips over their skip buttons.
            if (vip) save->VipPoint = Design::Get<VipLevelDesign>(3).VipPoint;
            Driver game(AsThePlayerLeftIt(GetParam()));
            game.StartOn(*save);
            if (vip)
                game.Get<SubscribeVIPController>().SetSubscription(SubscribeStatus::True, DateTime::UtcNow().AddDays(7),
                                                                   "");
            game.OpenBoard();
            game.Wait(2);
            const std::vector<int> orders = game.Get<UserData>().QuestOrder->Opened.Items();
            for (const std::string& covered : Covered(orders)) ADD_FAILURE() << when << ": " << covered;
            int column = 0;
            for (const int order : orders) {
                PutOnTheBoard(game, order, column);
                game.Wait(1.5f);
                for (const std::string& covered : Covered(orders))
                    ADD_FAILURE() << when << ", " << order << " ready: " << covered;
            }
        }
}

// The last two as players left them on a wide screen and on a laptop's.
ORVALE_IN_WINDOWS(OrderCards, Window{540, 960, "English"}, Window{1920, 1080, "English"}, Window{480, 854, "Spanish"},
                  Window{1024, 600, "English"}, Window{410, 730, "Spanish"}, Window{700, 900, "English"},
                  Window{2000, 720, "English"}, Window{980, 720, "Spanish"}, Window{540, 870, "English"},
                  Window{320, 568, "English"}, Window{320, 568, "Spanish"}, Window{800, 870, "Spanish"});

/// And in the windows of the players who saw Give over the bonus, the high-density one at its logical size.
INSTANTIATE_TEST_SUITE_P(PlayersWindows, OrderCards,
                         testing::ValuesIn(InBothLanguages(
                             {{540, 775}, {540, 900}, {540, 960}, {960, 1059}, {1920, 1080}, {480, 854}, {683, 741}},
                             true)),
                         WindowName{});

}  // namespace
}  // namespace orvale

namespace orvale {
namespace {

/// Puts what the order asks for on the board but for its last item, which lies there as two of the item below it.
/// Gives the cells of those two.
std::pair<Coord, Coord> AllButTheLastMerge(Driver& game, int order) {
    std::vector<QuestItemData> needs;
    for (const QuestItemData& need : QuestOrderData::GetNeedItem(order)) needs.push_back(need);
    auto& content = game.Get<MergeBoardController>().Board()->ItemContentManager();
    const std::pair<Coord, Coord> pair{{3, 5}, {4, 6}};
    int column = 0;
    for (size_t n = 0; n < needs.size(); ++n)
        for (int i = 0; needs[n].IsItem() && i < needs[n].count; ++i, ++column) {
            if (n + 1 < needs.size() || i + 1 < needs[n].count) {
                content.CreateReplace(needs[n].item, {column % Define::BoardCol, column / Define::BoardCol});
                continue;
            }
            const auto below = static_cast<ItemType>(static_cast<int>(needs[n].item) - 1);
            content.CreateReplace(below, pair.first);
            content.CreateReplace(below, pair.second);
        }
    return pair;
}

/// A mouse's drag from one cell to another, a frame a step.
void DragByMouse(Driver& game, Coord from, Coord to) {
    const Vec2 a = game.Locate(Format("{0},{1}", from.x, from.y)), b = game.Locate(Format("{0},{1}", to.x, to.y));
    game.App().MouseMove(a);
    game.App().Step();
    game.App().MouseDown(a);
    game.App().Step();
    for (int frame = 1; frame <= 20; ++frame) {
        game.App().MouseMove(a + (b - a) * (static_cast<float>(frame) / 20));
        game.App().Step();
    }
    game.App().MouseUp(b);
    game.App().Step();
}

/// A player at a phone's window merges the last thing that an order in the middle of the queue asks for, with the
/// mouse, and goes to its Give: the ad's button that a ready order gains widened its card, the whole queue shrank to
/// fit it, and Give slid from under the pointer within the second. The card keeps its size while she plays, and
/// takes its button once she rests.
TEST(OrderCounter, HoldsEveryCardsSizeUnderThePlayerAsAnOrderTurnsReady) {
    for (const auto& [width, height, rest] :
         {std::tuple{540, 870, false}, std::tuple{800, 870, false}, std::tuple{540, 870, true}}) {
        const std::string size = Format("{0}x{1}{2}", width, height, rest ? ", resting" : "");
        Driver game{{.width = width, .height = height}};
        const std::vector<int> orders = OrdersOnAnEmptyBoard(game, 40);
        ASSERT_GE(orders.size(), 3u) << size;
        ASSERT_TRUE(AdsController::Instance().IsLoadedReward().Value()) << size;
        const auto left = [](int order) {
            return Targets::ScreenRect(*Targets::Find(Format("order{0}", order))).min.x;
        };
        // The order whose card grows by the ad's button once it is ready: one with two needs or more.
        int target = -1;
        size_t most = 0;
        for (const int order : orders) {
            size_t needs = 0;
            for (const QuestItemData& need : QuestOrderData::GetNeedItem(order)) needs += need.IsItem() ? 1 : 0;
            if (QuestOrderData::GetData(order)->DoubleRewardOnOff && needs >= 2 && needs > most)
                target = order, most = needs;
        }
        ASSERT_GE(target, 0) << size;
        const auto [from, to] = AllButTheLastMerge(game, target);
        game.Wait(0.5f);
        std::map<int, float> before;
        for (const int order : orders) before[order] = left(order);
        const Vec2 b = game.Locate(Format("{0},{1}", to.x, to.y));
        DragByMouse(game, from, to);
        ASSERT_TRUE(Targets::Find(Format("order{0}", target))->Get("ready").AsBool()) << size;
        const Vec2 give = GiveOf(target);
        // She looks, and goes to it at a frame a step.
        for (int frame = 1; frame <= 90; ++frame) {
            game.App().MouseMove(b + (give - b) * (static_cast<float>(std::min(frame, 60)) / 60));
            game.App().Step();
            for (const int order : orders)
                if (order != target)
                    ASSERT_NEAR(left(order), before[order], 1)
                        << size << ": order " << order << " moved, frame " << frame;
            ASSERT_NEAR(GiveOf(target).x, give.x, 1) << size << ": Give slid, frame " << frame;
        }
        // Once the customer has cheered, behind the tray, nothing lies over the pay, the bonus or Give.
        for (const std::string& covered : OrderCards::Covered(orders)) ADD_FAILURE() << size << ": " << covered;
        // Another time, she rests first: the card takes the ad's button, and Give is where it then stands.
        if (rest) {
            game.App().MouseMove(game.Locate("6,7"));
            game.Wait(13);
            EXPECT_TRUE(Targets::Find(Format("order{0}", target))->FindDeep("btnCompleteVideo")->ActiveSelf())
                << size << ": no ad's button once she rests";
        }
        const Vec2 tap = rest ? GiveOf(target) : give;
        game.App().MouseMove(tap);
        game.App().Step();
        game.App().MouseDown(tap);
        game.App().Step();
        game.App().MouseUp(tap);
        game.App().Step();
        game.Wait(1);
        EXPECT_FALSE(game.Get<UserData>().QuestOrder->Opened.Contains(target)) << size << ": the tap did not give it";
        for (const char* skip : {"Vip_Purchase_Tips4", "Vip_Purchase_Tips4_BeforeShop",
                                 "Vip_Purchase_Tips4_FirstMeeting", "Vip_LevelNotEnough_Tips"})
            EXPECT_EQ(std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), AppUtils::LocFormat(skip)), 0)
                << size << ": a neighbour's skip took the tap";
    }
}

}  // namespace
}  // namespace orvale

namespace orvale {
namespace {

/// A mouse that rests on a card, or presses it, keeps it where it stands when the counter's room changes, as a lesson's
/// hand comes to a button beside the counter: the cards slid from under it. They make room once it has gone.
TEST(OrderCounter, KeepsTheCardUnderARestingPointerWhenItsRoomChanges) {
    for (const auto& [width, height, press] : {std::tuple{540, 960, false}, std::tuple{680, 720, false},
                                               std::tuple{540, 740, false}, std::tuple{540, 960, true}}) {
        const std::string size = Format("{0}x{1}{2}", width, height, press ? ", pressed" : "");
        Driver game{{.width = width, .height = height}};
        std::vector<int> orders = OrdersOnAnEmptyBoard(game, 40);
        game.Wait(8);
        std::erase_if(orders, [](int order) {
            const Ref<Node> card = Targets::Find(Format("order{0}", order));
            return !card || !Targets::IsShown(*card);
        });
        ASSERT_GE(orders.size(), 2u) << size;
        // Where a card stands, and a place off the window once it is no longer shown.
        const auto left = [](int order) {
            const Ref<Node> card = Targets::Find(Format("order{0}", order));
            return card && Targets::IsShown(*card) ? Targets::ScreenRect(*card).min.x : -1e6f;
        };
        std::map<int, float> before;
        for (const int order : orders) before[order] = left(order);
        // The mouse comes to rest on the first card's tray.
        const int first = std::ranges::min(orders, {}, left);
        const Ref<Node> tray = Targets::Find(Format("order{0}", first))->FindDeep("tray");
        ASSERT_TRUE(tray) << size;
        const Vec2 on = Canvas::ToWindow(tray->WorldRect().Center());
        game.App().MouseMove(game.Locate("6,7"));
        game.App().Step();
        game.App().MouseMove(on);
        game.App().Step();
        if (press) game.App().MouseDown(on);
        game.Wait(1);
        const Ref<Node> shop = Targets::Find("shopButton");
        ASSERT_TRUE(shop) << size;
        GuideHandClick::Spawn(shop);
        for (int frame = 0; frame < 120; ++frame) {
            game.App().Step();
            for (const int order : orders)
                ASSERT_NEAR(left(order), before[order], 1) << size << ": order " << order << " moved, frame " << frame;
        }
        if (press) game.App().MouseUp(game.Locate("6,7"));
        game.App().MouseMove(game.Locate("6,7"));
        game.Wait(2);
        const bool moved =
            std::ranges::any_of(orders, [&](int order) { return std::abs(left(order) - before[order]) > 1; });
        EXPECT_TRUE(moved) << size << ": the cards made no room for the hand once the mouse had gone";
    }
}

/// The queue on an emptied board 40 quests in, its last order given all it asks for but its last item, which lies
/// on the board as two of the item below it, while the player taps about the board, so that the counter keeps its
/// order as she plays.
struct ReadyAtTheEnd {
    std::vector<int> orders;
    int target = -1;
    Coord from, to;
};

void TapByFinger(Driver& game, Vec2 at) {
    game.App().TouchDown(0, at);
    game.App().Step();
    game.App().TouchUp(0, at);
    game.App().Step();
}

ReadyAtTheEnd ReadyAtTheEndOfTheQueue(Driver& game) {
    ReadyAtTheEnd queue;
    queue.orders = OrdersOnAnEmptyBoard(game, 40);
    queue.target = LastAtTheCounter(queue.orders);
    const Vec2 empty = game.Locate("6,7");
    TapByFinger(game, empty);
    std::tie(queue.from, queue.to) = AllButTheLastMerge(game, queue.target);
    for (int tap = 0; tap < 2; ++tap) {
        game.Wait(1);
        TapByFinger(game, empty);
    }
    return queue;
}

/// A finger's drag from one cell to another, a frame a step.
void DragByFinger(Driver& game, Coord from, Coord to) {
    const Vec2 a = game.Locate(Format("{0},{1}", from.x, from.y)), b = game.Locate(Format("{0},{1}", to.x, to.y));
    game.App().TouchDown(0, a);
    game.App().Step();
    for (int frame = 1; frame <= 20; ++frame) {
        game.App().TouchMove(0, a + (b - a) * (static_cast<float>(frame) / 20));
        game.App().Step();
    }
    game.App().TouchUp(0, b);
    game.App().Step();
}

bool HeadsTheQueue(const std::vector<int>& orders, int order) {
    const auto left = [](int shown) { return Targets::ScreenRect(*Targets::Find(Format("order{0}", shown))).min.x; };
    for (const int other : orders)
        if (other != order && Targets::Find(Format("order{0}", other)) && left(other) < left(order)) return false;
    return true;
}

/// A player who makes the order at the end of the queue ready sees Give come up on its card and goes to it, slowly
/// or after a look round, without touching anything on the way: her tap, however long after, lands on that Give.
/// The queue re-sorted a while after the order turned ready, the ready card sliding to the head, and a slow tap
/// landed on the next card's VIP skip.
TEST(OrderCounter, GivesTheReadyOrderThatTheTapGoesToHoweverLongItTakes) {
    struct Case {
        int width, height;
        float after;
        bool mouse = false;
    };
    for (const Case& tap :
         {Case{730, 1300, 0.5f}, Case{730, 1300, 1}, Case{730, 1300, 2}, Case{730, 1300, 3}, Case{730, 1300, 5},
          Case{730, 1300, 8}, Case{540, 960, 0.5f}, Case{540, 960, 2}, Case{540, 960, 5}, Case{540, 960, 9},
          Case{1000, 1400, 1}, Case{1000, 1400, 3}, Case{1000, 1400, 8}, Case{1920, 1080, 6, true}}) {
        const std::string what =
            Format("{0}x{1}, {2} s after, by {3}", tap.width, tap.height, tap.after, tap.mouse ? "mouse" : "finger");
        Driver game{{.width = tap.width, .height = tap.height}};
        const ReadyAtTheEnd queue = ReadyAtTheEndOfTheQueue(game);
        ASSERT_GE(queue.orders.size(), 3u) << what;
        ASSERT_FALSE(HeadsTheQueue(queue.orders, queue.target)) << what;
        // The mouse merges, and rests on the board while she looks.
        if (tap.mouse) DragByMouse(game, queue.from, queue.to);
        else DragByFinger(game, queue.from, queue.to);
        if (const char* dir = std::getenv("SHOTS")) game.Shot(Format("{0}/ready-{1}.png", dir, queue.target));
        ASSERT_TRUE(Targets::Find(Format("order{0}", queue.target))->Get("ready").AsBool()) << what;
        game.Wait(0.1f);
        const Vec2 give = GiveOf(queue.target);
        game.Wait(tap.after - 0.1f);
        if (tap.mouse) {
            game.App().MouseMove(give);
            game.App().Step();
            game.App().MouseDown(give);
            game.App().Step();
            game.App().MouseUp(give);
        } else {
            TapByFinger(game, give);
        }
        game.App().Step();
        game.Wait(1);
        const auto& open = game.Get<UserData>().QuestOrder->Opened;
        EXPECT_FALSE(open.Contains(queue.target)) << what << ": the tap did not give the order it aimed at";
        for (const int other : queue.orders)
            if (other != queue.target) EXPECT_TRUE(open.Contains(other)) << what << ": order " << other;
        for (const char* skip : {"Vip_Purchase_Tips4", "Vip_Purchase_Tips4_BeforeShop",
                                 "Vip_Purchase_Tips4_FirstMeeting", "Vip_LevelNotEnough_Tips"})
            EXPECT_EQ(std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), AppUtils::LocFormat(skip)), 0)
                << what << ": a neighbour's skip took the tap";
    }
}

/// The ready order still goes to the head of the queue, as the counter ranks its orders: once the player has left
/// the counter alone for a good while, or when she comes back to the board from the town.
TEST(OrderCounter, PutsTheReadyOrderFirstOnceThePlayerHasBeenAwayOrComesBack) {
    for (const bool town : {false, true}) {
        const char* what = town ? "back from the town" : "left alone";
        Driver game{{.width = 730, .height = 1300}};
        const ReadyAtTheEnd queue = ReadyAtTheEndOfTheQueue(game);
        ASSERT_FALSE(HeadsTheQueue(queue.orders, queue.target)) << what;
        DragByFinger(game, queue.from, queue.to);
        game.Wait(2);
        EXPECT_FALSE(HeadsTheQueue(queue.orders, queue.target)) << what << ": moved two seconds after";
        if (town) {
            game.Tap("exitButton");
            game.Wait(3);
            game.OpenBoard();
            game.Wait(1);
        } else {
            game.Wait(14);
        }
        EXPECT_TRUE(HeadsTheQueue(queue.orders, queue.target)) << what;
    }
}

/// However many customers queue, each card is drawn large enough for its customer and items to be told apart, and
/// stands whole inside the counter and the window; those that find no room wait out of sight, the least advanced,
/// and come in as the others leave: six orders shrank every card until the items were specks.
TEST(OrderCounter, DrawsItsCardsLargeEnoughToTellApartAndTheRestWaitOutOfSight) {
    for (const auto& [width, height, extra, language] :
         {std::tuple{730, 1300, 0, "English"}, std::tuple{730, 1300, 2, "English"},
          std::tuple{1000, 1400, 1, "English"}, std::tuple{1000, 1400, 2, "Spanish"},
          std::tuple{540, 960, 2, "Spanish"}, std::tuple{1920, 1080, 2, "English"}}) {
        const std::string size = Format("{0}x{1} with {2} more, in {3}", width, height, extra, language);
        LanguageChoice::Apply(language);
        Driver game{{.width = width, .height = height}};
        std::vector<int> orders = OrdersOnAnEmptyBoard(game, 40);
        auto& controller = game.Get<QuestOrderController>();
        for (const auto& row : Design::All<QuestOrderDesign>()) {
            if (static_cast<int>(orders.size()) >= 4 + extra) break;
            if (row.Id <= orders.back() || controller.IsQuestOrderOpen(row.Id) || controller.IsQuestOrderClear(row.Id))
                continue;
            controller.OpenQuestOrder(row.Id);
            orders.push_back(row.Id);
        }
        game.Wait(3);
        const Ref<Node> panel = Targets::Find("boardTasks/scrollView");
        ASSERT_TRUE(panel) << size;
        const Rect view = Targets::ScreenRect(*panel);
        const auto shown = [&] {
            std::vector<int> cards;
            for (const int order : controller.QuestOrderOpened().Items())
                if (const Ref<Node> card = Targets::Find(Format("order{0}", order)); card && Targets::IsShown(*card))
                    cards.push_back(order);
            return cards;
        };
        if (const char* dir = std::getenv("SHOTS"))
            game.Shot(Format("{0}/counter-{1}x{2}-{3}-{4}.png", dir, width, height, extra, language));
        const std::vector<int> first = shown();
        EXPECT_GE(first.size(), std::min<size_t>(orders.size(), 4)) << size;
        // Nothing to scroll to, and no shade that says there is.
        EXPECT_LT(panel->GetComponent<ScrollView>()->ScrollSize(), 1) << size;
        const auto expectWholeAndLarge = [&](const std::string& when) {
            for (const int order : shown()) {
                const Ref<Node> card = Targets::Find(Format("order{0}", order));
                const Rect rect = Targets::ScreenRect(*card->Find("front"));
                EXPECT_GE(card->Scale().x, 0.6f - 1e-3f) << size << when << ": order " << order;
                EXPECT_TRUE(rect.min.x >= view.min.x - 2 && rect.max.x <= view.max.x + 2 &&
                            Canvas::ToWindow(rect.max).x <= game.App().WindowSize().x + 0.5f)
                    << size << when << ": order " << order << " is cut";
            }
        };
        expectWholeAndLarge("");
        // Two are given, and the player rests: those who waited come in.
        for (int given = 0; given < 2 && given < static_cast<int>(first.size()); ++given)
            controller.CompleteQuestOrder(first[given], false, true);
        game.Wait(8);
        expectWholeAndLarge(", two given");
        const std::vector<int> then = shown();
        for (const int order : orders)
            if (controller.IsQuestOrderOpen(order) && std::ranges::find(first, order) == first.end())
                EXPECT_TRUE(std::ranges::find(then, order) != then.end())
                    << size << ": order " << order << " still waits once two were given";
    }
}

}  // namespace
}  // namespace orvale

namespace orvale {
namespace {

/// Five customers at the counter of a narrow window: in a tall window drawn at 150% the cards shrank until their items
/// were 20 pixels tall, since the least size of a card was set in the canvas's units, whatever pixels the window gives
/// them.
struct CounterOfFive : testing::TestWithParam<Window> {
    /// A need's item on a card, in the screen's own pixels: a small icon's size, where 20 read as a speck.
    static constexpr float LeastItemPixels = 24;
};

/// Five orders on the counter at rest, with a lesson's hand at `handAt` if one is named: each item drawn large enough
/// to see, and no card over another.
void ExpectFiveOrdersLargeEnoughToSee(const char* handAt) {
    const Window window = testing::TestWithParam<Window>::GetParam();
    const auto save = Saves::After(40);
    Driver game(WindowOf(window.width, window.height));
    game.StartOn(*save);
    game.OpenBoard();
    auto& controller = game.Get<QuestOrderController>();
    std::vector<int> orders = controller.QuestOrderOpened().Items();
    for (const auto& row : Design::All<QuestOrderDesign>()) {
        if (orders.size() >= 5) break;
        if (controller.IsQuestOrderOpen(row.Id) || controller.IsQuestOrderClear(row.Id)) continue;
        controller.OpenQuestOrder(row.Id);
        orders.push_back(row.Id);
    }
    // Once the queue has taken its order, as the player finds it at rest.
    game.Wait(8);
    if (handAt) {
        GuideHandClick::Spawn(Targets::Find(handAt));
        game.Wait(2);
    }
    const std::string when = Format("{0}x{1} at {2} pixels a unit{3}", window.width, window.height,
                                    Canvas::DevicePixelsPerUnit(), handAt ? Format(", a hand at {0}", handAt) : "");
    if (const char* dir = std::getenv("SHOTS"))
        game.Shot(Format("{0}/five-{1}x{2}{3}.png", dir, window.width, window.height, handAt ? "-hand" : ""));
    std::vector<std::pair<int, Rect>> cards;
    for (const int order : controller.QuestOrderOpened().Items()) {
        const Ref<Node> card = Targets::Find(Format("order{0}", order));
        if (!card || !Targets::IsShown(*card)) continue;
        Rect drawn = Targets::ScreenRect(*card->Find("front"));
        for (const Ref<Node>& need : card->FindDeep("items")->Children()) {
            const Ref<Node> item = need->Find("item"), count = need->Find("count");
            if (!Targets::IsShown(*need) || !item) continue;
            const float pixels = Targets::ScreenRect(*item).Size().y * Canvas::DevicePixelsPerUnit();
            EXPECT_GE(pixels, CounterOfFive::LeastItemPixels) << when << ": an item of order " << order;
            if (count && Targets::IsShown(*count))
                drawn = HintPlacement::Around(
                    drawn, HintPlacement::TextOf(*count->GetComponent<Label>(), Targets::ScreenRect(*count)));
        }
        for (const auto& [other, rect] : cards)
            EXPECT_LE(HintPlacement::OverlapArea(rect, drawn), 0) << when << ": orders " << other << " and " << order;
        cards.emplace_back(order, drawn);
    }
    EXPECT_GE(cards.size(), 2u) << when;
}

TEST_P(CounterOfFive, DrawsEveryItemLargeEnoughToSeeAndNoCardOverAnother) { ExpectFiveOrdersLargeEnoughToSee(nullptr); }

/// Beside the hand of the shop's lesson too, which the cards make room for: those that find none wait out of sight.
TEST_P(CounterOfFive, DrawsEveryItemLargeEnoughToSeeBesideTheShopsHand) {
    ExpectFiveOrdersLargeEnoughToSee("shopButton");
}

ORVALE_IN_WINDOWS(CounterOfFive, Window{400, 866, ""}, Window{320, 568, ""}, Window{414, 736, ""}, Window{540, 960, ""},
                  Window{360, 780, ""});

}  // namespace
}  // namespace orvale
