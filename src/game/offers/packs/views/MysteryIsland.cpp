// The mystery island for sale, and the time capsule that its story uncovers.
#include "engine/base/Design.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/ui/Button.h"
#include "game/app/GameSoundController.h"
#include "game/city/MapDataLocal.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/map/MapController.h"
#include "game/city_objects/DialogueController.h"
#include "game/data/GameBaseData.h"
#include "game/data/UserData.h"
#include "game/decorations/ChangeObjectController.h"
#include "game/economy/RewardsInfoData.h"
#include "game/economy/views/GetRewardPopup.h"
#include "game/foundation/TimeUtil.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopDataUtils.h"
#include "game/shop/views/ShopItemPopupBase.h"
#include "game/shop/views/ShopItemView.h"
#include "game/ui/UIMessages.h"
#include "game/ui/UIViewController.h"
#include "game/ui/widgets/PressingButton.h"

namespace orvale {
namespace {

// Serves both as the popup's target and as the key whose purchase count stops the automatic offer.
constexpr char IslandPack[] = "AreaMysteryIsland_0";

// Completes with the first pop of the named view and ignores pops of other views or of none. The
// name is copied into a string because the filter runs later, when the caller's view of it may no
// longer be valid.
Stream<UIViewPop> FirstPopOf(std::string_view viewName) {
    return MessageBus::Receive<UIViewPop>().First(
        [name = std::string(viewName)](const UIViewPop& pop) { return pop.View && pop.View->ViewName() == name; });
}

}  // namespace

/// Sells the passage to the island. Opened at start-up after its quest, it shows the island's gate once closed.
class MysteryIslandPurchasePopup final : public ShopItemPopupBase {
public:
    static constexpr int OPEN_QUEST_ID = 29999;

    static bool IsPackEnable() { return GameBaseData::GetRegularID("MysteryArea_UnlockSwitch") == 1; }

    void Construct(UserData& userData) {
        _userData = &userData;
        _targetKey = IslandPack;
    }

    void Show(bool instantAction = false, const ViewArgs& args = {}) override {
        // Without an argument the flag keeps its value. `CheckShow` relies on this: it sets the
        // flag and then calls `Show()` with none.
        if (const auto moves = ArgAt<bool>(args)) _hideMoveTarget = *moves;
        ShopItemPopupBase::Show(instantAction, args);
        // `CheckShow` looks for this entry, so any showing, including one the player asked for,
        // ends the automatic offer.
        _userData->FirstViewTime.Set(ViewDB::MysteryIslandPurchase, TimeUtil::Now());
    }

    /// Offers the island by itself after `delay` seconds, if it was never offered or bought.
    Task<> CheckShow(float delay) {
        if (!IsPackEnable() || _userData->FirstViewTime.Contains(ViewDB::MysteryIslandPurchase) ||
            ShopController::Instance->GetPurchaseCount(IslandPack) > 0)
            co_return;
        // The waits begin after the checks, so a player who does not qualify costs no delay.
        co_await NextFrame();
        co_await Delay(delay);
        _hideMoveTarget = true;
        Show();
    }

    // Does nothing while the scene, its managers or the gate are not available.
    void MoveTarget() const {
        const auto scene = SceneGame::Instance;
        if (!scene || !scene->mapManager || !scene->cameraManager) return;
        if (const Ref<Node> gate = scene->mapManager->GetPlaceable("FrontGate", 61)) scene->cameraManager->MoveTo(gate);
    }

private:
    void Bind(Refs& refs) override {
        ShopItemPopupBase::Bind(refs);
        refs("btnInfo", Btn_Info);
    }

    void Awake() override {
        ShopItemPopupBase::Awake();
        Btn_Info->DoWhenPressed = [this](bool) { OnInfoButtonClicked(); };
    }

    // Keeps the icon of the first reward alone, and leaves the list empty when there is none.
    void InitializeView() override {
        _imageItems.clear();
        if (const Ref<Sprite> icon = _shopItem->FirstRewardIcon()) _imageItems.push_back(icon);
    }

    void OnInfoButtonClicked() {
        const auto scene = SceneGame::Instance;
        const auto changes = ChangeObjectController::Instance;
        if (!scene || !scene->mapManager || !changes) return;
        const auto slot = scene->mapManager->GetChangeable("MysteryIsland", 0);
        if (!slot) return Log::Warning("The mystery island's slot is not loaded");
        // The info is set only when the change was accepted, so a refused change leaves it
        // untouched.
        if (changes->TryChange(slot, {.fromTutorial = false, .isCloseSelectButton = true}))
            changes->SetChangeableInfo(0);
    }

    /// Bought, it leaves at once: the island opens behind it.
    void AfterPurchased() override { HideForce(); }

    void OnFinishedHide() override {
        ShopItemPopupBase::OnFinishedHide();
        // The camera moves once the popup has finished hiding, when the gate can be seen.
        // `exchange` resets the flag at the same time, so a later showing without the argument
        // does not move the camera again.
        if (std::exchange(_hideMoveTarget, false)) MoveTarget();
    }

    UserData* _userData = nullptr;
    Ref<PressingButton> Btn_Info;
    bool _hideMoveTarget = false;
};

ORVALE_COMPONENT(MysteryIslandPurchasePopup)

/// The time capsule of the island: opened once, it plays its story and pays what it kept, and then the island's
/// gate takes its new look.
class TimeCapsulePopup final : public BasePopup {
public:
    static constexpr char ReceivedFlag[] = "ReceivedTimeCapsule";
    static constexpr int Received = 2;
    static constexpr int Dialogue = 2352001;
    static constexpr char RewardRow[] = "MysteryArea_TimeCapsuleReward";
    static constexpr char GateDecoration[] = "DecoFrontGate_MysteryIsland";

    void Construct(UserData& userData) { _mapData = userData.MapData.get(); }

private:
    void Bind(Refs& refs) override {
        refs("btnGetReward", Btn_GetReward);
        refs("btnClick", Btn_Click);
        refs("btnPressing", Btn_Pressing);
        refs("goTimeCapsuleOn", Go_TimeCapsuleOn);
        refs("goTimeCapsuleOff", Go_TimeCapsuleOff);
        refs("goInfoItems", Go_InfoItems);
    }

    void Awake() override {
        Btn_GetReward->OnClick().Subscribe(this, [this] {
            GameSoundController::PlayClick();
            // The capsule closes first, leaving the screen to the dialogue. `Open` then goes on
            // while the popup is hidden.
            Hide();
            Open();
        });
        Btn_Click->OnClick().Subscribe(this, [this] {
            GameSoundController::PlayClick();
            Hide();
        });
        Btn_Pressing->DoWhenPressed = [this](bool onOff) { OnInfoButtonClicked(onOff); };
    }

    void OnStartShow() override {
        // Cancels a hide still pending from the last showing, which could otherwise close the info
        // panel early in this one.
        infoBtnTimer.Clear();
        Go_InfoItems->SetActive(false);
        // The received flag picks one of two states: the closing button with the "off" capsule, or
        // the reward button with the "on" capsule.
        const bool received = IsReceived();
        Btn_Click->SetActive(received);
        Go_TimeCapsuleOff->SetActive(received);
        Btn_GetReward->SetActive(!received);
        Go_TimeCapsuleOn->SetActive(!received);
        BasePopup::OnStartShow();
    }

    // Only the value 2 counts as received; a missing flag or another number leaves the reward
    // open.
    bool IsReceived() const { return _mapData->MapAdditionalData.ETCDatas.GetOr(ReceivedFlag) == Received; }

    // Holding the button shows the items, and releasing it hides them 3 seconds later. Clearing
    // the timer first means that a new press within those seconds keeps the panel open instead of
    // letting the old timer close it.
    void OnInfoButtonClicked(bool onOff) {
        infoBtnTimer.Clear();
        if (onOff) return Go_InfoItems->SetActive(true);
        Clock::After(infoBtnTimer, 3, [this] { Go_InfoItems->SetActive(false); });
    }

    /// Pays once whichever way it goes: after the capsule's dialogue, or at once when none starts. Another press
    /// meanwhile replaces the wait rather than adding a payment.
    void Open() {
        _opening.Clear();
        Clock::AfterFrames(_opening, 1, [this] {
            // Read before the start, because `IsProgress` afterwards cannot tell this dialogue
            // from one already running. If one was running, the reward is paid at once instead of
            // waiting for the end of a dialogue that may not be this one.
            const bool wasTalking = DialogueController::IsProgress();
            if (DialogueController::Instance) DialogueController::Instance->StartDiaglogue(Dialogue);
            if (wasTalking || !DialogueController::IsProgress()) return Receive();
            FirstPopOf(ViewDB::FullDialogue).Subscribe(_opening, [this] { Receive(); });
        });
    }

    void Receive() {
        // Ends the wait that led here, and frees `_opening` for the wait on the reward popup
        // below.
        _opening.Clear();
        // Checked again at the moment of payment, since frames or a whole dialogue may have passed
        // since the button was shown.
        if (IsReceived()) return;
        _mapData->MapAdditionalData.SetValue(ReceivedFlag, Received);
        const auto* row = Design::Find<Game_BaseDesign>(RewardRow);
        if (!row) return Log::Error(std::string("No design row ") + RewardRow);

        std::vector<std::string> keys;
        std::vector<int> counts;
        // `Var_2` holds the keys and `Var_3` the counts at the same positions. With keys A, empty,
        // B and counts 5, 1, A is granted with 5, the empty key is skipped and B is passed with 0.
        for (size_t i = 0; i < row->Var_2.size(); ++i) {
            const std::string& key = row->Var_2[i];
            const int count = i < row->Var_3.size() ? row->Var_3[i] : 0;
            if (key.empty()) continue;
            Guarded([&] { ShopDataUtils::TryGetItem(key, count, EarnedBy::ETC, true); });
            // An item without a sprite has already been granted by this point; it is just left out
            // of the reward popup.
            if (ShopDataUtils::TryGetSprite(key, count).empty()) continue;
            keys.push_back(key);
            counts.push_back(count);
        }
        // Subscribed before the popup opens, so its closing cannot be missed. The gate changes
        // after the player has closed the rewards.
        FirstPopOf(ViewDB::GetReward).Subscribe(_opening, [this] { ChangeFrontGate(); });
        GetRewardPopup::Get()->SetView(RewardsInfoData::GetRewardsInfo(keys, counts));
    }

    void ChangeFrontGate() {
        // The map data takes the new gate first, whether or not the scene is loaded. The visible
        // gate follows a frame later, if its slot can be found.
        _mapData->SetChangeable("FrontGate", 0, GateDecoration, 0);
        // The lambda captures nothing and fetches the scene and controller again, as either may
        // have gone by the next frame.
        Clock::AfterFrames(_opening, 1, [] {
            const auto scene = SceneGame::Instance;
            const auto changes = ChangeObjectController::Instance;
            if (!scene || !scene->mapManager || !changes) return;
            if (const auto slot = scene->mapManager->GetChangeable("FrontGate", 0))
                changes->TryChange(slot, {.fromTutorial = false, .isCloseSelectButton = false});
        });
    }

    MapDataLocal* _mapData = nullptr;
    Ref<Button> Btn_GetReward, Btn_Click;
    Ref<PressingButton> Btn_Pressing;
    Ref<Node> Go_TimeCapsuleOn, Go_TimeCapsuleOff, Go_InfoItems;
    // Kept apart from `_opening`, so that pressing the info button or reopening the popup clears
    // this timer without cancelling a payment still waiting for its dialogue.
    Lifetime infoBtnTimer{this};
    // Holds one step at a time: the frame before the dialogue, the wait for its end, the wait for
    // the reward popup, then the gate's frame.
    Lifetime _opening{this};
};

ORVALE_COMPONENT(TimeCapsulePopup)

}  // namespace orvale
