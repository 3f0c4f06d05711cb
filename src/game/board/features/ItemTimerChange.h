#pragma once

#include "engine/core/Reactive.h"
#include "engine/core/Stream.h"
#include "game/board/ItemFeatures.h"
#include "game/board/features/ItemFeature.h"

namespace orvale {

class ItemContent;
struct ItemDesign;
struct ItemSpawnInfo;
struct TimerChangeLocal;

/// Turns the item into the next stage of its chain when its time is up.
class ItemTimerChange final : public ItemFeature, public IItemTimerChange {
public:
    explicit ItemTimerChange(ItemContent& item) : ItemFeature(item), _state(Ensure(_record.TimerChange)) {}

    static bool IsInstantiate(const ItemDesign& row) { return row.TimerChange > 0 && !row.TimerChangeTarget.empty(); }
    /// The stage that `seconds` carry an item to. Whole stages are skipped; a started one begins anew.
    static const ItemDesign& NextItem(const ItemDesign& row, double seconds);

    void HandlerInitialize(const ItemSpawnInfo&) override { ShowProgress(); }
    void HandlerProcess(double deltaTime) override;
    void HandlerLateProcess() override;
    Stream<float> Progress() const override { return _progress; }

private:
    void ShowProgress();

    TimerChangeLocal& _state;
    ReactiveProperty<float> _progress;
};

}  // namespace orvale
