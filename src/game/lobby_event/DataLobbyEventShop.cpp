/*
 * Turns one design row of an event's shop into what the shop displays. The constructor copies the
 * plain values and resolves the decoration; name, sprite and kind are worked out on first request
 * and then kept. All three look at the decoration first and at the item key after it. An object
 * made without a row answers with empty lists and zeros.
 */
#include "game/lobby_event/DataLobbyEventShop.h"

#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/data/AtlasConfig.h"
#include "game/decorations/LobbyObjectDesign.h"
#include "game/economy/CurrenciesData.h"
#include "game/lobby_event/LobbyEventShopDesign.h"

namespace orvale {
namespace {

// The getters return references, so the empty lists for an object without a row need to live as
// long as the program.
const std::vector<int> NoQuests;
const std::vector<std::string> NoItems;

bool IsCurrency(const std::string& key) { return key == "Coin" || key == "Diamond" || key == "Energy"; }

}  // namespace

// Only the first item and the first count are taken. The address of the row is kept, so the row
// must outlive this object.
DataLobbyEventShop::DataLobbyEventShop(const LobbyEventShopDesign& row)
    : Key(row.Key),
      ItemKey(row.ItemKey.empty() ? std::string() : row.ItemKey.front()),
      ItemCount(row.ItemCount.empty() ? 0 : row.ItemCount.front()),
      Cost(row.Cost),
      lobbyObjectDesign(row.LobbyObject.empty() ? nullptr : Design::Find<LobbyObjectDesign>(row.LobbyObject)),
      _lobbyEventShopDesign(&row) {
    // No decoration named is fine and leaves the pointer null; a name that finds nothing is a
    // design mistake and stops here, before it could pass for an item row.
    if (!row.LobbyObject.empty() && !lobbyObjectDesign) {
        throw DesignError(Format("LobbyEventShopDesign {0} sells the decoration {1}, which LobbyObjectDesign lacks",
                                 row.Key, row.LobbyObject));
    }
}

const std::vector<int>& DataLobbyEventShop::NeedCompleteQuest() const {
    return _lobbyEventShopDesign ? _lobbyEventShopDesign->NeedCompleteQuest : NoQuests;
}

const std::vector<std::string>& DataLobbyEventShop::NeedPurchaseItems() const {
    return _lobbyEventShopDesign ? _lobbyEventShopDesign->NeedPurchaseItems : NoItems;
}

// With neither a decoration nor an item key the name stays empty, and the branches simply run
// again on the next call.
std::string DataLobbyEventShop::GetNameKey() {
    if (!_nameKey.empty()) return _nameKey;
    if (lobbyObjectDesign) {
        _nameKey = lobbyObjectDesign->NameKey;
    } else if (ItemKey == UnlimitedEnergyKey) {
        _nameKey = UnlimitedEnergyTerm;
    } else if (IsCurrency(ItemKey)) {
        // The optional is read unchecked, which relies on each name in IsCurrency also being a
        // name in Currencies.
        _nameKey = CurrenciesData::GetLocalizeKey(*EnumFromName<Currencies>(ItemKey));
    } else if (!ItemKey.empty()) {
        const ItemDesign* item = DataItem::FindByName(ItemKey);
        if (!item) throw DesignError(Format("LobbyEventShopDesign {0} sells {1}, which is no item", Key, ItemKey));
        _nameKey = "ItemName_" + item->Name;
    }
    return _nameKey;
}

// A flag marks the work as done, not the text itself, because an empty sprite name can be a valid
// result.
std::string DataLobbyEventShop::GetSprite() {
    if (_spriteRead) return _sprite;
    _spriteRead = true;
    if (lobbyObjectDesign) {
        _sprite = AtlasConfig::GetSprite(AtlasType::AtlasLobby, lobbyObjectDesign->IconKey);
    } else if (ItemKey == "Coin") {
        // The icon depends on the amount as well as on the currency.
        _sprite = CurrenciesData::GetCoinIcon(ItemCount);
    } else if (ItemKey == "Diamond") {
        _sprite = CurrenciesData::GetDiamondIcon(ItemCount);
    } else if (ItemKey == "Energy") {
        _sprite = CurrenciesData::GetEnergyIcon(ItemCount);
    } else if (ItemKey == UnlimitedEnergyKey) {
        _sprite = CurrenciesData::Gethuoli_wuqiongIcon();
    } else if (!ItemKey.empty()) {
        _sprite = AtlasConfig::GetItemIcon(DataItem::GetItemType(ItemKey));
    }
    return _sprite;
}

// None means not yet worked out, and no branch yields it. Unlimited energy is not in IsCurrency,
// so it counts as an Item.
ItemRewardViewType DataLobbyEventShop::GetItemRewardViewType() {
    if (_itemRewardType != ItemRewardViewType::None) return _itemRewardType;
    _itemRewardType = lobbyObjectDesign     ? ItemRewardViewType::LobbyObject
                      : IsCurrency(ItemKey) ? ItemRewardViewType::Currency
                                            : ItemRewardViewType::Item;
    return _itemRewardType;
}

int DataLobbyEventShop::GetPurchasableCount() const {
    return _lobbyEventShopDesign ? _lobbyEventShopDesign->PurchasableCount : 0;
}

int DataLobbyEventShop::GetPurchaseResetType() const {
    return _lobbyEventShopDesign ? _lobbyEventShopDesign->ResetType : 0;
}

}  // namespace orvale
