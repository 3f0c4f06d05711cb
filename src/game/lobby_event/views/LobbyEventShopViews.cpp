// The seasons' shops, the city's button to Halloween's, and the dot that says something there can be bought.
#include "engine/base/Format.h"
#include "engine/core/MessageBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/app/GameSoundController.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectMessages.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/lobby_event/views/LobbyEventShopPopup.h"
#include "game/quests/QuestController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/lobby/LobbyFeatureButton.h"

namespace orvale {

// Ties the Halloween and Christmas shops to the shared shop popup, and drives the lobby button and
// dot that lead to them. Each popup subclass sets the season in Initialize and adds its own steps
// around the base's show and hide. The button's tap fetches the Halloween popup and passes it an
// empty group key. Button and dot read the player's points from LobbyEventLocal and ask
// LobbyEventController what is open or purchasable, so Construct has to store both pointers before
// anything else runs.
class HalloweenShopPopup final : public LobbyEventShopPopup {
public:
    static inline Ref<HalloweenShopPopup> Instance;

private:
    void Initialize() override {
        // The base leaves the season at Default, so this has to be set before anything reads
        // _lobbyEvent.
        _lobbyEvent = LobbyEvent::Halloween_0;
        Instance = this;
    }
    void OnStartShow() override {
        LobbyEventShopPopup::OnStartShow();
        GameSoundController::PlayBGM(BGM::xu_wanshengjie_tanchu_huanxing);
        _userData->FirstViewTime.Set("HalloweenShop", AppUtils::GetGameTime());
    }
    void OnStartHide() override {
        LobbyEventShopPopup::OnStartHide();
        GameSoundController::PlayBGM();
    }
    void OnHelpButtonClicked() override { UIViewController::ShowView("TutorialHalloweenPoint"); }
};

class ChristmasShopPopup final : public LobbyEventShopPopup {
public:
    static inline Ref<ChristmasShopPopup> Instance;

private:
    void Initialize() override {
        _lobbyEvent = LobbyEvent::Christmas_0;
        Instance = this;
    }
    void OnStartShow() override {
        LobbyEventShopPopup::OnStartShow();
        _userData->FirstViewTime.Set("ChristmasShop", AppUtils::GetGameTime());
        // Group "Mansion" turns background 0 off and background 1 on; any other group, the empty
        // one included, does the reverse. The size checks let a prefab bind fewer than two.
        const bool mansion = _groupKey == "Mansion";
        if (!_goBGs.empty()) _goBGs[0]->SetActive(!mansion);
        if (_goBGs.size() > 1) _goBGs[1]->SetActive(mansion);
    }
    void OnHelpButtonClicked() override { UIViewController::ShowView("TutorialChristmasPoint"); }
};

ORVALE_COMPONENT(HalloweenShopPopup)
ORVALE_COMPONENT(ChristmasShopPopup)

/// The city's way into a season's shop, with its balance. Shown while the shop takes points.
class LobbyEventShopButton : public LobbyFeatureButton {
public:
    void SetObject(bool onOff) override {
        const auto hudButton = GetComponent<LobbyHUDButton>();
        // Only switching on can be refused: while the HUD button is not showed, the call returns
        // with the object and its text left as they were. Switching off always goes through, as
        // does a button without a LobbyHUDButton.
        if (onOff && hudButton && !hudButton->IsShowed()) return;
        LobbyFeatureButton::SetObject(onOff);
        if (Text_Point) Text_Point->SetActive(onOff);
    }

    // Needs _lobbyEventLocal set and Text_Point bound, since the callback uses the label without a
    // null check.
    virtual void SetText() {
        _lobbyEventLocal->GetEventPoint("Halloween_0").Subscribe(this, [this](int value) {
            AppUtils::LocSetFont(Text_Point, std::to_string(value));
        });
    }
    virtual void ShowPopup() = 0;

protected:
    void Bind(Refs& refs) override { refs.Optional("Text_Point", Text_Point); }

    LobbyEventLocal* _lobbyEventLocal = nullptr;
    LobbyEventController* _lobbyEventManager = nullptr;
    Ref<Label> Text_Point;
};

class HalloweenShopButton final : public LobbyEventShopButton {
public:
    void Construct(UserData& userData, LobbyEventController& lobbyEventManager) {
        _lobbyEventLocal = userData.LobbyEventLocal.get();
        _lobbyEventManager = &lobbyEventManager;
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [this] { ShowPopup(); });
        if (Text_Point) SetText();
        // CantEnable reads _lobbyEventManager, so this must follow its assignment. With points
        // usable, CantEnable gives false and SetObject receives true.
        SetObject(!CantEnable());
        TimeUtil::IntervalDay().Subscribe(this, [this] { TrySetObject(); });
        // First ends this subscription after one true value; from then on only the day signal
        // calls TrySetObject from here.
        lobbyEventManager.ObservableCanUseEventPoint().WhereTrue().First().Subscribe(this, [this] { TrySetObject(); });
    }

    bool CantEnable() override { return !_lobbyEventManager->CanUseEventPoint("Halloween_0"); }

    void ShowPopup() override {
        // When no view comes back, the tap does nothing.
        if (const auto shop = UIViewController::GetView<HalloweenShopPopup>("HalloweenShop", false)) {
            shop->TryShowAsync(true, {});
        }
    }
};

ORVALE_COMPONENT(HalloweenShopButton)

/// Lit while a season, or one group of its shop, has a row that can be bought now.
class RedDotLobbyEventShopView final : public Component {
public:
    void Construct(UserData& userData, LobbyEventController& lobbyEventManager, QuestController& questManager) {
        _lobbyEventLocal = userData.LobbyEventLocal.get();
        _lobbyEventManager = &lobbyEventManager;
        // Derived from the bound enum, and needed by both the point lookup and Check below.
        _lobbyEventStr = EnumName(_lobbyEvent);
        ReactiveInt& point = _lobbyEventLocal->GetEventPoint(_lobbyEventStr);
        // Sets the starting state without waiting for a signal.
        Check();
        // Any one of four signals repeats the check: a change in points, a new day, quest progress
        // or a lobby object purchase.
        AnyOf(point.Changes().AsUnit(), TimeUtil::IntervalDay(), questManager.ObservableQuest(),
              MessageBus::Receive<PurchaseLobbyObjectMsg>().AsUnit())
            .Subscribe(this, [this] { Check(); });
    }

    void Check() {
        // An empty group key asks about the whole season; otherwise one purchasable row in that
        // group is enough to light the dot.
        const bool on = _groupKey.empty()
                            ? _lobbyEventManager->HasPurchasableShop(_lobbyEventStr)
                            : !_lobbyEventManager->GetPurchasableShopList(_lobbyEventStr, _groupKey).empty();
        SetActive(on);
    }

private:
    void Bind(Refs& refs) override {
        refs("lobbyEvent", _lobbyEvent);
        // Left unbound, the key stays empty and the dot covers the whole season.
        refs.Optional("groupKey", _groupKey);
    }

    LobbyEventLocal* _lobbyEventLocal = nullptr;
    LobbyEventController* _lobbyEventManager = nullptr;
    LobbyEvent _lobbyEvent = LobbyEvent::Default;
    std::string _groupKey, _lobbyEventStr;
};

ORVALE_COMPONENT(RedDotLobbyEventShopView)

}  // namespace orvale
