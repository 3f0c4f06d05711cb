#pragma once

#include "engine/core/OrderedMap.h"
#include "game/ui/lobby/LobbyHUDButton.h"

namespace orvale {

/// What covers the city has changed; `Count` things do now.
struct LobbyUIChangedMsg {
    int Count = 0;
};

/// The city's HUD. Its buttons leave while anything covers the city, and come back after the last cover.
class LobbyUIController final : public Component {
public:
    static inline Ref<LobbyUIController> Instance;
    /// Positions of screens are canvas units already.
    static constexpr float CanvasScale = 1;

    void Construct();

    /// Something covers the city, under a key of its own. Without a HUD these do nothing.
    static void Push(const std::string& key, LobbyBtnType btnType = LobbyBtnType::Default);
    static void Pop(const std::string& key);
    static int GetCount() { return Instance ? Instance->_uiStack.Count() : 0; }
    /// The buttons that are there ask their features again whether they are available, as they do on coming back.
    static void Recheck();

    /// Shows that group of buttons and hides the rest.
    void Show(LobbyBtnType btnType, float duration, float delay = 0);
    void Hide(float duration);

    /// For a button that is made at run time.
    void AddLobbyHUDButton(Ref<LobbyHUDButton> lobbyButton);
    void RemoveLobbyHUDButton(Ref<LobbyHUDButton> lobbyButton) { std::erase(_lobbyButtons, lobbyButton); }

    void UpdateMissionGameBtnPos();
    void UpdateLayoutGroupBtnPos();

private:
    void Bind(Refs& refs) override;
    void Cover(const std::string& key, LobbyBtnType btnType);
    void Uncover(const std::string& key);
    void SlideOut(const std::vector<Ref<LobbyHUDButton>>& buttons, float duration);
    std::vector<Ref<LobbyHUDButton>> Buttons();

    std::vector<Ref<LobbyHUDButton>> _lobbyButtons;
    LobbyBtnType _currentBtnType = LobbyBtnType::Default;
    Ref<Node> _boardColumn, _leftColumn;
    OrderedMap<std::string, LobbyBtnType> _uiStack;
    Lifetime _timer{this};
    Lifetime _slides{this};
};

}  // namespace orvale
