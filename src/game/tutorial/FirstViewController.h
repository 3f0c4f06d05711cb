#pragma once

#include "engine/core/Task.h"

#include <string>

namespace orvale {

class IContentPossible;
class IDeepLinkRewardController;
class LobbyEventController;
struct LobbyEventDesign;
class QuestController;
class ShopController;
class TargetedOffers;
class UserData;
struct Shop_AdvancedDesign;

/// Decides, once in a game scene, which offers and notices greet the player. The popups belong to their features.
class FirstViewController final : public Object {
public:
    static inline Ref<FirstViewController> Instance;

    FirstViewController(UserData& userData, QuestController& quests, ShopController& shop, TargetedOffers& offers,
                        IContentPossible& gates, IDeepLinkRewardController& deepLinks,
                        LobbyEventController& lobbyEvents);
    void Initialize() { StartInitializeAsync(); }

    /// Opens a view in a second, or after that when the city has finished changing and talking and the player rests.
    Task<> ShowDeferred(std::string viewName);

private:
    Task<> StartInitializeAsync();
    Task<> WaitSceneGameAsync();
    Task<bool> IntroduceBoosterPack();

    // A season's opening dialogue, once a player, when the season is first due.
    Task<> StartObserveLobbyEventDialogue();
    Task<bool> CheckStartDialogue(bool fromInit);
    bool NeedToStartDialogue() const;
    bool InPeriod(const LobbyEventDesign& row) const;
    /// Easter's front gate stands on its plinth for the whole season.
    void CheckAndShowSpecific(const LobbyEventDesign* row);
    void SetSpecific(const LobbyEventDesign* row);
    void PlaceEasterGate();
    void ShowFirst(bool isShowBoosterPack);

    // Each tells whether it opened its popup.
    bool ShowOffers(bool isShowBoosterPack);
    bool ShowStarterPack();
    bool ShowMysteryIsland();
    /// Once the quest that sells the island has played out: its dialogue would clear the popup away unseen.
    Task<> ShowMysteryIslandAfterItsQuest();
    bool ShowChristmasPack();
    bool ShowShopAdvancedPopups();
    bool ShowSubscribePopup();
    bool TryShowNewProfilePopup();
    /// A season's notice before its points begin; true when one was due, even if it had been seen too lately.
    bool ShowLobbyEventNoticePopups();
    void ShowNoticePopup(const LobbyEventDesign& row);
    Task<> ShowLobbyEventNoticeLater(const LobbyEventDesign* row);
    bool IsLobbyEventNoticeDue(const LobbyEventDesign& row) const;
    /// Halloween's end, once, for a player who met Halloween.
    void ShowHalloweenEnd();
    /// A season that is over for the player: its end popup once, then its pass while it still owes something.
    bool ShowLobbyEventEndPopups();
    /// The weekly pass's notice, the settlement of a past pass and the event's end popup.
    bool ShowPeriodicalEventPopups();
    Task<> ShowPeriodicalLater(bool endPopup);
    /// The end of a guild bingo the player took part in, once its card says it is over.
    Task<> ShowBingoEndPopups();
    Task<> ShowBingoEndPopupLater();
    /// The bingo screen, made without its show, fetches the last card and ranking and opens the end popup.
    Task<> ShowBingoEndPopup();
    bool ShowPeriodicalNotice();
    void ShowPeriodicalEndPopup();

    bool IsDue(const Shop_AdvancedDesign& offer) const;
    bool HasCooledDown(const std::string& viewKey) const;

    UserData& _userData;
    QuestController& _quests;
    ShopController& _shop;
    TargetedOffers& _offers;
    IContentPossible& _gates;
    IDeepLinkRewardController& _deepLinks;
    LobbyEventController& _lobbyEvents;
};

}  // namespace orvale
