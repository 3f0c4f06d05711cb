#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/foundation/ChangeableType.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"

#include <string>
#include <vector>

namespace orvale {

class ChangeablePressInteractionObj;
class InteractableController;
class ScreenController;
class UserData;
struct ChangeableObjectDesign;
struct LobbyObjectDesign;

/// One slot is being changed, or a list of decorations previewed.
enum class ChangeType { None, LobbyObject, LobbyObjectList };

/// How the change flow opens.
struct ChangeOptions {
    bool fromTutorial = false;
    /// The player may look, but not choose.
    bool isCloseSelectButton = false;
    /// Of the camera from the slot; zero for the usual one, which clears the popup.
    Vec2 offset;
};

/// Runs the change of a slot's look: opens the popup, previews what the player taps, and takes or cancels it.
/// A preview changes only the look. Nothing is spent or saved before Change.
class ChangeObjectController final : public Object {
public:
    using Slot = ChangeablePressInteractionObj;

    static constexpr Vec2 CameraOffset{0, -2.5f};
    static inline Ref<ChangeObjectController> Instance;

    ChangeObjectController(UserData& userData, InteractableController& interactable, ScreenController& screens);

    /// Opens the popup for a slot. False, changing nothing, outside the city or for a slot that cannot be changed.
    bool TryChange(Ref<Slot> slot, const ChangeOptions& options = {});
    /// Shows a pack's decorations on their slots, to look at.
    bool StartPreview(const std::vector<std::string>& keys);
    bool IsChanging(const Slot& slot) const;

    /// Previews a variant; -1 is the default look.
    void SetChangeableInfo(int variant);
    void SetChangeableDefaultInfo();

    Ref<Slot> GetCurrentSlot() const { return _slot; }
    const ChangeableObjectDesign* GetCurrentData() const { return _currentData; }
    /// The slot's saved variant; -1 for none.
    int GetCurrentIndex() const;
    /// The previewed variant; -1 for none.
    int GetCurrentImageIndex() const { return _previewed; }

    bool CanChange() const;
    /// How many more items the previewed variant needs. Only for an item variant.
    int GetLackCount() const;
    /// Takes the previewed variant, if it can be taken.
    void Change();
    void CancelChange();

    /// How many variants the popup would offer.
    static int GetChangeableCount(ChangeableType type);
    /// Whether the player's VIP membership lets them put up a decoration of that kind now.
    static bool IsVipUnlocked(const ChangeableObjectDesign& kind);
    /// Whether the slot is in bloom with a timed variant that was planted from the item.
    bool IsObjectItem(const std::string& areaKey, int index, const std::string& itemName) const;
    /// At each change of the slot: whether it was planted from the item to begin with, or is now.
    Stream<bool> ObservableChangeable(const std::string& areaKey, int index, const std::string& itemName) const;

    // Ceremonies: ChangeObjectCeremonies.cpp

    /// Starts the dialogue of a variant's first choice; false when it has none.
    static bool TryShowDialogue(const ChangeableObjectDesign& kind, int variant);
    /// The same, and waits for its end.
    Task<bool> TryShowDialogueAsync(const ChangeableObjectDesign* kind, int variant);
    static bool HaveAppearEffect(const LobbyObjectDesign& decoration, int variant);
    /// Unveils a decoration on a cleared screen. The effect stays until ShowEffectOff.
    Task<> ShowEffect(const LobbyObjectDesign* decoration, int variant);
    /// Celebrates the summer set of the manor, if the player has just completed it.
    Task<> ShowGroupEffect(LobbyEvent lobbyEvent, std::string groupKey);
    Task<> ShowEffectOff(const LobbyObjectDesign* decoration, int variant);

private:
    bool IsInCity() const;
    bool HasDecoration(const std::string& key) const;
    void PayItems();
    /// Planting during a weekly pass earns its experience.
    /// A booster flower of a running season sends its sticker to the boosters on the HUD.
    void FlyBoosterSticker(ItemType item) const;
    void AddPlantingPassExp(ItemType item, int count) const;
    void PlaceDecoration();
    void ReportPlanting(const std::string& item, int count) const;
    void RestoreLooks();
    Task<> Unveil(std::function<Task<>()> effect);

    UserData& _user;
    InteractableController& _interactable;
    ScreenController& _screens;

    ChangeType _changeType = ChangeType::None;
    Ref<Slot> _slot;
    const ChangeableObjectDesign* _currentData = nullptr;
    int _previewed = -1;
    /// The slots of a list preview.
    std::vector<Ref<Slot>> _list;
};

}  // namespace orvale
