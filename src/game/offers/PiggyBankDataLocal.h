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

    /// The entry of exactly this key, or null.
    std::shared_ptr<PiggyBankData> GetData(const std::string& key) const;
    /// The level of the piggy bank saved for the key's shop tab; -1 when there is none.
    int GetLevel(const std::string& key) const;
    /// Starts an empty piggy bank for the key, in place of the one of its shop tab.
    void SetData(const std::string& key, int level);
    void RemoveData(const std::string& key) { PiggyBankDatas.Remove(key); }

private:
    /// The saved key of the same shop tab as `key`; empty when there is none, or the key has no shop entry.
    std::string KeyOfSameTab(const std::string& key) const;
};

}  // namespace orvale
