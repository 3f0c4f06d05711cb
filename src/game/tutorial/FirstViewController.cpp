#include "game/tutorial/FirstViewController.h"

#include "engine/base/Design.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Templates.h"
#include "game/city/CityMessages.h"
#include "game/city/SceneGame.h"
#include "game/city_objects/DialogueController.h"
#include "game/data/GameBaseData.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/net/NetWorkController.h"
#include "game/offers/SubscribeVIPDataLocal.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/Shop_BaseDesign.h"
#include "game/shop/targeted/TargetedOffers.h"
#include "game/tutorial/IContentPossible.h"
#include "game/tutorial/TutorialMessages.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {
namespace {

constexpr int SettlingFrames = 5;
constexpr int BoosterPackDialogue = 209000;
constexpr int MysteryIslandQuest = 29999;

// TODO(offers): drop this once the starter pack, the booster pack and the island have their popups.
bool HasPopup(std::string_view viewName) { return TemplateExists("UI/View/View - " + std::string(viewName)); }

/// A check that fails is logged and counts as not shown, so that the others still get their turn.
bool Attempt(const std::function<bool()>& check) {
    bool shown = false;
    Guarded([&] { shown = check(); });
    return shown;
}

bool TryShow(std::string_view viewName, ViewArgs args = {}) {
    return HasPopup(viewName) && UIViewController::ShowView(viewName, std::move(args));
}

bool IsIslandForSale() { return GameBaseData::GetRegularID("MysteryArea_UnlockSwitch") == 1; }

}  // namespace

FirstViewController::FirstViewController(UserData& userData, QuestController& quests, ShopController& shop,
                                         TargetedOffers& offers, IContentPossible& gates)
    : _userData(userData), _quests(quests), _shop(shop), _offers(offers), _gates(gates) {
    Instance = this;
}

Task<> FirstViewController::StartInitializeAsync() {
    co_await WaitSceneGameAsync();
    bool isShowBoosterPack = false;
    try {
        isShowBoosterPack = co_await IntroduceBoosterPack();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    // TODO(lobby_event): start watching for an event's opening dialogue.
    MessageBus::Publish(GameInitializedDialogue{});

    co_await AnyOf(DialogueController::Instance->isProgress, _quests.InitializeComplete())
        .Where([this] { return _quests.InitializeComplete().Value(); })
        .DelayFrame(SettlingFrames)
        .Where([] { return !DialogueController::IsProgress(); });
    // TODO(offers): when IDeepLinkRewardController::FirstCheck() takes a link, wait for the end of the frame.
    ShowFirst(isShowBoosterPack);
    MessageBus::Publish(GameInitialized{});
}

Task<> FirstViewController::WaitSceneGameAsync() {
    if (!SceneGame::Exist()) co_await MessageBus::Receive<SceneGameInitialized>();
}

Task<bool> FirstViewController::IntroduceBoosterPack() {
    const bool canBuy = co_await _shop.CheckCanPurchase(DataShop::GetData("BoosterPack_0"));
    const auto* setting = Design::Find<Shop_BaseDesign>("BoosterPack_AppearQuest");
    if (!canBuy || !setting || !_quests.IsQuestClear(setting->Var_3)) co_return false;
    if (_userData.FirstViewTime.Contains(ViewDB::BoosterPack) || !HasPopup(ViewDB::BoosterPack)) co_return false;
    co_await DialogueController::Instance->StartDiaglogue(BoosterPackDialogue);
    co_return true;
}

void FirstViewController::ShowFirst(bool isShowBoosterPack) {
    bool showPopup = NetWorkController::IsNetworkAvailable() && ShowOffers(isShowBoosterPack);
    // TODO(lobby_event): ShowLobbyEventNoticePopups, ShowHalloweenEnd, ShowLobbyEventEndPopups; the first and the
    // last set showPopup.
    // TODO(season): ShowPeriodicalEventPopups, unless a lobby event's notice or end was shown.
    // TODO(guild): start ShowBingoEndPopups.
    showPopup |= Attempt([this] { return ShowSubscribePopup(); });
    if (!showPopup) Attempt([this] { return TryShowNewProfilePopup(); });
}

/// A targeted offer only fills the gap that the others leave, and does not count as a popup.
bool FirstViewController::ShowOffers(bool isShowBoosterPack) {
    bool shown = Attempt([this] { return ShowStarterPack(); });
    shown |= isShowBoosterPack && Attempt([] { return TryShow(ViewDB::BoosterPack); });
    shown |= Attempt([this] { return ShowMysteryIsland(); });
    if (!shown) Attempt([this] { return ShowShopAdvancedPopups(); });
    return shown;
}

bool FirstViewController::ShowStarterPack() {
    const std::string shopKey = "StarterPack_0";
    const bool isOn = Design::Get<Shop_BaseDesign>("StarterPack_AppearQuest").Var_4;
    const std::string viewKey = isOn ? ViewDB::StarterPack : ViewDB::StarterPack1;
    _userData.FirstViewTime.Add(viewKey, DateTime::MinValue());

    const DateTime now = AppUtils::GetGameTime();
    ShopLocal& shop = *_userData.Shop;
    if (!isOn || shop.GetEndTime(shopKey) < now || shop.GetPurchaseCount(shopKey) > 0) return false;
    if (!HasCooledDown(viewKey) || !TryShow(viewKey)) return false;
    _userData.FirstViewTime.Set(viewKey, now);
    return true;
}

bool FirstViewController::HasCooledDown(const std::string& viewKey) const {
    const int hours = Design::Get<Game_BaseDesign>("FirstViewCoolTime_" + viewKey).Var_1;
    return AppUtils::GetGameTime() > _userData.FirstViewTime.GetOr(viewKey).AddHours(hours);
}

bool FirstViewController::ShowMysteryIsland() {
    const auto show = [] { return TryShow(ViewDB::MysteryIslandPurchase, {true}); };
    if (!_userData.FirstViewTime.Contains(ViewDB::MysteryIslandPurchase) && IsIslandForSale() &&
        _quests.IsQuestClear(MysteryIslandQuest) && _shop.GetPurchaseCount("AreaMysteryIsland_0") == 0) {
        return show();
    }
    _userData.Quest->Completed.ObserveAdd()
        .First([](const ReactiveList<int>::Event& added) {
            return added.Value == MysteryIslandQuest && IsIslandForSale();
        })
        .Subscribe(this, show);
    return false;
}

bool FirstViewController::ShowShopAdvancedPopups() {
    for (const std::string& key : _userData.Shop->GetAdvancedAppearedKeys()) {
        const auto* offer = Design::Find<Shop_AdvancedDesign>(key);
        if (!offer || !IsDue(*offer)) continue;
        _offers.ShowShopAdvancedPopup(offer);
        return true;
    }
    return false;
}

bool FirstViewController::IsDue(const Shop_AdvancedDesign& offer) const {
    using enum ShopAdvancedPopup;
    const auto type = static_cast<ShopAdvancedPopup>(offer.PopupType);
    if (type != TimeLimit && type != Multiple && type != Simple) return false;

    const DateTime lastShown = _userData.Shop->GetAdvanced(offer.ShopKey).PopupViewTime;
    if (offer.FirstPopupCooltime != 0 && AppUtils::GetGameTime() < lastShown.AddHours(offer.FirstPopupCooltime)) {
        return false;
    }
    const ShopData entry = DataShop::GetData(offer.ShopKey);
    return entry && _shop.IsPurchasable(*entry) && entry->IsAvailableDate();
}

bool FirstViewController::ShowSubscribePopup() {
    const bool isVip = _userData.SubscribeVIP->CacheVipStatus.Value() == SubscribeStatus::True;
    return _gates.PossibleShopSale() && !isVip && TryShow(ViewDB::Subscribe);
}

bool FirstViewController::TryShowNewProfilePopup() {
    const std::vector<int> recent = _userData.ProfileData->RecentProfileImageList.Items();
    return !recent.empty() && TryShow(ViewDB::NewProfile, {recent});
}

Task<> FirstViewController::ShowDeferred(std::string viewName) {
    co_await Delay(1);
    if (SceneGame::Instance->DoingQuest()) co_await SceneGame::Instance->WaitDoingQuestFinishedAsync();
    co_await DialogueController::Instance->isProgress.WhereFalse();
    UIViewController::ShowView(viewName);
}

}  // namespace orvale
