#pragma once

#include "engine/base/TimeSpan.h"
#include "engine/core/Stream.h"
#include "game/board/ItemFeatures.h"
#include "game/board/features/ItemFeature.h"

namespace orvale {

class ItemContent;
struct ItemSpawnInfo;

/// Once switched on, doubles its neighbours' time for some minutes of the device's clock, then vanishes.
class ItemBooster final : public ItemFeature, public IItemBooster {
public:
    explicit ItemBooster(ItemContent& item)
        : ItemFeature(item), _duration(TimeSpan::FromMinutes(item.Data().ItemTap->TimeBooster)) {}

    void HandlerInitialize(const ItemSpawnInfo&) override;
    void HandlerProcess(double deltaTime) override;

    void Active() override;
    bool IsActive() const override { return _record.Booster.has_value(); }
    Stream<> ObservableActive() const override { return _activated; }

private:
    TimeSpan _duration;
    Subject<> _activated;
};

}  // namespace orvale
