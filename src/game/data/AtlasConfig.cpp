/*
 * Turns item types, decoration keys and other keys into sprite names, with the empty name standing
 * for no sprite. The lookups end in GetSprite, which checks that the sprite exists, apart from a
 * reward's icon, which the reward itself supplies. The two setters share one helper that waits for
 * the end of the frame, sets the sprite and then applies their own way of sizing it.
 */
#include "game/data/AtlasConfig.h"

#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "game/board/design/DataItem.h"
#include "game/decorations/LobbyObjectDesign.h"
#include "game/economy/RewardData.h"

namespace orvale::AtlasConfig {
namespace {

/// Calls `place` only when there is a sprite.
void SetAtEndOfFrame(ItemType itemType, const Ref<Sprite>& image, void (*place)(Sprite&)) {
    if (!image) return;
    Clock::AtEndOfFrame(image, [=] {
        // Looked up inside the callback, so a missing sprite is logged at the end of the frame.
        // The image still receives the empty name, but placing is skipped because it needs a real
        // sprite's size and pivot.
        const std::string icon = GetItemIcon(itemType);
        image->SetSprite(icon);
        if (!icon.empty()) place(*image);
    });
}

void FitInParent(Sprite& image) {
    Node& node = *image.GetNode();
    const Vec2 native = image.NativeSize();
    const Vec2 room = node.Parent()->Size();
    const bool tooTall = room.y < native.y;
    // The smaller ratio keeps both sides inside the parent: a 100 by 200 sprite in an 80 by 100
    // room gets min(0.8, 0.5) = 0.5 and becomes 50 by 100.
    node.SetSize(native * (tooTall ? std::min(room.x / native.x, room.y / native.y) : 1));
    node.SetPivot(tooTall ? Vec2{0.5f, 0.5f} : Sprite::Find(image.SpriteName())->pivot);
    node.SetLocalPosition(node.Parent()->LocalRect().Center());
}

}  // namespace

std::string GetSprite(AtlasType, std::string_view name) { return std::string(Sprite::Exists(name) ? name : ""); }

std::string GetItemIcon(ItemType itemType) {
    const std::string& name = DataItem::Require(itemType).Name;
    std::string sprite = GetSprite(AtlasType::AtlasMissionGame, name);
    if (sprite.empty()) Log::Error("not found item sprite : " + name);
    return sprite;
}

void SetItemIcon(ItemType itemType, const Ref<Sprite>& image) { SetAtEndOfFrame(itemType, image, FitInParent); }

void SetItemIcon2(ItemType itemType, const Ref<Sprite>& image) {
    SetAtEndOfFrame(itemType, image, [](Sprite& sprite) { sprite.SetNativeSize(); });
}

std::string GetLobbyObjectIcon(std::string_view objectKey) {
    // Takes two steps: the key finds the decoration's row, and the row's IconKey names the sprite.
    return GetLobbyObject(Design::Get<LobbyObjectDesign>(objectKey).IconKey);
}

std::string GetLobbyItemIcon(std::string_view key) {
    return Design::Find<LobbyObjectDesign>(key) ? GetLobbyObjectIcon(key) : "";
}

std::string GetProfileIcon(int index) { return GetSprite(AtlasType::AtlasProfile, Format("yonghu_tupian_{0}", index)); }

std::string GetIcon(const RewardData& reward) { return reward.Icon(); }

}  // namespace orvale::AtlasConfig
