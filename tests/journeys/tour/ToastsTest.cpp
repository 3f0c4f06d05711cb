// A toast keeps clear of what the screen under it has just shown the player: the rewards, texts and buttons of the
// popup on top, and the tutorial's hand, what it points at and Hob's box.

#include "driver/Autoplayer.h"
#include "driver/Driver.h"
#include "driver/Saves.h"
#include "driver/Targets.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Paths.h"
#include "engine/base/Random.h"
#include "engine/core/Clock.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIView.h"
#include "engine/world/World.h"
#include "game/app/LanguageChoice.h"
#include "game/app/SettingsLocal.h"
#include "game/board/BoardToast.h"
#include "game/board/IItemContent.h"
#include "game/board/ItemFeatures.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/board/live/MergeBoardItems.h"
#include "game/board/live/MergeBoardSlotController.h"
#include "game/board/live/MergeItemContentController.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city_objects/QuestArrow.h"
#include "game/city_objects/characters/AICharacterFacade.h"
#include "game/city_objects/characters/CharacterManager.h"
#include "game/data/UserData.h"
#include "game/economy/TopHudController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Define.h"
#include "game/offers/views/VIPBubbleupNoticeView.h"
#include "game/quests/views/BoardTaskItemInfo.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopLocal.h"
#include "game/tutorial/GuideController.h"
#include "game/tutorial/GuideLocal.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/tutorial/views/GuideHands.h"
#include "game/tutorial/views/HintPlacement.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "journeys/tour/HintsInSight.h"
#include "support/FoundGuild.h"
#include "support/GuideHands.h"
#include "support/Testing.h"
#include "support/Windows.h"

#include <iostream>
#include <map>
#include <set>

namespace orvale {
namespace {

struct Size {
    int width, height;
};

void PrintTo(const Size& size, std::ostream* out) { *out << size.width << 'x' << size.height; }

struct Toasts : testing::TestWithParam<Size> {
    Driver game{WindowOf(GetParam().width, GetParam().height)};
};

/// The toast on show lies on none of the popup's texts and buttons that are in sight, its backdrop aside: a page
/// scrolled away, as the guild's tabs beside the one on show, hides its own.
void ExpectClearOf(Driver& game, const std::string& popupName, const char* shot) {
    Ref<Node> toast;
    for (const Ref<Node>& body : Targets::FindAll("toast"))
        if (Targets::IsShown(*body)) toast = body;
    ASSERT_TRUE(toast) << "no toast";
    const Rect place = Targets::ScreenRect(*toast);
    const Vec2 window = Canvas::ToWindow(Canvas::Size());
    if (const char* dir = std::getenv("SHOTS"))
        game.Shot(Format("{0}/toast-{1}-{2}x{3}.png", dir, shot, window.x, window.y));
    const Ref<Node> popup = Targets::Find(popupName);
    for (const Ref<Label>& label : popup->GetComponentsInChildren<Label>(false)) {
        if (label->Text().empty() || !Targets::IsShown(*label->GetNode())) continue;
        const Rect words = HintsInSight::InSight(*label->GetNode(), HintsInSight::TextOf(*label));
        if (words.min.x >= words.max.x || words.min.y >= words.max.y) continue;
        EXPECT_EQ(HintPlacement::OverlapArea(words, place), 0) << "the toast lies on \"" << label->Text() << '"';
    }
    for (const Ref<Button>& button : popup->GetComponentsInChildren<Button>(false)) {
        if (!Targets::IsShown(*button->GetNode())) continue;
        const Rect rect = HintsInSight::InSight(*button->GetNode(), Targets::ScreenRect(*button->GetNode()));
        if (rect.min.x >= rect.max.x || rect.min.y >= rect.max.y) continue;
        if (rect.Size().x * rect.Size().y > 0.5f * window.x * window.y) continue;
        EXPECT_EQ(HintPlacement::OverlapArea(rect, place), 0) << "the toast lies on " << button->GetNode()->Path();
    }
}

/// A toast of the middle of the screen, over the tasks.
TEST_P(Toasts, KeepClearOfTheTasks) {
    game.StartPastTutorial();
    game.Tap("questButton");
    game.Wait(1.5f);
    ASSERT_TRUE(game.Shown("ViewQuest"));
    BubbleupNoticeView::Toast(AppUtils::LocFormat("LevelNotEnough_Tips_01"));
    game.Wait(0.8f);
    ExpectClearOf(game, "ViewQuest", "tasks");
}

/// The answer to the task's diamonds button, which stood above it on the task's "x8" reward, and then over the
/// panel's bottom edge, on the purse under the button: where the window has room round the panel, it stands off it.
TEST_P(Toasts, KeepClearOfATasksReward) {
    game.StartPastTutorial(3);
    game.Tap("questButton");
    game.Wait(1.5f);
    game.Tap("buttonFind");
    game.Wait(1.5f);
    ASSERT_TRUE(game.Shown("ViewQuestInfoItem/rewardSlots"));
    game.Tap("buttonJewelConversionCoin");
    game.Wait(0.6f);
    ExpectClearOf(game, "ViewQuestInfoItem", "reward");
    Ref<Node> toast;
    for (const Ref<Node>& body : Targets::FindAll("toast"))
        if (Targets::IsShown(*body)) toast = body;
    ASSERT_TRUE(toast);
    const Rect place = Targets::ScreenRect(*toast);
    const Rect panel = Targets::ScreenRect(*Targets::Find("ViewQuestInfoItem/panel"));
    const Rect window{{}, Canvas::ToWindow(Canvas::Size())};
    const float room = std::max(window.max.y - panel.max.y, panel.min.y - window.min.y);
    if (room > place.Size().y + 24)
        EXPECT_EQ(HintPlacement::OverlapArea(panel, place), 0) << "the toast lies over the panel's edge";
}

/// A toast that answers a tap in the town does not follow the player onto the board, and the board's own toast stays.
TEST(ToastsOnTheWay, ATownToastGoesWithTheTownAndTheBoardsOwnStays) {
    Driver game{WindowOf(540, 960)};
    game.StartPastTutorial();
    const std::string townText = AppUtils::LocFormat("LevelNotEnough_Tips_01");
    BubbleupNoticeView::Toast(townText);
    game.Wait(0.3f);
    ASSERT_EQ(BubbleupNoticeView::Instance->LiveTexts(), std::vector{townText});
    game.Tap("mainBoardButton");
    game.Until([] { return ScreenController::Instance->ScreenState().Value() == ScreenState::MissionGame; },
               "the board");
    EXPECT_TRUE(BubbleupNoticeView::Instance->LiveTexts().empty()) << "the town's toast came onto the board";

    BubbleupNoticeView::Toast(townText);
    game.Wait(0.3f);
    EXPECT_EQ(BubbleupNoticeView::Instance->LiveTexts(), std::vector{townText}) << "the board's own toast went";
}

/// A popup that the stack leaves out, as the decorations' sheet that leaves its slot in view, is still the one that
/// the player looks at: on a netbook's short window the toast of a locked tile lay on the sheet's title.
TEST(ToastsOnTheWay, KeepOffAPopupThatTheStackLeavesOut) {
    Driver game{WindowOf(1024, 600)};
    game.StartPastTutorial();
    game.Wait(1);
    DefineTemplate("ViewToastOffTheStackFixture", R"(import Orvale
        View { anchors.fill: parent; startVisible: true
            Label { name: "title"; anchors.centerIn: parent; width: 900; height: 240; size: 60; text: "Decorate" } })");
    const Ref<Node> fixture = Instantiate("ViewToastOffTheStackFixture", Targets::Find("popupLayer"));
    game.Wait(0.5f);
    ASSERT_FALSE(UIViewController::Instance->Contains(fixture->GetComponent<UIView>()));
    BubbleupNoticeView::Toast(AppUtils::LocFormat("UIChangeObject_NeedUnlockFlower"));
    game.Wait(0.8f);
    ExpectClearOf(game, "ViewToastOffTheStackFixture", "off-the-stack");
    fixture->Destroy();
}

/// With the server asleep, the guild's chat told three times in three ways that it does not answer, and the column of
/// them lay over the chat: each takes the place of the one before, while a notice of another kind stays beside them.
TEST(ToastsOnTheWay, NoticesThatTheServerIsSilentReplaceEachOther) {
    Driver game{WindowOf(540, 960)};
    game.StartPastTutorial();
    BubbleupNoticeView::Toast(AppUtils::LocFormat("LevelNotEnough_Tips_01"));
    for (const char* term : {"MailBox_NetworkFailDescription", "UIGuildChat_WillSend", "UIGuild_NetworkError"}) {
        game.Wait(0.3f);
        BubbleupNoticeView::Toast(AppUtils::LocFormat(term));
    }
    game.Wait(0.6f);
    EXPECT_EQ(BubbleupNoticeView::Instance->LiveTexts(), (std::vector{AppUtils::LocFormat("UIGuild_NetworkError"),
                                                                      AppUtils::LocFormat("LevelNotEnough_Tips_01")}));
    int shown = 0;
    for (const Ref<Node>& body : Targets::FindAll("toast"))
        if (Targets::IsShown(*body) && body->Alpha() > 0.5f) ++shown;
    EXPECT_EQ(shown, 2);
}

/// The answer to a tap on the top bar, after a toast of the column's own place: neither lies over the counters, nor
/// over the other.
TEST(ToastsOnTheWay, TwoToastsOnTheBoardLeaveTheCountersAndEachOtherInSight) {
    Driver game{WindowOf(414, 736)};
    game.StartPastTutorial();
    game.Tap("mainBoardButton");
    game.Until([] { return ScreenController::Instance->ScreenState().Value() == ScreenState::MissionGame; },
               "the board");
    game.Wait(1);
    const std::vector<Rect> counters = TopHudController::ShownCounters();
    ASSERT_FALSE(counters.empty());
    BubbleupNoticeView::Toast(AppUtils::LocFormat("Vip_Purchase_Tips4"));
    game.Wait(0.3f);
    BubbleupNoticeView::ToastBeside(counters.back(), ShopController::ClosedText());
    game.Wait(0.8f);
    std::vector<Rect> toasts;
    for (const Ref<Node>& body : Targets::FindAll("toast"))
        if (Targets::IsShown(*body) && body->Alpha() > 0.5f) toasts.push_back(body->WorldRect());
    ASSERT_FALSE(toasts.empty());
    for (const Rect& toast : toasts) {
        for (const Rect& counter : counters) EXPECT_EQ(HintPlacement::OverlapArea(toast, counter), 0);
        for (const Rect& other : toasts)
            if (&other != &toast) EXPECT_EQ(HintPlacement::OverlapArea(toast, other), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Toasts,
                         testing::Values(Size{360, 740}, Size{540, 960}, Size{1280, 720}, Size{800, 1261}),
                         [](const auto& size) { return Format("{0}x{1}", size.param.width, size.param.height); });

/// Every way that a full board's notice says how to make room fits its plate at the toasts' own size, with the
/// longest name of an item that it may give: the Spanish one that found everything wanted by an order or a task ran to
/// three lines, drawn smaller than the notices beside it and out over its plate's lower edge.
struct FullBoardWords : testing::TestWithParam<Window> {
    static GameOptions Options() {
        LanguageChoice::Apply(GetParam().language);
        return WindowOf(GetParam().width, GetParam().height);
    }
    Driver game{Options()};
};

TEST_P(FullBoardWords, FitTheirPlateAtTheToastsOwnSize) {
    game.StartPastTutorial();
    game.OpenBoard();
    game.Wait(1);
    // The longest items' names, in Spanish and in English.
    std::string longest;
    for (const char* name : {"ItemName_hua_dongtian_xiaodai_01", "ItemName_ningmeng_shiwu_09"})
        if (const std::string text = AppUtils::LocFormat(name); text.size() > longest.size()) longest = text;
    for (const char* term :
         {"SpaceNotEnough_Tips_01", "SpaceNotEnough_Tips_02", "SpaceNotEnough_Tips_Merge", "SpaceNotEnough_Tips_Sell",
          "SpaceNotEnough_Tips_MergeToss", "SpaceNotEnough_Tips_Toss", "SpaceNotEnough_Tips_WantedSell",
          "SpaceNotEnough_Tips_WantedToss", "SpaceNotEnough_Tips_Collect", "SpaceNotEnough_Tips_MergeCollect",
          "SpaceNotEnough_Tips_02_WhileFull", "SpaceNotEnough_Tips_Sell_WhileFull",
          "SpaceNotEnough_Tips_MergeToss_WhileFull", "SpaceNotEnough_Tips_Toss_WhileFull",
          "SpaceNotEnough_Tips_WantedSell_WhileFull", "SpaceNotEnough_Tips_WantedToss_WhileFull"}) {
        for (const std::string& live : BubbleupNoticeView::Instance->LiveTexts()) BubbleupNoticeView::Withdraw(live);
        game.Wait(0.3f);
        const std::string text = AppUtils::LocFormat(term, longest);
        BubbleupNoticeView::ToastOfTheBoard(text);
        game.Wait(0.6f);
        bool found = false;
        for (const Ref<Node>& body : Targets::FindAll("toast")) {
            const Ref<Label> label = body->GetComponentInChildren<Label>();
            if (!Targets::IsShown(*body) || label->Text() != text) continue;
            found = true;
            EXPECT_GE(label->FitScale(), 0.99f) << term << ": \"" << text << "\"";
            const Rect plate = body->WorldRect(), words = HintPlacement::TextOf(*label);
            EXPECT_TRUE(plate.Contains(words.min) && plate.Contains(words.max)) << term << " runs off its plate";
        }
        EXPECT_TRUE(found) << term;
    }
}

ORVALE_IN_WINDOWS(FullBoardWords, Window{320, 568, "Spanish"}, Window{480, 854, "Spanish"}, Window{320, 568, "English"},
                  Window{480, 854, "English"});

/// A window and the language that the player speaks.
/// The item that the notices which offer to sell one name: the garden gloves, a name of two words in both languages.
constexpr const char* NamedItem = "ItemName_huayuan_shoutao_02";

/// The orders' row over the board as high as its customers stand: where they are drawn smaller, the sky over their
/// heads is free.
std::optional<Rect> OrdersDrawn() {
    const Ref<Node> orders = Targets::Find("taskRow");
    if (!orders) return std::nullopt;
    Rect row = Targets::ScreenRect(*orders);
    std::optional<float> top;
    for (const Ref<BoardTaskItemInfo>& card : orders->GetComponentsInChildren<BoardTaskItemInfo>(false))
        top = std::max(top.value_or(row.min.y), Targets::ScreenRect(*card->GetNode()).max.y);
    if (top) row.max.y = std::min(row.max.y, *top);
    return row;
}

/// From level 4 the main board shows its last row, still to be bought; the offer of the bigger board has been made, so
/// that no popup comes over the board while the notices show.
void OpenTheBoardThatShowsItsLastRow(Driver& game, const Window& window, int quests = 25) {
    constexpr int LevelThatShowsLastRow = 4;
    LanguageChoice::Apply(window.language);
    const auto save = Saves::After(quests);
    save->Settings->SelectedLanguage = window.language;
    save->Level = LevelThatShowsLastRow;
    save->Shop->IsFirstOpenExpandBoard = true;
    game.StartOn(*save);
    game.OpenBoard();
    game.Wait(1);
}

struct FullBoardToasts : testing::TestWithParam<Window> {
    /// The width that a toast's words wrap at on its own plate.
    static constexpr float RoomiestToast = 900;

    void OpenTheBoardThatShowsItsLastRow(int quests = 25) {
        orvale::OpenTheBoardThatShowsItsLastRow(game, GetParam(), quests);
    }

    /// The toast on show lies on none of these, and stands wholly in the window. Where the board leaves no room beside
    /// it, it may lie over the row still to be bought, off its offer, over what the item panel says of the item, or
    /// over the top bar between its counters, but on none of the panel's buttons, its name or the place of its Sell
    /// (for a notice that names it), none of the counters of the top bar, no customer's card, and on no row of the
    /// board, not even one of covered items: the full board is what it speaks of.
    /// An answer to a tap on a customer's card keeps off that card whole; of the others, off what they ask for and
    /// their Give, where the window leaves it no other room.
    void ExpectOffTheBoard(const std::string& what, const Node* answered = nullptr) {
        if (const char* dir = std::getenv("SHOTS"))
            game.Shot(Format("{0}/toast-fullboard-{1}x{2}{3}-{4}.png", dir, GetParam().width, GetParam().height,
                             GetParam().language, what));
        // With the board in sight, no popup over it.
        if (const Ref<UIView> top = UIViewController::Instance->Top())
            ADD_FAILURE() << top->GetNode()->Path() << " covers the board (" << what << ")";
        int shown = 0;
        for (const Ref<Node>& body : Targets::FindAll("toast")) {
            if (!Targets::IsShown(*body) || body->Alpha() < 0.5f) continue;
            ++shown;
            const Rect place = Targets::ScreenRect(*body);
            const std::string text = body->GetComponentInChildren<Label>()->Text();
            // The buttons under the board (the grass between them is no button) and the item panel's buttons.
            for (const char* row : {"buttonRow", "itemPanel"}) {
                const Ref<Node> buttons = Targets::Find(row);
                ASSERT_TRUE(buttons) << row;
                for (const Ref<Button>& button : buttons->GetComponentsInChildren<Button>(false))
                    if (Targets::IsShown(*button->GetNode()))
                        EXPECT_EQ(HintPlacement::OverlapArea(Targets::ScreenRect(*button->GetNode()), place), 0)
                            << "\"" << text << "\" lies on " << button->GetNode()->Path() << " (" << what << ")";
            }
            if (const Ref<Node> strip = Targets::Find("buttonRow/inventoryStrip"); strip && Targets::IsShown(*strip))
                EXPECT_EQ(HintPlacement::OverlapArea(Targets::ScreenRect(*strip), place), 0)
                    << "\"" << text << "\" lies on the storage's strip (" << what << ")";
            // The name of the item the panel describes and the place at its end where Sell or Toss comes, which the
            // notice may speak of.
            if (const Ref<Node> name = Targets::Find("itemPanel/itemName"); name && Targets::IsShown(*name))
                if (const Ref<Label> label = name->GetComponent<Label>(); label && !label->Text().empty())
                    EXPECT_EQ(
                        HintPlacement::OverlapArea(HintPlacement::TextOf(*label, Targets::ScreenRect(*name)), place), 0)
                        << "\"" << text << "\" lies on the panel's \"" << label->Text() << "\" (" << what << ")";
            // It may lie where the panel's Sell comes until the item it names is chosen: then the Sell is one of
            // the panel's buttons, which it keeps off, or it has gone (see the tests that choose it).
            // Of the orders, what the customers ask for and their Give; and the offer of the row still to be bought,
            // a way to make room.
            ASSERT_TRUE(Targets::Find("taskRow"));
            for (const char* part : {"taskRow/items", "taskRow/btnComplete", "taskRow/btnCompleteVideo"})
                for (const Ref<Node>& node : Targets::FindAll(part))
                    EXPECT_EQ(HintPlacement::OverlapArea(Targets::ScreenRect(*node), place), 0)
                        << "\"" << text << "\" lies on " << node->Path() << " (" << what << ")";
            // Nor on a customer's card: their face, what they pay, their bonus and their skip, which the player
            // reads while making room for what they ask for.
            for (const Ref<BoardTaskItemInfo>& card :
                 Targets::Find("taskRow")->GetComponentsInChildren<BoardTaskItemInfo>(false)) {
                if (!Targets::IsShown(*card->GetNode()) || (answered && card->GetNode() != answered)) continue;
                for (const char* part : {"actor", "pay", "giftDisc", "limtVip", "vipJumpOrderButton"})
                    if (const Ref<Node> node = card->GetNode()->FindDeep(part); node && Targets::IsShown(*node))
                        EXPECT_EQ(HintPlacement::OverlapArea(Targets::ScreenRect(*node), place), 0)
                            << "\"" << text << "\" lies on " << node->Path() << " (" << what << ")";
            }
            // The offer "Open this row" and what buying it earns: the very room that the notice asks for.
            for (const Ref<Node>& node : Targets::FindAll("frame/btnBuy"))
                if (Targets::IsShown(*node)) {
                    EXPECT_EQ(HintPlacement::OverlapArea(Targets::ScreenRect(*node), place), 0)
                        << "\"" << text << "\" lies on " << node->Path() << " (" << what << ")";
                    if (const Ref<Node> badges = node->Parent()->FindDeep("canEarnEventPointsObjView"))
                        for (const Ref<Node>& badge : badges->Children())
                            if (Targets::IsShown(*badge))
                                EXPECT_EQ(HintPlacement::OverlapArea(Targets::ScreenRect(*badge), place), 0)
                                    << "\"" << text << "\" lies on what buying the row earns (" << what << ")";
                }
            // The lock of the row still shut and the level that opens it, which the player reads as they make room.
            if (const Ref<Node> words = Targets::Find("closedRowText"); words && Targets::IsShown(*words))
                if (const Ref<Label> label = words->GetComponent<Label>(); label && !label->Text().empty()) {
                    EXPECT_EQ(
                        HintPlacement::OverlapArea(HintPlacement::TextOf(*label, Targets::ScreenRect(*words)), place),
                        0)
                        << "\"" << text << "\" lies on the closed row's \"" << label->Text() << "\" (" << what << ")";
                    for (const Ref<Node>& lock : words->Parent()->Children())
                        if (lock != words && Targets::IsShown(*lock))
                            EXPECT_EQ(HintPlacement::OverlapArea(Targets::ScreenRect(*lock), place), 0)
                                << "\"" << text << "\" lies on the closed row's lock (" << what << ")";
                }
            // Every row of the board, those whose every cell holds a covered item too: they are the full board that
            // the notice speaks of. Only a row still shut, which the board does not show, may lie under it.
            MergeBoardContent& board = *MergeBoardController::Instance->Board();
            for (int y = 0; y < board.GetRow(); ++y) {
                if (board.IsDisabledCell({0, y})) continue;
                bool quiet = true;
                for (int x = 0; x < Define::BoardCol && quiet && board.AreaLock().IsUnlock(y); ++x) {
                    const ItemLocalPtr item = board.BoardItems().Get({x, y});
                    quiet = board.IsDisabledCell({x, y}) || (item && item->IsHidden());
                }
                if (quiet && !board.AreaLock().IsUnlock(y)) continue;
                const Ref<Node> first = Targets::Find(Format("0,{0}", y));
                const Ref<Node> last = Targets::Find(Format("{0},{1}", Define::BoardCol - 1, y));
                ASSERT_TRUE(first && last) << "row " << y + 1;
                const Rect row = HintPlacement::Around(Targets::ScreenRect(*first), Targets::ScreenRect(*last));
                EXPECT_EQ(HintPlacement::OverlapArea(row, place), 0)
                    << "\"" << text << "\" lies on the board's row " << y + 1 << " (" << what << ")";
            }
            // Nor on the level, the energy and the purses, which the player reads as they make room.
            for (const Rect& counter : TopHudController::ShownCounters())
                EXPECT_EQ(HintPlacement::OverlapArea(counter, body->WorldRect()), 0)
                    << "\"" << text << "\" lies on a counter of the top bar (" << what << ")";
            const Vec2 screen = Canvas::Size();
            EXPECT_TRUE(place.min.x >= 0 && place.min.y >= 0 && place.max.x <= screen.x && place.max.y <= screen.y)
                << "\"" << text << "\" runs off the window (" << what << ")";
            // One whose words wrap narrower than the plate's own width, into more lines, to find a place is still
            // read word by word: 14 device pixels or more.
            const Ref<Label> words = body->GetComponentInChildren<Label>();
            if (const float at = words->GetNode()->Get("maxWidth").AsFloat(); at > 0 && at < RoomiestToast - 1)
                EXPECT_GE(
                    words->DrawnSize() * std::abs(words->GetNode()->WorldScale().y) * Canvas::DevicePixelsPerUnit(),
                    BubbleupNoticeView::LeastWordsPixels - 0.01f)
                    << "\"" << text << "\" wrapped at " << at << " is drawn too small (" << what << ")";
        }
        EXPECT_GT(shown, 0) << "no toast for " << what;
    }

    static GameOptions Options() {
        if (!GetParam().onScreen) return WindowOf(GetParam().width, GetParam().height);
        GameOptions options = AsThePlayerLeftIt(GetParam());
        // A window a little shorter than a laptop's 1280x720 screen, which holds it as it stands.
        if (GetParam().height < 720) options.screenWidth = 1280, options.screenHeight = 720;
        return options;
    }

    Driver game{Options()};
};

/// "No room on the board!" speaks of the board and of the item panel's Sell: it lies on neither, nor on the board's
/// buttons, the orders over the board or the counters of the top bar, and stands wholly in the window. On the board of
/// the first levels, which leaves room over the customers, it keeps off the rows of covered items too.
TEST_P(FullBoardToasts, LieOffTheBoardAndItsPanel) {
    Json save = Json::Parse(Files::Read(Paths::Content("../tests/journeys/saves/full_board_third_quest.json")).value());
    Json settings = save["Settings"];
    settings.Set("SelectedLanguage", GetParam().language);
    save.Set("Settings", settings);
    LanguageChoice::Apply(GetParam().language);
    game.Load(save);
    game.OpenBoard();
    game.Tap("2,5");
    game.Wait(0.6f);
    game.Tap("2,5");
    game.Wait(0.8f);
    ExpectOffTheBoard("tap");
    // The player chooses the item that it names, and the panel shows the Sell or the Toss that it asks for.
    const std::vector<std::string> live = BubbleupNoticeView::Instance->LiveTexts();
    ASSERT_FALSE(live.empty());
    MergeBoardContent& board = *MergeBoardController::Instance->Board();
    std::optional<Coord> named;
    for (const Ref<IItemContent>& item : board.ItemContentManager().ItemContents())
        if (item->Coord() && live.front().find(DataItem::GetNameLoc(item->ItemType())) != std::string::npos)
            named = item->Coord();
    if (named) {
        game.Tap(Format("{0},{1}", named->x, named->y));
        game.Wait(0.3f);
        // Followed, it may go; where it stays, it stays off the Sell that has come and all the rest.
        if (!BubbleupNoticeView::Instance->LiveTexts().empty()) ExpectOffTheBoard("the named item chosen");
    }
    // And each of the ways that it says how to make room, the longest in two or three lines.
    for (const char* term : {"SpaceNotEnough_Tips_01", "SpaceNotEnough_Tips_02_WhileFull", "SpaceNotEnough_Tips_Merge",
                             "SpaceNotEnough_Tips_WantedSell_WhileFull"}) {
        for (const std::string& live : BubbleupNoticeView::Instance->LiveTexts()) BubbleupNoticeView::Withdraw(live);
        game.Wait(0.3f);
        BubbleupNoticeView::ToastOfTheBoard(AppUtils::LocFormat(term, AppUtils::LocFormat(NamedItem)));
        game.Wait(0.6f);
        ExpectOffTheBoard(term);
    }
    // And where another notice of the board comes after it, which pushes it one place on in the column.
    BubbleupNoticeView::ToastOfTheBoard(
        AppUtils::LocFormat("SpaceNotEnough_Tips_Sell_WhileFull", AppUtils::LocFormat(NamedItem)));
    game.Wait(0.3f);
    BubbleupNoticeView::ToastOfTheBoard(AppUtils::LocFormat("Board_TimeSkipped_Tips", 5));
    game.Wait(0.6f);
    ExpectOffTheBoard("two");
}

/// The same on the main board of a player some quests on, with four orders over it and the storage's row under it.
TEST_P(FullBoardToasts, LieOffALaterBoardAndItsOrders) {
    constexpr int Quests = 25;
    LanguageChoice::Apply(GetParam().language);
    game.StartPastTutorial(Quests);
    game.OpenBoard();
    game.Wait(1);
    for (const char* term : {"SpaceNotEnough_Tips_01", "SpaceNotEnough_Tips_02", "SpaceNotEnough_Tips_Sell"}) {
        for (const std::string& live : BubbleupNoticeView::Instance->LiveTexts()) BubbleupNoticeView::Withdraw(live);
        game.Wait(0.3f);
        BubbleupNoticeView::ToastOfTheBoard(AppUtils::LocFormat(term, AppUtils::LocFormat(NamedItem)));
        game.Wait(0.6f);
        ExpectOffTheBoard(std::string("later-") + term);
    }
}

/// From level 4 the main board shows its last row, still to be bought, and the frame fills the room that stood above
/// the orders: the newcomer who fills the board and taps the toolbox again is told so off every row that they play,
/// the item that has just come out among them, and off its offer "Open this row", what the customers ask for, the
/// panel and the buttons, in every window.
TEST_P(FullBoardToasts, FindRoomOnTheBoardThatShowsItsLastRow) {
    OpenTheBoardThatShowsItsLastRow();
    MergeBoardContent& board = *MergeBoardController::Instance->Board();
    ASSERT_EQ(board.GetRow(), Define::BoardRowExpand);
    ASSERT_TRUE(board.IsDisabledCell({0, Define::BoardRow})) << "the last row is bought";
    // A toolbox in the first free cell, and every other cell taken but one, which the toolbox's next tap fills.
    std::optional<Coord> toolbox, last;
    for (int y = 0; y < board.GetRow(); ++y)
        for (int x = 0; x < Define::BoardCol; ++x)
            if (!board.IsDisabledCell({x, y}) && !board.ItemContentManager().Get(Coord{x, y})) {
                if (!toolbox) {
                    toolbox = Coord{x, y};
                    board.ItemContentManager().CreateFromCoord(ItemType::huayuan_gongjuxiang_05, *toolbox, *toolbox);
                    continue;
                }
                if (last) board.ItemContentManager().CreateFromCoord(ItemType::huayuan_shoutao_01, *last, *last);
                last = Coord{x, y};
            }
    ASSERT_TRUE(last);
    game.Wait(1);
    const std::string cell = Format("{0},{1}", toolbox->x, toolbox->y);
    game.Tap(cell);
    game.Wait(0.6f);
    for (int tap = 0; tap < 3 && board.SlotManager().GetEmptyNearestFromStack(); ++tap) {
        game.Tap(cell);
        game.Wait(0.6f);
    }
    ASSERT_FALSE(board.SlotManager().GetEmptyNearestFromStack()) << "the toolbox gave nothing";
    game.Tap(cell);
    game.Wait(0.8f);
    ASSERT_EQ(BubbleupNoticeView::Instance->LiveTexts(), std::vector{BoardToast::FullBoardText()});
    ASSERT_TRUE(game.Shown("frame/btnBuy")) << "the offer of the last row";
    ExpectOffTheBoard("last row");
    // And the other ways that it says how to make room, the longest in three lines.
    for (const char* term :
         {"SpaceNotEnough_Tips_01", "SpaceNotEnough_Tips_Sell_WhileFull", "SpaceNotEnough_Tips_WantedSell_WhileFull"}) {
        for (const std::string& live : BubbleupNoticeView::Instance->LiveTexts()) BubbleupNoticeView::Withdraw(live);
        game.Wait(0.3f);
        BubbleupNoticeView::ToastOfTheBoard(AppUtils::LocFormat(term, AppUtils::LocFormat(NamedItem)));
        game.Wait(0.6f);
        ExpectOffTheBoard(std::string("last row ") + term);
    }
    // The player chooses the gloves that the notice names: it moves off the Sell that comes.
    for (const std::string& live : BubbleupNoticeView::Instance->LiveTexts()) BubbleupNoticeView::Withdraw(live);
    game.Wait(0.3f);
    BubbleupNoticeView::ToastOfTheBoard(
        AppUtils::LocFormat("SpaceNotEnough_Tips_Sell_WhileFull", AppUtils::LocFormat(NamedItem)));
    game.Wait(0.6f);
    std::optional<Coord> gloves;
    for (const Ref<IItemContent>& item : board.ItemContentManager().ItemContents())
        if (item->Coord() && item->ItemType() == ItemType::huayuan_shoutao_01) gloves = item->Coord();
    ASSERT_TRUE(gloves);
    game.Tap(Format("{0},{1}", gloves->x, gloves->y));
    game.Wait(1);
    ASSERT_TRUE(game.Shown("itemPanel/sellButton")) << "the gloves' Sell";
    // Followed, it may go; where it stays, it stays off all the rest.
    if (!BubbleupNoticeView::Instance->LiveTexts().empty()) ExpectOffTheBoard("last row, the gloves chosen");
}

/// The answers to taps on the orders over the board, a customer's "Make what's on my tray!…" and their skip's "This
/// takes a VIP pass…", lay over the middle of the board or its top row: on the board that fills the window they lie
/// off every row, the offer of the last row, the panel, the buttons and what the customers ask for.
TEST_P(FullBoardToasts, AnswersToTheCustomersLieOffTheRows) {
    OpenTheBoardThatShowsItsLastRow();
    // With an item of the board chosen, the panel names it: the answers keep off its name as well.
    MergeBoardContent& board = *MergeBoardController::Instance->Board();
    std::optional<Coord> shown;
    for (const Ref<IItemContent>& item : board.ItemContentManager().ItemContents())
        if (const ItemLocalPtr local = item->Coord() ? board.BoardItems().Get(*item->Coord()) : nullptr;
            local && !local->IsBlocked() && board.AreaLock().IsUnlock(item->Coord()->y) &&
            !board.IsDisabledCell(*item->Coord()))
            shown = item->Coord();
    ASSERT_TRUE(shown);
    game.Tap(Format("{0},{1}", shown->x, shown->y));
    game.Wait(0.5f);
    for (const char* tap : {"actorButton", "vipJumpOrderButton"}) {
        for (const std::string& live : BubbleupNoticeView::Instance->LiveTexts()) BubbleupNoticeView::Withdraw(live);
        game.Wait(0.3f);
        const Ref<Node> tapped = Targets::Find(tap);
        ASSERT_TRUE(tapped);
        const Ref<BoardTaskItemInfo> card = tapped->GetComponentInParent<BoardTaskItemInfo>();
        ASSERT_TRUE(card);
        game.Tap(tap);
        game.Wait(0.8f);
        ASSERT_FALSE(game.Shown("ViewSubscribe")) << "the skip opened the VIP page";
        ExpectOffTheBoard(tap, card->GetNode());
    }
}

/// A full board's notice that answers a tap in a popup over the board, as the storage's when a stored item has no
/// cell to go back to, speaks of the board all the same, which is in sight again the moment the popup closes: it lies
/// neither on the popup's texts and buttons while it is up nor on the board once it has gone.
TEST_P(FullBoardToasts, LieOffTheBoardWhenThePopupOverItSpeaks) {
    constexpr int Quests = 25;
    LanguageChoice::Apply(GetParam().language);
    const auto save = Saves::After(Quests);
    save->Settings->SelectedLanguage = GetParam().language;
    save->Inventory.Add(MergeItemLocalFactory::CreateDefault(ItemType::huayuan_gongju_02));
    game.StartOn(*save);
    game.OpenBoard();
    game.Wait(1);
    MergeBoardContent& board = *MergeBoardController::Instance->Board();
    for (int y = 0; y < board.GetRow(); ++y)
        for (int x = 0; x < Define::BoardCol; ++x)
            if (board.AreaLock().IsUnlock(y) && !board.IsDisabledCell({x, y}) &&
                !board.ItemContentManager().Get(Coord{x, y}))
                board.ItemContentManager().CreateFromCoord(ItemType::huayuan_shoutao_01, {x, y}, {x, y});
    game.Wait(1);
    ASSERT_FALSE(board.SlotManager().GetEmptyNearestFromStack()) << "the board has room";
    game.Tap("inventoryButton");
    game.Until("ViewInventory/slots/huayuan_gongju_02");
    game.Wait(0.5f);
    game.Tap("ViewInventory/slots/huayuan_gongju_02");
    game.Wait(0.6f);
    ASSERT_EQ(BubbleupNoticeView::Instance->LiveTexts(), std::vector{AppUtils::LocFormat("SpaceNotEnough_Tips_01")});
    ExpectClearOf(game, "ViewInventory", "storage");
    game.CloseViews();
    game.Wait(0.3f);
    ExpectOffTheBoard("storage closed");
}

ORVALE_IN_WINDOWS(FullBoardToasts, Window{540, 743, "Spanish"}, Window{540, 743, "English"},
                  Window{683, 749, "Spanish"}, Window{683, 749, "English"}, Window{1366, 749, "Spanish"},
                  Window{1366, 749, "English"}, Window{540, 960, "English"}, Window{1920, 1080, "English"},
                  Window{700, 900, "English"}, Window{480, 854, "Spanish"}, Window{442, 786, "Spanish"},
                  Window{320, 568, "English"}, Window{410, 730, "Spanish"}, Window{1366, 730, "Spanish"},
                  Window{1800, 960, "English"}, Window{1800, 960, "Spanish"}, Window{1920, 1040, "Spanish"},
                  Window{1024, 600, "Spanish"}, Window{1280, 720, "Spanish"}, Window{1440, 900, "English"},
                  Window{1024, 600, "English"}, Window{540, 960, "Spanish"}, Window{940, 1040, "Spanish"},
                  Window{1920, 1200, "Spanish"}, Window{1440, 900, "Spanish"}, Window{1024, 768, "English"},
                  Window{1600, 900, "English"}, Window{1600, 900, "Spanish"}, Window{2560, 1080, "English"},
                  Window{2560, 1080, "Spanish"}, Window{1920, 1080, "Spanish"}, Window{320, 568, "Spanish"});

/// And in the short windows that players left at their size, where the board fills the height between the orders and
/// the panel.
INSTANTIATE_TEST_SUITE_P(
    ShortWindows, FullBoardToasts,
    testing::ValuesIn(InBothLanguages(
        {{2256, 1485}, {1360, 749}, {900, 720}, {1600, 900}, {2560, 1080}, {1000, 1350}, {1000, 1400}, {730, 1300}},
        true,
        {Window{852, 932, "English", true}, Window{800, 720, "Spanish", true}, Window{810, 1440, "Spanish", true},
         Window{800, 1000, "English", true}, Window{1280, 1005, "Spanish", true}, Window{540, 695, "Spanish", true},
         Window{640, 700, "Spanish", true}, Window{1280, 701, "Spanish", true}, Window{1280, 720, "English", true}})),
    WindowName{});

/// And in the windows of the players who met the notice over their customers, the high-density one at its logical size.
INSTANTIATE_TEST_SUITE_P(PlayersWindows, FullBoardToasts,
                         testing::ValuesIn(InBothLanguages(
                             {{540, 775}, {540, 900}, {540, 960}, {960, 1059}, {1920, 1080}, {480, 854}, {683, 741}},
                             true)),
                         WindowName{});

/// The closed shop's answer to a tap on Shop over the board that fills the window, from level 4: it lies wholly on
/// the board's frame or wholly off it, and so on the item panel, and off all that a notice of the board keeps off.
/// Across the frame's rim it read as a part of neither, half over the row still to be bought and half over the grass.
struct ClosedShopOverTheBoard : FullBoardToasts {};

TEST_P(ClosedShopOverTheBoard, LiesOnTheFrameOrOffIt) {
    // One quest in, the shop is still closed.
    OpenTheBoardThatShowsItsLastRow(1);
    ASSERT_TRUE(game.Shown("frame/btnBuy")) << "the offer of the last row";
    for (const char* button : {"shopButton", "diamondBar"}) {
        for (const std::string& live : BubbleupNoticeView::Instance->LiveTexts()) BubbleupNoticeView::Withdraw(live);
        game.Wait(0.3f);
        game.Tap(button);
        game.Wait(0.8f);
        ASSERT_EQ(BubbleupNoticeView::Instance->LiveTexts(), std::vector{ShopController::ClosedText()}) << button;
        ExpectOffTheBoard(std::string("closed shop ") + button);
        for (const char* part : {"frame", "itemPanel"}) {
            const Rect rim = Targets::ScreenRect(*Targets::Find(part));
            for (const Ref<Node>& body : Targets::FindAll("toast")) {
                if (!Targets::IsShown(*body) || body->Alpha() < 0.5f) continue;
                const Rect place = Targets::ScreenRect(*body);
                const float on = HintPlacement::OverlapArea(rim, place),
                            whole = HintPlacement::OverlapArea(place, place);
                EXPECT_TRUE(on <= 1 || on >= whole - 1)
                    << "\"" << body->GetComponentInChildren<Label>()->Text() << "\" lies across the edge of " << part
                    << ", " << static_cast<int>(100 * on / whole) << "% on it (" << button << ")";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PlayersWindows, ClosedShopOverTheBoard, testing::ValuesIn(WindowsThePlayersLeft()),
                         WindowName{});

/// The closed shop's notice, the longest that a toast says, in the windows the players left: at the toasts' own size,
/// in the screen's pixels too, and not shrunk to fit its plate.
struct ClosedShopsNotice : FullBoardToasts {};

TEST_P(ClosedShopsNotice, ReadsAtTheToastsOwnSize) {
    OpenTheBoardThatShowsItsLastRow(1);
    game.Tap("shopButton");
    game.Wait(0.8f);
    int shown = 0;
    for (const Ref<Node>& body : Targets::FindAll("toast")) {
        const Ref<Label> label = body->GetComponentInChildren<Label>();
        if (!Targets::IsShown(*body) || label->Text() != ShopController::ClosedText()) continue;
        ++shown;
        EXPECT_GE(label->FitScale(), 0.99f) << '"' << label->Text() << '"';
        // A toast's plate is drawn at its place's own scale, as every layer is.
        const float pixels = label->DrawnSize() * std::abs(body->WorldScale().y) * Canvas::DevicePixelsPerUnit();
        EXPECT_GE(pixels, 14 - 0.01f) << '"' << label->Text() << '"';
    }
    EXPECT_EQ(shown, 1);
}

INSTANTIATE_TEST_SUITE_P(PlayersWindows, ClosedShopsNotice, testing::ValuesIn(WindowsThePlayersLeft()), WindowName{});

/// Looks at the screen in every frame.
class EveryFrame final : public Component {
public:
    std::function<void()> look;

private:
    void LateUpdate() override {
        if (look) look();
    }
};
ORVALE_COMPONENT(EveryFrame)

/// A newcomer who merges and taps whatever they can plays from a new game to level 6: every toast that stands over the
/// board with no popup over it, once it has had the time to step aside, lies on none of the rows that the player
/// plays, the offer of the last row, the panel, the buttons, what the customers ask for and their Give; and the hand
/// at a customer lies on none of the board's cells.
struct FirstHourNotices : testing::TestWithParam<Window> {
    Driver game{[] {
        LanguageChoice::Apply(GetParam().language);
        return WindowOf(GetParam().width, GetParam().height);
    }()};
};

TEST_P(FirstHourNotices, KeepOffWhatThePlayerTouchesNext) {
    constexpr int Level = 6;
    constexpr double SteppedAside = 1;
    constexpr uint64_t Seed = 7;
    Random::Seed(Seed);
    game.Start();
    std::set<std::string> faults, seen;
    std::map<std::string, double> since;
    const char* dir = std::getenv("SHOTS");
    const std::string window = Format("{0}x{1}{2}", GetParam().width, GetParam().height, GetParam().language);
    int shots = 0;
    const auto fault = [&](const std::string& what) {
        if (faults.insert(what).second && dir && shots < 20)
            game.Shot(Format("{0}/firsthour-{1}-fault{2}.png", dir, window, shots++));
    };
    const auto look = [&] {
        const Ref<ScreenController> screens = ScreenController::Instance;
        const Ref<UIViewController> views = UIViewController::Instance;
        const Ref<MergeBoardController> boards = MergeBoardController::Instance;
        if (!screens || screens->ScreenState().Value() != ScreenState::MissionGame || !boards || !boards->Board() ||
            (views && views->Top()) || !Targets::Find("frame"))
            return;
        // What the player touches next on the board.
        std::vector<std::pair<std::string, Rect>> parts;
        const MergeBoardContent& board = *boards->Board();
        Rect rows = Targets::ScreenRect(*Targets::Find("frame"));
        int played = board.GetRow();
        while (played > 0 && (!board.AreaLock().IsUnlock(played - 1) || board.IsDisabledCell({0, played - 1})))
            --played;
        if (played < MergeBoardContent::MostRows(board.BoardIdent()) && played > 0)
            if (const Ref<Node> last = Targets::Find(Format("0,{0}", played - 1)))
                rows.min.y = Targets::ScreenRect(*last).min.y;
        parts.emplace_back("the rows", rows);
        for (const char* name :
             {"itemPanel", "taskRow/items", "taskRow/btnComplete", "taskRow/btnCompleteVideo", "frame/btnBuy"})
            for (const Ref<Node>& node : Targets::FindAll(name)) parts.emplace_back(name, Targets::ScreenRect(*node));
        // The buttons under the board and the storage's drop box; the grass between them is free.
        if (const Ref<Node> row = Targets::Find("buttonRow"))
            for (const Ref<Button>& button : row->GetComponentsInChildren<Button>(false))
                if (Targets::IsShown(*button->GetNode()))
                    parts.emplace_back(button->GetNode()->Path(), Targets::ScreenRect(*button->GetNode()));
        if (const Ref<Node> strip = Targets::Find("buttonRow/inventoryStrip"); strip && Targets::IsShown(*strip))
            parts.emplace_back("the storage's strip", Targets::ScreenRect(*strip));
        // The lock of the row still shut and the level that opens it, which the player reads as they look for room.
        if (const Ref<Node> words = Targets::Find("closedRowText"); words && Targets::IsShown(*words))
            if (const Ref<Label> label = words->GetComponent<Label>(); label && !label->Text().empty())
                parts.emplace_back("the shut row's words and lock", Targets::ScreenRect(*words->Parent()));
        const double now = Clock::Time();
        std::set<std::string> live;
        for (const Ref<Node>& body : Targets::FindAll("toast")) {
            if (!Targets::IsShown(*body) || body->Alpha() < 0.9f) continue;
            const std::string text = body->GetComponentInChildren<Label>()->Text();
            live.insert(text);
            if (seen.insert(text).second && dir)
                game.Shot(Format("{0}/firsthour-{1}-toast{2}.png", dir, window, seen.size()));
            if (now - since.try_emplace(text, now).first->second < SteppedAside) continue;
            const Rect place = Targets::ScreenRect(*body);
            for (const auto& [name, rect] : parts)
                if (HintPlacement::OverlapArea(rect, place) > 0) fault("\"" + text + "\" lies on " + name);
        }
        const auto forget = [&] {
            std::erase_if(since, [&](const auto& entry) { return !live.contains(entry.first); });
        };
        if (!GuideHandClick::IsShow() || !GuideHandClick::Instance->Target()) return forget();
        const Ref<Node> orders = Targets::Find("boardTasks");
        const Ref<Node> glove = GuideHandClick::Instance->GetNode()->FindDeep("glove");
        if (!orders || !glove || !Targets::IsShown(*glove) || !GuideHandClick::Instance->Target()->IsChildOf(*orders))
            return forget();
        // Once it has come in and chosen its side.
        const std::string hand = "hand " + GuideHandClick::Instance->Target()->Path();
        since.try_emplace(hand, now);
        live.insert(hand);
        forget();
        if (now - since[hand] < SteppedAside) return;
        const Rect cells = Targets::ScreenRect(*Targets::Find("grid"));
        for (const Rect& box : HintsInSight::GloveBoxes(*glove))
            if (HintPlacement::OverlapArea(cells, box) > 0)
                fault("the hand at " + GuideHandClick::Instance->Target()->Path() + " lies on the board");
    };
    Canvas::Root()->AddComponent<EveryFrame>()->look = look;
    Autoplayer bot(game);
    bot.PlayCarelessly(Seed);
    bot.PlayUntil([&] { return game.Get<UserData>().Level.Value() >= Level; });
    EXPECT_GT(seen.size(), 0u) << "no toast in the first hour";
    std::printf("%zu toasts seen\n", seen.size());
    for (const std::string& text : seen) std::printf("  %s\n", text.c_str());
    for (const std::string& what : faults) ADD_FAILURE() << what;
}

ORVALE_IN_WINDOWS(FirstHourNotices, Window{540, 960, "English"}, Window{540, 960, "Spanish"},
                  Window{1024, 600, "English"}, Window{1024, 600, "Spanish"}, Window{1600, 900, "English"},
                  Window{2560, 1080, "Spanish"}, Window{768, 1024, "English"}, Window{1000, 1400, "English"});

struct LessonToasts : testing::TestWithParam<Window> {
    Driver game{[] {
        LanguageChoice::Apply(GetParam().language);
        return AsThePlayerLeftIt(GetParam());
    }()};
};

/// A keen player taps the toolbox past what its lesson asks, through the first sitting: the toasts that answer ("The
/// toolbox is resting…") stand off the hand, what it points at or drags and Hob's box, those that come after them
/// included, once they have had the time to move aside, and off the orders, in tall windows and in wide ones.
TEST_P(LessonToasts, KeepClearOfTheLesson) {
    constexpr float Glance = 0.1f, Patience = 15, MoveAside = 0.7f;
    std::map<std::string, float> covering;
    std::set<std::string> faults, seen;
    int toasts = 0;
    float resting = 0;
    bool restingShot = false;
    const auto look = [&] {
        std::set<std::string> now;
        for (const Ref<Node>& body : Targets::FindAll("toast")) {
            if (!Targets::IsShown(*body)) continue;
            const Ref<Label> label = body->GetComponentInChildren<Label>();
            const std::string text = label ? label->Text() : body->Path();
            seen.insert(text);
            if (text == AppUtils::LocFormat("Board_DeliverFirst_Tips") && (resting += Glance) > 1 && !restingShot)
                if (const char* dir = std::getenv("SHOTS")) {
                    restingShot = true;
                    game.Shot(Format("{0}/toast-resting-{1}x{2}.png", dir, GetParam().width, GetParam().height));
                }
            const Rect place = body->WorldRect();
            for (const Rect& taught : GuideHands::Shown())
                if (HintPlacement::OverlapArea(taught, place) > 0) now.insert(text);
            // Nor on the orders over the board, which the lesson works towards.
            const std::optional<Rect> orders = OrdersDrawn();
            if (orders && body->Alpha() > 0.5f && HintPlacement::OverlapArea(*orders, place) > 0)
                faults.insert("the toast \"" + text + "\" lies on the orders");
            // Nor, once it has come to its place, on the name of the item that the panel describes, the toolbox it
            // speaks of, nor on what the panel says of it, which the lesson's player reads, nor on its buttons.
            const Ref<Node> panel = Targets::Find("itemPanel");
            if (!panel || body->Alpha() <= 0.5f) continue;
            const Rect shown = Targets::ScreenRect(*body);
            for (const char* words : {"itemPanel/itemName", "itemPanel/itemDesc"})
                if (const Ref<Node> name = Targets::Find(words); name && Targets::IsShown(*name))
                    if (const Ref<Label> named = name->GetComponent<Label>();
                        named && !named->Text().empty() &&
                        HintPlacement::OverlapArea(HintPlacement::TextOf(*named, Targets::ScreenRect(*name)), shown) >
                            0)
                        now.insert("the toast \"" + text + "\" lies on the panel's \"" + named->Text() + "\"");
            for (const Ref<Button>& button : panel->GetComponentsInChildren<Button>(false))
                if (Targets::IsShown(*button->GetNode()) &&
                    HintPlacement::OverlapArea(Targets::ScreenRect(*button->GetNode()), shown) > 0)
                    now.insert("the toast \"" + text + "\" lies on " + button->GetNode()->Path());
        }
        for (auto it = covering.begin(); it != covering.end();)
            it = now.contains(it->first) ? std::next(it) : covering.erase(it);
        for (const std::string& text : now)
            if ((covering[text] += Glance) > MoveAside) {
                faults.insert(text.starts_with("the toast") ? text : "the toast \"" + text + "\" lies on the lesson");
                if (const char* dir = std::getenv("SHOTS"); dir && faults.size() == 1)
                    game.Shot(Format("{0}/toast-lesson-{1}x{2}.png", dir, GetParam().width, GetParam().height));
            }
    };
    const auto asked = [&] {
        return GuideHandClick::IsShow() || GuideHandMerge::IsShow() || game.Shown("handIcon") ||
               game.Shown("ViewFullDialogue");
    };
    game.Start();
    for (int action = 0; action < 200 && !game.Get<GuideController>().IsFinish(TutorialStep::OpenChest); ++action) {
        for (float waited = 0; waited < Patience && !(asked() && waited >= 0.5f); waited += Glance) {
            game.Wait(Glance);
            look();
        }
        if (const Ref<IItemContent> toolbox = PointedToolbox(game)) {
            const Vec2 at = Canvas::ToWindow(GuideHandClick::Instance->Aim());
            for (int tap = 0; tap < 4; ++tap) {
                game.Press(at);
                ++toasts;
                for (int glance = 0; glance < 3; ++glance) {
                    game.Wait(Glance / 2);
                    look();
                }
            }
            // What comes after the last tap, such as the hand's next move.
            for (int glance = 0; glance < 20; ++glance) {
                game.Wait(Glance);
                look();
            }
            continue;
        }
        ObeyGuide(game);
    }
    ASSERT_GT(toasts, 0) << "the keen player's taps";
    EXPECT_TRUE(seen.contains(AppUtils::LocFormat("Board_DeliverFirst_Tips"))) << "the resting toolbox's toast";
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// A maximised window on a 1536 x 864 laptop's screen, in Spanish, whose notices run to two lines.
// And a window on an old 1024 x 768 screen, as a player left it.
ORVALE_IN_WINDOWS(LessonToasts, Window{397, 707, "English"}, Window{529, 942, "English"}, Window{1800, 960, "English"},
                  Window{1920, 1080, "English"}, Window{1536, 845, "Spanish"}, Window{540, 960, "Spanish"},
                  Window{540, 709, "English"}, Window{1024, 749, "English"}, Window{540, 960, "English"},
                  Window{900, 720, "English"}, Window{1280, 1024, "English"});

}  // namespace
}  // namespace orvale

namespace orvale {
namespace {

/// A field that is full says so as its last letter goes in: the guild's name as the 31st letter is typed, and the
/// player's name as the 15th. The notice stands off the field, the form's words and buttons and the counters: below
/// the guild's name it lay over "Emblem", its "+" and "Description".
struct FieldLimitNotice : testing::TestWithParam<Window> {
    Driver game{WindowOf(GetParam().width, GetParam().height)};
};

TEST_P(FieldLimitNotice, StandsOffTheFormAndTheCounters) {
    LanguageChoice::Apply(GetParam().language);
    game.StartOn(*PastTheGuildGate("Ada", 8));
    game.Settle();
    const struct {
        const char* popup;
        const char* field;
        std::string typed, told;
        std::function<void()> open;
    } cases[] = {
        {"ViewGuild", "inputField_GuildName", "Die fr\u00F6hlichen G\u00E4rtner aus K\u00F6ln",
         AppUtils::LocFormat("UI_TextField_ByteLimit", 30), [&] { game.Tap("guildButton"); }},
        {"ViewSetProfile", "nameField", "Sixteen letters!", AppUtils::LocFormat("UI_TextField_Limit", 15),
         [&] {
             game.Tap("settingsButton");
             game.Wait(1);
             game.Tap("profileButton");
         }},
    };
    for (const auto& [popup, field, typed, told, open] : cases) {
        SCOPED_TRACE(field);
        open();
        game.Wait(1.5f);
        ASSERT_TRUE(game.Shown(popup));
        game.Tap(field);
        game.Type(typed);
        game.Wait(0.6f);
        Ref<Node> toast;
        for (const Ref<Node>& body : Targets::FindAll("toast"))
            if (Targets::IsShown(*body) && Targets::TextOf(*body) == told) toast = body;
        ASSERT_TRUE(toast) << "no \"" << told << '"';
        const Rect place = Targets::ScreenRect(*toast);
        ExpectClearOf(game, popup, Format("{0}-{1}", field, GetParam().language).c_str());
        EXPECT_EQ(HintPlacement::OverlapArea(place, Targets::ScreenRect(*Targets::Find(field))), 0)
            << "the notice lies on its field";
        for (const Rect& counter : TopHudController::ShownCounters())
            EXPECT_EQ(HintPlacement::OverlapArea(counter, place), 0) << "the notice lies on the top bar";
        game.Type("\n");
        game.CloseViews();
        game.Wait(BubbleupNoticeView::LongestDuration);
    }
    LanguageChoice::Apply("English");
}

/// The windows that players left it at, and the tester's 1920 x 2118 at 200% (run again scaled; see the tests' list).
INSTANTIATE_TEST_SUITE_P(PlayersWindows, FieldLimitNotice,
                         testing::ValuesIn(InBothLanguages(
                             {{540, 775}, {540, 960}, {1280, 780}, {960, 1059}, {480, 854}, {1920, 1080}}, false)),
                         WindowName{});

/// After a purchase in the town, the VIP points notice stands under the top bar for a few seconds: where the current
/// task's marker, which the player taps next, stands there, it stands off it, in the windows where a player met it
/// over the marker, and back in its place once the camera has moved the marker away.
/// Shows the VIP points notice as 10 points come, and gives where it stands once it has come in; with SHOTS, leaves a
/// shot of it there under that name.
void ShowTheVipPointsNotice(Driver& game, std::string_view shot, Rect& notice) {
    VIPBubbleupNoticeView::Instance->SetShowInfo(10);
    game.Wait(0.6f);
    ASSERT_TRUE(game.Shown("vipNotice"));
    notice = Targets::ScreenRect(*Targets::Find("vipNotice"));
    if (const char* dir = std::getenv("SHOTS")) game.Shot(Format("{0}/{1}.png", dir, shot));
}

struct VipPointsNotice : testing::TestWithParam<Window> {
    Driver game{GetParam().onScreen ? AsThePlayerLeftIt(GetParam()) : WindowOf(GetParam().width, GetParam().height)};
};

TEST_P(VipPointsNotice, StandsOffTheTasksMarker) {
    LanguageChoice::Apply(GetParam().language);
    game.StartPastTutorial(3);
    game.Settle();
    VIPBubbleupNoticeView::Instance->SetShowInfo(10);
    game.Wait(0.3f);
    ASSERT_TRUE(game.Shown("vipNotice"));
    const Rect home = Targets::ScreenRect(*Targets::Find("vipNotice"));
    game.Wait(4);
    ASSERT_FALSE(game.Shown("vipNotice"));
    const std::vector<Ref<Node>> markers = Targets::FindAll("QuestArrow");
    ASSERT_FALSE(markers.empty()) << "the task's marker";
    const Ref<QuestArrow> marker = markers.front()->GetComponent<QuestArrow>();
    // The camera brings the marker to where the notice stands, as a player who looked round the town did.
    const Ref<World> world = CameraController::Main();
    const Vec2 at = marker->WorldBounds().Center(), onScreen = world->WorldToScreen(at);
    const float unitsPerWorld = world->WorldToScreen(at + Vec2{0, 1}).y - onScreen.y;
    ASSERT_GT(unitsPerWorld, 0);
    SceneGame::Instance->cameraManager->SetBoundariesOff(5);
    SceneGame::Instance->cameraManager->MoveTo((onScreen - home.Center()) / unitsPerWorld);
    game.Wait(2);
    const Rect under = Targets::ScreenRect(*markers.front());
    ASSERT_GT(HintPlacement::OverlapArea(under, home), 0) << "the camera left the marker away from the notice";
    Rect notice;
    ASSERT_NO_FATAL_FAILURE(ShowTheVipPointsNotice(
        game, Format("vip-{0}x{1}{2}", GetParam().width, GetParam().height, GetParam().language), notice));
    EXPECT_EQ(HintPlacement::OverlapArea(notice, Targets::ScreenRect(*markers.front())), 0)
        << "the VIP points notice lies on the task's marker";
    for (const Rect& counter : TopHudController::ShownCounters())
        EXPECT_EQ(HintPlacement::OverlapArea(notice, counter), 0) << "the VIP points notice lies on the top bar";
    LanguageChoice::Apply("English");
}

ORVALE_IN_WINDOWS(VipPointsNotice, Window{1600, 1181, "English", true}, Window{1300, 720, "English", true},
                  Window{800, 1000, "Spanish", true}, Window{540, 960, "Spanish"});

/// After a purchase in the shop, the VIP points notice stood under the top bar over the shop's title and its close, and
/// over the top of the first row of prices in a short window: over a popup it keeps off the popup's texts and buttons
/// as every notice does.
struct VipPointsNoticeOverTheShop : testing::TestWithParam<Window> {
    Driver game{WindowOf(GetParam().width, GetParam().height)};
};

TEST_P(VipPointsNoticeOverTheShop, StandsOffItsTitleCloseAndPrices) {
    LanguageChoice::Apply(GetParam().language);
    game.StartPastTutorial(3);
    game.Settle();
    UIViewController::ShowView(ViewDB::Shop, {DataShop::Coins});
    game.Wait(2);
    Rect notice;
    ASSERT_NO_FATAL_FAILURE(ShowTheVipPointsNotice(
        game, Format("vipshop-{0}x{1}{2}", GetParam().width, GetParam().height, GetParam().language), notice));
    const Ref<Node> shop = Targets::Find("ViewShop");
    ASSERT_TRUE(shop);
    const Vec2 window = game.App().WindowSize();
    for (const Ref<Label>& label : shop->GetComponentsInChildren<Label>(false)) {
        if (label->Text().empty() || !Targets::IsShown(*label->GetNode())) continue;
        EXPECT_EQ(HintPlacement::OverlapArea(HintsInSight::TextOf(*label), notice), 0)
            << "the VIP points notice lies on \"" << label->Text() << '"';
    }
    for (const Ref<Button>& button : shop->GetComponentsInChildren<Button>(false)) {
        if (!Targets::IsShown(*button->GetNode())) continue;
        const Rect rect = Targets::ScreenRect(*button->GetNode());
        if (rect.Size().x * rect.Size().y > 0.5f * window.x * window.y) continue;
        EXPECT_EQ(HintPlacement::OverlapArea(rect, notice), 0)
            << "the VIP points notice lies on " << button->GetNode()->Path();
    }
    for (const Rect& counter : TopHudController::ShownCounters())
        EXPECT_EQ(HintPlacement::OverlapArea(notice, counter), 0) << "the VIP points notice lies on the top bar";
    // The sign that the shop's name is written on, whose end it lay over at 1280 x 780.
    for (const Ref<Label>& label : shop->GetComponentsInChildren<Label>(false))
        if (label->Text() == AppUtils::LocFormat("Shop_Title"))
            EXPECT_EQ(HintPlacement::OverlapArea(notice, Targets::ScreenRect(*label->GetNode()->Parent())), 0)
                << "the VIP points notice lies on the shop's sign";
    LanguageChoice::Apply("English");
}

ORVALE_IN_WINDOWS(VipPointsNoticeOverTheShop, Window{852, 932, "English"}, Window{1024, 768, "Spanish"},
                  Window{540, 960, "English"}, Window{480, 854, "Spanish"}, Window{1920, 1080, "English"});

/// A maximised window on a 1280 x 800 laptop, where the notice lay over the shop's counters and its title's left end.
INSTANTIATE_TEST_SUITE_P(PlayersWindows, VipPointsNoticeOverTheShop,
                         testing::ValuesIn(InBothLanguages({{1280, 780}, {540, 775}, {960, 1059}}, false)),
                         WindowName{});

/// The player who buys the main board's last row is told the VIP points that it earned: once the row has come in, the
/// notice lies on none of the rows, the row just bought among them, which the player fills next, nor on what the
/// customers ask for, their Give or the counters of the top bar. Where the board fills the window it lay over its
/// first two rows for the two seconds after.
struct VipPointsNoticeAfterARow : testing::TestWithParam<Window> {
    Driver game{AsThePlayerLeftIt(GetParam())};
};

TEST_P(VipPointsNoticeAfterARow, LiesOffTheRowsOnceTheRowIsIn) {
    constexpr float RowComesIn = 1.3f, Step = 0.1f, Longest = 4;
    OpenTheBoardThatShowsItsLastRow(game, GetParam());
    game.Tap("btnBuy");
    game.Until("ViewExpandBoard/buy");
    game.Wait(0.5f);
    game.Tap("ViewExpandBoard/buy");
    game.Until("storeApprove");
    game.Tap("storeApprove");
    MergeBoardContent& board = *MergeBoardController::Instance->Board();
    int seen = 0;
    for (float at = Step; at <= Longest; at += Step) {
        game.Wait(Step);
        if (at < RowComesIn || !game.Shown("vipNotice") || UIViewController::Instance->Top()) continue;
        const Ref<Node> notice = Targets::Find("vipNotice");
        if (notice->Alpha() < 0.5f) continue;
        if (seen++ == 0)
            if (const char* dir = std::getenv("SHOTS"))
                game.Shot(
                    Format("{0}/viprow-{1}x{2}{3}.png", dir, GetParam().width, GetParam().height, GetParam().language));
        const Rect place = Targets::ScreenRect(*notice);
        const std::string when = Format("{0} s after the purchase", at);
        ASSERT_FALSE(board.IsDisabledCell({0, Define::BoardRow})) << "the last row is not bought";
        for (int y = 0; y < board.GetRow(); ++y) {
            if (board.IsDisabledCell({0, y}) || !board.AreaLock().IsUnlock(y)) continue;
            const Ref<Node> first = Targets::Find(Format("0,{0}", y));
            const Ref<Node> last = Targets::Find(Format("{0},{1}", Define::BoardCol - 1, y));
            ASSERT_TRUE(first && last) << "row " << y + 1;
            const Rect row = HintPlacement::Around(Targets::ScreenRect(*first), Targets::ScreenRect(*last));
            EXPECT_EQ(HintPlacement::OverlapArea(row, place), 0) << "on the board's row " << y + 1 << ", " << when;
        }
        for (const char* part : {"taskRow/items", "taskRow/btnComplete", "taskRow/btnCompleteVideo"})
            for (const Ref<Node>& node : Targets::FindAll(part))
                EXPECT_EQ(HintPlacement::OverlapArea(Targets::ScreenRect(*node), place), 0)
                    << "on " << node->Path() << ", " << when;
        for (const Rect& counter : TopHudController::ShownCounters())
            EXPECT_EQ(HintPlacement::OverlapArea(counter, notice->WorldRect()), 0) << "on the top bar, " << when;
        const Vec2 canvas = Canvas::Size();
        EXPECT_TRUE(place.min.x >= 0 && place.min.y >= 0 && place.max.x <= canvas.x && place.max.y <= canvas.y)
            << "off the window, " << when;
        if (HasFailure()) break;
    }
    EXPECT_GT(seen, 0) << "no VIP points notice once the row was in";
    LanguageChoice::Apply("English");
}

INSTANTIATE_TEST_SUITE_P(PlayersWindows, VipPointsNoticeAfterARow, testing::ValuesIn(WindowsThePlayersLeft()),
                         WindowName{});

}  // namespace
}  // namespace orvale

namespace orvale {
namespace {

/// A tap just under a resident's feet, as on the decoration spot where Wren stood, was answered over the resident:
/// the answer, like every notice over the town, stands off the residents and the pins over the town's places, whole
/// in the window and off the counters, and still beside the spot it answers, off it and within 60 units of it. In a
/// narrow window, where Hob stands under the spot, one resident over it and the other under it left no room at the
/// notice's width: it was drawn over one of them.
struct TownNotices : testing::TestWithParam<Window> {
    Driver game{WindowOf(GetParam().width, GetParam().height)};

    /// The residents as they stand, on the canvas.
    static std::vector<Rect> Figures() {
        std::vector<Rect> figures;
        const Ref<World> world = CameraController::Main();
        for (const auto& [key, character] : SceneGame::Instance->characterManager->GetCharacters()) {
            if (!character || !Targets::IsShown(*character->GetNode()) || character->finalPos == Vec2{}) continue;
            const Rect figure = CharacterManager::FigureAt(character->GetNode()->Position());
            const Vec2 a = world->WorldToScreen(figure.min), b = world->WorldToScreen(figure.max);
            figures.push_back({{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}});
        }
        return figures;
    }
};

TEST_P(TownNotices, KeepOffTheResidentsAndThePins) {
    LanguageChoice::Apply(GetParam().language);
    game.StartPastTutorial(5);
    game.Settle();
    const Rect window{{}, Canvas::Size()};
    std::vector<Rect> figures;
    for (const Rect& figure : Figures())
        if (window.Contains(figure.min) && window.Contains(figure.max)) figures.push_back(figure);
    ASSERT_FALSE(figures.empty()) << "no resident in sight";
    std::vector<Rect> pins;
    for (const Ref<Node>& pin : Targets::FindAll("QuestArrow"))
        if (Targets::IsShown(*pin)) pins.push_back(Targets::ScreenRect(*pin));
    const std::string text = AppUtils::LocFormat("ChangeObject_HoldTips");
    const float plateHeight = BubbleupNoticeView::Where(text).Size().y;
    int place = 0;
    for (const Rect& figure : figures) {
        for (const std::string& live : BubbleupNoticeView::Instance->LiveTexts()) BubbleupNoticeView::Withdraw(live);
        game.Wait(0.6f);
        // A spot the size of a decoration's just under the feet: its answer would stand right over the figure.
        const Vec2 feet{figure.Center().x, figure.min.y};
        const Rect spot{feet - Vec2{40, 70}, feet - Vec2{-40, 10}};
        BubbleupNoticeView::ToastBeside(spot, text);
        game.Wait(0.6f);
        ++place;
        if (const char* dir = std::getenv("SHOTS"))
            game.Shot(Format("{0}/town-{1}x{2}{3}-{4}.png", dir, GetParam().width, GetParam().height,
                             GetParam().language, place));
        const auto apart = [](const Rect& a, const Rect& b) {
            return std::max({a.min.y - b.max.y, b.min.y - a.max.y, a.min.x - b.max.x, b.min.x - a.max.x});
        };
        int shown = 0;
        for (const Ref<Node>& body : Targets::FindAll("toast")) {
            if (!Targets::IsShown(*body) || body->Alpha() < 0.5f) continue;
            ++shown;
            const Rect at = Targets::ScreenRect(*body);
            for (const Rect& other : Figures())
                EXPECT_EQ(HintPlacement::OverlapArea(other, at), 0) << "the notice lies on a resident, " << place;
            for (const Rect& pin : pins) EXPECT_EQ(HintPlacement::OverlapArea(pin, at), 0) << "on a pin, " << place;
            for (const Rect& counter : TopHudController::ShownCounters())
                EXPECT_EQ(HintPlacement::OverlapArea(counter, at), 0) << "on the top bar, " << place;
            EXPECT_TRUE(window.Contains(at.min) && window.Contains(at.max)) << "off the window, " << place;
            EXPECT_FALSE(at.Overlaps(spot)) << "on the spot, " << place;
            EXPECT_LT(apart(at, spot), 60) << "away from the spot, " << place;
            // Its words at their size in two lines at most, however narrow the gap it stands in.
            EXPECT_GE(at.Size().y, BubbleupNoticeView::SmallPlate * plateHeight - 1) << "drawn too small, " << place;
            for (const Ref<Label>& words : body->GetComponentsInChildren<Label>(false))
                if (words->Text() == text) EXPECT_EQ(words->FitScale(), 1) << "its words shrunk, " << place;
        }
        EXPECT_EQ(shown, 1) << place;
    }
    LanguageChoice::Apply("English");
}

ORVALE_IN_WINDOWS(TownNotices, Window{540, 743, "Spanish"}, Window{540, 743, "English"}, Window{1366, 749, "Spanish"},
                  Window{1366, 749, "English"}, Window{683, 749, "Spanish"}, Window{683, 749, "English"},
                  Window{540, 960, "Spanish"}, Window{540, 960, "English"}, Window{480, 854, "Spanish"},
                  Window{560, 771, "Spanish"}, Window{1920, 1080, "Spanish"}, Window{1920, 1080, "English"});

}  // namespace
}  // namespace orvale
