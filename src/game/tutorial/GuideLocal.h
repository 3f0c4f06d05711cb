#pragma once

#include "engine/base/Fields.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Reactive.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"

#include <memory>

namespace orvale {

/// The tutorial's finished steps, and the scripted items that it still has to hand out.
struct GuideLocal {
    ReactiveList<ItemType> FixedGardenToolbox;
    ReactiveList<ItemType> FixedBlueChest01;
    ReactiveList<ItemType> FixedBrwonChest01;
    /// Scripted toolbox products made so far.
    ReactiveProperty<int> CreateFixedProductCnt;
    /// A step without an entry is unfinished.
    OrderedMap<orvale::TutorialStep, std::shared_ptr<ReactiveProperty<bool>>> TutorialStep;
    ORVALE_FIELDS(FixedGardenToolbox, FixedBlueChest01, FixedBrwonChest01, CreateFixedProductCnt, TutorialStep)

    GuideLocal();
};

}  // namespace orvale
