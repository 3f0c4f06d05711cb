// The event shop's packages: real-money offers that open once enough decorations of a group have been bought, each
// once, with a deadline of its own from that moment.
#include "engine/base/Design.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Templates.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectMessages.h"
#include "game/economy/views/GetRewardPopup.h"
#include "game/foundation/AppUtils.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopDesign.h"
#include "game/shop/ShopLocal.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIMessages.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "game/ui/lobby/LobbyUIController.h"

namespace orvale {
namespace {

/// A package opened by a purchase waits this long before it is offered.
constexpr double PresentDelaySeconds = 2;
constexpr const char* FirstGroup = "First";
constexpr const char* ChristmasEvent = "Christmas_0";

bool AllHidden() {
    const Ref<GetRewardPopup> reward = GetRewardPopup::Instance;
    return (!UIViewController::Instance || UIViewController::Instance->IsEmpty()) && !(reward && reward->IsShown()) &&
           LobbyUIController::GetCount() == 0;
}

/// Offers the package in the first of the Christmas pack popups that this game has; the view is made when needed.
void PresentPackage(const std::string& key) {
    for (const char* view : {ViewDB::ChristmasMultiplePack, ViewDB::ChristmasShopPack}) {
        if (TemplateExists(std::string("View") + view)) {
            UIViewController::ShowView(view, {key});
            return;
        }
    }
}

}  // namespace

void LobbyEventController::SetShopPackages() {
    // The packages belong to the Christmas shop's time: once it is over, none opens.
    const LobbyEventDesign* christmas = DesignRow(ChristmasEvent);
    if (!CanUseEventPoint(ChristmasEvent) && (!christmas || christmas->GetShopEndDate() < AppUtils::GetGameTime()))
        return;
    _shopBaseDatas.clear();
    for (const Shop_InAppDesign& row : Design::All<Shop_InAppDesign>()) {
        const ShopData entry = DataShop::GetData(row.Key);
        if (entry && !entry->LobbyEventShopOpenedEventKey.empty()) _shopBaseDatas.push_back(entry);
    }
    for (const ShopData& entry : _shopBaseDatas) TryOpenShopPackage(*entry, true);
    MessageBus::Receive<PurchaseLobbyObjectMsg>()
        .Where([this](const PurchaseLobbyObjectMsg& msg) {
            return std::ranges::any_of(_shopBaseDatas, [&](const ShopData& entry) {
                return entry->LobbyEventShopOpenedEventKey == msg.EventKey;
            });
        })
        .Subscribe(this, [this](const PurchaseLobbyObjectMsg& msg) { TryOpenShopPackage(msg, false); });
}

void LobbyEventController::TryOpenShopPackage(const PurchaseLobbyObjectMsg& data, bool isImmediate) {
    const auto* row = Design::Find<LobbyEventShopDesign>(data.ObjectKey);
    if (!row) return;
    for (const ShopData& entry : _shopBaseDatas) {
        if (entry->LobbyEventShopOpenedEventKey != data.EventKey) continue;
        const std::string& group = entry->LobbyEventShopOpenedShopKey;
        const bool first = group == FirstGroup && row->GroupKey == GetFirstGroupKey(row->LobbyEvent);
        if (row->GroupKey == group || first) TryOpenShopPackage(*entry, isImmediate);
    }
}

void LobbyEventController::TryOpenShopPackage(const BaseShopData& shopData, bool isImmediate) {
    std::string group = shopData.LobbyEventShopOpenedShopKey;
    if (group == FirstGroup) group = GetFirstGroupKey(shopData.LobbyEventShopOpenedEventKey);
    if (GetShopPurchaseCount(shopData.LobbyEventShopOpenedEventKey, group) <
        shopData.LobbyEventShopOpenedPurchasedCount)
        return;
    ShopLocal& shop = *_userData.Shop;
    // Each package opens once and keeps its first deadline.
    if (shop.GetEndTime(shopData.Key).IsSet()) return;
    shop.SetEndTime(shopData.Key, AppUtils::GetGameTime().AddHours(shopData.ChangeToTargetEndTime));
    PresentOpenedPackage(shopData.Key, shopData.Has(SaleType::MultiplePack), isImmediate);
}

Task<> LobbyEventController::PresentOpenedPackage(std::string key, bool multiplePack, bool isImmediate) {
    if (!isImmediate) co_await Delay(PresentDelaySeconds);
    if (const auto screens = ScreenController::Instance;
        screens && screens->ScreenState().Value() != ScreenState::Lobby)
        co_await screens->WaitUntilScreen(ScreenState::Lobby);
    co_await NextFrame();
    while (!AllHidden()) {
        co_await AnyOf(MessageBus::Receive<UIViewPop>().AsUnit(), MessageBus::Receive<LobbyUIChangedMsg>().AsUnit());
        co_await DelayFrames(2);
    }
    // The others are reached through their lobby button.
    if (multiplePack) PresentPackage(key);
}

}  // namespace orvale
