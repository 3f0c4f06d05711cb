/*
 * Picks the HUD element that a flying reward heads for, by item or by sprite name, and returns its
 * id rather than a node. Both paths try the specific targets first and fall back to more general
 * ones, so the order of the tests is part of the result. The answer also depends on whether the
 * player is in the city and, for items, on the board that is shown.
 */
#include "game/economy/FlightTargets.h"

#include "game/board/design/ItemDesign.h"
#include "game/data/ItemDataUtils.h"
#include "game/foundation/InjectId.h"

namespace orvale {
namespace {

const char* CounterOf(ItemCategory category) {
    switch (category) {
        case ItemCategory::Gold: return InjectId::RectTransformGold;
        case ItemCategory::XP: return InjectId::RectTransformLevel;
        case ItemCategory::Jewel: return InjectId::RectTransformJewel;
        case ItemCategory::huoli: return InjectId::RectTransformEnergy;
        case ItemCategory::jijie_muban_jingyanzhi: return InjectId::RectTransformSeasonXPMissionGame;
        case ItemCategory::shijian_jingyanzhi: return InjectId::RectTransformEventBoardButtonMissionGame;
        // Null tells ForItem that the category has no counter, and it goes on to choose by board.
        default: return nullptr;
    }
}

const char* CityButtonOf(MergeBoardIdent board) {
    switch (board) {
        case MergeBoardIdent::LemonTree: return InjectId::RectTransformEventBoardButton;
        case MergeBoardIdent::FlowerGarden: return InjectId::RectTransformFlowerBoardButton;
        case MergeBoardIdent::Farm: return InjectId::RectTransformFarmBoardButton;
        case MergeBoardIdent::CityMan:
        case MergeBoardIdent::Season: return InjectId::RectTransformCityManEventBoardButton;
        case MergeBoardIdent::Fortress: return InjectId::RectTransformFortressEventBoardButton;
        // Boards without a button of their own share the main one.
        default: return InjectId::RectTransformMainBoardButton;
    }
}

}  // namespace

const char* FlightTargets::StackOrBoardButton() const {
    return InCity() ? InjectId::RectTransformMainBoardButton : InjectId::StackButton;
}

const char* FlightTargets::ForItem(const ItemDesign& item, bool isCurrentBoardItemForce) const {
    // A counter wins over the force flag and over the item's board, so coins reach the gold
    // counter from anywhere.
    if (const char* counter = CounterOf(item.Type)) return counter;
    if (isCurrentBoardItemForce) return StackOrBoardButton();

    const MergeBoardIdent home = ItemDataUtils::GetBoard(item);
    if (InCity()) return CityButtonOf(home);
    // No board counts as the main one, so that an item of the main board still matches and goes to
    // the stack.
    const MergeBoardIdent shown = board == MergeBoardIdent::None ? MergeBoardIdent::Main : board;
    return home == shown ? InjectId::StackButton : InjectId::RectTransformLobbyHUDButton;
}

const char* FlightTargets::ForSprite(std::string_view name) const {
    // True if the name contains at least one of the parts. A name can satisfy several of the tests
    // below, and the first one wins.
    const auto has = [name](auto... parts) { return (Strings::Contains(name, parts) || ...); };

    if (has("img_Halloween_0") || name == "tuxiang_tubiao_wanshengjie_fangzi")
        return InjectId::RectTransformHalloweenPoint;
    // yingbi is a coin, shijian_yingbi an event coin, zuanshi a diamond and huoli_hezi the energy chest.
    if (has("EventCoin", "shijian_yingbi")) {
        return InCity() ? InjectId::RectTransformQuestButton : InjectId::RectTransformQuestButtonMissionGame;
    }
    // Event coins must be handled before this: "EventCoin" contains "Coin" and "shijian_yingbi"
    // contains "yingbi", so they would fly to the gold counter.
    if (has("Coin", "Gold", "yingbi")) return InjectId::RectTransformGold;
    if (has("Diamond", "Jewel", "zuanshi")) return InjectId::RectTransformJewel;
    // A name that also holds huoli_hezi_01 is the chest and not loose energy; it goes on to the
    // tests below and, if none fits, to the last line.
    if (has("Energy") && !has("huoli_hezi_01")) return InjectId::RectTransformEnergy;
    if (has("huoli_wuqiong", "Icon_Physical_strength")) return InjectId::RectTransformEnergy;
    if (has("XP")) return InjectId::RectTransformLevel;
    if (has("img_DecorItem_") || name.starts_with("deco_")) return InjectId::RectTransformLobbyHUDButton;
    if (Strings::Contains(Strings::ToLower(name), "plantxp")) {
        return InjectId::RectTransformFlowerBoardQuestPeriodicalPassPoint;
    }
    if (has("User_pic_", "yonghu_tupian_")) return InjectId::RectTransformSettingButton;
    // Whatever matched nothing ends here, an empty name included.
    return StackOrBoardButton();
}

}  // namespace orvale
