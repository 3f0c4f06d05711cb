// The item panel's buttons that start or end a wait. The items' own features take the payment.
#include "game/board/ItemChestController.h"
#include "game/board_view/panel/SelectionView.h"
#include "game/foundation/TimeUtil.h"
#include "game/tutorial/IContentPossible.h"

namespace orvale {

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
        SetPrice(chest.TryTutorialing() ? 0 : chest.JewelSpeedUp());
        SetTime(chest.LeftTime());
    }
    void OnClick(IItemContent& item) override { item.TryResolve<IItemSpeedUpChest>()->TrySpeedUp(); }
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
        if (IItemSpeedUp* wait = ItemSpeedUpAssistant::OrderPossible(item.SpeedUp())) wait->TrySpeedUp();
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
    void OnClick(IItemContent& item) override { item.TryResolve<IItemLock>()->TryUnlock(); }

    IContentPossible* _gates = nullptr;
};

class BubbleUnlockButton final : public SelectionButton {
    Stream<bool> Offered(IItemContent& item) override { return Always(item.Bubble() != nullptr); }
    void Dirty(IItemContent& item) override {
        SetPrice(item.Bubble()->Jewel());
        SetTime(item.Bubble()->Left());
    }
    void OnClick(IItemContent& item) override { item.Bubble()->TryUnlock(); }
};

ORVALE_COMPONENT(ChestOpenButton)
ORVALE_COMPONENT(ChestSpeedUpButton)
ORVALE_COMPONENT(SpeedUpButton)
ORVALE_COMPONENT(SpeedUpAdButton)
ORVALE_COMPONENT(UnlockButton)
ORVALE_COMPONENT(BubbleUnlockButton)

}  // namespace orvale
