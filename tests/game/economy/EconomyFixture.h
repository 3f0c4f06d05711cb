#pragma once

#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "engine/core/Container.h"
#include "game/data/UserData.h"
#include "game/economy/EnergyController.h"
#include "game/economy/FundController.h"
#include "game/economy/LevelController.h"
#include "game/economy/RewardController.h"
#include "game/offers/SubscribeVIPController.h"
#include "support/Testing.h"

namespace orvale {

/// The economy's controllers: energy, funds, levels and rewards, with the subscription they read.
inline void BindEconomy(Container& container) {
    container.Bind<SubscribeVIPController>();
    container.Bind<EnergyController>();
    container.Bind<FundController>();
    container.Bind<LevelController>();
    container.Bind<RewardController>();
}

/// A new player and the economy's controllers, without a scene. Each controller is made on first use,
/// so a test may arrange the save before that.
class EconomyFixture : public testing::Test {
protected:
    EconomyFixture() {
        Design::Install("LevelDesign", "Key|Level|Exp|Reward\n1|1|0\n2|2|10|Gold_03;huayuan_shoutao_01\n3|3|30");
        Design::Install("VipLevelDesign", "Key|Level|ExtraEnergyLimit\n0|0|20");
        user->Init();
        _container.BindInstance(user);
        BindEconomy(_container);
    }

    EnergyController& Energy() { return _container.Resolve<EnergyController>(); }
    FundController& Fund() { return _container.Resolve<FundController>(); }
    LevelController& Levels() { return _container.Resolve<LevelController>(); }
    RewardController& Rewards() { return _container.Resolve<RewardController>(); }

    void PassSeconds(double seconds) {
        EnergyController& energy = Energy();
        Calendar::Jump(TimeSpan::FromSeconds(seconds));
        energy.FixedTick();
    }

    std::shared_ptr<UserData> user = UserData::Parse();

private:
    Container _container;
};

}  // namespace orvale
