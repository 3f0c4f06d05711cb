/*
 * Runs the fortress picture puzzle: pieces that are handed in fly to their slots, the last one
 * waits for a tap, and indicators elsewhere follow the same state. A piece's progress is a custom
 * key in EventDataLocal: no key keeps it hidden, a value other than 1 means found but not laid,
 * and 1 means laid. FortressPuzzleView::SetView opens the puzzle, and the animator's OnOpenEnd
 * event then makes the pieces place themselves. Tapping the last piece starts its flight, whose
 * landing leads into SetBG(true) and the completion animation. Hide closes the puzzle, refreshes
 * the story popup and publishes FortressTutorialUpdate, which the red badge and the hints listen
 * to.
 */
#include "game/local_event/fortress/FortressPuzzleViews.h"

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/MessageBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIView.h"
#include "game/app/GameSoundController.h"
#include "game/data/UserData.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/dialogue/LocalEventDialogueController.h"
#include "game/local_event/dialogue/views/EventDialogueViews.h"
#include "game/local_event/dialogue/views/FortressTutorialUpdate.h"
#include "game/ui/UIMessages.h"
#include "game/ui/ViewDB.h"
#include "game/ui/widgets/JumpMoveItemView.h"

#include <algorithm>

namespace orvale {
namespace {

constexpr double ClickThrottle = 0.25;
constexpr float FlightTime = 0.6f;

// The key is the enumerator's own name, so renaming a piece in ItemType changes the key under
// which its progress is looked up.
std::string KeyOf(ItemType type) { return std::string(EnumName(type)); }

bool IsHandedIn(LocalEventDialogueController& chain, ItemType type) {
    return chain.GetPastNeedItemData(type) != nullptr;
}

/// The first twelve types of the category, in order: the pieces of the picture.
std::vector<ItemType> Pieces() {
    // The cast counts upwards from the first piece, so the twelve enumerators must stay
    // consecutive in ItemType: i = 0 gives baolei_zhenxiang_01 and i = 11 must give
    // baolei_zhenxiang_12, the type used as LastPiece.
    std::vector<ItemType> pieces;
    for (int i = 0; i < 12; ++i)
        pieces.push_back(static_cast<ItemType>(static_cast<int>(ItemType::baolei_zhenxiang_01) + i));
    return pieces;
}

}  // namespace

// One piece.

void FortressPuzzleItemView::Construct(UserData& userData, LocalEventDialogueController& chain) {
    _eventDataLocal = userData.EventDataLocal;
    _localEventDialogueController = &chain;
    // The pieces start hidden, and are set up before they are first shown.
    _uiItemJumpMove = GetComponent<JumpMoveItemView>();
    // The Animator is optional: without it a piece still flies and lands, it just skips the "Laid"
    // animation.
    _animation = GetComponent<Animator>();
    if (_animation) _animation->OnEvent("OnAnimationEnd").Subscribe(this, [this] { OnAnimationEnd(); });
    ReactiveAssistant::OnClickSoundAsObservable(_btn, ClickThrottle).Subscribe(this, [this] { OnClicked(); });
}

void FortressPuzzleItemView::Bind(Refs& refs) {
    refs("itemType", _itemType);
    refs("goFX", _goFX);
    refs("btn", _btn);
}

std::string FortressPuzzleItemView::Key() const { return KeyOf(_itemType); }

bool FortressPuzzleItemView::IsHandedIn() const {
    return orvale::IsHandedIn(*_localEventDialogueController, _itemType);
}

// Any stored value other than 1 counts as BeforeEffect, and a missing key is told apart from a
// stored 0: no key gives NotEffect, 0 gives BeforeEffect, 1 gives AfterEffect.
FortressPuzzleItemView::EffectType FortressPuzzleItemView::GetCurrentEffectType() const {
    if (!_eventDataLocal->ContainsCustomKey(Key())) return EffectType::NotEffect;
    return _eventDataLocal->CheckCustomKeyValue(Key(), 1) ? EffectType::AfterEffect : EffectType::BeforeEffect;
}

bool FortressPuzzleItemView::NeedToShowEffect() const {
    return IsHandedIn() && GetCurrentEffectType() == EffectType::BeforeEffect;
}

// Places the piece by two facts, handed in and key value. Handed in without a key, or with a key
// but not handed in, it stays hidden. Handed in with 1 it goes straight to its slot. Handed in
// with 0 it flies there from the back button, unless it is the last piece, which is parked beside
// the picture. The view is stored before anything else because EndFX and the landing step read it
// from the field.
void FortressPuzzleItemView::SetView(FortressPuzzleView* view, int targetIndex) {
    if (_animation) _animation->Stop();
    _uiFortressPuzzle = view;
    _targetIndex = targetIndex;
    const EffectType state = GetCurrentEffectType();
    const bool shown = IsHandedIn() && state != EffectType::NotEffect;
    GetNode()->SetActive(shown);
    // Off by default; only the branch for the waiting last piece turns the button on again.
    _btn->SetInteractable(false);
    if (!shown) return;
    if (state == EffectType::AfterEffect) return EndFX();
    if (_itemType != LastPiece) {
        const auto [from, to] = view->GetRectPos(targetIndex, false);
        return StartFX(from, to, nullptr);
    }
    // The last piece waits beside the picture for the player's own hand.
    _goFX->SetActive(false);
    const Ref<Node> waiting = view->LastPieceAnchor();
    GetNode()->SetPosition(waiting->Position());
    GetNode()->SetScale(waiting->Scale());
    _btn->SetInteractable(true);
}

// Needs an earlier call with a view: until then _uiFortressPuzzle is null, and a piece that should
// be shown would read its anchors through it.
void FortressPuzzleItemView::SetView() { SetView(_uiFortressPuzzle, _targetIndex); }

// Puts the piece on the start anchor, then hands the flight to JumpMoveItemView. Everything that
// makes the piece count as laid happens in the landing callback, so during the flight its state
// still reads BeforeEffect.
void FortressPuzzleItemView::StartFX(Ref<Node> from, Ref<Node> to, std::function<void()> onComplete) {
    _goFX->SetActive(false);
    GetNode()->SetPosition(from->Position());
    GetNode()->SetScale(from->Scale());
    // Position and scale of the goal are copied now, so the flight aims at where the slot was at
    // take-off. The scale is applied only on landing; in the air the piece keeps the scale of the
    // start anchor.
    const Vec2 target = to->Position();
    const Vec2 scale = to->Scale();
    _uiItemJumpMove->JumpMove(target, FlightTime, [this, scale, onComplete = std::move(onComplete)] {
        GetNode()->SetScale(scale);
        _goFX->SetActive(true);
        if (_animation) _animation->Play("Laid");
        _eventDataLocal->TryAddCustomKey(Key(), 1);
        // Laying the last piece only raises a flag; the story popup reloads when Hide runs, not
        // while the picture is still on screen.
        if (_itemType == LastPiece && _uiFortressPuzzle) _uiFortressPuzzle->isNeedToReload = true;
        // SetView passes nullptr for ordinary pieces, which makes an empty function that must not
        // be called.
        if (onComplete) onComplete();
    });
}

// The end state without the flight: same slot and scale as after a landing, but with the effect
// node off and no key written.
void FortressPuzzleItemView::EndFX() {
    const Ref<Node> slot = _uiFortressPuzzle->SlotAnchor(_targetIndex);
    GetNode()->SetPosition(slot->Position());
    GetNode()->SetScale(slot->Scale());
    _goFX->SetActive(false);
}

// The state is checked again at the tap, since only a last piece that is handed in and not yet
// laid may fly.
void FortressPuzzleItemView::OnClicked() {
    if (_itemType != LastPiece || !IsHandedIn() || GetCurrentEffectType() != EffectType::BeforeEffect) return;
    // Switched off before the flight, because the key still reads as not laid until landing and a
    // second tap would pass the check above.
    _btn->SetInteractable(false);
    // With isLast true the flight starts at the anchor beside the picture, where SetView parked
    // the piece, and not at the back button.
    const auto [from, to] = _uiFortressPuzzle->GetRectPos(_targetIndex, true);
    FortressPuzzleView* view = _uiFortressPuzzle;
    StartFX(from, to, [view] { view->SetBG(true); });
}

void FortressPuzzleItemView::OnAnimationEnd() {
    if (_animation) _animation->Stop();
}

// The puzzle.

void FortressPuzzleView::Construct(UserData& userData, LocalEventDialogueController& chain) {
    _eventDataLocal = userData.EventDataLocal;
    _localEventDialogueController = &chain;
    // The puzzle starts hidden, and its story popup opens it.
    _animator = GetComponent<Animator>();
    _animator->OnEvent("OnStartCompleteEffect").Subscribe(this, [this] { OnStartCompleteEffect(); });
    _animator->OnEvent("OnCompleteEnd").Subscribe(this, [this] { OnCompleteEnd(); });
    ReactiveAssistant::OnClickSoundAsObservable(_btnHide, ClickThrottle).Subscribe(this, [this] { Hide(); });
    // Leaves the completion scene: the background goes, the puzzle and its close button come back,
    // and the final image and its text are shown over them.
    ReactiveAssistant::OnClickSoundAsObservable(_btnHideBG, ClickThrottle).Subscribe(this, [this] {
        SetBG(false);
        _goFinalImage->SetActive(true);
        _textFinalIDesc->GetNode()->SetActive(true);
    });
}

void FortressPuzzleView::Bind(Refs& refs) {
    refs("btnHide", _btnHide);
    refs("btnHideBG", _btnHideBG);
    refs("goBG", _goBG);
    refs("goPuzz", _goPuzz);
    refs("goFinalImage", _goFinalImage);
    refs("uiItemFortressPuzzles", _uiItemFortressPuzzles);
    refs("textDesc", _textDesc);
    refs("textLastDesc", _textLastDesc);
    refs("textFinalIDesc", _textFinalIDesc);
    refs("rectPosFortressPuzzles", _rectPosFortressPuzzles);
    refs("rectPosLastPuzzle", _rectPosLastPuzzle);
    refs("rectPosBackButton", _rectPosBackButton);
    refs("openAnimator", _openAnimator);
}

/// Marks where a piece is laid, or where one flies from: its position and scale.
class FortressPuzzleRectPosition final : public Component {};

/// Tells the puzzle when its opening has played.
class FortressPuzzleOpenAnimator final : public Component {
public:
    // Carries the end of the opening animation over to the puzzle, which then starts the pieces.
    void OnOpenEnd() {
        if (_uiFortressPuzzle) _uiFortressPuzzle->OnOpenEnd();
    }

    void Construct() {
        GetComponent<Animator>()->OnEvent("OnOpenEnd").Subscribe(this, [this] { OnOpenEnd(); });
    }

private:
    void Bind(Refs& refs) override { refs("uiFortressPuzzle", _uiFortressPuzzle); }

    Ref<FortressPuzzleView> _uiFortressPuzzle;
};

void FortressPuzzleView::SetView() {
    // Shown first: a hidden animator plays nothing.
    SetObject(true);
    // The pieces are not started here: they wait for OnOpenEnd, so they do not fly while the
    // puzzle is still opening.
    _openAnimator->SetTrigger("Open");
    _animator->Stop();
    // Also restores the close button, which a completion animation that was cut short would have
    // left hidden.
    SetBG(false);
    _goFinalImage->SetActive(CheckHasAllItems());
    // During the opening only pieces already laid are visible; those about to fly stay hidden
    // until OnOpenEnd decides about them.
    for (const auto& piece : _uiItemFortressPuzzles)
        piece->GetNode()->SetActive(piece->GetCurrentEffectType() == FortressPuzzleItemView::EffectType::AfterEffect);
    SetText();
}

void FortressPuzzleView::OnOpenEnd() {
    // A piece's place in this list is its slot index, so _uiItemFortressPuzzles and
    // _rectPosFortressPuzzles must be in the same order.
    for (size_t i = 0; i < _uiItemFortressPuzzles.size(); ++i)
        _uiItemFortressPuzzles[i]->SetView(this, static_cast<int>(i));
}

// Looks at the last piece alone: it can be waiting while some of the other eleven are still
// missing.
bool FortressPuzzleView::LastPieceWaits() const {
    const std::string last = KeyOf(FortressPuzzleItemView::LastPiece);
    return IsHandedIn(*_localEventDialogueController, FortressPuzzleItemView::LastPiece) &&
           _eventDataLocal->CheckCustomKeyValue(last, 0);
}

// At most one text shows: the hint for the last piece while it waits, otherwise the general one
// until all twelve are laid. With the picture finished both are off, and the final text appears
// only through the btnHideBG click.
void FortressPuzzleView::SetText() {
    const bool waits = LastPieceWaits();
    _textDesc->GetNode()->SetActive(!waits && !CheckHasAllItems());
    _textLastDesc->GetNode()->SetActive(waits);
    _textFinalIDesc->GetNode()->SetActive(false);
}

// The two directions are not mirror images. Switching on only starts the "Complete" animation and
// hides the texts and the close button; the background itself appears when the animation fires
// OnStartCompleteEffect. Switching off takes effect at once.
void FortressPuzzleView::SetBG(bool onOff) {
    if (onOff) {
        _textDesc->GetNode()->SetActive(false);
        _textLastDesc->GetNode()->SetActive(false);
        _btnHide->SetActive(false);
        _animator->SetTrigger("Complete");
        GameSoundController::PlaySfx(SFX::xu_bei_baolei_mao_mi_wanquande);
        return;
    }
    _goBG->SetActive(false);
    _btnHide->SetActive(true);
    _goPuzz->SetActive(true);
}

void FortressPuzzleView::OnStartCompleteEffect() { _goBG->SetActive(true); }

void FortressPuzzleView::OnCompleteEnd() {
    _textDesc->GetNode()->SetActive(false);
    _textLastDesc->GetNode()->SetActive(false);
    // Gives back the close button that SetBG(true) took away for the length of the animation.
    _btnHide->SetActive(true);
    GameSoundController::PlaySfx(SFX::xu_mao_hudie);
}

void FortressPuzzleView::SetObject(bool onOff) { GetNode()->SetActive(onOff); }

bool FortressPuzzleView::IsActive() const { return GetNode()->ActiveSelf(); }

void FortressPuzzleView::Hide() {
    // The puzzle must be inactive before the message goes out, because the badge and the dialogue
    // hint ask IsActive when they refresh.
    SetObject(false);
    if (FortressDialoguePopup::Instance) FortressDialoguePopup::Instance->SetPanel();
    // The exchange is evaluated first, so the flag is cleared even when no popup instance exists,
    // and one laid piece causes no more than one reload.
    if (std::exchange(isNeedToReload, false) && FortressDialoguePopup::Instance)
        FortressDialoguePopup::Instance->ReloadData();
    MessageBus::Publish(FortressTutorialUpdate{});
}

// Counts a piece by its key alone, without asking whether it was handed in: eleven keys at 1 and
// one at 0 or missing give false.
bool FortressPuzzleView::CheckHasAllItems() const {
    return std::ranges::all_of(
        Pieces(), [this](ItemType piece) { return _eventDataLocal->CheckCustomKeyValue(KeyOf(piece), 1); });
}

bool FortressPuzzleView::NeedToShowEffect() const {
    return std::ranges::any_of(_uiItemFortressPuzzles, [](const auto& piece) { return piece->NeedToShowEffect(); });
}

Ref<Node> FortressPuzzleView::SlotAnchor(int index) const {
    // An index outside the list falls back to the back button: with twelve anchors, 11 is the last
    // slot, while 12 or -1 gives the back button.
    return index >= 0 && index < static_cast<int>(_rectPosFortressPuzzles.size()) ? _rectPosFortressPuzzles[index]
                                                                                  : _rectPosBackButton;
}

std::pair<Ref<Node>, Ref<Node>> FortressPuzzleView::GetRectPos(int index, bool isLast) const {
    return {isLast ? _rectPosLastPuzzle : _rectPosBackButton, SlotAnchor(index)};
}

// Indicators that show or hide themselves by the puzzle's state.

/// On the puzzle button: pieces wait to be laid, and the puzzle is closed.
class FortressPuzzleRedBadget final : public Component {
public:
    void Construct(UserData& userData) {
        _eventDataLocal = userData.EventDataLocal;
        // Refresh reaches through the puzzle into its pieces, whose pointers are null until their
        // own Construct has run, so the first look waits a frame.
        Clock::AfterFrames(this, 1, [this] { Refresh(); });
        _eventDataLocal->CustomKeyList.ObserveChange().Subscribe(this, [this] { Refresh(); });
        _eventDataLocal->DialogueQuestID.Changes().Subscribe(this, [this] { Refresh(); });
        // Opening the puzzle changes no key, so the badge needs this signal to go out; on closing,
        // Hide's message brings it back if pieces still wait.
        _uiFortressPuzzle->GetNode()->OnEnabled().Subscribe(this, [this] { Refresh(); });
        MessageBus::Receive<FortressTutorialUpdate>().Subscribe(this, [this] { Refresh(); });
    }

private:
    void Bind(Refs& refs) override {
        refs("uiFortressPuzzle", _uiFortressPuzzle);
        refs("badge", _badge);
    }
    void Refresh() { _badge->SetActive(_uiFortressPuzzle->NeedToShowEffect() && !_uiFortressPuzzle->IsActive()); }

    Ref<FortressPuzzleView> _uiFortressPuzzle;
    Ref<Node> _badge;
    std::shared_ptr<EventDataLocal> _eventDataLocal;
};

/// A piece has been found that is not laid yet.
class FortressCustomViewKeyChecker final : public Component {
public:
    void Construct(UserData& userData) {
        _eventDataLocal = userData.EventDataLocal;
        _eventDataLocal->CustomKeyList.ObserveChange(true).Subscribe(this, [this] {
            const auto& entries = _eventDataLocal->CustomKeyList;
            // Every entry of the list counts, and whether a piece was handed in is not asked:
            // values 1 and 0 light the mark, while all ones or an empty list leave it dark.
            _mark->SetActive(std::ranges::any_of(entries, [](const auto& entry) { return entry.second != 1; }));
        });
    }

private:
    void Bind(Refs& refs) override { refs("mark", _mark); }

    Ref<Node> _mark;
    std::shared_ptr<EventDataLocal> _eventDataLocal;
};

/// Points at the way to the last piece: from the story popup to the puzzle, or inside the puzzle to the piece.
class TutorialFortressCustomKeyChecker final : public Component {
public:
    enum class Type { FromDialogue = 0, LastPiece = 1 };

    void Construct(UserData& userData, LocalEventDialogueController& chain) {
        _eventDataLocal = userData.EventDataLocal;
        _chain = &chain;
        Refresh();
        _eventDataLocal->CustomKeyList.ObserveChange().Subscribe(this, [this] { Refresh(); });
        MessageBus::Receive<UIViewPush>()
            .Where(
                [](const UIViewPush& push) { return push.View && push.View->ViewName() == ViewDB::FortressDialogue; })
            .Subscribe(this, [this] { Refresh(); });
        MessageBus::Receive<FortressTutorialUpdate>().Subscribe(this, [this] { Refresh(); });
    }

private:
    void Bind(Refs& refs) override {
        refs("type", _type);
        // Optional because only the FromDialogue kind uses it; Refresh checks it for null.
        refs.Optional("uiFortressPuzzle", _uiFortressPuzzle);
        refs("hint", _hint);
    }
    // The hint needs the last piece to be found, handed in and not laid. The FromDialogue kind is
    // also dark while the puzzle is open, since it points at the way in; the LastPiece kind
    // ignores that.
    void Refresh() {
        const std::string last = KeyOf(FortressPuzzleItemView::LastPiece);
        bool shown = _eventDataLocal->ContainsCustomKey(last) && !_eventDataLocal->CheckCustomKeyValue(last, 1) &&
                     IsHandedIn(*_chain, FortressPuzzleItemView::LastPiece);
        if (_type == static_cast<int>(Type::FromDialogue) && _uiFortressPuzzle)
            shown = shown && !_uiFortressPuzzle->IsActive();
        _hint->SetActive(shown);
    }

    int _type = 0;
    Ref<FortressPuzzleView> _uiFortressPuzzle;
    Ref<Node> _hint;
    std::shared_ptr<EventDataLocal> _eventDataLocal;
    LocalEventDialogueController* _chain = nullptr;
};

ORVALE_COMPONENT(FortressPuzzleItemView)
ORVALE_COMPONENT(FortressPuzzleView)
ORVALE_COMPONENT(FortressPuzzleRectPosition)
ORVALE_COMPONENT(FortressPuzzleOpenAnimator)
ORVALE_COMPONENT(FortressPuzzleRedBadget)
ORVALE_COMPONENT(FortressCustomViewKeyChecker)
ORVALE_COMPONENT(TutorialFortressCustomKeyChecker)

}  // namespace orvale
