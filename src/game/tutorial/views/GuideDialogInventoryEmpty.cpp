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

    /// Beside the storage, clear of the crate that it speaks of and the bar it stands in.
    void LateUpdate() override {
        std::vector<Rect> keepClear;
        if (_crate && _crate->ActiveInHierarchy()) keepClear.push_back(_crate->WorldRect());
        if (_storage && _storage->ActiveInHierarchy()) {
            // With the title's ribbon and the trimmings that stand out of it.
            Rect storage = _storage->WorldRect();
            for (const Ref<Node>& part : _storage->Children())
                if (part->ActiveSelf()) storage = HintPlacement::Around(storage, part->WorldRect());
            keepClear.push_back(storage);
        }
        HintPlacement::Place(*_box, keepClear, HintPlacement::Screen(true));
    }

    ScreenController* _screens = nullptr;
    Ref<Node> _box, _crate, _storage;
};

ORVALE_COMPONENT(GuideDialogInventoryEmpty)

}  // namespace orvale
