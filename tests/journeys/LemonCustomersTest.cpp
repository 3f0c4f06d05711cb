/*
 * Plays the lemon board by touch: when the first customer arrives, when an order is paid, and what
 * becomes of a served customer if the player leaves at once. OpenGrove starts the game from the
 * prepared save and taps through to the board. Supply then writes slices straight into the board's
 * data and Held counts them there, so a test knows how far the stock has moved. Customers are
 * checked on screen, while orders, coins and points are read from the player's data.
 */
#include "driver/Driver.h"
#include "game/board/design/DataItem.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/data/UserData.h"
#include "game/foundation/Define.h"
#include "game/local_event/EventDataLocal.h"
#include "game/quests/QuestLocal.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// A player whose lemonade stand has just been restored; the grove's first customer wants two lemon slices.
struct LemonCustomers : testing::Test {
    // The member initialisers have run by now, so the save already exists here.
    LemonCustomers() { save->Gold = 500; }

    void OpenGrove() {
        game.StartOn(*save);
        game.LookAt("OrchardFrontGate");
        game.Tap("EventQuestArrow");
        game.Tap("buttonComplete");
    }
    /// Puts items of the type into the grove's free cells, and comes back to the board to see them.
    void Supply(const char* name, int count) {
        game.Wait(1);
        game.Tap("exitButton");
        game.Until("lemonBoardButton");
        game.Wait(1);
        MergeBoardLocal& board = *User().GetBoard(MergeBoardIdent::LemonTree);
        // Within the rows that the board shows.
        for (int y = 0; y < Define::BoardRow - 1 && count > 0; ++y) {
            // Both loops test the count, so filling stops in the middle of a row once the last
            // item is placed. With too few free cells, fewer items are placed.
            for (int x = 0; x < Define::BoardCol && count > 0; ++x) {
                // A reference, so that the assignment below fills the board's own cell.
                ItemLocalPtr& item = board.BoardItems(x, y);
                if (item) continue;
                item = MergeItemLocalFactory::CreateDefault(DataItem::FindByName(name)->ItemType());
                --count;
            }
        }
        game.Tap("lemonBoardButton");
        game.Until("lemonCustomer_100000");
        game.Wait(0.5);
    }
    // An empty cell fails the first half of the condition and adds 0.
    int Held(const char* name) {
        int count = 0;
        for (const ItemLocalPtr& item : User().GetBoard(MergeBoardIdent::LemonTree)->BoardItems)
            count += item && item->ItemType == DataItem::FindByName(name)->ItemType();
        return count;
    }
    UserData& User() { return game.Get<UserData>(); }
    EventDataLocal& Event() { return *User().EventDataLocal; }

    Driver game;
    // Changed before StartOn; from then on the tests read the running game through User().
    std::shared_ptr<UserData> save = Saves::After(75);
};

TEST_F(LemonCustomers, TheFirstCustomerArrivesHalfASecondAfterTheBoardOpens) {
    OpenGrove();
    game.Until("lemonCustomers");
    // Read at the moment the customers' row appears, before the arrival delay has run out.
    EXPECT_FALSE(game.Shown("lemonCustomer_100000"));
    game.Wait(1.5);
    EXPECT_TRUE(game.Shown("lemonCustomer_100000"));
    EXPECT_EQ(game.Text("lemonCustomer_100000/textRewardCoin"), "5");
}

TEST_F(LemonCustomers, ACustomerIsServedOnlyWhenTheBoardHoldsTheOrderAndOnlyOnce) {
    OpenGrove();
    game.Until("lemonCustomer_100000");
    const int coins = User().EventCoin.Value();
    game.Tap("lemonCustomer_100000/lemonCustomerButton");
    game.Wait(1);
    EXPECT_TRUE(Event().Quest->Opened.Contains(100000)) << "served without the slices";
    EXPECT_EQ(User().EventCoin.Value(), coins);

    // The board may hold slices already, so the stock is measured against this count.
    const int slices = Held("ningmengrou_02");
    Supply("ningmengrou_02", 3);
    game.Tap("lemonCustomer_100000/lemonCustomerButton");
    // No wait separates the two taps. A second payment would show as 10 coins instead of 5.
    game.Tap("lemonCustomer_100000/lemonCustomerButton");
    EXPECT_EQ(Held("ningmengrou_02"), slices + 1) << "two slices leave, one stays";
    EXPECT_EQ(User().EventCoin.Value(), coins + 5);
    EXPECT_EQ(Event().Exp.Value(), 10);
    EXPECT_TRUE(Event().Quest->Completed.Contains(100000));

    // The follow-ups come five seconds after they opened, into the slots left free.
    game.Wait(4);
    // At four seconds they must still be away; the next 1.5 make 5.5, just past the five.
    EXPECT_FALSE(game.Shown("lemonCustomer_100001"));
    game.Wait(1.5);
    EXPECT_TRUE(game.Shown("lemonCustomer_100001"));
    EXPECT_TRUE(game.Shown("lemonCustomer_100002"));
    game.Until([&] { return !game.Shown("lemonCustomer_100000"); }, "the served customer leaves", 6);
}

TEST_F(LemonCustomers, LeavingTheBoardWhileACustomerIsServedKeepsThePaymentAndSendsThemAway) {
    OpenGrove();
    game.Until("lemonCustomer_100000");
    Supply("ningmengrou_02", 2);
    game.Tap("lemonCustomer_100000/lemonCustomerButton");
    game.Wait(0.5);
    game.Tap("exitButton");
    game.Until("lemonBoardButton");
    game.Wait(1);
    // Read while the board is closed, so completion cannot depend on the customer having walked
    // off.
    EXPECT_TRUE(Event().Quest->Completed.Contains(100000));
    game.Tap("lemonBoardButton");
    game.Until("lemonCustomer_100001");
    EXPECT_FALSE(game.Shown("lemonCustomer_100000"));
    EXPECT_TRUE(game.Shown("lemonCustomer_100001")) << "every open order comes back as a customer";
}

}  // namespace
}  // namespace orvale
