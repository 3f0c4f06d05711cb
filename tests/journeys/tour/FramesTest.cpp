// What a frame holds stays inside it: the shades along a list in a rounded well keep within the well, and a hand that
// points at a list's button within the list; a text in it has the room to be read.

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
#include "game/friends/FriendsDataLocal.h"
#include "game/friends/views/GuideUI.h"
#include "game/profile_mail/ProfileDataLocal.h"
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
        save->Inventory.Add(
            MergeItemLocalFactory::CreateDefault(DataItem::TypeOf(ItemCategory::huayuan_gongju, level)));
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

struct ListHands : testing::TestWithParam<Window> {};

/// The neighbour who shows how presents work has given one, and the hand points at Give on their card, at the list's
/// right edge: the hand stands whole inside the list, which would cut off what reached past it.
TEST_P(ListHands, TheHandOnGiveStandsWholeInsideTheList) {
    Driver game{WindowOf(GetParam().width, GetParam().height)};
    std::shared_ptr<UserData> save = Saves::After(80);
    save->ProfileData->NickName = "Wren";
    save->FriendsData->CurrentTutorialIndex = 1;
    game.StartOn(*save);
    for (const char* step : {"friendsButton", "btnFriendsManaging", "tabRequest",
                             "uiRequestList/FakeFriendsItemView_1/btnAccept", "back", "FakeFriendsItemView_0/btnGet"}) {
        if (std::string(step) == "back") {
            game.Back();
        } else {
            game.Until(step);
            game.Tap(step);
        }
        game.Wait(1);
    }
    Ref<Node> guide;
    game.Until(
        [&] {
            for (const GuideUI* hint : GuideUI::Shown())
                if (hint->GetNode()->Get("tutorialType").AsString() == "SendPresentBtn") guide = hint->GetNode();
            return static_cast<bool>(guide);
        },
        "the hand on Give", 10);
    // Its hand has come to rest beside Give.
    game.Wait(1.5f);
    const Ref<Node> glove = guide->FindDeep("glove");
    const Ref<Node> list = Targets::Find("uiMyList");
    ASSERT_TRUE(glove && list);
    EXPECT_TRUE(Within(Targets::ScreenRect(*glove), Targets::ScreenRect(*list)))
        << "the hand at " << Describe(Targets::ScreenRect(*glove)) << " is cut by the list at "
        << Describe(Targets::ScreenRect(*list));
}

ORVALE_IN_WINDOWS(ListHands, Window{540, 960}, Window{1920, 1080}, Window{320, 568}, Window{1000, 1350});

}  // namespace
}  // namespace orvale
