#pragma once

#include "engine/core/Object.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"

namespace orvale {

class Sprite;
struct RewardData;

/// The game's art by meaning. A sprite is its name, and the empty name is no sprite. Names are unique across the
/// content, so the atlas type only says where a caller expects the sprite.
namespace AtlasConfig {

/// The name, if there is such a sprite.
std::string GetSprite(AtlasType type, std::string_view name);

/// Logs an item without a sprite.
std::string GetItemIcon(ItemType itemType);
/// At the end of the frame, when the layout is known: at native size, or scaled down to fit the image's parent.
void SetItemIcon(ItemType itemType, const Ref<Sprite>& image);
/// At the end of the frame, at native size.
void SetItemIcon2(ItemType itemType, const Ref<Sprite>& image);

inline std::string GetShopIcon(std::string_view key) { return GetSprite(AtlasType::AtlasShop, key); }
inline std::string GetEventCustomer(std::string_view key) { return GetSprite(AtlasType::AtlasEventCustomer, key); }
inline std::string GetSceneGameIcon(std::string_view key) { return GetSprite(AtlasType::AtlasSceneGame, key); }
inline std::string GetQuestIcon(std::string_view areaKey) { return GetSceneGameIcon(areaKey); }
inline std::string GetLobbyObject(std::string_view key) { return GetSprite(AtlasType::AtlasLobby, key); }
inline std::string GetUIShopIcon(std::string_view key) { return GetSprite(AtlasType::AtlasUIShop, key); }
inline std::string GetUIIllustrateIcon(std::string_view key) { return GetSprite(AtlasType::AtlasUIIllustrate, key); }

/// The icon of a decoration. The first needs its row to exist; the second gives no sprite without one.
std::string GetLobbyObjectIcon(std::string_view objectKey);
std::string GetLobbyItemIcon(std::string_view key);
std::string GetProfileIcon(int index);
std::string GetIcon(const RewardData& reward);

}  // namespace AtlasConfig
}  // namespace orvale
