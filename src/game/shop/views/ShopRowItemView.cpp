/*
 * Shows a row of entries on pooled cards, keeping the present cards when their templates match the
 * new entries in number and order, and otherwise returning them all and spawning the row anew.
 */
#include "game/shop/views/ShopRowItemView.h"

#include "game/shop/views/ShopItemView.h"

namespace orvale {

ORVALE_COMPONENT(ShopRowItemView)

void ShopRowItemView::SetView(const ShopSection::Row& entries, ShopFrom from) {
    if (!std::ranges::equal(entries, _templates, {}, &BaseShopData::PrefabName)) SpawnItems(entries);
    for (size_t i = 0; i < entries.size(); ++i) {
        // A missing template has been reported, and costs only its own card.
        if (!_cards[i]) continue;
        _cards[i]->GetNode()->SetName(entries[i]->Key);
        _cards[i]->SetShopFrom(std::string(EnumName(from)));
        _cards[i]->SetView(entries[i]);
    }
}

void ShopRowItemView::SpawnItems(const ShopSection::Row& entries) {
    for (auto& [name, pool] : _pools) pool.DespawnAll();
    _cards.clear();
    _templates.clear();
    for (const ShopData& entry : entries) {
        NodePool& pool = _pools.try_emplace(entry->PrefabName, Prefab(entry->PrefabName)).first->second;
        // A null card is stored too, so that _cards and _templates keep the same indices as the
        // entries.
        _cards.push_back(pool.Spawn<ShopItemView>(this));
        _templates.push_back(entry->PrefabName);
    }
}

}  // namespace orvale
