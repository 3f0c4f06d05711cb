/*
 * Shows the privileges, level gift and special pack of one VIP level, which the player may change
 * by tapping the strip. SetLevel chooses the level, redraws and scrolls to it, while Refresh
 * redraws the level already chosen. The level looked at and the player's own level are kept apart:
 * the first drives the lists and purchases, the second the progress bar and how far ahead the
 * strip may be opened. Claims and purchases pass a reach check first and end in a redraw.
 */
#include "game/offers/views/SubscribePrivilegeTab.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/data/UserData.h"
#include "game/economy/views/GetRewardPopup.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/offers/VipGiftController.h"
#include "game/offers/views/VipEventView.h"
#include "game/offers/views/VipWidgets.h"
#include "game/shop/BillingController.h"
#include "game/shop/ShopController.h"
#include "game/ui/ViewDB.h"

#include <cmath>

namespace orvale {
namespace {

/// How many levels beyond their own players may look at.
constexpr int LevelsAhead = 3;

// The profile image comes first while the gift is unclaimed. Once claimed, it stays only if the
// level also has a lobby object; a level with just the image then shows nothing. A level with just
// a lobby object shows that either way.
std::string ExclusivePicture(const VipLevelDesign& level, bool giftClaimed) {
    if (level.HaveVIPProfileImage && (!giftClaimed || level.HaveVIPLobbyObjects)) return level.VIPProfileImageKey;
    return level.HaveVIPLobbyObjects ? level.VIPLobbyObjectsKey : "";
}

}  // namespace

/// One level of the strip, under a bubble with the exclusive part of its gift.
class SubscribeLvItem final : public Component {
public:
    void SetItemInfo(const VipLevelDesign& level, int playerLevel, bool giftClaimed) {
        // The same limit as in LevelOnClick, so the look of a cell and its response to a tap
        // agree.
        const bool unlocked = level.Level <= playerLevel + LevelsAhead;
        GetNode()->Set("level", level.Level);
        GetNode()->Set("unlocked", unlocked);
        GetNode()->Set("own", level.Level == playerLevel);
        // An empty name leaves a locked level without a picture in its bubble.
        GetNode()->Set("head", unlocked ? ExclusivePicture(level, giftClaimed) : "");
    }
    void SetSelect(bool selected) { GetNode()->Set("selected", selected); }
};

ORVALE_COMPONENT(SubscribeLvItem)
ORVALE_COMPONENT(SubscribePrivilegeTab)

void SubscribePrivilegeTab::Construct(UserData& userData, SubscribeVIPController& vip, VipGiftController& gifts,
                                      ShopController& shop) {
    _userData = &userData;
    _vip = &vip;
    _gifts = &gifts;
    _shop = &shop;
}

void SubscribePrivilegeTab::Bind(Refs& refs) {
    refs("progress", _progress);
    refs("levelStrip", _levelStrip);
    refs("lvItem", _lvItem);
    refs("privileges", _privileges);
    refs("currentPrivilege", _currentPrivilege);
    refs("currentItemList", _currentItemList);
    refs("lvGift", _lvGift);
    refs("preferenceGift", _preferenceGift);
    refs("preferenceItemList", _preferenceItemList);
    refs("buyPack", _buyPack);
    refs("price", _price);
    refs("originalPrice", _originalPrice);
    refs("discount", _discount);
    refs("vipEventView", _vipEventView);
}

void SubscribePrivilegeTab::Awake() {
    ReactiveAssistant::OnClickSoundAsObservable(_lvGift).Subscribe(this, [this] { LevelGiftOnclick(); });
    ReactiveAssistant::OnClickSoundAsObservable(_buyPack).Subscribe(this, [this] { SpecialGiftOnclick(); });
}

// The level goes through ShownLevel first because the strip begins at 1, and a player of level 0
// has no cell there.
void SubscribePrivilegeTab::SetLevel(int level) {
    _currentVipLv = VipLevelData::ShownLevel(level);
    Refresh();
    // Refresh may just have created the cells, so the layout is brought up to date before their
    // positions are used for scrolling.
    Layout::ForceRebuild(_levelStrip->Content());
    // Cells are stored from index 0, so level 3 is found at index 2.
    _levelStrip->ScrollToNode(_cells.at(_currentVipLv - 1), 0, 0.5f);
}

// Needs a level set by SetLevel beforehand, as the design row and the gifts are looked up by it.
void SubscribePrivilegeTab::Refresh() {
    const auto& level = Design::Get<VipLevelDesign>(_currentVipLv);
    GetNode()->Set("isVip", _vip->IsActive());
    GetNode()->Set("specialOffer", !_userData->SubscribeVIP->FirstPurchase);
    GetNode()->Set("inReach", _gifts->RefusalOf(_currentVipLv) == VipGiftController::Refusal::None);
    AppUtils::LocFormat(_currentPrivilege, "Vip_Privilege_Level", _currentVipLv);
    _privileges->SetLevel(level);
    ShowProgress();
    ShowLevelStrip();
    ShowLevelGift(level);
    ShowSpecialPack(level);
    // Sent last, so that listeners reading CurrentVipLv find the tab already redrawn.
    _refreshed.OnNext();
}

void SubscribePrivilegeTab::ShowProgress() {
    // The player's own standing, as the passes tab shows it: the level looked at is the one whose privileges are
    // listed, and a bar from it would tell a player of level 0 that they stand at level 1.
    const int own = _vip->VipLevel().Value();
    _progress->SetLevel(own, _vip->IsActive());
    _progress->SetPoints(_userData->VipPoint.Value(), VipLevelData::GetDataNextLevel(own).VipPoint);
}

void SubscribePrivilegeTab::ShowLevelStrip() {
    for (int level = 1; level <= VipLevelData::GetLevelCount(); ++level) {
        // Cells are created once and reused later. Each is added in level order, which keeps level
        // n at index n - 1, and its click is subscribed only at creation, so redrawing adds no
        // second handler.
        if (std::ssize(_cells) < level) {
            const auto cell = _cells.emplace_back(Instantiate<SubscribeLvItem>(_lvItem, _levelStrip->Content()));
            cell->GetNode()->SetName(Format("level{0}", level));
            // The level is captured by value because the loop variable is gone by the time of the
            // click.
            ReactiveAssistant::OnClickSoundAsObservable(cell->GetComponent<Button>()).Subscribe(this, [this, level] {
                LevelOnClick(level);
            });
        }
        SubscribeLvItem& cell = *_cells[level - 1];
        cell.SetItemInfo(Design::Get<VipLevelDesign>(level), _vip->VipLevel().Value(),
                         _gifts->IsLevelGiftClaimed(level));
        cell.SetSelect(level == _currentVipLv);
    }
}

void SubscribePrivilegeTab::ShowLevelGift(const VipLevelDesign& level) {
    const bool claimed = _gifts->IsLevelGiftClaimed(level.Level);
    GetNode()->Set("giftClaimed", claimed);
    // The template's flag above reports the claim alone; the row's last argument also requires an
    // active subscription.
    SubscribeGiftItemInfo::FillRow(_currentItemList, level.LevelGift, level.LevelGistCount,
                                   claimed && _vip->IsActive());
}

void SubscribePrivilegeTab::ShowSpecialPack(const VipLevelDesign& level) {
    const ShopData pack = DataShop::Require(level.LevelSpecialPackKey);
    GetNode()->Set("packBought", _gifts->IsSpecialPackBought(level.Level));
    AppUtils::LocFormat(_preferenceGift, "Vip_Privilege_Packages", level.Level);
    SubscribeGiftItemInfo::FillRow(_preferenceItemList, pack->ItemKey, pack->ItemCount);
    _originalPrice->SetText(AppUtils::LocPrice(level.LevelSpecialPackPriceOriginal));
    _discount->SetText(Format("-{0}%", pack->DiscountedRate));
    // The dollar price is rounded up to whole points: 4.99 gives 5, and 5.00 stays 5.
    _vipEventView->OnSetVipPoints(static_cast<int>(std::ceil(pack->InAppUSD)));
    // Drops the price of the pack shown before, which could otherwise still overwrite the label
    // after a change of level.
    _priceText.Clear();
    BillingController::ObsLocalizedPrice(pack->InAppKey).Subscribe(_priceText, [this](const std::string& price) {
        _price->SetText(price);
    });
}

// A player of level 2 can open levels up to 5; tapping level 6 only brings the toast.
void SubscribePrivilegeTab::LevelOnClick(int level) {
    if (level > _vip->VipLevel().Value() + LevelsAhead)
        return ToastOverVipPage(AppUtils::LocFormat("Vip_LevelNotEnough_Tips"));
    SetLevel(level);
}

// Tells the player why the shown level is refused as well as returning the answer, so callers need
// no message of their own.
bool SubscribePrivilegeTab::CheckLevelInReach() const {
    using enum VipGiftController::Refusal;
    const auto refusal = _gifts->RefusalOf(_currentVipLv);
    if (refusal == NotVip) ToastOverVipPage(AppUtils::LocFormat("Vip_Purchase_Tips4"));
    if (refusal == LevelTooLow) ToastOverVipPage(AppUtils::LocFormat("Vip_LevelNotEnough_Tips"));
    return refusal == None;
}

void SubscribePrivilegeTab::LevelGiftOnclick() {
    // The reach check runs first, so a refused level is never passed to ClaimLevelGift. A claim
    // that fails ends here without a reward popup.
    if (!CheckLevelInReach() || !_gifts->ClaimLevelGift(_currentVipLv)) return;
    Refresh();
    const auto& level = Design::Get<VipLevelDesign>(_currentVipLv);
    GetRewardPopup::Get()->SetView(RewardsInfoData::GetRewardsInfo(level.LevelGift, level.LevelGistCount));
}

Task<> SubscribePrivilegeTab::SpecialGiftOnclick() {
    // A pack already bought is passed over silently, while a level out of reach gets its toast.
    if (!CheckLevelInReach() || _gifts->IsSpecialPackBought(_currentVipLv)) co_return;
    ShopController::Origins origins;
    // The positions are gathered before the wait, while the row still shows the pack being bought.
    for (const auto& slot : _preferenceItemList) origins.push_back(slot->GetNode()->Position());
    const ShopData pack = DataShop::Require(Design::Get<VipLevelDesign>(_currentVipLv).LevelSpecialPackKey);
    // The pack was fixed before the wait, so choosing another level meanwhile does not change what
    // is bought; the redraw then applies to the level chosen by that time.
    if (co_await _shop->TryPurchase(pack, ViewDB::Subscribe, origins)) Refresh();
}

}  // namespace orvale
