/*
 * Saves piggy banks by shop key but matches them by shop tab: reading a level and starting a new
 * bank both go through one tab lookup.
 */
#include "game/offers/PiggyBankDataLocal.h"

#include "game/shop/DataShop.h"

namespace orvale {

std::shared_ptr<PiggyBankData> PiggyBankDataLocal::GetData(const std::string& key) const {
    return PiggyBankDatas.GetOr(key);
}

std::string PiggyBankDataLocal::KeyOfSameTab(const std::string& key) const {
    const ShopData entry = DataShop::GetData(key);
    if (!entry) return {};
    for (const auto& [savedKey, data] : PiggyBankDatas) {
        // A saved key whose shop entry is gone is passed over, so it matches no tab.
        const ShopData saved = DataShop::GetData(savedKey);
        if (saved && saved->TabID == entry->TabID) return savedKey;
    }
    return {};
}

int PiggyBankDataLocal::GetLevel(const std::string& key) const {
    const std::string saved = KeyOfSameTab(key);
    const auto data = saved.empty() ? nullptr : GetData(saved);
    return data ? data->Level : -1;
}

void PiggyBankDataLocal::SetData(const std::string& key, int level) {
    // If A is saved and B shares its tab, A goes first; Set alone would keep both.
    if (const std::string saved = KeyOfSameTab(key); !saved.empty()) PiggyBankDatas.Remove(saved);
    PiggyBankDatas.Set(key, std::make_shared<PiggyBankData>(PiggyBankData{key, 0, level}));
}

}  // namespace orvale
