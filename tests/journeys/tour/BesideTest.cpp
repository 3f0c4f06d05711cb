// A hint placed beside what it names stands there, in every language and at every size.

#include "driver/Driver.h"
#include "driver/Targets.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/app/SettingsLocal.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Define.h"
#include "game/inventory/Handbook.h"
#include "game/inventory/views/ItemInfoPopup.h"
#include "game/tutorial/views/HintPlacement.h"
#include "game/ui/BubbleupNoticeView.h"
#include "journeys/tour/DrawnGlove.h"
#include "journeys/tour/HintsInSight.h"
#include "support/Testing.h"
#include "support/Windows.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace orvale {
namespace {

struct Announcements : testing::TestWithParam<Window> {
    Driver game{GetParam().onScreen ? AsThePlayerLeftIt(GetParam()) : WindowOf(GetParam().width, GetParam().height)};
    std::shared_ptr<UserData> save = Saves::After();

    /// Starts in the window's language on a save whose chains of tool boxes and of gloves are collected whole: the
    /// book has the rewards of both to claim.
    void StartWithChainsToClaim() {
        save->Settings->SelectedLanguage = GetParam().language;
        for (const ItemCategory chain : {ItemCategory::huayuan_gongjuxiang, ItemCategory::huayuan_shoutao})
            for (const ItemType type : DataItem::GetItemTypes(chain)) save->CollectionItems[type] = 1;
        game.StartOn(*save);
    }
    /// The toast that says "Here it is!", where one is shown.
    static Ref<Node> Announced() {
        const std::string announcement = AppUtils::LocFormat("Handbook_GetTips");
        for (const Ref<Node>& body : Targets::FindAll("toast"))
            if (Targets::IsShown(*body) && Targets::TextOf(*body) == announcement) return body;
        return nullptr;
    }
};

/// The book opened on its tab, and then its rewards button, glide the list to the next reward to take: each "Here it
/// is!" stands by the tile that takes that reward, the card whose coins wait or the chain's diamond button, on none of
/// the book's words nor on the tile itself, or is not shown. In the toasts' own place it stood by empty space, beside
/// "Comes from" or over the title. Each reward is taken before the next press, so that the glides reach both kinds.
TEST_P(Announcements, StandByTheRewardTheyFind) {
    // Of the space between the toast and the tile, on the canvas: the toasts' gap round what they keep clear of.
    constexpr float Beside = 2 * HintPlacement::Gap + 8;
    const auto tool = [](int level) { return DataItem::TypeOf(ItemCategory::huayuan_gongju, level); };
    // Found, their coins not yet taken.
    for (int level = 1; level <= 3; ++level) save->CollectionItems[tool(level)] = 0;
    StartWithChainsToClaim();
    // The rewards in the order of the tab's chains, as the fixture leaves them: a card's coins, or a chain's diamonds.
    std::vector<std::string> rewards;
    for (const ItemCategoryDesign* chain : Handbook::ChainsOfTab(1)) {
        const ItemCategory category = Handbook::CategoryOf(*chain);
        if (category == ItemCategory::huayuan_gongju)
            for (int level = 1; level <= 3; ++level) rewards.push_back(chain->Key + "/" + EnumName(tool(level)));
        if (category == ItemCategory::huayuan_gongjuxiang || category == ItemCategory::huayuan_shoutao)
            rewards.push_back(chain->Key + "/claimChain");
    }
    ASSERT_GE(rewards.size(), 5u);
    const std::string announcement = AppUtils::LocFormat("Handbook_GetTips");
    for (size_t press = 0; press < 4; ++press) {
        SCOPED_TRACE(rewards[press]);
        if (press == 0) {
            game.Tap("bookButton");
            game.Tap("tab1");
        } else {
            ASSERT_TRUE(game.Shown("ViewItemInfo/findReward"));
            game.Tap("ViewItemInfo/findReward");
        }
        Ref<Node> toast;
        for (int tick = 0; tick < 30 && !toast; ++tick) {
            game.Wait(0.1f);
            toast = Announced();
        }
        const Ref<Node> tile = Targets::Find(rewards[press]);
        ASSERT_TRUE(tile && Targets::IsShown(*tile)) << rewards[press] << " in sight";
        // A chain's diamonds have room above their button, in the chain's heading row, in every window.
        const bool chainsReward = rewards[press].ends_with("/claimChain");
        EXPECT_TRUE(toast || !chainsReward) << "no \"" << announcement << "\" by " << rewards[press];
        if (toast) {
            game.Wait(0.6f);
            if (const char* dir = std::getenv("SHOTS"))
                game.Shot(Format("{0}/here-reward-{1}x{2}-{3}-{4}.png", dir, GetParam().width, GetParam().height,
                                 GetParam().language, press));
            const Rect place = Targets::ScreenRect(*toast), at = Targets::ScreenRect(*tile);
            const Ref<Node> tail = toast->FindDeep("tail");
            const bool pointing = tail && Targets::IsShown(*tail);
            const float dx = std::max({0.f, at.min.x - place.max.x, place.min.x - at.max.x});
            const float dy = std::max({0.f, at.min.y - place.max.y, place.min.y - at.max.y});
            EXPECT_LE(std::hypot(dx, dy), Beside + (pointing ? BubbleupNoticeView::TailReach() : 0))
                << "\"" << announcement << "\" stands away from " << rewards[press];
            EXPECT_EQ(HintPlacement::OverlapArea(at, place), 0)
                << "\"" << announcement << "\" lies on " << rewards[press];
            // The other cards' claims, which are rewards too, and their marks that they make things: pointing from
            // over a row of cards, it hid card 4's mark under the chain's diamonds.
            for (const ItemCategoryDesign* chain : Handbook::ChainsOfTab(1))
                for (const ItemType type : Handbook::ItemsOf(*chain)) {
                    const Ref<Node> card = Targets::Find(Format("{0}/{1}", chain->Key, EnumName(type)));
                    if (!card || card == tile || !Targets::IsShown(*card)) continue;
                    std::vector<Ref<Node>> parts;
                    if (const Ref<Node> mark = card->FindDeep("producerMark")) parts.push_back(mark);
                    for (const Ref<Button>& claim : card->GetComponentsInChildren<Button>(false))
                        if (claim->GetNode()->Name() != "tile") parts.push_back(claim->GetNode());
                    for (const Ref<Node>& part : parts)
                        if (Targets::IsShown(*part))
                            EXPECT_EQ(HintPlacement::OverlapArea(Targets::ScreenRect(*part), place), 0)
                                << "\"" << announcement << "\" lies on " << part->Path();
                }
            // A chain's diamonds speak of no card: pointing from over the row below them, it lay on the chain's cards
            // and their numbers.
            for (const ItemCategoryDesign* chain : Handbook::ChainsOfTab(1))
                for (const ItemType type : Handbook::ItemsOf(*chain))
                    if (const Ref<Node> card = Targets::Find(Format("{0}/{1}", chain->Key, EnumName(type)));
                        chainsReward && card && Targets::IsShown(*card))
                        EXPECT_EQ(HintPlacement::OverlapArea(Targets::ScreenRect(*card), place), 0)
                            << "\"" << announcement << "\" by " << rewards[press] << " lies on " << card->Path();
            // The book's words; the cards' numbers of a row that it stands over, pointing, go with their cards.
            std::vector<Rect> cards;
            for (const ItemCategoryDesign* chain : Handbook::ChainsOfTab(1))
                for (const ItemType type : Handbook::ItemsOf(*chain))
                    if (const Ref<Node> card = Targets::Find(Format("{0}/{1}", chain->Key, EnumName(type)));
                        pointing && card && Targets::IsShown(*card) && card != tile)
                        cards.push_back(Targets::ScreenRect(*card));
            for (const Ref<Label>& label : Targets::Find("ViewItemInfo")->GetComponentsInChildren<Label>(false)) {
                if (label->Text().empty() || !Targets::IsShown(*label->GetNode())) continue;
                const Rect words = HintsInSight::TextOf(*label);
                if (std::ranges::any_of(cards, [&](const Rect& card) { return card.Contains(words.Center()); }))
                    continue;
                EXPECT_LE(HintPlacement::OverlapArea(words, place),
                          HintsInSight::MostOfALabel * words.Size().x * words.Size().y)
                    << "\"" << announcement << "\" lies on \"" << label->Text() << "\"";
            }
        }
        // The reward taken, so that the next press glides on.
        game.Tap(rewards[press]);
        game.Wait(2);
    }
}

/// A look-up in the book, as a tap on what a customer asks for or on a source in another chain makes, glides the list
/// to the chain of what was looked for: "Here it is!" stands right by that item, off it and the book's texts, also for
/// the chains at the foot of the list, which the list cannot bring to its top, and for the first and the last item of
/// a long chain, and for the first chain, which the list shows as the book opens, so that it is announced while the
/// book still grows into place. In the toasts' own place it stood beside whatever the middle of the screen showed.
TEST_P(Announcements, StandByTheItemLookedFor) {
    // Of the space between the toast and the item, on the canvas: the toasts' gap round what they keep clear of.
    constexpr float Beside = 2 * HintPlacement::Gap + 8;
    // How far a tail's tip may stop short of the face of the card that it points at, on the canvas.
    constexpr float TipShortOfTheFace = 1;
    save->Settings->SelectedLanguage = GetParam().language;
    // And chains whose every card is found with its reward still to claim: such a card's tile is its claim button,
    // and where no place beside it kept off the other cards the bubble stood by the old placement, its middle on a
    // neighbour.
    std::set<std::string> unclaimed;
    {
        const auto& chains = Handbook::ChainsOfTab(1);
        ASSERT_GT(chains.size(), 6u);
        for (const ItemCategoryDesign* chain : {chains[2], chains[chains.size() - 3]}) {
            unclaimed.insert(chain->Key);
            for (const ItemType type : Handbook::ItemsOf(*chain)) save->CollectionItems[type] = 0;
        }
    }
    game.StartOn(*save);
    const auto& chains = Handbook::ChainsOfTab(1);
    const std::string announcement = AppUtils::LocFormat("Handbook_GetTips");
    for (const ItemCategoryDesign* chain : {chains.front(), chains[1], chains[chains.size() / 2], chains.back(),
                                            chains[chains.size() - 2], chains[2], chains[chains.size() - 3]}) {
        const std::vector<ItemType>& items = Handbook::ItemsOf(*chain);
        ASSERT_FALSE(items.empty()) << chain->Key;
        // And the third and fourth of a row, which have no room on their right.
        std::vector<ItemType> lookedFor{items.front(), items.back()};
        for (const size_t column : {2u, 3u})
            if (column < items.size()) lookedFor.push_back(items[column]);
        for (const ItemType looked : lookedFor) {
            ItemInfoPopup::CheckAndShow(looked, true);
            Ref<Node> toast;
            for (int tick = 0; tick < 30 && !toast; ++tick) {
                game.Wait(0.1f);
                for (const Ref<Node>& body : Targets::FindAll("toast"))
                    if (Targets::IsShown(*body) && Targets::TextOf(*body) == announcement) toast = body;
            }
            ASSERT_TRUE(toast) << "no \"" << announcement << "\" for " << EnumName(looked);
            game.Wait(0.6f);
            if (const char* dir = std::getenv("SHOTS"))
                game.Shot(Format("{0}/here-by-{1}x{2}-{3}-{4}.png", dir, GetParam().width, GetParam().height,
                                 GetParam().language, EnumName(looked)));
            const Ref<Node> item = Targets::Find(Format("{0}/{1}", chain->Key, EnumName(looked)));
            ASSERT_TRUE(item && Targets::IsShown(*item)) << EnumName(looked) << " in sight";
            const Rect place = Targets::ScreenRect(*toast), at = Targets::ScreenRect(*item);
            // The card with the claim that hangs from its foot.
            Rect card = at;
            for (const Ref<Button>& claim : item->GetComponentsInChildren<Button>(false))
                if (Targets::IsShown(*claim->GetNode()))
                    card = HintPlacement::Around(card, Targets::ScreenRect(*claim->GetNode()));
            const float dx = std::max({0.f, card.min.x - place.max.x, place.min.x - card.max.x});
            const float dy = std::max({0.f, card.min.y - place.max.y, place.min.y - card.max.y});
            // Above or below the item's row, the bubble's tail reaches to it and points at it.
            const Ref<Node> tail = toast->FindDeep("tail");
            const bool pointing = tail && Targets::IsShown(*tail);
            // A card as drawn, its tile and the claim that hangs from it: its cell stands round it with half the space
            // between the rows.
            const auto face = [](const Node& member) {
                const Ref<Node> tile = member.FindDeep("tile");
                if (!tile || !Targets::IsShown(*tile)) return Targets::ScreenRect(member);
                Rect whole = Targets::ScreenRect(*tile);
                for (const Ref<Button>& claim : tile->GetComponentsInChildren<Button>(false))
                    if (Targets::IsShown(*claim->GetNode()))
                        whole = HintPlacement::Around(whole, Targets::ScreenRect(*claim->GetNode()));
                return whole;
            };
            EXPECT_LE(std::hypot(dx, dy), Beside + (pointing ? BubbleupNoticeView::TailReach() : 0))
                << "\"" << announcement << "\" stands away from " << EnumName(looked);
            if (pointing) {
                const Rect drawn = Targets::ScreenRect(*tail);
                const Vec2 middle = drawn.Center();
                EXPECT_TRUE(middle.x > at.min.x && middle.x < at.max.x && dx == 0)
                    << "\"" << announcement << "\" points past " << EnumName(looked);
                // Its tip as drawn comes down on the card's face, its tile or the claim that hangs from it, and on
                // no other card's: a plate stood off the whole row, whose claims may hang past the next row's edge,
                // put it on the top of the card below, and elsewhere in the space between the rows.
                const float plate = drawn.Size().y / (2 * BubbleupNoticeView::TailReach());
                const bool down = middle.y > at.Center().y;
                const Vec2 tip{middle.x, middle.y + (down ? -1 : 1) * BubbleupNoticeView::TipReach() * plate};
                for (const ItemType member : items)
                    if (const Ref<Node> other = Targets::Find(Format("{0}/{1}", chain->Key, EnumName(member)));
                        member != looked && other && Targets::IsShown(*other))
                        EXPECT_FALSE(face(*other).Contains(tip)) << "\"" << announcement << "\" points at "
                                                                 << EnumName(member) << " for " << EnumName(looked);
                const Rect own = face(*item);
                EXPECT_LE(std::max({0.f, own.min.y - tip.y, tip.y - own.max.y}), TipShortOfTheFace)
                    << "\"" << announcement << "\" points into the space beside " << EnumName(looked) << ", "
                    << std::max(own.min.y - tip.y, tip.y - own.max.y) << " units off its face";
            }
            // Its middle, where the eye takes it to point, lies on the item or beside it and on no other card: in a
            // dense window a bubble wider than a card and taller than the gap between rows put it on the next one.
            // Where it has its tail, that is what points.
            for (const ItemType member : items)
                if (const Ref<Node> other = Targets::Find(Format("{0}/{1}", chain->Key, EnumName(member)));
                    member != looked && other && Targets::IsShown(*other) && !pointing)
                    EXPECT_FALSE(Targets::ScreenRect(*other).Contains(place.Center()))
                        << "\"" << announcement << "\" points at " << EnumName(member) << " for " << EnumName(looked);
            // Never on the chain's next slot, which the player reads on to; on the others only level with it or in
            // line with it, where a long chain packs them round it; never on the item itself, where no place beside
            // it keeps off the other cards either: it stood over the lower half of its picture.
            const bool level = (place.Center().y >= at.min.y && place.Center().y <= at.max.y) ||
                               (place.Center().x >= at.min.x && place.Center().x <= at.max.x);
            const auto next = std::ranges::find(items, looked) + 1;
            // A card whose chain has no other card above or below it, as a chain of one row between its claim's
            // line and what it comes from, leaves the bubble no row to stand over: there alone it may lie on the
            // card, its middle on it.
            bool alone = true;
            for (const ItemType member : items)
                if (const Ref<Node> other = Targets::Find(Format("{0}/{1}", chain->Key, EnumName(member)));
                    member != looked && other && Targets::IsShown(*other)) {
                    const Rect slot = Targets::ScreenRect(*other);
                    if (slot.max.x > at.min.x && slot.min.x < at.max.x) alone = false;
                }
            // The slots that it may lie on, their levels with them.
            std::vector<Rect> passed;
            for (const ItemType member : items)
                if (const Ref<Node> other = Targets::Find(Format("{0}/{1}", chain->Key, EnumName(member)));
                    other && Targets::IsShown(*other)) {
                    // The item's own card as drawn: the plate stands over the space round it with its tail on it.
                    const Rect slot = member == looked && pointing ? face(*other) : Targets::ScreenRect(*other);
                    const bool mayCover = member != looked && level && (next == items.end() || member != *next);
                    EXPECT_TRUE(HintPlacement::OverlapArea(slot, place) == 0 || mayCover ||
                                (member == looked && alone && slot.Contains(place.Center())))
                        << "\"" << announcement << "\" lies on " << EnumName(member) << " by " << EnumName(looked);
                    if (mayCover) passed.push_back(slot);
                }
            // A found card's claim, which the player taps next: its word is not covered at all.
            if (unclaimed.contains(chain->Key))
                for (const Ref<Button>& claim : item->GetComponentsInChildren<Button>(false)) {
                    if (claim->GetNode()->Name() == "tile" || !Targets::IsShown(*claim->GetNode())) continue;
                    for (const Ref<Label>& label : claim->GetNode()->GetComponentsInChildren<Label>(false))
                        if (!label->Text().empty() && Targets::IsShown(*label->GetNode()))
                            EXPECT_EQ(HintPlacement::OverlapArea(HintsInSight::TextOf(*label), place), 0)
                                << "\"" << announcement << "\" lies on the claim's \"" << label->Text() << "\" of "
                                << EnumName(looked);
                }
            for (const Ref<Label>& label : Targets::Find("ViewItemInfo")->GetComponentsInChildren<Label>(false)) {
                if (label->Text().empty() || !Targets::IsShown(*label->GetNode())) continue;
                const Rect words = HintsInSight::TextOf(*label);
                if (std::ranges::any_of(passed, [&](const Rect& slot) { return slot.Contains(words.Center()); }))
                    continue;
                EXPECT_LE(HintPlacement::OverlapArea(words, place),
                          HintsInSight::MostOfALabel * words.Size().x * words.Size().y)
                    << "\"" << announcement << "\" lies on \"" << label->Text() << "\" by " << EnumName(looked);
            }
            BubbleupNoticeView::Withdraw(announcement);
            game.CloseViews();
            game.Wait(1);
        }
    }
}

/// The book's hand at the claim of the gloves, the chain that the first sitting fills, beckons from beside the button:
/// through its whole slide it lies on neither the button's diamond nor, as it is drawn, its count.
TEST_P(Announcements, LeaveTheClaimsDiamondInSight) {
    constexpr float MostOfAPicture = 0.02f;
    save->Settings->SelectedLanguage = GetParam().language;
    for (const ItemType type : DataItem::GetItemTypes(ItemCategory::huayuan_shoutao)) save->CollectionItems[type] = 1;
    game.StartOn(*save);
    ItemInfoPopup::CheckAndShow(DataItem::TypeOf(ItemCategory::huayuan_shoutao, 1));
    game.Wait(1.3f);
    const Ref<Node> claim = Targets::Find("huayuan_shoutao/claimChain");
    ASSERT_TRUE(claim && game.Shown("huayuan_shoutao/claimChain"));
    std::set<std::string> faults;
    int seen = 0;
    for (int glance = 0; glance < 30; ++glance) {
        game.Wait(0.1f);
        for (const Ref<Node>& glove : Targets::FindAll("glove")) {
            if (!Targets::IsShown(*glove) || !glove->IsChildOf(*claim->Parent())) continue;
            ++seen;
            const std::vector<Rect> parts = HintPlacement::Pictures(*claim);
            // The count as the glove is drawn, its finger too, which the boxes along its diagonal leave out: it slid
            // up beside the "3".
            const HintsInSight::DrawnGlove drawn = HintsInSight::Drawn(*glove);
            for (const Ref<Label>& label : claim->GetComponentsInChildren<Label>(false)) {
                if (label->Text().empty()) continue;
                const Rect count = HintsInSight::TextOf(*label);
                if (HintsInSight::DrawnOn(drawn, count) > MostOfAPicture * count.Size().x * count.Size().y)
                    faults.insert("the book's hand lies on its claim's \"" + label->Text() + '"');
            }
            for (const Rect& part : parts) {
                float over = 0;
                for (const Rect& box : HintsInSight::GloveBoxes(*glove)) over += HintPlacement::OverlapArea(part, box);
                if (over > MostOfAPicture * part.Size().x * part.Size().y)
                    faults.insert("the book's hand lies on its claim button's pictures or count");
            }
        }
    }
    EXPECT_GT(seen, 0) << "the book's hand";
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    if (const char* dir = std::getenv("SHOTS"))
        game.Shot(Format("{0}/claim-{1}x{2}-{3}.png", dir, GetParam().width, GetParam().height, GetParam().language));
}

/// Once its chain moves, as when its reward is claimed and the chain's rows close up, or the list is scrolled,
/// "Here it is!" goes rather than stand over whatever came under it.
TEST_P(Announcements, GoOnceTheChainTheyNameMoves) {
    StartWithChainsToClaim();
    const std::string announcement = AppUtils::LocFormat("Handbook_GetTips");
    // Whatever moved, from a moment later on it lies on none of the popup's texts.
    const auto expectOffTheTexts = [&](const char* after) {
        game.Wait(0.2f);
        for (int glance = 0; glance < 15; ++glance, game.Wait(0.1f)) {
            const Ref<Node> toast = Announced();
            if (!toast) continue;
            const Rect place = Targets::ScreenRect(*toast);
            for (const Ref<Label>& label : Targets::Find("ViewItemInfo")->GetComponentsInChildren<Label>(false)) {
                if (label->Text().empty() || !Targets::IsShown(*label->GetNode())) continue;
                const Rect words = HintsInSight::TextOf(*label);
                if (HintPlacement::OverlapArea(words, place) >
                    HintsInSight::MostOfALabel * words.Size().x * words.Size().y)
                    return ADD_FAILURE() << "\"" << announcement << "\" lies on \"" << label->Text() << "\" " << after;
            }
        }
    };
    for (const bool claim : {true, false}) {
        game.Tap("bookButton");
        game.Tap("tab1");
        game.Until([] { return Announced() != nullptr; }, announcement, 5);
        if (claim) {
            game.Tap("huayuan_gongjuxiang/claimChain");
        } else {
            const Vec2 middle = game.Locate("ViewItemInfo/chains");
            game.Drag(middle, middle + Vec2{0, -120});
        }
        expectOffTheTexts(claim ? "after the claim" : "after a scroll");
        game.CloseViews();
        game.Wait(1);
    }
}

/// "Here it is!" goes at the player's first tap, wherever it lands: the player has found the chain and goes on, to a
/// claim button or a chain that may lie under the bubble as it fades. It faded over the claim buttons before.
TEST_P(Announcements, GoAtTheFirstTap) {
    StartWithChainsToClaim();
    const std::string announcement = AppUtils::LocFormat("Handbook_GetTips");
    // The claim of the chain that it names, whose row stays with its check once the diamonds are taken, and a tap on
    // the list's page: neither moves the chain.
    for (const char* tap : {"huayuan_gongjuxiang/claimChain", "ViewItemInfo/chains"}) {
        game.Tap("bookButton");
        game.Tap("tab1");
        game.Until([] { return Announced() != nullptr; }, announcement, 5);
        game.Wait(0.3f);
        ASSERT_TRUE(Announced()) << "\"" << announcement << "\" before the tap on " << tap;
        game.Tap(tap);
        game.Wait(0.25f);
        EXPECT_FALSE(Announced()) << "\"" << announcement << "\" after the tap on " << tap;
        game.CloseViews();
        game.Wait(1);
    }
}

/// A look-up of an item under a row of earlier items whose rewards wait, as the garden tools' fifth under the first
/// four: "Here it is!" lies on none of their "Collect" buttons, which the player taps next. Above the item, it covered
/// the first one's.
TEST_P(Announcements, LeaveTheEarlierItemsClaimsInSight) {
    const auto tool = [](int level) { return DataItem::TypeOf(ItemCategory::huayuan_gongju, level); };
    save->Settings->SelectedLanguage = GetParam().language;
    // Found, their rewards not yet taken.
    for (int level = 1; level <= 5; ++level) save->CollectionItems[tool(level)] = 0;
    game.StartOn(*save);
    ItemInfoPopup::CheckAndShow(tool(5), true);
    Ref<Node> toast;
    for (int tick = 0; tick < 30 && !toast; ++tick) {
        game.Wait(0.1f);
        toast = Announced();
    }
    ASSERT_TRUE(toast) << "no \"" << AppUtils::LocFormat("Handbook_GetTips") << "\"";
    game.Wait(0.6f);
    if (const char* dir = std::getenv("SHOTS"))
        game.Shot(
            Format("{0}/here-claims-{1}x{2}-{3}.png", dir, GetParam().width, GetParam().height, GetParam().language));
    const Rect place = Targets::ScreenRect(*toast);
    const Ref<Node> chain = Targets::Find("huayuan_gongju");
    ASSERT_TRUE(chain) << "the garden tools' chain in sight";
    int buttons = 0;
    // The claims, which stand on the items' tiles.
    const auto onATile = [&](const Node& button) {
        for (const Node* up = button.Parent(); up && up != &*chain; up = up->Parent())
            if (up->GetComponent<Button>()) return true;
        return false;
    };
    for (const Ref<Button>& button : chain->GetComponentsInChildren<Button>(true)) {
        if (!Targets::IsShown(*button->GetNode()) || !onATile(*button->GetNode())) continue;
        ++buttons;
        EXPECT_EQ(HintPlacement::OverlapArea(Targets::ScreenRect(*button->GetNode()), place), 0)
            << "\"Here it is!\" lies on " << button->GetNode()->Path();
    }
    EXPECT_GT(buttons, 0) << "no claim in the chain";
}

/// A look-up from the board, through the item panel's info button, just after another look-up whose book the player
/// closed, for items under a row of claims or off the book's first screenful: wherever "Here it is!" points, its tip
/// comes down on the card looked for, through its whole stay, and never on the card below it.
TEST_P(Announcements, FromTheBoardPointAtTheCardLookedFor) {
    const auto tool = [](int level) { return DataItem::TypeOf(ItemCategory::huayuan_gongju, level); };
    save->Settings->SelectedLanguage = GetParam().language;
    for (int level = 1; level <= 5; ++level) save->CollectionItems[tool(level)] = 0;
    for (int y = 0; y < Define::BoardRow; ++y)
        for (int x = 0; x < Define::BoardCol; ++x) save->GetBoard(MergeBoardIdent::Main)->BoardItems(x, y) = nullptr;
    const ItemType lookedFor[] = {tool(5), DataItem::TypeOf(ItemCategory::huapen, 3),
                                  DataItem::TypeOf(ItemCategory::hudie, 2)};
    int x = 0;
    for (const ItemType type : lookedFor) {
        save->GetBoard(MergeBoardIdent::Main)->BoardItems(x++, 3) = MergeItemLocalFactory::CreateDefault(type);
        save->CollectionItems[type] = std::max(save->CollectionItems[type], 0);
    }
    game.StartOn(*save);
    game.OpenBoard();
    x = 0;
    for (const ItemType type : lookedFor) {
        SCOPED_TRACE(EnumName(type));
        const std::string chain = DataItem::GetCategoryData(DataItem::GetCategory(type))->Key;
        // A look-up of another card just before, whose book the player closes as soon as it has said so.
        ItemInfoPopup::CheckAndShow(type == tool(5) ? tool(12) : tool(5), true);
        game.Until([] { return Announced() != nullptr; }, "the first look-up", 5);
        game.Back();
        game.Wait(0.3f);
        game.Tap(Format("{0},3", x++));
        game.Wait(0.1f);
        game.Tap("infoButton");
        std::set<std::string> faults;
        for (int tick = 0; tick < 40; ++tick) {
            game.Wait(0.05f);
            const Ref<Node> toast = Announced();
            const Ref<Node> item = Targets::Find(Format("{0}/{1}", chain, EnumName(type)));
            if (!toast || !item || !Targets::IsShown(*item)) continue;
            const Ref<Node> tail = toast->FindDeep("tail");
            if (!tail || !Targets::IsShown(*tail)) continue;
            const Rect drawn = Targets::ScreenRect(*tail);
            const Vec2 middle = drawn.Center();
            const float plate = drawn.Size().y / (2 * BubbleupNoticeView::TailReach());
            const Rect at = Targets::ScreenRect(*item);
            const bool down = middle.y > at.Center().y;
            const Vec2 tip{middle.x, middle.y + (down ? -1 : 1) * BubbleupNoticeView::TipReach() * plate};
            Rect face = at;
            if (const Ref<Node> tile = item->FindDeep("tile"); tile && Targets::IsShown(*tile)) {
                face = Targets::ScreenRect(*tile);
                for (const Ref<Button>& claim : tile->GetComponentsInChildren<Button>(false))
                    if (Targets::IsShown(*claim->GetNode()))
                        face = HintPlacement::Around(face, Targets::ScreenRect(*claim->GetNode()));
            }
            const float off =
                std::max({0.f, face.min.y - tip.y, tip.y - face.max.y, face.min.x - tip.x, tip.x - face.max.x});
            if (off > 2) faults.insert(Format("the tip stands {0} units off the card's face", static_cast<int>(off)));
        }
        for (const std::string& fault : faults) ADD_FAILURE() << fault;
        if (const char* dir = std::getenv("SHOTS"))
            game.Shot(Format("{0}/board-{1}x{2}-{3}-{4}.png", dir, GetParam().width, GetParam().height,
                             GetParam().language, EnumName(type)));
        game.CloseViews();
        game.Wait(1);
    }
}

ORVALE_IN_WINDOWS(Announcements, Window{397, 707, "English"}, Window{529, 942, "Spanish"}, Window{360, 740, "English"},
                  Window{540, 960, "English"}, Window{360, 740, "Spanish"}, Window{540, 960, "Spanish"},
                  Window{1280, 720, "Spanish"}, Window{1100, 1300, "Spanish"}, Window{540, 870, "English", true},
                  Window{800, 870, "English", true}, Window{1600, 881, "English", true}, Window{320, 568, "English"},
                  Window{1024, 600, "Spanish"}, Window{480, 854, "Spanish"}, Window{540, 743, "Spanish"},
                  Window{1920, 1080, "English"}, Window{1280, 1024, "English", true}, Window{540, 870, "Spanish", true},
                  Window{1600, 900, "Spanish", true});

/// Short windows that players left at their size, where the first chain's third card has the chain's title above it
/// and its next card beside it: there "Here it is!" stood over the card's number for want of a place by it.
INSTANTIATE_TEST_SUITE_P(PlayersWindows, Announcements,
                         testing::ValuesIn(InBothLanguages({{683, 741}, {560, 771}, {540, 775}, {1280, 780}}, true)),
                         WindowName{});

/// The game's first window on a dense screen, as a 2560x1440 screen drawn at 200% opens it, and the larger one a player
/// chose there: these run again scaled (see the tests' list).
INSTANTIATE_TEST_SUITE_P(DenseScreens, Announcements,
                         testing::Values(Window{365, 650, "English"}, Window{365, 650, "Spanish"},
                                         Window{500, 700, "English"}),
                         WindowName{});

}  // namespace
}  // namespace orvale
