/*
 * Carries out one purchase with event points: every check comes first, and only then are items
 * granted, the purchase counted, the points spent and the profile saved. A refusal therefore
 * changes neither items nor points. Decorations leave this path early for a popup of their own.
 * The calling shop joins in through optional callbacks.
 */
#include "game/lobby_event/shop/LobbyEventShopPurchase.h"

#include "engine/base/Design.h"
#include "game/analytics/AnalyticsController.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/lobby_event/shop/LobbyEventChangeObjectPopup.h"
#include "game/shop/ShopDataUtils.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {

bool LobbyEventShopPurchase::Make(LobbyEventController& events, LobbyEventLocal& local, UserData& userData) const {
    const auto row = Design::Find<LobbyEventShopDesign>(RowKey);
    if (!row) {
        AppUtils::Error("LobbyEventShopDesign has no row " + RowKey);
        return false;
    }
    // A limit of -1 means unlimited; with a limit of 3, the fourth attempt is refused without a
    // toast.
    if (row->PurchasableCount != -1 && local.GetPurchaseCount(EventKey, RowKey) >= row->PurchasableCount) return false;
    // A shop whose own end has passed takes no more points, though it may still be on the screen.
    if (!events.CanUseEventPoint(EventKey)) {
        BubbleupNoticeView::Toast(AppUtils::LocFormat("LobbyEventShop_Closed"));
        return false;
    }
    if (!row->LobbyObject.empty()) {
        // The popup is fetched before the shop steps aside, so if there is none the shop stays
        // open. False is returned because nothing has been bought yet.
        const auto popup =
            UIViewController::GetView<LobbyEventChangeObjectPopup>(ViewDB::LobbyEventChangeObject, false);
        if (!popup) return false;
        if (StepAside) StepAside();
        popup->SetView(RowKey);
        return false;
    }
    if (events.GetEventPoint(EventKey) < row->Cost) {
        BubbleupNoticeView::Toast(LackText);
        AnalyticsController::LogEvent_CURRENCY_LACK("EventPoint", row->Cost, {"Purchase", row->Key});
        return false;
    }
    for (size_t i = 0; i < row->ItemKey.size(); ++i) {
        // A key without a matching count grants one: three keys with counts 5 and 2 give 5, 2 and
        // 1.
        ShopDataUtils::TryGetItem(row->ItemKey[i], i < row->ItemCount.size() ? row->ItemCount[i] : 1, EarnedBy::ETC,
                                  true);
    }
    if (Fly) Fly();
    local.PurchaseItem(EventKey, RowKey);
    // Spend replaces the default spending, so the points are taken by one of the two, not both.
    if (Spend) Spend(row->Key, row->Cost);
    else events.UseEventPoint(EventKey, row->Cost, row->Key, EventPointSpentCategory::Buy_Item);
    // Saved last, so the items, the purchase count and the spent points go into the same save.
    UserProfileSaveController::Save(userData, true);
    if (const auto server = UserProfileSaveServerController::Instance) server->RequestAsync();
    return true;
}

}  // namespace orvale
