#pragma once

#include "engine/core/Container.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <functional>
#include <string>

namespace orvale {

class ChangeablePressInteractionObj;
class ScreenController;
class UIViewController;
class UserData;
struct ChangeOptions;
struct ChangeableObjectDesign;
struct LobbyObjectDesign;

/// What a caller of TrySetLobbyObject wants to hear of, and how it should go.
struct PlacementOptions {
    /// The popup has closed, or the player has been told that the decoration must wait.
    std::function<void()> afterFinished;
    /// The popup could not open.
    std::function<void()> afterFailed;
    /// The popup has just opened.
    std::function<void()> setInfo;
    /// Of the camera; zero for the usual one.
    Vec2 offset;
    /// False opens the popup even while the slot's quests are pending.
    bool NeedQuestJudge = true;
    /// The player may look, but not choose.
    bool isCloseSelectButton = false;
};

/// Grants decorations ("lobby objects") and brings them to their slots.
class LobbyObjectController final : public Object {
public:
    using Slot = ChangeablePressInteractionObj;

    static inline Ref<LobbyObjectController> Instance;

    LobbyObjectController(UserData& userData, Lazy<UIViewController> views, Lazy<ScreenController> screens);

    static bool IsLobbyObject(const std::string& key);
    /// Empty while the decoration's area is not loaded.
    static Ref<Slot> SlotOf(const LobbyObjectDesign& row);

    void AddLobbyObject(const std::string& key);
    /// One more copy of a counted decoration.
    void AddLobbyObjectInfo(const std::string& key);
    bool HaveLobbyObjectInfo(const std::string& key) const;
    /// Whether it is its slot's saved choice.
    bool IsCurrentSelected(const std::string& key) const;

    /// Puts a decoration into its slot without asking. False when the slot is not ready for it.
    bool StartChange(const std::string& key);
    /// Makes an owned decoration its slot's first variant, and shows it going up.
    void ShowChangeEffect(const std::string& key);
    /// Brings the player to the decoration's slot and opens the popup on it: now, or once the slot's quests are done.
    Task<> TrySetLobbyObject(const LobbyObjectDesign& row, PlacementOptions options = {}) {
        return Place(&row, std::move(options));
    }

private:
    Task<> StartUp();
    void GrantGatePlinth(const LobbyObjectDesign& row);
    Task<> Place(const LobbyObjectDesign* row, PlacementOptions options);
    Task<> PlaceOnceOpen(const LobbyObjectDesign* row, const ChangeableObjectDesign* kind);
    Task<bool> OpenPopup(const LobbyObjectDesign* row, ChangeOptions options);
    bool IsCityInView() const;

    UserData& _user;
    Lazy<UIViewController> _views;
    Lazy<ScreenController> _screens;
};

}  // namespace orvale
