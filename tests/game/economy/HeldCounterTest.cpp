/*
 * Checks that a shown balance lags behind the real one while a payment is in flight and catches up
 * when it lands. TakeOff, Land and Spend each publish to Invalidate and then run frames, so the
 * counter has answered before a test looks. The lambdas given to Follow read balance and write
 * shown.
 */
#include "game/economy/views/HeldCounter.h"

#include "support/Testing.h"

namespace orvale {
namespace {

class HeldCounterTest : public testing::Test {
protected:
    static constexpr auto Coins = Invalidate::TargetType::Gold;

    HeldCounterTest() {
        _counter.Follow(Coins, [this] { return balance; }, [this](double value) { shown = static_cast<int>(value); });
    }

    void TakeOff(int amount) {
        balance += amount;
        // False marks a take-off and true a landing. The balance already includes the amount by
        // then.
        Invalidate::DelayedPublish(Coins, false);
        RunFrames();
    }

    void Land(int count = 1) {
        for (int i = 0; i < count; ++i) Invalidate::DelayedPublish(Coins, true);
        RunFrames();
    }

    void Spend(int amount) {
        balance -= amount;
        Invalidate::Publish(Invalidate::TargetType::All);
        RunFrames();
    }

    // No test reaches a balance of -1, so a counter that never writes is noticed.
    int balance = 0, shown = -1;

private:
    HeldCounter _counter;
};

TEST_F(HeldCounterTest, ClimbsWithEachLanding) {
    TakeOff(40);
    TakeOff(5);
    EXPECT_EQ(shown, 0);
    Land();
    EXPECT_EQ(shown, 40);
    Land();
    EXPECT_EQ(shown, 45);
}

TEST_F(HeldCounterTest, ASpendDuringAFlightIsNotUndoneByItsLanding) {
    TakeOff(40);
    TakeOff(5);
    Spend(30);
    // 45 - 30 = 15: a spend shows the whole balance, so the two flights have nothing left to add
    // when they land.
    EXPECT_EQ(shown, 15);
    Land();
    EXPECT_EQ(shown, 15);
}

TEST_F(HeldCounterTest, SpendingExactlyWhatFlewInIsShown) {
    Spend(0);
    TakeOff(40);
    Land();
    Spend(40);
    EXPECT_EQ(shown, 0);
}

TEST_F(HeldCounterTest, ARefreshAskedAsThePayTakesOffWaitsForItToLand) {
    // Whichever is asked first in the frame: the payment is what flies.
    for (const bool refreshFirst : {false, true}) {
        SCOPED_TRACE(refreshFirst ? "refresh, then take-off" : "take-off, then refresh");
        const int before = balance;
        balance += 40;
        if (refreshFirst) Invalidate::Publish(Coins);
        Invalidate::DelayedPublish(Coins, false);
        if (!refreshFirst) Invalidate::Publish(Coins);
        RunFrames();
        EXPECT_EQ(shown, before);
        Land();
        EXPECT_EQ(shown, before + 40);
    }
    // A frame later, a refresh is a spend's, and shown at once.
    TakeOff(10);
    Spend(5);
    // 80 from the two rounds, + 10 - 5. The 10 is shown although it has not landed.
    EXPECT_EQ(shown, 85);
}

TEST_F(HeldCounterTest, FlightsThatLandTogetherLeaveNoLag) {
    TakeOff(1);
    TakeOff(2);
    Land(2);
    EXPECT_EQ(shown, 3);
    // A lag left over from the double landing would show here: one landing must give 3 + 10 = 13
    // while the 100 still flies.
    TakeOff(10);
    TakeOff(100);
    Land();
    EXPECT_EQ(shown, 13);
}

}  // namespace
}  // namespace orvale
