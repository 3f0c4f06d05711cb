/*
 * Builds small widgets from inline markup, lets simulated time pass, and checks the state they end
 * in. Most tests go through Make, which puts the markup on the overlay and hands back one
 * component; input then comes as taps, holds and drags, or as direct calls. Many waits are chosen
 * to fall just before or just after a timer is due, so changing a duration means working out the
 * waits again. Drags are given in window pixels, while node sizes and positions are in canvas
 * units, twice as fine at the default window.
 */
#include "driver/Driver.h"
#include "engine/base/Localization.h"
#include "engine/base/Settings.h"
#include "engine/net/System.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"
#include "game/economy/RewardData.h"
#include "game/foundation/AppCommonUtils.h"
#include "game/foundation/ToastUtils.h"
#include "game/foundation/UIPoolsManager.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/Indicator.h"
#include "game/ui/scroll/ScrollerCellDataSet.h"
#include "game/ui/scroll/SimpleScrollRect.h"
#include "game/ui/scroll/SnapScrollTabController.h"
#include "game/ui/widgets/ButtonCommon.h"
#include "game/ui/widgets/JumpMoveItemView.h"
#include "game/ui/widgets/LinkButtons.h"
#include "game/ui/widgets/PressingButton.h"
#include "game/ui/widgets/RewardImage.h"
#include "game/ui/widgets/ScreenFitWidgets.h"
#include "game/ui/widgets/SelectTeam.h"
#include "game/ui/widgets/TweenGroup.h"
#include "platform/Device.h"
#include "support/Testing.h"

namespace orvale {
namespace {

// A carousel page that reports itself unavailable when its node is named "over", so markup alone
// decides which pages get skipped.
class Banner final : public SimpleScrollItem {
    bool IsAvailable() override { return Name() != "over"; }
};
ORVALE_COMPONENT(Banner)

struct WidgetsTest : testing::Test {
    // Every call redefines the same template name, which is enough because the copy is made at
    // once. The short wait gives the new nodes time to start before a test touches them. The
    // search includes the root itself, so a script on the outermost node is found too.
    template <class T>
    Ref<T> Make(const std::string& qml) {
        DefineTemplate("Inline", "import Orvale\n" + qml);
        const Ref<Node> root = Instantiate("Inline", Scenes::Overlay());
        game.Wait(0.05f);
        return root->GetComponentInChildren<T>();
    }

    Driver game{{.firstScene = "Particle"}};
    Lifetime scope;
};

TEST_F(WidgetsTest, FourToastsStayNewestFirstAndEachGoesInItsTime) {
    // Sent before any layer exists; the text must not turn up later among the live ones.
    BubbleupNoticeView::Toast("nowhere to show this");
    const auto layer = Make<BubbleupNoticeView>("ToastLayer {}");
    for (const char* text : {"1", "2", "3", "4", "5"}) {
        BubbleupNoticeView::Toast(text);
        game.Wait(0.2f);
    }
    // The fifth toast pushes out "1", since four is the most that stay up together.
    EXPECT_EQ(layer->LiveTexts(), (std::vector<std::string>{"5", "4", "3", "2"}));
    game.Wait(0.5f);
    // The map sorts by height, so reading it in order goes from the bottom toast up. Two toasts at
    // one height would share a key and lose a digit, which also fails the comparison.
    std::map<float, std::string> upwards;
    for (const auto& label : layer->GetComponentsInChildren<Label>(false))
        upwards[label->GetNode()->Position().y] = label->Text();
    std::string column;
    for (const auto& [y, text] : upwards) column += text;
    EXPECT_EQ(column, "5432");
    // By now the last toast has been up for 0.2 + 0.5 + 1.9 = 2.6 seconds.
    game.Wait(1.9f);
    EXPECT_FALSE(game.Shown("toast"));
}

/// Where the toast of this text stands, plate and all; empty while none shows it.
Rect ToastPlate(BubbleupNoticeView& layer, std::string_view text) {
    for (const auto& label : layer.GetComponentsInChildren<Label>(false))
        if (label->Text() == text) return label->GetNode()->Parent()->WorldRect();
    return {};
}

// Touching edges count as inside, so a plate flush with the border of the screen passes.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

TEST(ToastsTest, StayInsideTheWindowAtEverySizeAndBesideWhatWasTapped) {
    const std::pair<int, int> sizes[] = {{540, 960}, {540, 1260}, {1024, 768}, {529, 942},
                                         {600, 800}, {720, 1280}, {1280, 720}};
    const std::string text = "The shop opens after a few more orders, and so does the ";
    for (const auto& [width, height] : sizes) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        Driver game{{.width = width, .height = height, .firstScene = "Particle"}};
        DefineTemplate("Inline", "import Orvale\nToastLayer {}");
        const Ref<BubbleupNoticeView> layer =
            Instantiate("Inline", Scenes::Overlay())->GetComponentInChildren<BubbleupNoticeView>();
        game.Wait(0.05f);
        // Read from the running canvas, because its units need not equal the window's pixels.
        const Vec2 canvas = Canvas::Size();
        const Rect screen{{}, canvas};

        // Numbers each text, so that ToastPlate finds the toast just sent and not an earlier one
        // still on screen.
        int count = 0;
        const auto expectInside = [&](const std::string& shown, const std::string& what) -> Rect {
            game.Wait(0.6f);
            const Rect plate = ToastPlate(*layer, shown);
            // A toast that never appeared comes back as an empty rect, which could pass the check
            // for being inside; the width rules that out first.
            EXPECT_GT(plate.Size().x, 0) << size << ", " << what;
            EXPECT_TRUE(Inside(plate, screen)) << size << ", " << what;
            return plate;
        };
        // Each shift is far larger than any of the canvases in one direction, so the layer has to
        // pull the plate back from all four sides.
        for (const Vec2 shift : {Vec2{-5000, 0}, Vec2{5000, 0}, Vec2{0, -5000}, Vec2{0, 5000}}) {
            const std::string shown = text + std::to_string(++count);
            BubbleupNoticeView::Toast(shown, shift);
            expectInside(shown, "shifted far off");
        }
        const Vec2 button{120, 120};
        for (const Vec2 at : {Vec2{0, 0}, Vec2{canvas.x, 0}, Vec2{0, canvas.y}, canvas, canvas / 2,
                              Vec2{canvas.x / 2, 0}, Vec2{canvas.x / 2, canvas.y}}) {
            const std::string shown = text + std::to_string(++count);
            // At a corner or an edge part of the button hangs off the canvas, which leaves the
            // toast fewer sides to stand on.
            const Rect tapped = Rect::Around(screen.Clamp(at), button);
            BubbleupNoticeView::ToastBeside(tapped, shown);
            const Rect plate = expectInside(shown, "beside a tap");
            EXPECT_FALSE(plate.Overlaps(tapped)) << size << ", beside a tap at " << at.x << "," << at.y;
            // Takes the largest of the four signed gaps, one for each side. A gap is negative
            // where the rects overlap along that axis, so the largest is the real separation: a
            // plate starting at x 80 beside a button ending at x 60 gives 20.
            EXPECT_LT(std::max({plate.min.x - tapped.max.x, tapped.min.x - plate.max.x, plate.min.y - tapped.max.y,
                                tapped.min.y - plate.max.y}),
                      100)
                << size << ": the answer stands far from the tap at " << at.x << "," << at.y;
        }
    }
}

TEST_F(WidgetsTest, AToastStaysLongEnoughToReadItsText) {
    const auto layer = Make<BubbleupNoticeView>("ToastLayer {}");
    const std::string brief = "Full!", sentence = "The shop opens after a few more orders, once the gate is mended.";
    BubbleupNoticeView::Toast(brief);
    BubbleupNoticeView::Toast(sentence);
    game.Wait(BubbleupNoticeView::Duration + 0.2f);
    EXPECT_EQ(layer->LiveTexts(), std::vector<std::string>{sentence}) << "a word goes, a sentence stays";
    // Together with the wait above this comes to LongestDuration + 0.2 seconds, when even the
    // longest text must be gone.
    game.Wait(BubbleupNoticeView::LongestDuration - BubbleupNoticeView::Duration);
    EXPECT_TRUE(layer->LiveTexts().empty());
}

/// The system's own notice, in any scene, stays as long as the game's toasts: an address that nothing opened can be
/// read to its end, and a word goes after a glance.
TEST_F(WidgetsTest, TheSystemsNoticeStaysLongEnoughToReadItsText) {
    constexpr float Glance = 2.5f, Fade = 0.5f;
    const std::string address =
        "Nothing on this computer would open the page. You will find it at "
        "https://play.example.org/store/apps/details?id=org.example.orchard";
    const std::pair<std::string, bool> cases[] = {{"Saved.", false}, {address, true}};
    for (const auto& [text, stays] : cases) {
        SCOPED_TRACE(text);
        // Looks the node up afresh on each call, since a notice that has ended is no longer found.
        const auto notice = [] { return Scenes::Overlay()->Find("SystemToast"); };
        ToastUtils::Show(text);
        game.Wait(Glance);
        // A short notice may be gone or merely fading at this moment; either way its alpha must
        // not exceed 0.9.
        EXPECT_EQ(notice() && notice()->Alpha() > 0.9f, stays) << "after a glance";
        // The glance already waited is taken off, so the check below comes at LongestSeconds plus
        // the fade, counted from when the notice was shown.
        game.Wait(ToastUtils::LongestSeconds - Glance + Fade);
        EXPECT_FALSE(notice()) << "it stays past its time";
    }
}

TEST_F(WidgetsTest, ToastLayerWithoutItemsIsNamedInsteadOfCrashing) {
    Make<BubbleupNoticeView>(R"(Node { name: "bareToasts"; script: "BubbleupNoticeView" })");
    // The expected error is announced before the call that raises it, and it carries the node's
    // name so that the faulty markup can be found.
    ExpectError("BubbleupNoticeView bareToasts has no BubbleupNoticeItemView");
    BubbleupNoticeView::Toast("lost");
}

TEST_F(WidgetsTest, BusySignSurvivesAClearUnderAnOpenScope) {
    const auto indicator = Make<Indicator>("BusyIndicator {}");
    {
        const auto first = indicator->ScopeLock();
        {
            const auto second = indicator->ScopeLock();
        }
        EXPECT_TRUE(indicator->ActiveSelf());
        // Clears while first is still held. When first is released afterwards it must not take the
        // count below zero, or the next lock would fail to bring the sign back.
        indicator->Clear();
    }
    const auto next = indicator->ScopeLock();
    EXPECT_TRUE(indicator->ActiveSelf());
    // The node goes while next is still held, so the release at the end of the test meets a
    // destroyed indicator and has to cope with it.
    indicator->GetNode()->Destroy();
}

TEST_F(WidgetsTest, FadeInThatInterruptsAFadeOutEndsVisible) {
    const auto label = Make<Label>("Label {}");
    AppCommonUtils::Fade(label, false, 1);
    game.Wait(0.5f);
    AppCommonUtils::Fade(label, true, 0.2f);
    // The first fade would have ended 0.5 seconds into this wait. Had it not been cancelled, it
    // would switch the label off after the fade in had finished.
    game.Wait(1);
    EXPECT_TRUE(label->ActiveSelf());
    EXPECT_EQ(label->Alpha(), 1);
    AppCommonUtils::Fade(label, false, 0.2f);
    game.Wait(0.3f);
    EXPECT_FALSE(label->ActiveSelf());
}

TEST_F(WidgetsTest, CounterTakesAboutTenStepsAndEndsExactly) {
    // Counting up moves in equal whole steps, and the last one is cut to fit: 0 to 25 goes by 3 as
    // far as 24, then by 1. Counting down arrives in a single change, and a counter already at its
    // target reports nothing.
    const std::tuple<int, int, float, std::vector<int>> cases[] = {
        {0, 3, 0.6f, {1, 2, 3}}, {10, 5, 1, {5}}, {0, 25, 0.6f, {3, 6, 9, 12, 15, 18, 21, 24, 25}}, {4, 4, 1, {}}};
    for (const auto& [from, to, duration, expected] : cases) {
        ReactiveProperty<int> counter{from};
        std::vector<int> seen;
        counter.Changes().Subscribe(scope, [&](int value) { seen.push_back(value); });
        AppCommonUtils::Anim(counter, to, duration, scope);
        game.Wait(2);
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(WidgetsTest, PoolHandsBackTheOldestLivingCopyAndTakesLinkedOnesWithIt) {
    const auto pools = Make<UIPoolsManager>(R"(Node { script: "UIPoolsManager" })");
    DefineTemplate("Mark", "import Orvale\nNode {}");
    const Ref<Node> dead = pools->Spawn("Mark"), first = pools->Spawn("Mark"), second = pools->Spawn("Mark");
    // Links first to second, so that despawning second returns both to the pool.
    pools->AddToDespawnLink(second, first);
    pools->Despawn(dead);
    pools->Despawn(second);
    // A second despawn of the same node must not put it in the pool twice; otherwise the third
    // Spawn below would hand out second again while it is in use.
    pools->Despawn(second);
    // Destroyed while lying in the pool, ahead of the others, so the next Spawn has to pass over
    // it and give first.
    dead->Destroy();
    EXPECT_FALSE(pools->IsSpawned(std::string("Mark")));
    EXPECT_EQ(pools->Spawn("Mark"), first);
    EXPECT_EQ(pools->Spawn("Mark"), second);
    EXPECT_NE(pools->Spawn("Mark"), second);

    ExpectError("Nothing does not exist!");
    EXPECT_FALSE(pools->Spawn<Label>("Nothing"));
}

TEST_F(WidgetsTest, GreyButtonIgnoresClicksAndAHoldFiresOnce) {
    const auto common =
        Make<ButtonCommon>(R"(CommonButton { name: "go"; script: "PressingButton"; buttonState: "Gray" })");
    int clicks = 0, holds = 0;
    common->AddListener(scope, [&] { ++clicks; });
    common->GetComponent<PressingButton>()->DoWhenPressed = [&](bool) { ++holds; };
    game.Hold("go", 0.1f);
    // The sum is zero only if neither the click nor the hold got through the grey state.
    EXPECT_EQ(clicks + holds, 0);
    common->SetState(ButtonCommon::State::Green);
    // One long press gives both a single hold report and a click on release; the hold must not
    // repeat while the finger stays down.
    game.Hold("go", 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(holds, 1);
}

TEST_F(WidgetsTest, RewardsShowTheirAmountByKind) {
    const auto image = Make<RewardImage>("RewardSlot {}");
    const std::pair<RewardData, const char*> cases[] = {{RewardData::Of(Currencies::Energy, 5), "+5"},
                                                        {RewardData::Of(Currencies::Coin, 100), "x100"},
                                                        {RewardData::Of(ItemType::xian_01, 1), ""},
                                                        {{RewardType::ProfileImage, {}, 1}, ""}};
    // One image serves all cases in turn, so the empty amounts also prove that "x100" from the
    // coin case is wiped.
    for (const auto& [reward, amount] : cases) {
        image->SetIcon(reward);
        EXPECT_EQ(image->GetComponentInChildren<Label>()->Text(), amount);
        // Compares two truths: the sprite is missing for the profile image and present for the
        // other kinds.
        EXPECT_EQ(image->GetSprite().empty(), reward.RewardType == RewardType::ProfileImage);
    }
}

TEST_F(WidgetsTest, SupportMailIsEscapedAndKeepsTheDevicesCredentialOut) {
    // Escaping works on UTF-8 bytes, so é becomes two escapes. The plus sign is escaped as well,
    // because some readers take a bare one for a space.
    EXPECT_EQ(HelpMail::EscapeURL("a b+c&é"), "a%20b%2Bc%26%C3%A9");
    std::string opened;
    // Must be subscribed before SendMail, as the opened address is seen only through this event.
    OnUrlOpened().Subscribe(scope, [&](const std::string& url) { opened = url; });
    HelpMail::SendMail();
    EXPECT_TRUE(opened.starts_with("mailto:" + Settings::GetString("supportMailAddress") + "?subject="));
    EXPECT_EQ(opened.find(Device::UniqueIdentifier()), std::string::npos);
}

TEST_F(WidgetsTest, SupportMailIsWrittenInThePlayersLanguageAndKeepsItsLabels) {
    struct Case {
        const char* language;
        const char* subject;
        const char* fillIn;
        // A word from the other language's text, plain letters only, so it can be searched for
        // without escaping.
        const char* foreign;
    };
    const Case cases[] = {{"English", "Orvale: a question for support", "Please fill in here", "Escribe"},
                          {"Spanish", "Orvale: una pregunta para soporte", "Escribe aquí tu pregunta", "Please"}};
    std::string opened;
    OnUrlOpened().Subscribe(scope, [&](const std::string& url) { opened = url; });
    for (const Case& mail : cases) {
        Localization::SetLanguage(mail.language);
        HelpMail::SendMail();
        EXPECT_NE(opened.find("?subject=" + HelpMail::EscapeURL(mail.subject) + "&body="), std::string::npos)
            << mail.language;
        EXPECT_NE(opened.find("&body=" + HelpMail::EscapeURL(mail.fillIn)), std::string::npos) << mail.language;
        EXPECT_EQ(opened.find(mail.foreign), std::string::npos) << mail.language;
        // The lines support reads keep their labels whatever the language.
        for (const char* label : {"Ver.", "Os.", "App.", "Device%3A", "Language%3A", "DeviceID%3A", "UserID%3A"}) {
            // The escaped colon in the label keeps "Device" from matching inside "DeviceID".
            EXPECT_NE(opened.find(label), std::string::npos) << mail.language << " " << label;
        }
    }
    // The loop leaves Spanish set, and the language is shared by whatever runs next.
    Localization::SetLanguage("English");
}

TEST_F(WidgetsTest, LockedTabOnlyReportsTheTap) {
    const auto team = Make<SelectTeam>(R"(HBox {
        script: "SelectTeam"
        property var allTabRects: [one, two]
        Button {
            id: one; width: 200; height: 100
            script: "UISelect_SwitchGroup"
            property var texts: [{ text: caption, size: [50, 30] }]
            Label { id: caption }
        }
        Button { id: two; width: 200; height: 100 }
        Node { id: selectorRect; ignoreLayout: true } })");
    std::string heard;
    // Tabs are numbered from 1 in the order of allTabRects, so this locks the button named two.
    team->IsLocked = [](int tab) { return tab == 2; };
    team->OnClickEvent = [&](int tab) { heard += "select" + std::to_string(tab); };
    team->OnLockedClickEvent = [&](int tab) { heard += "locked" + std::to_string(tab); };
    // Tab 2 is locked, so the switch falls to tab 1 and reports it as a selection; the tap that
    // follows adds only the locked report.
    team->SwitchToUnlockTab(2);
    game.Tap("two");
    EXPECT_EQ(heard, "select1locked2");
    EXPECT_EQ(team->GetComponentInChildren<Label>()->FontSize(), 50);
    // Zero matches no tab, so the caption drops from the selected size of 50 to the resting size
    // of 30.
    team->OnPressTabButton(0);
    EXPECT_EQ(team->GetComponentInChildren<Label>()->FontSize(), 30);
}

TEST_F(WidgetsTest, CarouselSkipsPagesThatAreNotAvailable) {
    const auto pager = Make<Pager>(R"(Pager {
        width: 500; height: 200
        script: "SimpleScrollRect"
        property real changeTimerSec: 2
        property bool assignElements: true
        Node { script: "Banner" } Node { name: "over"; script: "Banner" } Node { script: "Banner" } })");
    // Pages turn every 2 seconds. The first turn passes over page 1, named "over", and lands on 2;
    // the second, due at about 4 seconds, wraps round to 0.
    game.Wait(2.5f);
    EXPECT_EQ(pager->CurrentPage(), 2);
    game.Wait(2.4f);
    EXPECT_EQ(pager->CurrentPage(), 0);
}

TEST_F(WidgetsTest, TabHighlightSlidesBetweenTabsAndStopsAtTheLast) {
    const auto tabs = Make<SnapScrollTabController>(R"(Node {
        script: "SnapScrollTabController"
        Node { id: tabMove }
        HBox { id: tabBase; Repeater { model: 3; Button { width: 100; height: 100 } } }
        Pager { id: scrollView; y: 100; width: 300; height: 300; Node {} Node {} Node {} } })");
    // The centres of the tabs lie at 50, 150 and 250. A value of 1.5 is halfway between the last
    // two, hence 200; 2.2 would give 270 but is held at the last centre, as is 7.
    for (const auto& [value, x] : {std::pair{1.5f, 200.f}, {2.2f, 250.f}, {7.f, 250.f}}) {
        tabs->MovingTab(value);
        EXPECT_NEAR(tabs->GetNode()->Find("tabMove")->Position().x, x, 0.01);
    }
}

TEST_F(WidgetsTest, OnlyTheLastJumpLandsAndReports) {
    const auto item = Make<JumpMoveItemView>(R"(Node { script: "JumpMoveItemView"; width: 100; height: 100 })");
    std::string landed;
    item->JumpMove({900, 300}, 1, [&] { landed += "first"; });
    game.Wait(0.3f);
    item->JumpMove({200, 200}, 1, [&] { landed += "second"; });
    // Long enough for both jumps to have ended, so a callback still pending from the first would
    // have been heard.
    game.Wait(2);
    EXPECT_EQ(landed, "second");
    EXPECT_LT(Distance(item->GetNode()->Position(), {200, 200}), 0.5f);
}

TEST_F(WidgetsTest, NodesFollowTheActivityOfOthers) {
    Make<Label>(R"(Node {
        Label { id: target }
        Node { name: "standIn"; script: "OffActiveWhenTargetOn"; property Item go: target }
        Node { name: "timer"; script: "DelayedObjOnOff"; property real delaySec: 1; property var goList: [late] }
        Node { id: late; active: false }
    })");
    const auto node = [](std::string_view name) { return Scenes::Overlay()->FindDeep(name); };
    // Going on, off and on again covers the change in both directions.
    for (const bool isTargetOn : {true, false, true}) {
        node("target")->SetActive(isTargetOn);
        game.Wait(0.1f);
        EXPECT_EQ(node("standIn")->ActiveSelf(), !isTargetOn);
    }

    // The timer has already been running for about 0.35 seconds. Without a fresh start it would
    // fire 0.65 seconds from here, inside the 0.9 waited below.
    node("timer")->SetActive(false);
    node("timer")->SetActive(true);
    game.Wait(0.9f);
    EXPECT_FALSE(node("late")->ActiveSelf()) << "the delay starts over";
    game.Wait(0.2f);
    EXPECT_TRUE(node("late")->ActiveSelf());
    // Switching the timer off takes its listed nodes with it at once, with no delay.
    node("timer")->SetActive(false);
    EXPECT_FALSE(node("late")->ActiveSelf());
}

TEST_F(WidgetsTest, ScreenFittersFollowATallerWindow) {
    // Resized before the nodes are made, so they start out in the taller window, whose canvas is
    // 1080 by 2340.
    game.App().Resize(540, 1170);
    const auto stretched = Make<Scale_Adaptation>(R"(Node {
        x: 100; y: 100
        Node { script: "Scale_Adaptation" }
        Node { name: "middle"; script: "FullScreenRectTransform" }
        Node { name: "placed"; script: "SetRelativeScreenSize"; property real xRate: 0.5; property real yRate: -0.25 }
    })");
    stretched->Adaptive();
    // A repeated call must set the scale and not multiply it again, which would give about 1.485.
    // The expected 1.21875 is 2340 / 1920.
    stretched->Adaptive();
    EXPECT_EQ(stretched->GetNode()->Scale(), (Vec2{1, 1.21875f}));
    EXPECT_LT(Distance(Scenes::Overlay()->FindDeep("middle")->Position(), {540, 1170}), 0.5f);
    // The rates apply to the canvas size: 0.5 of 1080 is 540, and -0.25 of 2340 is -585.
    EXPECT_EQ(Scenes::Overlay()->FindDeep("placed")->AnchoredPosition(), (Vec2{540, -585}));
}

TEST_F(WidgetsTest, AScrollbarShowsWhileItsListMovesAndAMarkPastAPoint) {
    const auto bar = Make<Slider>(R"(Node {
        ScrollView { id: list; y: 200; width: 800; height: 1000; Node { width: 800; height: 2000 } }
        ListScrollbar { scroller: list; x: 800; y: 200; height: 1000 }
        Label { name: "toTop"; script: "ScrollListActiveObject"; active: false; text: "^"
                property Item scroller: list; property real changeValue: 0.5 }
    })");
    EXPECT_FALSE(game.Shown("handle"));
    // A drag of 350 window pixels is 700 canvas units. The list can travel 2000 - 1000 = 1000
    // units, so the bar reads about 0.7, past the 0.5 at which toTop appears.
    game.Drag(Vec2{200, 550}, Vec2{200, 200});
    EXPECT_NEAR(bar->GetValue(), 0.7f, 0.1f);
    EXPECT_TRUE(game.Shown("handle") && game.Shown("toTop"));
    game.Wait(4);
    EXPECT_FALSE(game.Shown("handle"));
}

TEST_F(WidgetsTest, EndlessStripsNeverRunOut) {
    Make<Sprite>(R"(Node {
        Node {
            name: "loop"; script: "LoopScrollView"; raycast: true; width: 1080; height: 200
            Component { id: itemRender; Sprite { width: 290; height: 200 } }
        }
        Node {
            name: "ticker"; script: "AutoScroll"; y: 400; width: 300; height: 100
            property string autoScrollDir: "RightToLeft"; property real step: 7
            HBox { id: content; spacing: 0; Repeater { model: 8; Sprite { width: 100; height: 100 } } }
        }
    })");
    // True when some sprite of the strip has its centre within 160 units of the point, a little
    // over half the width of a loop cell. World y grows upwards, so the loop, 100 below the top of
    // a 1920 canvas, lies at 1820.
    const auto covers = [](std::string_view strip, Vec2 point) {
        return std::ranges::any_of(
            Scenes::Overlay()->FindDeep(strip)->GetComponentsInChildren<Sprite>(),
            [&](const auto& cell) { return Distance(cell->GetNode()->Position(), point) < 160; });
    };
    for (int swipe = 0; swipe < 4; ++swipe) {
        // Each swipe pulls the loop about 900 units to the left, so four of them go well past its
        // own width, and the ticker moves on by itself meanwhile.
        game.Drag(Vec2{500, 50}, Vec2{50, 50});
        EXPECT_TRUE(covers("loop", {540, 1820}));
        EXPECT_TRUE(covers("ticker", {250, 1470}));
    }
}

TEST_F(WidgetsTest, AGroupFadesAllButItsExceptionsAndEffectsEndThemselves) {
    const auto group = Make<TweenGroup>(R"(Node {
        script: "TweenGroup"; property bool setAutomatically: true; property var excepts: [inner]
        Label { name: "member" }
        Node { id: inner; script: "TweenGroup"; property bool setAutomatically: true; Label { name: "spared" } }
        Particles { name: "hiding"; script: "AutoHideEffect" }
        Particles { name: "leaving"; script: "PoolDespawnEffect" }
    })");
    // Searches again on every call, because one effect only goes inactive while the other leaves
    // the group altogether.
    const auto node = [&](std::string_view name) { return group->GetNode()->FindDeep(name); };
    EXPECT_TRUE(node("hiding")->ActiveSelf() && node("leaving"));
    group->DOFade(0, 1);
    // Covers the one-second fade and gives the particles time to play out.
    game.Wait(3);
    EXPECT_EQ(node("member")->GetComponent<Label>()->Alpha(), 0);
    EXPECT_EQ(node("spared")->GetComponent<Label>()->Alpha(), 1);
    EXPECT_FALSE(node("hiding")->ActiveSelf() || node("leaving"));
}

TEST(ScrollerCellDataSetTest, CellThatDoesNotFitPadsItsRowAndStartsTheNext) {
    // A row is three units wide. In {2, 2} the second cell does not fit beside the first, so the
    // row is filled up to three entries and b opens a new one. A cell wider than any row, as in
    // {4}, leaves a fully padded row behind and then stands alone. The last row is not padded.
    const std::pair<std::vector<float>, const char*> cases[] = {
        {{1, 1, 1, 1}, "abc|d|"}, {{2, 2}, "a..|b|"}, {{2, 1, 1}, "ab.|c|"}, {{4}, "...|a|"}};
    for (const auto& [sizes, expected] : cases) {
        ScrollerCellDataSet<char> rows(3);
        for (char cell = 'a'; const float size : sizes) rows.SetLastOrAdd(cell++, size);
        std::string text;
        for (const auto& row : rows) {
            // Padding entries are the zero character and are written as dots to make them visible
            // in the result.
            for (const char cell : row) text += cell ? cell : '.';
            text += '|';
        }
        EXPECT_EQ(text, expected);
    }
}

}  // namespace
}  // namespace orvale
