// The cards that show more than the common one.
#include "game/foundation/AppUtils.h"
#include "game/net/CountryCodeUtils.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/shop/DataShop.h"
#include "game/shop/Shop_BaseDesign.h"
#include "game/shop/views/ShopItemView.h"

namespace orvale {

/// A pack of a rotating tab, with a banner of its own.
class ShopLimitedTimeItemView final : public ShopItemView {
public:
    void SetView(ShopData data) override {
        ShopItemView::SetView(data);
        const auto banner = std::ranges::find(_bannerSprites, data->Key, &ShopGiftBannerAsset::ShopGiftKey);
        GetNode()->Set("banner", banner == _bannerSprites.end() ? _defaultBanner : banner->Banner);
    }

private:
    struct ShopGiftBannerAsset {
        std::string ShopGiftKey, Banner;

        void Read(const Value& value) {
            ShopGiftKey = value["key"].AsString();
            Banner = value["banner"].AsString();
        }
    };

    void Bind(Refs& refs) override {
        ShopItemView::Bind(refs);
        refs("bannerSprites", _bannerSprites);
        refs("defaultBanner", _defaultBanner);
    }

    std::vector<ShopGiftBannerAsset> _bannerSprites;
    std::string _defaultBanner;
};

/// More time for a local event. The entry's first count is the minutes.
class ShopEventProlongItemView final : public ShopItemView {
public:
    void SetView(ShopData data) override {
        if (!data->ItemCount.empty()) SetProlongPeriod(data->ItemCount.front());
        GetNode()->Set("entryIndex", data->Index);
        ShopItemView::SetView(data);
    }

private:
    void SetProlongPeriod(int minutes) {
        constexpr int Hour = 60, Day = 24 * Hour;
        const auto [length, term] = minutes >= Day    ? std::pair(Day, "DurationInfo_JustDays")
                                    : minutes >= Hour ? std::pair(Hour, "DurationInfo_JustHours")
                                                      : std::pair(1, "DurationInfo_JustMinutes");
        GetNode()->Set("amount", Format("+{0}", minutes / length));
        GetNode()->Set("unit", AppUtils::LocFormat(term));
    }
};

/// Coins or diamonds for money, with its badge and what a VIP gets on top.
class ShopInAppItemView final : public ShopItemView {
public:
    void SetView(ShopData data) override {
        ShopItemView::SetView(data);
        GetNode()->Set("isCoin", IsCoin());
        GetNode()->Set("withEnergy", std::ranges::count(data->ItemKey, "Energy") > 0);
        GetNode()->Set("isBest", IsListed("InApp_BestProduct"));
        GetNode()->Set("isMost", IsListed("InApp_MostProduct"));
        OnSetVipStateInfo();
    }

private:
    void Awake() override {
        ShopItemView::Awake();
        SubscribeVIPController::Instance->VipLevel().Changes().Subscribe(this, [this] { OnSetVipStateInfo(); });
    }

    bool IsCoin() const { return Strings::Contains(GetShopData()->TabID, DataShop::Coins); }

    /// A country may have a list of its own.
    bool IsListed(const std::string& list) const {
        const auto* local = Design::Find<Shop_BaseDesign>(list + "_" + CountryCodeUtils::GetCode());
        return std::ranges::count((local ? *local : Design::Get<Shop_BaseDesign>(list)).Var_1, GetShopData()->Key) > 0;
    }

    int BonusAt(const VipLevelDesign* level) const {
        if (!level) return 0;
        return IsCoin() ? level->ShopExtraCoinResourcePer : level->ShopExtraDiamondResourcePer;
    }

    /// The player's own bonus, or else the lowest level that has one.
    void OnSetVipStateInfo() {
        if (!GetShopData()) return;
        const VipLevelDesign* level = VipLevelData::GetData(SubscribeVIPController::Instance->VipLevel().Value());
        for (const VipLevelDesign& row : Design::All<VipLevelDesign>()) {
            if (BonusAt(level) == 0) level = &row;
        }
        GetNode()->Set("vipBonus", BonusAt(level) == 0 ? "" : Format("{0}: +{1}%", level->Level, BonusAt(level)));
    }
};

ORVALE_COMPONENT(ShopLimitedTimeItemView)
ORVALE_COMPONENT(ShopEventProlongItemView)
ORVALE_COMPONENT(ShopInAppItemView)

}  // namespace orvale
