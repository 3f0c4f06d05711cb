#pragma once

#include "engine/base/Fields.h"
#include "engine/core/Reactive.h"

#include <algorithm>
#include <memory>
#include <string>

namespace orvale {

/// One piggy bank that is being filled.
struct PiggyBankData {
    std::string Key;
    int CurrentAmount = 0;
    /// How many came before it in its shop tab.
    int Level = 0;
    ORVALE_FIELDS(Key, CurrentAmount, Level)

    void AddAmount(int value, int maxValue) { CurrentAmount = std::max(0, std::min(CurrentAmount + value, maxValue)); }
};

struct PiggyBankDataLocal {
    /// By shop key; at most one per shop tab.
    ReactiveMap<std::string, std::shared_ptr<PiggyBankData>> PiggyBankDatas;
    ORVALE_FIELDS(PiggyBankDatas)
};

}  // namespace orvale
