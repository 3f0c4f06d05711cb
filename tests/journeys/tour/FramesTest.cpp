// What a frame holds stays inside it: the shades along a list in a rounded well keep within the well.

#include "driver/Driver.h"
#include "driver/Saves.h"
#include "driver/Targets.h"
#include "engine/base/Format.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/board/design/DataItem.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/UserData.h"
#include "support/Testing.h"
#include "support/Windows.h"

#include <cmath>
#include <string>

namespace orvale {
namespace {

/// Whether `inner` lies within `outer`, give or take a hair of rounding.
bool Within(const Rect& inner, const Rect& outer) {
    constexpr float Hair = 0.5f;
    return inner.min.x >= outer.min.x - Hair && inner.min.y >= outer.min.y - Hair &&
           inner.max.x <= outer.max.x + Hair && inner.max.y <= outer.max.y + Hair;
}

std::string Describe(const Rect& rect) {
    return Format("({0:0.0}, {1:0.0})-({2:0.0}, {3:0.0})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// The first sprite of this picture under the node.
Ref<Node> SpriteUnder(const Node& node, const std::string& name) {
    for (const Ref<Sprite>& sprite : node.GetComponentsInChildren<Sprite>(false))
        if (sprite->SpriteName() == name) return sprite->GetNode();
    return {};
}

struct StorageShades : testing::TestWithParam<Window> {};

/// The storage strip holds more than it shows: the shade at its end stands inside its well, not over the strip's
/// rounded wooden rim.
TEST_P(StorageShades, KeepInsideTheStripsWell) {
    Driver game{WindowOf(GetParam().width, GetParam().height)};
    std::shared_ptr<UserData> save = Saves::After();
    save->IsInventoryFirst = true;
    for (int level = 1; level <= 5; ++level) {
        save->Inventory.Add(MergeItemLocalFactory::CreateDefault(DataItem::TypeOf(ItemCategory::huayuan_gongju, level)));
        save->Inventory[level - 1]->Stored = true;
    }
    game.StartOn(*save);
    game.OpenBoard();
    game.Wait(1);
    const Ref<Node> strip = Targets::Find("inventoryStrip");
    ASSERT_TRUE(strip);
    const Ref<Node> well = SpriteUnder(*strip, "ui_well");
    ASSERT_TRUE(well) << "the strip has no well";
    int shades = 0;
    for (const char* end : {"moreBefore", "moreAfter"}) {
        const Ref<Node> shade = Targets::Find(Format("inventoryStrip/{0}", end));
        if (!shade) continue;
        ++shades;
        EXPECT_TRUE(Within(Targets::ScreenRect(*shade), Targets::ScreenRect(*well)))
            << end << " at " << Describe(Targets::ScreenRect(*shade)) << " reaches past the well at "
            << Describe(Targets::ScreenRect(*well));
    }
    EXPECT_GT(shades, 0) << "no shade shows that more lies beyond the strip's ends";
}

ORVALE_IN_WINDOWS(StorageShades, Window{540, 960}, Window{1920, 1080}, Window{320, 568});


/// The least that a text is drawn at, in device pixels, where the screen has room for it: 12, at which the font's
/// capitals stand 8.5 pixels tall, as the tour's size check holds every screen of 720 device pixels or taller to.
constexpr float ReadablePixels = 12;

struct OrderCounts : testing::TestWithParam<Window> {};

/// The count on each order's need reads at the readable least, in a phone's window as well as the narrowest that the
/// game opens on a desktop, whatever the counter takes from its cards to fit four customers: the need gives it room.
TEST_P(OrderCounts, ReadAtTheReadableLeast) {
    GameOptions options = WindowOf(GetParam().width, GetParam().height);
    // A real window, bounded by a screen of its own size, as the player left it.
    options.screenWidth = GetParam().width, options.screenHeight = GetParam().height;
    Driver game{options};
    game.StartPastTutorial();
    game.OpenBoard();
    game.Wait(2);
    const Ref<Node> tasks = Targets::Find("boardTasks");
    ASSERT_TRUE(tasks);
    int counts = 0;
    for (const Ref<Label>& label : tasks->GetComponentsInChildren<Label>(false)) {
        const Node& node = *label->GetNode();
        // Its count reads "0/1", in two colours.
        if (!Targets::IsShown(node) || label->Text().find("</color>/") == std::string::npos) continue;
        ++counts;
        const float pixels = label->DrawnSize() * std::abs(node.WorldScale().y) * Canvas::DevicePixelsPerUnit();
        EXPECT_GE(pixels, ReadablePixels - 0.01f) << "a count is drawn at " << pixels << " device pixels";
    }
    EXPECT_GT(counts, 0) << "no order shows its counts";
}

ORVALE_IN_WINDOWS(OrderCounts, Window{540, 960}, Window{442, 786}, Window{1920, 1080}, Window{1366, 768});

}  // namespace
}  // namespace orvale
