#include "game/inventory/views/ItemInfoPopup.h"

#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Slider.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/ButtonCategories.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/inventory/Handbook.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/inventory/views/FindRewardButton.h"
#include "game/inventory/views/ItemChainPage.h"
#include "game/inventory/views/ItemInfoCell.h"
#include "game/tutorial/views/HintPlacement.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace orvale {

ORVALE_COMPONENT(ItemInfoPopup)

namespace {

constexpr float ScrollSeconds = 1;

Ref<ItemInfoPopup> OpenHandbook() {
    const auto popup = UIViewController::GetView<ItemInfoPopup>(ViewDB::ItemInfo, false);
    if (popup && !popup->IsShown()) {
        popup->Show();
    }
    return popup;
}

}  // namespace

void ItemInfoPopup::CheckAndShow(ItemType type, bool select) {
    AnalyticsController::CountButton(MissiongameButtonCategory::Information);
    const int tab = Handbook::TabOf(type);
    if (const auto popup = tab > 0 ? OpenHandbook() : nullptr) {
        popup->ShowType(tab);
        popup->GoJumpItem(type, select);
    }
}

void ItemInfoPopup::ShowTab(int tab) {
    if (const auto popup = OpenHandbook()) {
        popup->ShowType(tab);
        if (const ItemType reward = Handbook::FirstClaimable(Handbook::ChainsOfTab(tab)); reward != ItemType::None) {
            popup->GoJumpItem(reward, false);
        }
    }
}

void ItemInfoPopup::Bind(Refs& refs) {
    refs("title", _title);
    refs("listPage", _listPage);
    refs("chains", _list);
    refs("cellPrefab", _cellPrefab);
    refs("progress", _progress);
    refs("progressText", _progressText);
    refs("chainPage", _chainPage);
    refs("back", _back);
}

void ItemInfoPopup::Awake() {
    _list->SetSource({
        .count = [this] { return static_cast<int>(Handbook::ChainsOfTab(_tab).size()); },
        .prefab = [this](int) { return _cellPrefab; },
        .size =
            [this](int index) {
                const ItemCategoryDesign* chain = Handbook::ChainsOfTab(_tab)[index];
                return ItemInfoCell::Height(*chain, _rewardsTaken.contains(chain));
            },
        .bind =
            [this](Node& cell, int index) {
                const ItemCategoryDesign* chain = Handbook::ChainsOfTab(_tab)[index];
                cell.GetComponent<ItemInfoCell>()->Show(*chain, _selected, _rewardsTaken.contains(chain));
            },
    });
    ReactiveAssistant::OnClickSoundAsObservable(_back).Subscribe(this, [this] { ShowList(); });
    GetComponentInChildren<FindRewardButton>()->OnFound().Subscribe(this,
                                                                    [this](ItemType type) { GoJumpItem(type, false); });
    _collection->Changed().BatchFrame().Where([this] { return IsShown(); }).Subscribe(this, [this] { Refresh(); });
}

void ItemInfoPopup::ShowType(int tab) {
    _arrival.reset();
    _rewardsTaken.clear();
    _tab = tab;
    _selected = ItemType::None;
    ShowList();
    _list->SetScrollPosition(0);
}

void ItemInfoPopup::ShowList() {
    _title->SetTerm(Handbook::TitleKey(_tab));
    GetComponentInChildren<FindRewardButton>()->CountIn(Handbook::ChainsOfTab(_tab));
    _chainPage->SetActive(false);
    _listPage->SetActive(true);
    Refresh();
}

void ItemInfoPopup::ShowChain(const ItemCategoryDesign& chain) {
    _title->SetTerm(chain.NameKey);
    _listPage->SetActive(false);
    _chainPage->SetActive(true);
    _chainPage->Show(chain, _selected);
}

void ItemInfoPopup::KeepRewardRow(const ItemCategoryDesign& chain) { _rewardsTaken.insert(&chain); }

void ItemInfoPopup::Refresh() {
    if (_chainPage->ActiveSelf()) {
        _chainPage->Refresh();
        return;
    }
    const auto progress = Handbook::ProgressOf(Handbook::ChainsOfTab(_tab));
    _progress->SetValue(progress.BarValue());
    _progressText->SetText(Format("{0}/{1}", progress.Found, progress.Total));
    _list->ReloadKeepingPosition();
}

void ItemInfoPopup::GoJumpItem(ItemType type, bool select) {
    const int tab = Handbook::TabOf(type);
    if (tab == 0) {
        return;
    }
    if (tab != _tab) {
        ShowType(tab);
    }
    _selected = select ? type : ItemType::None;
    _list->RefreshActiveCells();

    const auto& chains = Handbook::ChainsOfTab(tab);
    const auto index = static_cast<int>(
        std::ranges::find(chains, DataItem::GetCategoryData(DataItem::GetCategory(type))) - chains.begin());
    const float target = std::min(_list->CellPosition(index) - _list->CellPosition(0), _list->ScrollSize());
    _arrival.reset();
    // A book that is still growing into place is announced in once it stands: its cells are not yet where they will
    // be, and "Here it is!" stood by another card than the one looked for.
    if (std::abs(target - _list->ScrollPosition()) < 1 && !Growing()) {
        AnnounceFound(type, index);
    } else if (std::abs(target - _list->ScrollPosition()) < 1) {
        _arrival = Arrival{type, index, target};
    } else {
        _list->ScrollTo(target, ScrollSeconds);
        _arrival = Arrival{type, index, target};
    }
}

/// A glide to a chain, or the book's growing into place, ends with its announcement, unless the player's finger took
/// the list elsewhere.
void ItemInfoPopup::Update() {
    WatchAnnouncement();
    if (!_arrival || _list->IsMoving() || Growing()) return;
    const Arrival arrival = *std::exchange(_arrival, std::nullopt);
    if (IsShown() && std::abs(arrival.position - _list->ScrollPosition()) < 1 && _listPage->ActiveInHierarchy())
        AnnounceFound(arrival.type, arrival.index);
}

/// "Here it is!" of a look-up stands right by the item looked for, in its chain's cell, which the list has brought as
/// near its top as it goes: off the item and the book's texts and buttons, and within the list, clear of the progress
/// bar and the title. In the toasts' own place it stood beside whatever chain the middle of the screen showed, and
/// over the chains above those at the foot of the list, which the list cannot bring to its top. A glide to a reward
/// speaks of the reward: it stands by the tile that takes it, the card whose coins wait or the chain's diamond
/// button, from a place clear of the book's words, or is not shown. In the toasts' own place it stood by empty space,
/// beside "Comes from" or over the title.
void ItemInfoPopup::AnnounceFound(ItemType type, int index) {
    const std::string text = AppUtils::LocFormat("Handbook_GetTips");
    const Ref<Node> cell = _list->CellAt(index);
    const bool lookUp = type == _selected;
    // The chain's own reward, where the glide went for it rather than for a card's coins.
    const bool chainReward =
        !lookUp && !_collection->CanClaim(type) && _collection->CanClaim(DataItem::GetCategory(type));
    std::vector<Rect> chain, marks;
    std::optional<Rect> looked, next;
    Ref<Node> spoken;
    if (cell) {
        const auto& members = DataItem::GetItemTypes(DataItem::GetCategory(type));
        for (const ItemType member : members)
            if (const Ref<Node> item = cell->FindDeep(EnumName(member)); item && item->ActiveInHierarchy()) {
                chain.push_back(item->WorldRect());
                if (const Ref<Node> mark = item->FindDeep("producerMark"); mark && mark->ActiveInHierarchy())
                    marks.push_back(mark->WorldRect());
            }
        if (const Ref<Node> tile = cell->FindDeep(chainReward ? "claimChain" : EnumName(type));
            tile && tile->ActiveInHierarchy()) {
            spoken = tile;
            looked = tile->WorldRect();
        }
        // The chain's next slot, which the player reads on to from the item.
        if (const auto at = std::ranges::find(members, type);
            !chainReward && at != members.end() && at + 1 != members.end())
            if (const Ref<Node> item = cell->FindDeep(EnumName(*(at + 1))); item && item->ActiveInHierarchy())
                next = item->WorldRect();
    }
    const Rect home = BubbleupNoticeView::Where(text);
    const Rect bounds = BubbleupNoticeView::Bounds();
    const Rect list = _list->GetNode()->WorldRect();
    const Rect within{{std::max(bounds.min.x, list.min.x), std::max(bounds.min.y, list.min.y)},
                      {std::min(bounds.max.x, list.max.x), std::min(bounds.max.y, list.max.y)}};
    const bool room =
        looked && home.Size().x > 0 && within.Size().x >= home.Size().x && within.Size().y >= home.Size().y;
    // A reward with no room by its tile goes unannounced: the list has brought it to the top, and a bubble elsewhere
    // speaks of whatever it stands by.
    if (!room && !lookUp) {
        return;
    } else if (!room) {
        BubbleupNoticeView::ToastClearOf(text, chain);
    } else {
        // An item's claim, the button on its tile, is what the player taps next: it is never covered.
        std::vector<Rect> texts, claims;
        const float most = 0.5f * Canvas::Size().x * Canvas::Size().y;
        for (const Ref<Label>& label : GetNode()->GetComponentsInChildren<Label>(false))
            if (label->GetNode()->ActiveInHierarchy() && !label->Text().empty())
                texts.push_back(HintPlacement::TextOf(*label));
        const auto onATile = [this](const Node& button) {
            for (const Node* up = button.Parent(); up && up != &*GetNode(); up = up->Parent())
                if (up->GetComponent<Button>()) return true;
            return false;
        };
        for (const Ref<Button>& button : GetNode()->GetComponentsInChildren<Button>(false))
            if (const Rect rect = button->GetNode()->WorldRect();
                button->GetNode()->ActiveInHierarchy() && rect.Size().x * rect.Size().y < most)
                texts.push_back(rect);
        // The claim takes no press of its own: a tap on its tile claims.
        for (const Ref<Button>& button : GetNode()->GetComponentsInChildren<Button>(true))
            if (button->GetNode()->ActiveInHierarchy() && onATile(*button->GetNode()))
                claims.push_back(button->GetNode()->WorldRect());
        // Level with it, or above or below it: one off its corner lies as much by the next row's slot.
        const auto touches = [&](const Rect& place, bool onlyLevel) {
            const float dx = std::max({0.f, looked->min.x - place.max.x, place.min.x - looked->max.x});
            const float dy = std::max({0.f, looked->min.y - place.max.y, place.min.y - looked->max.y});
            const Vec2 middle = place.Center();
            const bool level = middle.y >= looked->min.y && middle.y <= looked->max.y;
            const bool inLine = middle.x >= looked->min.x && middle.x <= looked->max.x;
            // Its middle, where the eye takes it to point, on no other card: beside a card narrower than it, in rows
            // closer than it is tall, it lay on the next card or the one below and said "Here it is!" of that.
            const bool pointsElsewhere = std::ranges::any_of(
                chain, [&](const Rect& item) { return item.Contains(middle) && !looked->Contains(item.Center()); });
            return (level || (inLine && !onlyLevel)) && !pointsElsewhere &&
                   std::hypot(dx, dy) <= 2 * HintPlacement::Gap + 1;
        };
        // Right of the item, level with it, where its row leaves room, else left of it, else below or above it; off
        // the chain's other items where one of those does, or else over some of them, level with the item, else below
        // or above it, over a later or an earlier row; but never over the item itself, nor over the chain's next
        // slot, which the player reads on to. An item in the row's last columns has no room on its right: searched
        // from there alone, the clear places nearest lay a row away from it, by some empty slot.
        const Vec2 half = home.Size() / 2;
        const float gap = HintPlacement::Gap;
        const Rect right = Rect::Around({looked->max.x + gap + half.x, looked->Center().y}, home.Size());
        const Rect left = Rect::Around({looked->min.x - gap - half.x, looked->Center().y}, home.Size());
        const Rect below = Rect::Around({looked->Center().x, looked->max.y + gap + half.y}, home.Size());
        const Rect above = Rect::Around({looked->Center().x, looked->min.y - gap - half.y}, home.Size());
        std::vector<Rect> keepClear = texts;
        keepClear.insert(keepClear.end(), chain.begin(), chain.end());
        // The other items' levels go with them, but not their claims.
        std::vector<Rect> offTheItem{*looked};
        offTheItem.insert(offTheItem.end(), claims.begin(), claims.end());
        for (const Rect& rect : texts)
            if (looked->Contains(rect.Center()) || (next && next->Contains(rect.Center())) ||
                std::ranges::none_of(chain, [&](const Rect& item) { return item.Contains(rect.Center()); }))
                offTheItem.push_back(rect);
        if (next) offTheItem.push_back(*next);
        // A reward speaks of no card but its own: the other cards' marks that they make things stay in sight.
        if (!lookUp) offTheItem.insert(offTheItem.end(), marks.begin(), marks.end());
        // The chain's diamonds speak of no card at all: its bubble keeps off every card and its number.
        if (chainReward) offTheItem.insert(offTheItem.end(), keepClear.begin(), keepClear.end());
        std::optional<Rect> chosen;
        // Where no place by the card keeps clear of those, the one that covers least of them may lie on the card
        // itself, its number and the top of its picture: it is no place by the card.
        const auto tryAt = [&](const Rect& wanted, const std::vector<Rect>& clearOf, bool onlyLevel) {
            if (chosen) return;
            if (const Rect at = HintPlacement::Beside(wanted, clearOf, within, looked);
                touches(at, onlyLevel) && std::ranges::none_of(clearOf, [&](const Rect& rect) {
                    return HintPlacement::OverlapArea(rect, at) > 0;
                }))
                chosen = at;
        };
        for (const Rect& wanted : {right, left, below, above}) tryAt(wanted, keepClear, false);
        for (const Rect& wanted : {right, left}) tryAt(wanted, offTheItem, true);
        for (const Rect& wanted : {below, above}) tryAt(wanted, offTheItem, false);
        bool placed = false;
        // No place touching it keeps off the other cards, as in a dense window whose cards are narrower than the
        // bubble: it stands below or above the card, over cards that the look-up does not ask for, its tail's tip on
        // the card's edge, rather than over the card's picture, which it hid half of. Never over the chain's next
        // slot, a claim or the book's words. A plate stood off the whole row, whose claims may hang past the next
        // row's edge, put the tip on the top of the card below, which it then seemed to speak of.
        if (!chosen) {
            // The card as drawn: its tile, with the claim that hangs from its foot. Its cell stands round it with
            // half the space between the rows, which the plate may lie on.
            Rect face = *looked;
            if (const Ref<Node> tile = spoken->FindDeep("tile"); tile && tile->ActiveInHierarchy()) {
                face = tile->WorldRect();
                for (const Rect& claim : claims)
                    if (HintPlacement::OverlapArea(claim, face) > 0) face = HintPlacement::Around(face, claim);
            }
            // It may lie on the claims of the cards that it stands over, which the look-up does not ask for: the
            // claim of the card that it speaks of stays in sight. A glide to a reward is about claims: it keeps off
            // all of them.
            std::vector<Rect> aside = offTheItem;
            std::erase_if(aside, [&](const Rect& rect) {
                return lookUp && std::ranges::find(claims, rect) != claims.end() &&
                       HintPlacement::OverlapArea(rect, *looked) == 0;
            });
            std::ranges::replace(aside, *looked, face);
            const auto inside = [&](const Rect& place) {
                return place.min.x >= within.min.x && place.max.x <= within.max.x && place.min.y >= within.min.y &&
                       place.max.y <= within.max.y;
            };
            // Centred on the card, else slid along the row as far as its tail still stands over the card.
            constexpr float Slides[] = {0, -0.25f, 0.25f, -0.4f, 0.4f};
            // How far the tail's tip, as drawn, reaches over the edge of the card's face, on the canvas.
            constexpr float TipOnTheCard = 2;
            // The canvas counts upwards: the row below first, where the eye goes on reading; where the rows lie too
            // close for it, drawn a little smaller.
            for (const float plate : {1.f, 0.9f, BubbleupNoticeView::SmallPlate})
                for (const bool up : {false, true}) {
                    if (placed) break;
                    const Vec2 size = home.Size() * plate;
                    // The plate as far off the card's face as the tail's drawn tip stands out of it at the plate's
                    // size, so that the tip comes down on the face.
                    const float reach = BubbleupNoticeView::TailReach() * plate;
                    const float tip = BubbleupNoticeView::TipReach() * plate - TipOnTheCard;
                    const float y = up ? face.max.y + tip + size.y / 2 : face.min.y - tip - size.y / 2;
                    for (const float slide : Slides) {
                        const float wanted = looked->Center().x + slide * size.x;
                        const float x = within.Size().x < size.x
                                            ? within.Center().x
                                            : std::clamp(wanted, within.min.x + size.x / 2, within.max.x - size.x / 2);
                        const Rect place = Rect::Around({x, y}, size);
                        // The tail, level with the card's middle along the plate's edge, short of its rounded ends:
                        // it lies on nothing that the plate keeps off but the card that it points at.
                        const float along =
                            std::clamp(looked->Center().x, place.min.x + size.y / 2, place.max.x - size.y / 2);
                        const Rect tail = Rect::Around({along, up ? place.min.y : place.max.y}, {2 * reach, 2 * reach});
                        if (!inside(place) || along <= face.min.x || along >= face.max.x ||
                            std::ranges::any_of(aside, [&](const Rect& rect) {
                                return HintPlacement::OverlapArea(rect, place) > 0 ||
                                       (!looked->Contains(rect.Center()) && HintPlacement::OverlapArea(rect, tail) > 0);
                            }))
                            continue;
                        BubbleupNoticeView::ToastPointing(text, place.Center() - home.Center(),
                                                          {face.Center().x, up ? face.max.y : face.min.y}, plate);
                        placed = true;
                        break;
                    }
                }
        }
        if (!chosen && !placed && lookUp) {
            // Nor above or below it: it lies on the item's own card, off the card's words and its claim.
            std::vector<Rect> others, own = claims;
            for (const Rect& item : chain)
                if (!looked->Contains(item.Center())) others.push_back(item);
            for (const Ref<Label>& label : GetNode()->GetComponentsInChildren<Label>(false))
                if (const Rect words = HintPlacement::TextOf(*label);
                    label->GetNode()->ActiveInHierarchy() && !label->Text().empty() && looked->Contains(words.Center()))
                    own.push_back(words);
            placed = BubbleupNoticeView::ToastOnCard(text, *looked, others, next, own);
        }
        // A reward has no place that covers least: over the words or the cards beside it, it seemed to speak of those.
        if (!placed && !chosen && !lookUp) return;
        // A found card's tile is its claim, which it never covers: beside it, where it covers least.
        if (!placed) {
            const Rect place = chosen.value_or(HintPlacement::Beside(right, keepClear, within, looked));
            BubbleupNoticeView::ToastPlaced(text, place.Center() - home.Center());
        }
    }
    if (cell)
        _announced =
            Announced{cell, PlaceInBody(*cell),
                      Clock::RealTime() + BubbleupNoticeView::ShowSeconds(text) + BubbleupNoticeView::FadeTime};
}

Rect ItemInfoPopup::PlaceInBody(const Node& cell) const {
    const Ref<Node> body = GetNode()->FindDeep("dialogBody");
    const Rect frame = body ? body->WorldRect() : GetNode()->WorldRect();
    const float width = std::max(1.f, frame.Size().x), height = std::max(1.f, frame.Size().y);
    const auto inBody = [&](Vec2 point) {
        return Vec2{(point.x - frame.min.x) / width, (point.y - frame.min.y) / height};
    };
    const Rect rect = cell.WorldRect();
    return {inBody(rect.min), inBody(rect.max)};
}

/// "Here it is!" speaks of the chain at the top of the list: once the list scrolls, or the chain's cell changes, as
/// when its reward is claimed and its rows close up, it would speak of whatever came there, and goes. It goes at the
/// player's first tap too: the chain is found, and the player goes on to what may lie under it as it fades, a claim.
void ItemInfoPopup::WatchAnnouncement() {
    constexpr float Still = 0.004f;
    if (!_announced) return;
    if (Clock::RealTime() >= _announced->until) return _announced.reset();
    const Ref<Node>& cell = _announced->cell;
    const bool stands = !Input::PointerDownThisFrame() && cell && cell->ActiveInHierarchy() && IsShown() && [&] {
        const Rect now = PlaceInBody(*cell);
        return Distance(now.min, _announced->at.min) < Still && Distance(now.max, _announced->at.max) < Still;
    }();
    if (stands) return;
    _announced.reset();
    BubbleupNoticeView::Withdraw(AppUtils::LocFormat("Handbook_GetTips"));
}

}  // namespace orvale
