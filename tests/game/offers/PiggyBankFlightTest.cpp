/*
 * Plays the flight of earned points to a target on a clock advanced by hand, and checks the label,
 * the position and the end of the effect at chosen moments, both with the target in place and with
 * it destroyed on the way.
 */
#include "engine/qt/Application.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Templates.h"
#include "game/offers/piggy_bank/PiggyBankController.h"
#include "game/offers/piggy_bank/views/ToPiggyBankEffect.h"
#include "support/Testing.h"

namespace orvale {
namespace {

struct PiggyBankFlightTest : testing::Test {
    PiggyBankFlightTest() {
        effect = Instantiate<ToPiggyBankEffect>("ToPiggyBankEffect_LobbySummerPiggyBank", Canvas::Root());
        target = Instantiate("PearlJar", Canvas::Root());
        target->SetPosition({700, 1500});
        effect->GetNode()->SetPosition({200, 300});
    }
    std::string Amount() { return effect->GetNode()->Find("amount")->GetComponent<Label>()->Text(); }

    Application app;
    Ref<ToPiggyBankEffect> effect;
    Ref<Node> target;
};

TEST_F(PiggyBankFlightTest, TheEnergyTurnsIntoPointsAndFliesToTheButton) {
    effect->SetEffect({5, 50, true}, target);
    EXPECT_EQ(Amount(), "+5");
    // The steps add up: +50 shows by 0.6 s, the target is reached by 1.9 s, and the effect is
    // inactive by 4 s.
    app.Advance(0.6f);
    EXPECT_EQ(Amount(), "+50");
    app.Advance(1.3f);
    EXPECT_NEAR(effect->GetNode()->Position().x, 700, 1);
    EXPECT_NEAR(effect->GetNode()->Position().y, 1500, 1);
    EXPECT_TRUE(effect->GetNode()->ActiveSelf());
    app.Advance(2.1f);
    EXPECT_FALSE(effect->GetNode()->ActiveSelf());
}

TEST_F(PiggyBankFlightTest, AButtonThatGoesMidFlightIsLeftAloneAndTheEffectStillReturns) {
    effect->SetEffect({5, 50, true}, target);
    app.Advance(1.2f);
    // At 1.2 s the effect has started but is not yet due at the target, so it loses its goal while
    // still moving.
    target->Destroy();
    app.Advance(3);
    EXPECT_FALSE(effect->GetNode()->ActiveSelf());
}

}  // namespace
}  // namespace orvale
