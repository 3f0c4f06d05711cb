#include "engine/anim/Tweens.h"
#include "engine/core/MessageBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/board/BoardMessages.h"
#include "game/board/ItemStackController.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/data/AtlasConfig.h"
#include "game/tutorial/views/GuideHandAnimation.h"

namespace orvale {

/// Shows the next item of the reward stack and how many wait; a click takes it onto the board.
class StackButton final : public Component {
public:
    void Construct(ItemStackController& stack, IMergeBoardController& boards) {
        GetComponent<Button>()->OnClick().Subscribe(this, [&stack] { stack.Pop(); });
        stack.StackItem().Subscribe(this, [this, &boards](const ItemLocalPtr& next) {
            SetActive(next && boards.Board());
            if (ActiveSelf()) Show(next->ItemType, boards.Board()->Data()->Stack.Count());
        });
        // A task's Find points here when what it needs waits in the stack.
        MessageBus::Receive<GuideHand>().Subscribe(this, [this](const GuideHand& hand) {
            if (hand.TargetType != GuideHandType::MainPlate_StackButton) return;
            _hand->SetActive(false);
            _hand->SetAnimation(hand.AnimationType);
            _hand->SetActive(hand.ShowValue);
        });
    }

private:
    void Bind(Refs& refs) override {
        refs("imageItem", _imageItem);
        refs("textStackCount", _textStackCount);
        refs("hand", _hand);
    }

    void OnDisable() override { _hand->SetActive(false); }

    void Show(ItemType next, int count) {
        _imageItem->SetSprite(AtlasConfig::GetItemIcon(next));
        _textStackCount->SetText(count);
        // The picture pops, not the button, which has to take the next quick tap.
        Tweens::Kill(_imageItem);
        _imageItem->GetNode()->SetScale(0);
        Tweens::Scale(_imageItem, 1, 0.3f).SetEase(Ease::OutBack);
    }

    Ref<Sprite> _imageItem;
    Ref<Label> _textStackCount;
    Ref<GuideHandAnimation> _hand;
};

ORVALE_COMPONENT(StackButton)

}  // namespace orvale
