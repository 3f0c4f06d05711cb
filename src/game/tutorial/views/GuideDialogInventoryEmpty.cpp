#include "engine/scene/Canvas.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIView.h"
#include "game/foundation/InjectId.h"
#include "game/tutorial/views/GuideHands.h"
#include "game/tutorial/views/HintPlacement.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace orvale {

/// The hint over the inventory when it first opens empty. It goes away by itself.
class GuideDialogInventoryEmpty final : public Component {
public:
    void Construct(ScreenController& screens) { _screens = &screens; }

private:
    static constexpr double ShownSeconds = 2.5;

    void OnEnable() override {
        AnyOf(GuideHands::SceneChanges(*_screens), Clock::Timer(ShownSeconds)).Subscribe(WhileEnabled(), [this] {
            GetComponent<UIView>()->Hide();
        });
        GetNode()->SetAsLastSibling();
        const Ref<Node> crate = FindInjected(InjectId::RectTransformInventoryButton);
        _crate = crate && crate->Parent() ? crate->Parent() : crate;
        const Ref<Node> storage = Canvas::Root() ? Canvas::Root()->FindDeep("ViewInventory") : nullptr;
        _storage = storage ? storage->Find("panel") : nullptr;
    }

    void Bind(Refs& refs) override { refs("panel", _box); }

    /// Beside the storage, clear of the crate that it speaks of and the bar it stands in. A window that leaves no room
    /// between the storage and the crate (a wide one, where the game is a short column) would send it across the
    /// storage, far from the crate and onto the orders, or, where the storage stands over all but the foot of the
    /// screen, onto the crate: there it stands just above the crate, over the storage's foot, and clear of the
    /// storage's title and words, the count of its slots at its foot among them, which are what it speaks of: drawn a
    /// little smaller where the room between the count and the crate is a little lower than it, else over the empty
    /// slots above the count.
    void LateUpdate() override {
        _box->SetScale(1);
        std::vector<Rect> keepClear;
        if (_crate && _crate->ActiveInHierarchy()) keepClear.push_back(_crate->WorldRect());
        const std::vector<Rect> crate = keepClear;
        const bool storageShown = _storage && _storage->ActiveInHierarchy();
        Rect storage;
        if (storageShown) {
            // With the title's ribbon and the trimmings that stand out of it.
            storage = _storage->WorldRect();
            for (const Ref<Node>& part : _storage->Children())
                if (part->ActiveSelf()) storage = HintPlacement::Around(storage, part->WorldRect());
            keepClear.push_back(storage);
        }
        const Rect screen = HintPlacement::Screen(true);
        HintPlacement::Place(*_box, keepClear, screen);
        // Where nothing leaves room round both, the least that it covers may be the crate itself, which a storage
        // as tall as a short window's canvas leaves only a strip of.
        const Rect box = _box->WorldRect();
        // A short wide window sets the crate's bar beside the board, right of the storage: the room left of the storage
        // is far from the crate, and the box stands above the crate instead, level with its bar's left end.
        constexpr float FarBeside = 160;
        const bool farBeside = !crate.empty() && crate.front().min.x - box.max.x > FarBeside;
        if (!storageShown || crate.empty() ||
            (box.Center().y < storage.Center().y && HintPlacement::OverlapArea(crate.front(), box) <= 0 && !farBeside))
            return;
        keepClear = crate;
        if (const Ref<Node> title = _storage->FindDeep("dialogRibbon")) keepClear.push_back(title->WorldRect());
        for (const Ref<Label>& words : _storage->GetComponentsInChildren<Label>(false))
            if (!words->Text().empty() && words->GetNode()->ActiveInHierarchy() &&
                !words->GetNode()->GetComponentInParent<ScrollView>())
                keepClear.push_back(HintPlacement::TextOf(*words));
        // First clear of the slots that show something too, those on offer for an advert or coins as much as those
        // that hold an item, which the player may tap next: only the empty ones may lie under it, and it slides along
        // above the crate past them, as in a netbook's window, where the storage's right end stands above the crate.
        // Where that leaves no room, as in a window so short that the storage's last row stands where the crate's
        // room is, clear of its words alone.
        std::vector<Rect> withSlots = keepClear;
        const std::vector<Rect> slots = ShownSlots();
        withSlots.insert(withSlots.end(), slots.begin(), slots.end());
        const float above = crate.front().max.y + HintPlacement::Gap;
        // Right above the crate, or else, clear of the slots, just above the storage's count at its foot.
        std::vector<float> heights{above};
        for (const Rect& words : keepClear)
            if (words.max.y > above && words.max.y < storage.Center().y)
                heights.push_back(words.max.y + HintPlacement::Gap);
        std::ranges::sort(heights);
        // Clear of the slots, its words of 42 units may be drawn as small as 30 (12 pixels on a netbook's canvas).
        constexpr float WithSlots[] = {1, 0.9f, 0.8f, 0.75f, 0.7f}, WordsAlone[] = {1, 0.9f, 0.8f};
        for (const std::vector<Rect>* clear : {&withSlots, &keepClear})
            for (const float scale : clear == &withSlots ? std::span<const float>(WithSlots) : std::span(WordsAlone)) {
                _box->SetScale(scale);
                const Rect at = _box->WorldRect();
                const float width = at.Size().x;
                const float first = farBeside ? std::min(crate.front().min.x, screen.max.x - width) : at.min.x;
                std::vector<float> xs{first};
                if (clear == &withSlots) {
                    for (const Rect& slot : slots) xs.push_back(slot.max.x + HintPlacement::Gap);
                    xs.push_back(screen.max.x - width);
                }
                std::ranges::sort(xs, {}, [&](float x) { return std::abs(x - first); });
                for (const float y : clear == &withSlots ? heights : std::vector<float>{above})
                    for (const float x : xs) {
                        const Rect there{{x, y}, {x + width, y + at.Size().y}};
                        if (x < screen.min.x || there.max.x > screen.max.x || there.max.y > screen.max.y ||
                            !IsClear(there, *clear))
                            continue;
                        const Node& parent = *_box->Parent();
                        _box->SetLocalPosition(parent.InverseTransformPoint(
                            parent.TransformPoint(_box->LocalPosition()) + Vec2{x - at.min.x, there.min.y - at.min.y}));
                        return;
                    }
            }
        _box->SetScale(1);
        HintPlacement::Place(*_box, keepClear, screen);
    }

    /// What the storage's slots show in sight: their pictures and words, but an empty slot's card.
    std::vector<Rect> ShownSlots() const {
        std::vector<Rect> shown;
        const Ref<ScrollView> list = _storage->GetComponentInChildren<ScrollView>(false);
        if (!list) return shown;
        const Rect seen = list->GetNode()->WorldRect();
        const auto inSight = [&](const Rect& rect) {
            return Rect{{std::max(rect.min.x, seen.min.x), std::max(rect.min.y, seen.min.y)},
                        {std::min(rect.max.x, seen.max.x), std::min(rect.max.y, seen.max.y)}};
        };
        for (const Ref<Button>& slot : list->GetNode()->GetComponentsInChildren<Button>(false)) {
            if (!slot->GetNode()->ActiveInHierarchy()) continue;
            for (const Rect& picture : HintPlacement::Pictures(*slot->GetNode()))
                if (seen.Overlaps(picture)) shown.push_back(inSight(picture));
            for (const Ref<Label>& words : slot->GetNode()->GetComponentsInChildren<Label>(false))
                if (!words->Text().empty() && words->GetNode()->ActiveInHierarchy())
                    if (const Rect text = HintPlacement::TextOf(*words); seen.Overlaps(text))
                        shown.push_back(inSight(text));
        }
        // A text's box holds room under its letters, and a picture's a soft rim: a box that only grazes their edge,
        // by less than a pixel of any canvas, hides nothing of them.
        constexpr float Graze = 2;
        for (Rect& rect : shown) {
            rect.min += Vec2{Graze, Graze};
            rect.max -= Vec2{Graze, Graze};
        }
        return shown;
    }

    static bool IsClear(const Rect& box, const std::vector<Rect>& keepClear) {
        return std::ranges::none_of(keepClear,
                                    [&](const Rect& rect) { return HintPlacement::OverlapArea(rect, box) > 0; });
    }

    ScreenController* _screens = nullptr;
    Ref<Node> _box, _crate, _storage;
};

ORVALE_COMPONENT(GuideDialogInventoryEmpty)

}  // namespace orvale
