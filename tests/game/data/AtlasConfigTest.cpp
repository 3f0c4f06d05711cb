/*
 * Checks how icon names are looked up and how an item icon is fitted into a slot. Art that does
 * not exist gives an empty name and no error.
 */
#include "game/data/AtlasConfig.h"

#include "engine/qt/Application.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Sprite.h"
#include "game/economy/RewardData.h"
#include "support/Testing.h"

namespace orvale {
namespace {

TEST(AtlasConfig, MissingArtIsNoSpriteAndNoError) {
    const Application application;
    EXPECT_EQ(AtlasConfig::GetShopIcon("no_such_sprite"), "");
    EXPECT_EQ(AtlasConfig::GetLobbyItemIcon("NoSuchDecoration"), "");
    EXPECT_EQ(AtlasConfig::GetIcon({RewardType::ProfileImage, {}, 1}), "");
}

TEST(AtlasConfig, ItemIconShrinksToItsSlotButNeverGrows) {
    Application application;
    DefineTemplate("Slot", "import Orvale\nNode { Sprite { anchors.centerIn: parent } }");
    const float native = Sprite::Find(AtlasConfig::GetItemIcon(ItemType::Gold_01))->size.y;
    // The slot is four times as wide as the icon is high, so height is what varies here. With room
    // for half the native height the icon must shrink to that half; with twice the height it must
    // stay native.
    for (const float room : {native / 2, native * 2}) {
        const Ref<Node> slot = Instantiate("Slot");
        slot->SetSize({native * 4, room});
        const Ref<Sprite> icon = slot->GetComponentInChildren<Sprite>();
        AtlasConfig::SetItemIcon(ItemType::Gold_01, icon);
        application.Step();
        EXPECT_FLOAT_EQ(icon->GetNode()->Height(), std::min(room, native));
        EXPECT_NEAR(icon->GetNode()->Position().y, slot->Position().y, 0.5f);
    }
}

}  // namespace
}  // namespace orvale
