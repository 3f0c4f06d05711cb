/*
 * Reads and spends wallet balances by currency, so that a caller need not know which controller or
 * counter stands behind each one. Reading takes the value straight from UserData; spending goes
 * through the fund or energy controller first and then publishes the matching counter as changed.
 * Neither function compares the balance with the cost, which is left to the caller.
 */
#include "game/shop/ShopCurrency.h"

#include "game/analytics/AnalyticsController.h"
#include "game/app/Invalidate.h"
#include "game/data/UserData.h"
#include "game/economy/EnergyController.h"
#include "game/economy/FundController.h"
#include "game/economy/ShownBoard.h"

namespace orvale {

int ShopCurrency::GetCurrentCurrency(Currencies currency) {
    const UserData& user = *UserData::Instance;
    switch (currency) {
        case Currencies::Coin: return user.Gold.Value();
        case Currencies::Diamond: return user.Jewel.Value();
        case Currencies::XP: return user.Exp.Value();
        case Currencies::Energy: return user.Energy.Value();
        case Currencies::EventCoin: return user.EventCoin.Value();
        default: return 0;
    }
}

void ShopCurrency::ConsumeCurrency(Currencies currency, int cost, SpentBy spentBy) {
    using Counter = Invalidate::TargetType;
    switch (currency) {
        case Currencies::Coin:
            FundController::Instance->UseGold(cost, AnalyticsController::GetCoinSpentTypeBy(spentBy));
            return Invalidate::Publish(Counter::Gold);
        case Currencies::Diamond:
            FundController::Instance->UseJewel(cost, AnalyticsController::GetJewelSpentTypeBy(spentBy));
            return Invalidate::Publish(Counter::Jewel);
        case Currencies::Energy:
            EnergyController::Instance->UseEnergy(cost);
            // The balance is read again after the spending, so 5 energy less a cost of 5 counts as
            // run out. The event is logged against a board, hence nothing is logged while none is
            // shown.
            if (GetCurrentCurrency(currency) < 1 && ShownBoard() != MergeBoardIdent::None)
                AnalyticsController::LogEvent_ZERO_ENERGE(ShownBoard(), ItemType::None);
            return Invalidate::Publish(Counter::Energy);
        case Currencies::EventCoin:
            FundController::Instance->UseEventCoin(cost);
            return Invalidate::Publish(Counter::EventCoin);
        // XP ends here too: nothing is taken and no counter is published.
        default: return;
    }
}

}  // namespace orvale
