#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/Enums.h"
#include "game/shop/BaseShopData.h"
#include "game/ui/scroll/SimpleScrollRect.h"

#include <map>
#include <string>
#include <vector>

namespace orvale {

class LobbyEventController;
class ShopController;
class UserData;
class VipEventView;
struct QuestLocal;
struct ShopLocal;

/// The page template of the summer calendar's pack banner.
inline constexpr char SummerCalendarBannerPage[] = "SummerCalBanner_PearlPack";

/// The summer calendar's paged banner of the event's seasonal packs from the shop; it moves on by itself.
class SummerCalendarBannerScrollerView final : public SimpleScrollRect {
public:
    void Construct(UserData& userData, LobbyEventController& lobbyEventManager, ShopController& shopManager);
    /// Makes a page for each of the event's packs that can be bought; hidden without one.
    void SetView(LobbyEvent lobbyEvent);

private:
    void Bind(Refs& refs) override;

    std::vector<ShopData> _dataList;
    UserData* _userData = nullptr;
    ShopController* _shopManager = nullptr;
    /// Where the pages are made: the pager's content.
    Ref<Node> _scrollContent;
};

/// One page of the summer calendar's pack banner: a seasonal pack's pictures, title, price and discount. A tap
/// opens the pack's offer and steps the calendar aside.
class SummerCalendarBannerItemView final : public SimpleScrollItem {
public:
    /// Pictures by shop key, as the page's template lists them.
    struct SpriteDict {
        std::map<std::string, std::string> sprites;
        void Read(const Value& value);
        void Apply(const Ref<Sprite>& image, const std::string& key) const;
    };

    void SetData(UserData& userData, ShopController& shopManager, ShopData data);
    void SetView() override;
    bool IsAvailable() override;
    bool IsMultiplePack() const;
    bool IsTriplePack() const;
    void OnButtonClicked();
    const ShopData& Data() const { return _data; }

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void BindPrice(const Ref<Label>& text, const std::string& productId);

    Ref<Button> Btn_Banner;
    SpriteDict _bannerSprites, _bannerBgSprites, _iconSprites;
    Ref<Sprite> _imageBanner;
    Ref<Label> _textTitle, _textPriceBeforeSaled, _textPrice, _textSale, _textSaleDescription;
    Ref<Sprite> _imageBannerBg, _icon;
    Ref<VipEventView> vipEventView;
    ShopController* _shopManager = nullptr;
    ShopLocal* _shopLocal = nullptr;
    QuestLocal* _questLocal = nullptr;
    /// The pack shown, and its prices from the store until the page shows another.
    ShopData _data;
    Lifetime _prices{this};
};

}  // namespace orvale
