#include "engine/scene/Canvas.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIView.h"
#include "game/foundation/InjectId.h"
#include "game/tutorial/views/GuideHands.h"
#include "game/tutorial/views/HintPlacement.h"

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
        const float above = crate.front().max.y + HintPlacement::Gap;
        for (const float scale : {1.f, 0.9f, 0.8f}) {
            _box->SetScale(scale);
            const Rect at = _box->WorldRect();
            const float x = farBeside ? std::min(crate.front().min.x, screen.max.x - at.Size().x) : at.min.x;
            const Rect there{{x, above}, {x + at.Size().x, above + at.Size().y}};
            if (!IsClear(there, keepClear) || there.max.y > screen.max.y) continue;
            const Node& parent = *_box->Parent();
            _box->SetLocalPosition(parent.InverseTransformPoint(parent.TransformPoint(_box->LocalPosition()) +
                                                                Vec2{x - at.min.x, there.min.y - at.min.y}));
            return;
        }
        _box->SetScale(1);
        HintPlacement::Place(*_box, keepClear, screen);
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
