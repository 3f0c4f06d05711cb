#include "engine/scene/Canvas.h"
#include "engine/scene/Scenes.h"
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
    /// screen, onto the crate: there it stands just above the crate, over the storage's foot and clear of its title.
    void LateUpdate() override {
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
        if (!storageShown || crate.empty() ||
            (box.Center().y < storage.Center().y && HintPlacement::OverlapArea(crate.front(), box) <= 0))
            return;
        keepClear = crate;
        if (const Ref<Node> title = _storage->FindDeep("dialogRibbon")) keepClear.push_back(title->WorldRect());
        HintPlacement::Place(*_box, keepClear, screen);
    }

    ScreenController* _screens = nullptr;
    Ref<Node> _box, _crate, _storage;
};

ORVALE_COMPONENT(GuideDialogInventoryEmpty)

}  // namespace orvale
