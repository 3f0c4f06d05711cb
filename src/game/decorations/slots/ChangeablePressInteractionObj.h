#pragma once

#include <optional>

#include "game/city/MapDataLocal.h"
#include "game/city/touch/PressInteractionObj.h"
#include "game/decorations/slots/ChangeableChildData.h"
#include "game/decorations/slots/ChangeableChildFacade.h"

namespace orvale {

class UserData;

/// A decoration slot: a place on the map whose look the player chooses by holding it. It shows variants and counts
/// down those that do not last. What may be chosen, and at what cost, is ChangeObjectController's business.
class ChangeablePressInteractionObj final : public PressInteractionObj {
public:
    static constexpr int DefaultLook = -1;
    static constexpr float ChangeablePressDuration = 0.7f;

    /// Where a decoration shows on the slot: as which variant, and by the rules of which kind.
    struct Placement {
        int variant = DefaultLook;
        const ChangeableObjectDesign* kind = nullptr;
    };

    /// Gets ready here rather than in Start: the map restores an area as soon as it is loaded, awake or not.
    void Construct(UserData& userData);
    void Init_Prefab(std::string mapArea, int index);

    const std::string& MapArea() const { return _mapArea; }
    int Index() const { return _index; }
    ChangeableType DataType() const { return _dataType; }
    /// Null, after an error, when the table lacks it.
    const ChangeableObjectDesign* Kind() const;
    /// Null without one. Valid until the area's next change.
    const ChangeableObjData* SavedChoice() const;
    /// The variant on show.
    int CurrentIndex() const { return _currentIndex; }
    /// The decoration on show, as drawn, in the world; none while the slot shows its default look.
    std::optional<Rect> ShownBounds() const;
    bool HasImageIdx(int variant) const;
    /// For a decoration of the slot's own kind, or of one that depends on it.
    Placement Locate(const std::string& lobbyObject) const;
    /// For dependent decorations alone.
    Placement GetChangeableIndex(const std::string& lobbyObject) const;
    /// The kinds that depend on a variant.
    std::vector<const ChangeableObjectDesign*> AdditionalKinds(int variant) const;

    // Looks

    /// Shows the saved choice and starts its countdowns, or shows the default look.
    void Restore(bool showEffect = false);
    void TryChange(ChangeableObjData data, bool showEffect);
    /// Only shows the variant. With `showEffect` its objects come one after another.
    void TryChange(int variant, bool fromInit, const ForcedDecoration& forced = {}, bool showEffect = false);
    /// Shows a decoration as if it were owned. The countdowns stay with the saved choice.
    void TryPreview(const ChangeableObjData& data, bool showEffect);
    void Rollback(bool fromInit);
    void TryStartChange() { SetCanChangeables(false); }
    void FinishChanged();
    /// The markers that invite a choice.
    void SetCanChangeables(bool onOff) { SetAllActive(_canChangeables, onOff); }

    // Effects: SlotEffects.cpp

    void SetAppear(bool onOff);
    /// The pictures vanish, and the markers are back at once.
    void SetChangeableItemOff();
    /// A bounce, of a variant or of the default look.
    void TryChangeFX(int variant);
    void TryFlash(int variant);
    void TryFlashLoop(int variant, bool onOff);
    bool HaveAppearEffect(int variant) const;
    /// Switching on waits for the effect's time, and leaves it on.
    Task<> ShowAppearEffect(int variant, bool on);

    // Countdowns: SlotCountdowns.cpp

    static bool IsExpired(const ChangeableObjData* choice);
    /// Its flowers have withered, and must be tidied before anything new is planted.
    bool IsWithered() const;
    /// Follows a new saved choice, and forgets the last one's countdowns.
    void StartCountdowns(const ChangeableObjectDesign* kind, const ChangeableObjData& choice);
    void StopCountdowns();

    // The press: SlotPress.cpp

    /// Whether the story is waiting for this slot to be held.
    bool CheckTutorial() const;
    bool IsDialogueProgress() const override;
    void OnPressed() override;

    /// As the template gives them. Only the authoring tools change them.
    std::vector<ChangeableChildData> changeableChildDatas;

private:
    void Bind(Refs& refs) override;
    void WatchQuests();
    Task<> WatchPeriodicalEvent();

    void SwitchVariantsOff(bool fromInit);
    /// Null, after an error, for a variant that the child lacks.
    ChangeableChildImageData* RequireVariant(size_t child, int variant);
    Task<> ChangeInStages(int variant, bool fromInit, ForcedDecoration forced);

    void StartExpiryTimer();
    void PassStartTimer();
    void OnRefreshVipDecorationState();
    void Wither();
    void TakeOff();
    void TryChangeAfter(int variant, const std::string& spriteKey);

    void PreparePress();
    bool IsCanChange() override;
    void ChangeFailed() override;
    Task<> OpenFromTutorial();
    void OnPress() override;
    void OnPressRelease() override;
    /// A tap too short to be a press, on a slot that has something to put there, is told how it is done.
    void AnswerTap();
    /// Where the slot stands on the screen.
    Rect OnScreen() const;

    UserData* _user = nullptr;
    std::string _mapArea;
    int _index = 0;
    ChangeableType _dataType{};
    NodeList _canChangeables;
    /// Shown during a season of rare plants; may be empty.
    Ref<Node> _periodicalEventObj;
    /// One for each child.
    std::vector<ChangeableChildFacade> _changeableChildFacades;
    int _currentIndex = DefaultLook;
    Lifetime _stagedSwitch{this};
    /// This slot took the touch that is down now.
    bool _tookTouch = false;

    /// The choice that the countdowns work on, and its kind; null when they have none.
    const ChangeableObjectDesign* _currentData = nullptr;
    ChangeableObjData _changeableObj;
    Lifetime _countdowns{this};
};

}  // namespace orvale
