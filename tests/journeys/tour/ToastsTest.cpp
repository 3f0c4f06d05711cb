// A toast keeps clear of what the screen under it has just shown the player: the rewards, texts and buttons of the
// popup on top.

#include "driver/Driver.h"
#include "driver/Targets.h"
#include "engine/base/Format.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/AppUtils.h"
#include "game/tutorial/views/HintPlacement.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "journeys/tour/HintsInSight.h"
#include "support/Testing.h"
#include "support/Windows.h"

namespace orvale {
namespace {

struct Size {
    int width, height;
};

void PrintTo(const Size& size, std::ostream* out) { *out << size.width << 'x' << size.height; }

struct Toasts : testing::TestWithParam<Size> {
    Driver game{WindowOf(GetParam().width, GetParam().height)};
};

/// The toast on show lies on none of the popup's texts and buttons, its backdrop aside.
void ExpectClearOf(Driver& game, const std::string& popupName, const char* shot) {
    Ref<Node> toast;
    for (const Ref<Node>& body : Targets::FindAll("toast"))
        if (Targets::IsShown(*body)) toast = body;
    ASSERT_TRUE(toast) << "no toast";
    const Rect place = Targets::ScreenRect(*toast);
    const Vec2 window = Canvas::ToWindow(Canvas::Size());
    if (const char* dir = std::getenv("SHOTS"))
        game.Shot(Format("{0}/toast-{1}-{2}x{3}.png", dir, shot, window.x, window.y));
    const Ref<Node> popup = Targets::Find(popupName);
    for (const Ref<Label>& label : popup->GetComponentsInChildren<Label>(false)) {
        if (label->Text().empty() || !Targets::IsShown(*label->GetNode())) continue;
        const Rect words = HintsInSight::TextOf(*label);
        EXPECT_EQ(HintPlacement::OverlapArea(words, place), 0) << "the toast lies on \"" << label->Text() << '"';
    }
    for (const Ref<Button>& button : popup->GetComponentsInChildren<Button>(false)) {
        if (!Targets::IsShown(*button->GetNode())) continue;
        const Rect rect = Targets::ScreenRect(*button->GetNode());
        if (rect.Size().x * rect.Size().y > 0.5f * window.x * window.y) continue;
        EXPECT_EQ(HintPlacement::OverlapArea(rect, place), 0) << "the toast lies on " << button->GetNode()->Path();
    }
}

/// A toast of the middle of the screen, over the tasks.
TEST_P(Toasts, KeepClearOfTheTasks) {
    game.StartPastTutorial();
    game.Tap("questButton");
    game.Wait(1.5f);
    ASSERT_TRUE(game.Shown("ViewQuest"));
    BubbleupNoticeView::Toast(AppUtils::LocFormat("LevelNotEnough_Tips_01"));
    game.Wait(0.8f);
    ExpectClearOf(game, "ViewQuest", "tasks");
}

/// The answer to the task's diamonds button, which stood above it on the task's "x8" reward.
TEST_P(Toasts, KeepClearOfATasksReward) {
    game.StartPastTutorial(3);
    game.Tap("questButton");
    game.Wait(1.5f);
    game.Tap("buttonFind");
    game.Wait(1.5f);
    ASSERT_TRUE(game.Shown("ViewQuestInfoItem/rewardSlots"));
    game.Tap("buttonJewelConversionCoin");
    game.Wait(0.6f);
    ExpectClearOf(game, "ViewQuestInfoItem", "reward");
}

INSTANTIATE_TEST_SUITE_P(Sizes, Toasts, testing::Values(Size{360, 740}, Size{540, 960}, Size{1280, 720}),
                         [](const auto& size) { return Format("{0}x{1}", size.param.width, size.param.height); });

}  // namespace
}  // namespace orvale
