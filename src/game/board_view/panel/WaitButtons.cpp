// The item panel's buttons that start or end a wait. The items' own features take the payment.
#include "game/board/ItemChestController.h"
#include "game/board_view/panel/JewelSpendCheck.h"
#include "game/board_view/panel/SelectionView.h"
#include "game/data/UserData.h"
#include "game/foundation/TimeUtil.h"
#include "game/tutorial/IContentPossible.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {
namespace {

/// The panel's buttons come and go under the finger as the player taps items on the board, so diamonds go on the
/// answer to a question, never on a tap of the panel alone. Nothing to pay, or more than the player has, goes to the
/// feature at once: it spends nothing, and a short purse leads to the shop.
/// `price` gives what it costs now, and 0 once nothing is left to buy: the question holds only while it does.
void SpendAsked(const char* question, IItemContent& item, JewelSpendCheck::PriceNow price,
                std::function<void(IItemContent&)> spend) {
    const int now = price(item);
    if (now <= 0 || UserData::Instance->Jewel.Value() < now) return spend(item);
    if (const auto popup = UIViewController::GetView<JewelSpendCheck>(ViewDB::JewelCheck))
        popup->Ask(item, question, std::move(price), std::move(spend));
}

int ChestPrice(const IItemSpeedUpChest& chest) { return chest.TryTutorialing() ? 0 : chest.JewelSpeedUp(); }

/// What skipping a wait costs now: nothing once the wait is over.
int SkipPrice(const IItemPaidSkip* wait) { return wait && wait->PossibleSpeedUp().Value() ? wait->JewelSpeedUp() : 0; }

}  // namespace

class ChestOpenButton final : public SelectionButton {
public:
    void Construct(ItemChestController& chests) { _chests = &chests; }

private:
    Stream<bool> Offered(IItemContent& item) override {
        const auto* chest = item.TryResolve<IItemChest>();
        if (!chest || item.ItemLocal()->IsDisable) return {};
        return chest->ChestState().CombineLatest(
            _chests->OpeningChest(),
            [](ChestState state, const Ref<IItemChest>& opening) { return state == ChestState::NotOpen && !opening; });
    }
    void Dirty(IItemContent& item) override {
        _price->SetText(TimeUtil::ToTimeString(item.TryResolve<IItemChest>()->OpenTime()));
    }
    void OnClick(IItemContent& item) override { item.TryResolve<IItemChest>()->TryOpen(); }

    ItemChestController* _chests = nullptr;
};

class ChestSpeedUpButton final : public SelectionButton {
    Stream<bool> Offered(IItemContent& item) override {
        const auto* chest = item.TryResolve<IItemSpeedUpChest>();
        return chest ? Stream<bool>(chest->PossibleSpeedUp()) : Stream<bool>();
    }
    void Dirty(IItemContent& item) override {
        const auto& chest = *item.TryResolve<IItemSpeedUpChest>();
        SetPrice(ChestPrice(chest));
        SetTime(chest.LeftTime());
    }
    void OnClick(IItemContent& item) override {
        SpendAsked(
            "Popup_jewelcheck_speedup", item,
            [](const IItemContent& asked) {
                const auto* chest = asked.TryResolve<IItemSpeedUpChest>();
                return chest && SkipPrice(chest) > 0 ? ChestPrice(*chest) : 0;
            },
            [](IItemContent& asked) {
                if (auto* chest = asked.TryResolve<IItemSpeedUpChest>()) chest->TrySpeedUp();
            });
    }
};

class SpeedUpButton final : public SelectionButton {
    Stream<bool> Offered(IItemContent& item) override {
        return ItemSpeedUpAssistant::ObservablePossibleSpeedUp(item.SpeedUp());
    }
    void Dirty(IItemContent& item) override {
        const IItemSpeedUp* wait = ItemSpeedUpAssistant::OrderPossible(item.SpeedUp());
        if (!wait) return;
        SetPrice(wait->JewelSpeedUp());
        SetTime(wait->LeftTime());
    }
    void OnClick(IItemContent& item) override {
        const IItemSpeedUp* wait = ItemSpeedUpAssistant::OrderPossible(item.SpeedUp());
        if (!wait) return;
        SpendAsked(
            "Popup_jewelcheck_speedup", item,
            [](const IItemContent& asked) { return SkipPrice(ItemSpeedUpAssistant::OrderPossible(asked.SpeedUp())); },
            [](IItemContent& asked) {
                if (IItemSpeedUp* now = ItemSpeedUpAssistant::OrderPossible(asked.SpeedUp())) now->TrySpeedUp();
            });
    }
};

class SpeedUpAdButton final : public SelectionButton {
    /// A bubble with less time left would burst during the ad.
    static constexpr double ShortestBubbleSeconds = 15;

    Stream<bool> Offered(IItemContent& item) override {
        if (const IItemBubble* bubble = item.Bubble()) {
            return TimeUtil::IntervalRemainTime().Select([bubble] {
                return bubble->IsPossibleSpeedUpAd() && bubble->Left().TotalSeconds() > ShortestBubbleSeconds;
            });
        }
        const auto* offers = item.TryResolve<IItemSpeedUpAdCtrl>();
        return offers ? offers->ObservablePossibleSpeedUp() : Stream<bool>();
    }
    void OnClick(IItemContent& item) override { item.TryResolve<IItemSpeedUpAdCtrl>()->TrySpeedUpAd(); }
};

class UnlockButton final : public SelectionButton {
public:
    void Construct(IContentPossible& gates) { _gates = &gates; }

private:
    Stream<bool> Offered(IItemContent& item) override {
        return Always(item.TryResolve<IItemLock>() && _gates->PossibleUnlockItem());
    }
    void Dirty(IItemContent& item) override { SetPrice(item.TryResolve<IItemLock>()->Jewel()); }
    void OnClick(IItemContent& item) override {
        SpendAsked(
            "Popup_jewelcheck_unlock", item,
            [](const IItemContent& asked) {
                const auto* lock = asked.TryResolve<IItemLock>();
                return lock ? lock->Jewel() : 0;
            },
            [](IItemContent& asked) {
                if (auto* lock = asked.TryResolve<IItemLock>()) lock->TryUnlock();
            });
    }

    IContentPossible* _gates = nullptr;
};

class BubbleUnlockButton final : public SelectionButton {
    Stream<bool> Offered(IItemContent& item) override { return Always(item.Bubble() != nullptr); }
    void Dirty(IItemContent& item) override {
        SetPrice(item.Bubble()->Jewel());
        SetTime(item.Bubble()->Left());
    }
    void OnClick(IItemContent& item) override {
        SpendAsked(
            "Popup_jewelcheck_bubble", item,
            [](const IItemContent& asked) {
                const IItemBubble* bubble = asked.Bubble();
                return bubble ? bubble->Jewel() : 0;
            },
            [](IItemContent& asked) {
                if (IItemBubble* bubble = asked.Bubble()) bubble->TryUnlock();
            });
    }
};

ORVALE_COMPONENT(ChestOpenButton)
ORVALE_COMPONENT(ChestSpeedUpButton)
ORVALE_COMPONENT(SpeedUpButton)
ORVALE_COMPONENT(SpeedUpAdButton)
ORVALE_COMPONENT(UnlockButton)
ORVALE_COMPONENT(BubbleUnlockButton)

}  // namespace orvale
