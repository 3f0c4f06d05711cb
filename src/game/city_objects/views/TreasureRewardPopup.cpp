/*
 * Offers a set of rewards for a price and hands them over once the price is paid. SetView keeps
 * the price, the rewards and a callback, and fills the cells from them. A press on the button
 * charges the price through the two controllers given to Construct, then grants the kept rewards,
 * starts the effects from the cells, runs the callback and hides the popup. Construct has to run
 * first, because it connects the button and sets the controllers that payment needs.
 */
#include "game/city_objects/views/TreasureRewardPopup.h"

#include "engine/base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/app/GameSoundController.h"
#include "game/data/AtlasConfig.h"
#include "game/economy/CurrenciesData.h"
#include "game/economy/EnergyController.h"
#include "game/economy/FundController.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/shop/ShopDataUtils.h"

namespace orvale {
namespace {

// A reward without an item key takes the icon of its item type. One with a key is parsed as reward
// data and shows the icon of the first entry, or no sprite when nothing parses.
std::string IconOf(const RewardItemInfo& reward) {
    if (reward.item.empty()) return AtlasConfig::GetItemIcon(reward.itemType);
    const std::vector<RewardData> parsed = RewardData::Parse({reward.item}, {reward.itemCount});
    return parsed.empty() ? std::string() : parsed.front().Icon();
}

// Currencies other than Coin and Diamond give an empty name, so such a price has no icon.
const char* PriceIcon(Currencies currency) {
    return currency == Currencies::Coin ? "icon_coin" : currency == Currencies::Diamond ? "icon_diamond" : "";
}

}  // namespace

ORVALE_COMPONENT(TreasureRewardPopup)

void TreasureRewardPopup::Bind(Refs& refs) {
    refs("picture", _picture);
    refs("cells", _cells);
    refs("getReward", _getReward);
    refs("description", _description);
}

void TreasureRewardPopup::Construct(FundController& fundManager, EnergyController& energyManager) {
    _fundManager = &fundManager;
    _energyManager = &energyManager;
    // Read before SetPicture can replace the sprite, since SetPicture falls back to this name when
    // it is given an empty one.
    _templatePicture = _picture->SpriteName();
    _getReward->OnClick().Subscribe(this, [this] { OnGetRewardButtonClicked(); });
}

void TreasureRewardPopup::SetView(CostData costData, std::vector<RewardItemInfo> rewardItemDatas,
                                  std::function<void()> onReceived) {
    _costData = costData;
    _rewardItemDatas = std::move(rewardItemDatas);
    _onReceived = std::move(onReceived);
    SetCostInfo();
    for (size_t i = 0; i < _cells.size(); ++i) {
        // The cells are reused by each call, so those past the last reward are switched off: with
        // five cells and two rewards, cells 2 to 4 go dark and are left unfilled.
        _cells[i]->SetActive(i < _rewardItemDatas.size());
        if (i >= _rewardItemDatas.size()) continue;
        _cells[i]->Set("icon", IconOf(_rewardItemDatas[i]));
        const RewardItemInfo& reward = _rewardItemDatas[i];
        // A typed item shows its plain count, such as x3 for three. A reward of type None leaves
        // the wording to the shop, which also looks at the item key.
        _cells[i]->Set("text", reward.itemType == ItemType::None
                                   ? ShopDataUtils::CountText(reward.item, reward.itemCount)
                                   : Format("x{0}", reward.itemCount));
    }
}

void TreasureRewardPopup::SetPicture(std::string_view sprite) {
    _picture->SetSprite(sprite.empty() ? std::string_view(_templatePicture) : sprite);
}

void TreasureRewardPopup::SetCostInfo() {
    const bool isFree = _costData.currency == Currencies::None;
    _description->SetTerm(isFree ? "UITreasureReward_ReceiveDesc" : "UITreasureReward_LockDesc");
    _getReward->GetNode()->Set("icon", PriceIcon(_costData.currency));
    _getReward->GetNode()->Set("text",
                               isFree ? AppUtils::LocFormat("UITreasureReward_Receive") : ToText(_costData.cost));
}

// Tells whether the price was paid. A free treasure passes without touching a controller, and a
// currency without a case here counts as unpaid.
bool TreasureRewardPopup::UseCost() {
    const int cost = _costData.cost;
    switch (_costData.currency) {
        case Currencies::None: return true;
        case Currencies::Coin: return _fundManager->UseGold(cost, CoinSpent::ETC);
        case Currencies::Diamond:
            return _fundManager->UseJewel(cost, JewelSpent::MysteryIsland_ChestUnlock, {"MysteryIsland"});
        case Currencies::Energy: return _energyManager->UseEnergy(cost, EnergySpent::MysteryIsland_ChestUnlock);
        case Currencies::EventCoin: return _fundManager->UseEventCoin(cost);
        default: return false;
    }
}

void TreasureRewardPopup::OnGetRewardButtonClicked() {
    // Payment comes before anything is granted; when it is refused the popup stays open with its
    // rewards intact.
    if (!UseCost()) return;
    GameSoundController::PlayClick();
    for (const RewardItemInfo& reward : _rewardItemDatas) reward.GetReward(EarnedBy::ETC);
    // Effects start only where a reward has a cell: five rewards on three cells are all granted
    // above, but three of them fly.
    for (size_t i = 0; i < std::min(_cells.size(), _rewardItemDatas.size()); ++i) {
        const RewardItemInfo& reward = _rewardItemDatas[i];
        const Vec2 from = _cells[i]->Position();
        reward.item.empty() ? GetEffectController::Get(reward.itemType, from)
                            : GetEffectController::Get(IconOf(reward), from);
    }
    if (_onReceived) _onReceived();
    Hide();
}

}  // namespace orvale
