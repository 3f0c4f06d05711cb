/*
 * Fills the piggy banks as points are earned, decides which banks are on offer, and sends the
 * earned points flying to their buttons. AddAmount credits the saved banks at once and queues what
 * was gained by shop tab. SetPoints later empties that queue into effects, either when called
 * directly or when the lobby comes up with isShowEffect set. A lost or skipped effect therefore
 * never costs the player points. The queries read the saved data and the design rows, and treat a
 * missing one as zero points or as not purchasable.
 */
#include "game/offers/piggy_bank/PiggyBankController.h"

#include "engine/base/Design.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "game/data/UserData.h"
#include "game/economy/EnergyController.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/Disposables.h"
#include "game/foundation/InjectId.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/offers/PiggyBankDataLocal.h"
#include "game/offers/piggy_bank/Shop_PiggyBankDesign.h"
#include "game/offers/piggy_bank/views/ToPiggyBankEffect.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopLocal.h"
#include "game/ui/ScreenController.h"

namespace orvale {
namespace {

constexpr char EffectName[] = "ToPiggyBankEffect_LobbySummerPiggyBank";

/// The threshold from which it may be bought: the minimum, or without one the cap.
int Threshold(const Shop_PiggyBankDesign& design) {
    // With a minimum of 300 and a cap of 500 this gives 300; with a minimum of 0 it gives 500.
    return design.MinPurchasablePoint >= 1 ? design.MinPurchasablePoint : design.MaxPoint;
}

}  // namespace

// Shop and PiggyBankData are dereferenced and kept as references, so both must exist already and
// outlive the controller.
PiggyBankController::PiggyBankController(UserData& userData, SceneDisposable& sceneDisposable,
                                         Lazy<ScreenController> screenManager, Lazy<ShopController> shopManager)
    : _userData(userData),
      _shopLocal(*userData.Shop),
      _piggyBankData(*userData.PiggyBankData),
      _screenManager(screenManager),
      _shopManager(shopManager) {
    Instance = this;
    WatchLobby(sceneDisposable);
}

Task<> PiggyBankController::WatchLobby(SceneDisposable& sceneDisposable) {
    // The screen controller is first touched a frame later, so it need not be ready while this
    // controller is being constructed.
    co_await NextFrame();
    _screenManager->ScreenState()
        .Where([](ScreenState state) { return state == ScreenState::Lobby; })
        .Subscribe(sceneDisposable, [this](ScreenState) {
            // Without the flag the points stay queued and are merged with later ones.
            if (isShowEffect) SetPoints();
        });
}

// One earning can feed several banks: each saved bank whose design lists the earn type gets its
// own share. Banks without a design row, a matching type, a ratio or a shop entry are passed over.
void PiggyBankController::AddAmount(int value, PointEarnType earnType) {
    // Copied, since a receiver of the update may open another piggy bank.
    const auto saved = _piggyBankData.PiggyBankDatas.Items();
    for (const auto& [key, data] : saved) {
        const auto* design = Design::Find<Shop_PiggyBankDesign>(key);
        if (!design || !data) continue;
        const auto& types = design->EarnPointTypeList;
        const auto type = std::ranges::find(types, static_cast<int>(earnType));
        if (type == types.end()) continue;
        // Types and ratios are parallel lists, so the position of the type picks the ratio.
        const auto index = static_cast<size_t>(type - types.begin());
        if (index >= design->EarnPointRatioList.size()) continue;
        const ShopData entry = DataShop::GetData(key);
        if (!entry) continue;

        const float ratio = design->EarnPointRatioList[index];
        // The fraction is cut off: 25 at a ratio of 0.5 gives 12 points, and 5 at 0.1 gives none.
        const int points = static_cast<int>(ratio * static_cast<float>(value));
        // Read before the points go in, so the earning that fills the bank still counts as a
        // success. At 490 of 500 it is true; at 500 it is false.
        const bool isSuccess = data->CurrentAmount < design->MaxPoint;
        // Gains for the same tab are merged into one effect. Earnings of 10 and then 20 at a ratio
        // of 0.5 leave 30 in fromValue and 15 in toValue, with isSuccess from the latest.
        if (PiggyBankEffectData* queued = _tempEarnPoint.Find(entry->TabID)) {
            queued->fromValue += value;
            queued->toValue += points;
            queued->isSuccess = isSuccess;
        } else {
            _tempEarnPoint.Add(entry->TabID, {value, points, isSuccess});
        }
        data->AddAmount(points, design->MaxPoint);
        // Sent after the amount has changed, so a receiver that calls GetPoints reads the new
        // value.
        MessageBus::Publish(PiggyBankUpdate{PIggyBankUpdateType::Add, key});
    }
}

// Moves the bank on by one level. It publishes the same Add update as an earning, so receivers
// cannot tell the two apart by type.
void PiggyBankController::SetPiggyBank(const std::string& key) {
    const int level = _piggyBankData.GetLevel(key);
    _piggyBankData.SetData(key, level + 1);
    MessageBus::Publish(PiggyBankUpdate{PIggyBankUpdateType::Add, key});
}

int PiggyBankController::GetPoints(const std::string& DataKey) const {
    const auto data = _piggyBankData.GetData(DataKey);
    return data ? data->CurrentAmount : 0;
}

// The threshold itself is enough: with a minimum of 300 and a cap of 500, a bank is purchasable at
// 300 but not at its maximum until 500.
bool PiggyBankController::IsPiggyBankPurchasable(const std::string& DataKey) const {
    const auto data = _piggyBankData.GetData(DataKey);
    const auto* design = Design::Find<Shop_PiggyBankDesign>(DataKey);
    return data && design && data->CurrentAmount >= Threshold(*design);
}

bool PiggyBankController::IsPiggyBankMax(const std::string& DataKey) const {
    const auto data = _piggyBankData.GetData(DataKey);
    const auto* design = Design::Find<Shop_PiggyBankDesign>(DataKey);
    return data && design && data->CurrentAmount >= design->MaxPoint;
}

// Each condition applies only to entries that carry it, and the keys keep the order of
// GetAllDatas.
std::vector<std::string> PiggyBankController::GetAvailablePiggyBankList() const {
    std::vector<std::string> keys;
    for (const ShopData& entry : DataShop::GetAllDatas()) {
        if (!entry->Has(SaleType::PiggyBank)) continue;
        if (entry->Has(SaleType::LimitedPurchase) &&
            _shopLocal.CheckLimitedPurchase(entry->Key, entry->LimitedInfo_Cooltime))
            continue;
        // An OpenedLevel of 0 sets no limit. With 10, a player at level 9 is refused and one at
        // level 10 gets it.
        if (entry->Has(SaleType::LevelOpen) && entry->OpenedLevel > 0 && entry->OpenedLevel > _userData.Level.Value())
            continue;
        if (!entry->LobbyEventKeyList.empty()) {
            // Every event the entry names must be running.
            if (!LobbyEventController::Instance) continue;
            const auto running = LobbyEventController::Instance->GetCurrentEvents();
            if (!std::ranges::all_of(entry->LobbyEventKeyList,
                                     [&](const std::string& key) { return std::ranges::count(running, key) > 0; }))
                continue;
        }
        // Here one matching key is enough, unlike the lobby events above, which must all be
        // running.
        if (!entry->PeriodicalEventKeyList.empty()) {
            const auto* periodical = PeriodicalEventController::Instance.Get();
            if (!periodical || std::ranges::count(entry->PeriodicalEventKeyList, periodical->GetEventKey()) == 0)
                continue;
        }
        if (!entry->IsAvailableDate()) continue;
        keys.push_back(entry->Key);
    }
    return keys;
}

void PiggyBankController::SetPoints() {
    // The queue is emptied before anything is sent, so points queued meanwhile wait for the next
    // round and the loop runs over its own copy. An entry that cannot be shown is not put back.
    const auto queued = std::exchange(_tempEarnPoint, {});
    for (const auto& [tab, data] : queued) SendPointFX(tab, data);
    isShowEffect = false;
}

void PiggyBankController::FindTransforms() {
    // The effect parent alone tells whether the lookup was done, so the buttons are not searched
    // for again while it is set.
    if (_transformParent) return;
    _transformParent = FindInjected(InjectId::RectTransformGetEffectParent);
    _transformParentMainButton = FindInjected(InjectId::RectTransformMainBoardButton);
    _transformParentLemonButton = FindInjected(InjectId::RectTransformEventBoardButton);
    _transformParentFlowerButton = FindInjected(InjectId::RectTransformFlowerBoardButton);
    _transformParentCityManButton = FindInjected("RectTransformCityManEventBoardButton");
    _transformParentFortressButton = FindInjected("RectTransformFortressEventBoardButton");
    _transformParentFarmButton = FindInjected(InjectId::RectTransformFarmBoardButton);
}

// The board held by the energy controller picks the button. Without a controller, or for another
// board, the result is null and SendPointFX starts from the zero position.
Ref<Node> PiggyBankController::StartOfFlight() const {
    const EnergyController* energy = EnergyController::Instance.Get();
    switch (energy ? energy->boardIdent : MergeBoardIdent::None) {
        case MergeBoardIdent::Main: return _transformParentMainButton;
        case MergeBoardIdent::LemonTree: return _transformParentLemonButton;
        case MergeBoardIdent::FlowerGarden: return _transformParentFlowerButton;
        case MergeBoardIdent::CityMan: return _transformParentCityManButton;
        case MergeBoardIdent::Fortress: return _transformParentFortressButton;
        case MergeBoardIdent::Farm: return _transformParentFarmButton;
        default: return nullptr;
    }
}

void PiggyBankController::SendPointFX(const std::string& key, const PiggyBankEffectData& data) {
    // The key is the shop tab under which AddAmount queued the gain, not a bank's key. The target
    // is checked first, so no effect is spawned with nowhere to fly.
    const Ref<Node> target = _shopManager->GetButton(key);
    if (!target) return;
    FindTransforms();
    const Ref<ToPiggyBankEffect> effect = SpawnEffect(EffectName);
    if (!effect) return;
    const Ref<Node> start = StartOfFlight();
    effect->GetNode()->SetPosition(start ? start->Position() : Vec2{});
    effect->SetEffect(data, target);
}

// Does its own FindTransforms, so callers need no preparation. They must expect null when the
// template is missing, the spawn fails or the node lacks the component.
Ref<ToPiggyBankEffect> PiggyBankController::SpawnEffect(const std::string& effectName) {
    const std::string name = effectName.empty() ? "ToPiggyBankEffect" : effectName;
    if (!TemplateExists("Effect/" + name)) return nullptr;
    FindTransforms();
    const Ref<Node> node = GetEffectController::SpawnDespawnEffect(name, _transformParent);
    return node ? node->GetComponent<ToPiggyBankEffect>() : nullptr;
}

}  // namespace orvale
