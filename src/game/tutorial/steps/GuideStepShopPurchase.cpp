#include "game/tutorial/steps/GuideStepShopPurchase.h"

#include "engine/core/MessageBus.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "game/board/BoardMessages.h"
#include "game/board/MergeBoardController.h"
#include "game/data/UserData.h"
#include "game/foundation/InjectId.h"
#include "game/foundation/ScreenUtils.h"
#include "game/shop/DataShop.h"
#include "game/shop/PurchasedMsg.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/views/ShopItemView.h"
#include "game/shop/views/ShopPopup.h"
#include "game/tutorial/GuideController.h"
#include "game/tutorial/views/GuideDialog.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/tutorial/views/GuideHands.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {
namespace {

ShopPopup& Shop() { return *UIViewController::GetView<ShopPopup>(ViewDB::Shop, false); }

bool IsShopInView() { return UIViewController::CheckLastView(ViewDB::Shop); }

}  // namespace

void GuideStepShopPurchase::Register() {
    if (IsGiftGone()) return Finish();
    // A frame later, when the shop has filled its list and the other steps have placed their hands.
    AnyOf(GuideHands::SceneChanges(_game.Screens), _game.Guide.ObsPossibleShopSale().DistinctUntilChanged())
        .Do([this] { _waiting.Clear(); })
        .DelayFrame(1)
        .Where([this] { return Possible(); })
        .Subscribe(_unfinished, [this] {
            if (_game.IsBoardInView()) Run().CancelWith(_waiting);
            else if (IsShopInView()) OpenShop();
        });
    MessageBus::Receive<PurchasedMsg>().DelayFrame(1).Subscribe(
        _unfinished, [this](const PurchasedMsg& purchase) { OnPurchased(purchase.ShopKey); });
}

bool GuideStepShopPurchase::Possible() const {
    return _game.Guide.PossibleShopSale() && _game.Boards.BoardIdent().Value() == MergeBoardIdent::Main;
}

/// Any purchase for coins or diamonds uses it up.
bool GuideStepShopPurchase::IsGiftGone() const { return _game.User.Shop->IsFirstBuyFlashSaleItem; }

Task<> GuideStepShopPurchase::Run() {
    const Ref<Node> button = FindInjected(InjectId::ShopButton);
    co_await WaitUntil([button] { return button->ActiveInHierarchy(); });
    // The slide sets off from the button, so that the finger lands on it: a slide never quite reaches its far end.
    GuideHandClick::Spawn(button, {.Angle = -45, .Slide = Vec2{0, AppUtils::GetRelativeScreenY(-0.1f)}});
    GuideDialog::Get().Show({"TUTORIAL_UnlockShopSale", "TUTORIAL_ShopPurchase2", "TUTORIAL_ShopPurchase3"});
}

void GuideStepShopPurchase::OpenShop() {
    _game.User.Shop->SetPurchaseCount(DataShop::FlashSale0, 0);
    Shop().ShowTab(DataShop::FlashSale);
    // The box keeps clear of the whole flash sale that it speaks of, its renewal too, and not only of the free card.
    std::vector<Ref<Node>> inSight;
    if (const Ref<ShopItemView> card = Shop().GetItem(DataShop::FlashSale0)) {
        GuideHandClick::Spawn(card->GetPurchaseButton(), {.Offset = {60, -16}});
        for (Ref<Node> node = card->GetNode(); node; node = node->Parent())
            if (node->Name() == DataShop::FlashSale) inSight.push_back(node);
    }
    GuideDialog::Get().Show("TUTORIAL_ShopPurchase4", true, std::move(inSight));
    _cardShown = true;
}

void GuideStepShopPurchase::OnPurchased(const std::string& shopKey) {
    if (!IsGiftGone()) return;
    const bool followedTheHand = _cardShown && shopKey == DataShop::FlashSale0;
    Finish();
    GuideHandClick::Despawn();
    GuideDialog::Get().Hide();
    if (followedTheHand) LeadToStack();
}

Task<> GuideStepShopPurchase::LeadToStack() {
    if (_game.Views.ContainsName(ViewDB::Shop)) {
        if (IsShopInView()) GuideHandClick::Spawn(Shop().GetHideButton(), {.Offset = {-35, -30}, .Angle = -90});
        co_await _game.Views.WaitUntilHideForce(ViewDB::Shop);
        co_await NextFrame();
    }
    GuideHandClick::Spawn(FindInjected(InjectId::StackButton));
    co_await MessageBus::Receive<ItemStackPop>();
    GuideHandClick::Despawn();
}

}  // namespace orvale
