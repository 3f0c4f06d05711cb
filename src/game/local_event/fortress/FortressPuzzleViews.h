#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/Component.h"
#include "game/foundation/ItemType.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvale {

class Animator;
class Button;
class JumpMoveItemView;
class Label;
class LocalEventDialogueController;
class UserData;
struct EventDataLocal;

class FortressPuzzleView;

/// One of the twelve pieces of the fortress's picture: hidden until it is both found on the board and handed in,
/// then laid into its slot. The last piece waits for the player's tap.
class FortressPuzzleItemView final : public Component {
public:
    enum class EffectType { BeforeEffect = 0, AfterEffect = 1, NotEffect = 99 };
    static constexpr ItemType LastPiece = ItemType::baolei_zhenxiang_12;

    void Construct(UserData& userData, LocalEventDialogueController& chain);

    void SetView(FortressPuzzleView* view, int targetIndex);
    /// The last call again.
    void SetView();
    void StartFX(Ref<Node> from, Ref<Node> to, std::function<void()> onComplete);
    void EndFX();
    EffectType GetCurrentEffectType() const;
    /// Handed in and found, and not laid yet.
    bool NeedToShowEffect() const;
    bool IsHandedIn() const;
    void OnClicked();
    void OnAnimationEnd();

    ItemType GetItemType() const { return _itemType; }
    std::string Key() const;

private:
    void Bind(Refs& refs) override;

    ItemType _itemType = ItemType::None;
    Ref<Node> _goFX;
    Ref<Button> _btn;
    Ref<JumpMoveItemView> _uiItemJumpMove;
    Ref<Animator> _animation;
    int _targetIndex = 0;
    FortressPuzzleView* _uiFortressPuzzle = nullptr;
    std::shared_ptr<EventDataLocal> _eventDataLocal;
    LocalEventDialogueController* _localEventDialogueController = nullptr;
};

/// The fortress's picture puzzle, inside its story popup: the pieces handed in fly to their slots when it opens, the
/// last one is laid by a tap, and the finished picture closes the story's custom row.
class FortressPuzzleView final : public Component {
public:
    void Construct(UserData& userData, LocalEventDialogueController& chain);

    void SetView();
    void Hide();
    bool IsActive() const;
    void OnOpenEnd();
    void SetBG(bool onOff);
    void OnStartCompleteEffect();
    void OnCompleteEnd();
    void SetText();
    void SetObject(bool onOff);
    /// All twelve are laid.
    bool CheckHasAllItems() const;
    /// Some piece is handed in and found, and not laid.
    bool NeedToShowEffect() const;
    /// Where a piece flies from, and to.
    std::pair<Ref<Node>, Ref<Node>> GetRectPos(int index, bool isLast) const;
    Ref<Node> SlotAnchor(int index) const;
    Ref<Node> LastPieceAnchor() const { return _rectPosLastPuzzle; }

    /// The last piece was laid while the puzzle was open: the story must look again when it closes.
    bool isNeedToReload = false;

private:
    void Bind(Refs& refs) override;
    bool LastPieceWaits() const;

    Ref<Button> _btnHide, _btnHideBG;
    Ref<Node> _goBG, _goPuzz, _goFinalImage;
    std::vector<Ref<FortressPuzzleItemView>> _uiItemFortressPuzzles;
    Ref<Label> _textDesc, _textLastDesc, _textFinalIDesc;
    std::vector<Ref<Node>> _rectPosFortressPuzzles;
    Ref<Node> _rectPosLastPuzzle, _rectPosBackButton;
    Ref<Animator> _openAnimator, _animator;
    std::shared_ptr<EventDataLocal> _eventDataLocal;
    LocalEventDialogueController* _localEventDialogueController = nullptr;
};

}  // namespace orvale
