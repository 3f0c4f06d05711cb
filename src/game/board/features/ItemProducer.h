#pragma once

#include "engine/base/TimeSpan.h"
#include "engine/core/Reactive.h"
#include "engine/core/Stream.h"
#include "game/board/ItemFeatures.h"
#include "game/board/features/ItemFeature.h"
#include "game/foundation/Coord.h"
#include "game/foundation/ItemType.h"

#include <optional>

namespace orvale {

struct DisposableProductDesign;
class ItemContent;
struct ProducerDesign;

/// Seeded choices from a producer's table row.
namespace ProductCalculator {

/// These throw a DesignError when the row has nothing to give, or names an item that does not exist.
ItemType RandomSelectProduct(const ProducerDesign& data, int seed);
ItemType RandomSelectConsume(const DisposableProductDesign& data, int seed);

}  // namespace ProductCalculator

/// What generators, one-use producers and chests share: a wait that is shown and can be skipped for
/// diamonds or an ad, and products that land on the nearest free cell.
class ItemProducer : public ItemFeature,
                     public virtual IItemPaidSkip,
                     public IItemProductProgress,
                     public IItemSpeedUpAd {
public:
    const ReactiveProperty<float>& Progress() const override { return _progress; }
    const ReactiveProperty<bool>& ActiveProgress() const override { return _activeProgress; }
    const ReactiveProperty<bool>& PossibleSpeedUp() const override { return _activeProgress; }
    const ReactiveProperty<bool>& PossibleSpeedUpAd() const override { return _possibleSpeedUpAd; }
    int JewelSpeedUp() const override;
    TimeSpan LeftTime() const override;
    void TrySpeedUp() override;
    void TrySpeedUpAd() override;

protected:
    struct Wait {
        int fullPrice;
        double seconds;
        /// The saved counter.
        double& elapsed;
    };

    ItemProducer(ItemContent& item, const ProducerDesign& data) : ItemFeature(item), _products(data) {}

    virtual Wait CurrentWait() const = 0;
    /// Ends the wait now.
    void SpeedUp();
    bool PayForSpeedUp(int price) const;

    void ShowWaiting(bool ignoreAdDelay = false);
    void ShowReady() { ShowNoWait(1); }
    void ShowStopped() { ShowNoWait(-1); }

    /// With the production buff.
    int CalcAmount(int amount) const;
    ItemType DrawProduct() const { return ProductCalculator::RandomSelectProduct(_products, _record.RandomSeed()); }
    /// Where a tap's product would land. Every board says so when there is no room.
    std::optional<Coord> FindRoom() const;
    /// Keeps the notification that says when the wait ends, or with false drops it.
    void AddNotification(bool waiting) const;

private:
    void ShowNoWait(float progress);

    const ProducerDesign& _products;
    ReactiveProperty<float> _progress;
    ReactiveProperty<bool> _activeProgress;
    ReactiveProperty<bool> _possibleSpeedUpAd;
};

/// The ad offers of all an item's waits as one.
class ItemSpeedUpAdCtrl final : public ItemFeature, public IItemSpeedUpAdCtrl {
public:
    using ItemFeature::ItemFeature;

    Stream<bool> ObservablePossibleSpeedUp() const override;
    void TrySpeedUpAd() override;
};

}  // namespace orvale
