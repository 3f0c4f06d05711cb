/*
 * Draws the parts that VIP views are built from: the points bar, the list of privileges and the
 * reward slots. Callers push values in through the setters, and nothing here follows the player's
 * data by itself. A reward slot remembers the name and flag of its last fill, and a tap works from
 * those. The tap leads to a profile picture, to the city with the decoration on show, or to a
 * toast naming an area still to be cleared.
 */
#include "game/offers/views/VipWidgets.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/city/map/MapAreaDesign.h"
#include "game/data/UserData.h"
#include "game/decorations/ChangeableObjectDesign.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/decorations/LobbyObjectDesign.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/offers/VipLevelData.h"
#include "game/profile_mail/ProfileImageController.h"
#include "game/profile_mail/views/ProfileScreens.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/ShopDataUtils.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/ScreenController.h"

namespace orvale {
namespace {

using ShopDataUtils::Kind;

/// From this level on the coin bonus takes the place of the daily diamonds in the list.
constexpr int CoinBonusLevel = 3;

// `value` does two jobs: it is the number put into the text of `term`, and at 0 or below it hides
// the line.
struct Privilege {
    const char* icon;
    const char* term;
    int value;
};

// Both orders hold seven entries, and the list matches them to its lines by position. The speed
// entry adds 100, so a reduction of 20 reads 120 and a level with none still shows its line at
// 100.
std::vector<Privilege> PrivilegesOf(const VipLevelDesign& level) {
    const Privilege gifts{"Icon_Daily_Gift_Thing", "Vip_Privilege_Detail8", 1};
    const Privilege energy{"icon_energy", "Vip_Privilege_Detail1", level.ExtraEnergyLimit};
    const Privilege diamonds{"icon_diamond", "Vip_Privilege_Detail2", level.DailyDiamonds};
    const Privilege speed{"ui_clock", "Vip_Privilege_Detail3", level.RechargeTimeReduce + 100};
    const Privilege coins{"icon_coin", "Vip_Privilege_Detail4", level.ShopExtraCoinResourcePer};
    const Privilege skips{"vip_privilege_skip", "Vip_Privilege_Detail5", level.QuestSkipChance};
    const Privilege slots{"vip_privilege_slots", "Vip_Privilege_Detail6", level.BackpackSpace};
    const Privilege prices{"vip_privilege_prices", "Vip_Privilege_Detail7", level.ShopPriceReduce};
    if (level.Level < CoinBonusLevel) return {gifts, diamonds, skips, energy, speed, slots, prices};
    return {gifts, skips, slots, energy, speed, coins, prices};
}

}  // namespace

void ToastOverVipPage(std::string_view text) { BubbleupNoticeView::Toast(text, {0, 370}); }

ORVALE_COMPONENT(VipProgressView)

void VipProgressView::Bind(Refs& refs) {
    refs("currentLv", _currentLv);
    refs("nextLv", _nextLv);
    refs("sliderBar", _sliderBar);
    refs("sliderText", _sliderText);
}

void VipProgressView::SetLevel(int level, bool active) {
    const int topLevel = VipLevelData::GetLevelCount();
    _currentLv->SetText(level);
    // At the top level both badges show the same number: with ten levels, level 10 gives min(11,
    // 10) = 10.
    _nextLv->SetText(std::min(level + 1, topLevel));
    GetNode()->Set("isVip", active);
    GetNode()->Set("isTop", level >= topLevel);
}

void VipProgressView::SetPoints(int points, int target, double value) {
    _sliderText->SetText(Format("{0}/{1}", points, target));
    // A target of 0 or less, such as the -2 a roll uses for a level without a row, fills the bar
    // instead of dividing by it. 100 of 400 gives 0.25; a value past the target is not capped
    // here.
    _sliderBar->SetValue(target > 0 ? static_cast<float>(value / target) : 1);
}

void VipProgressView::SetRollLevel(int level) { _nextLv->SetText(level); }

ORVALE_COMPONENT(VipPrivilegeList)

void VipPrivilegeList::SetLevel(const VipLevelDesign& level) {
    const std::vector<Privilege> privileges = PrivilegesOf(level);
    for (size_t i = 0; i < _lines.size(); ++i) {
        // `at` throws if the scene binds more lines than there are privileges; with fewer, the
        // last privileges are left out.
        const Privilege& privilege = privileges.at(i);
        _lines[i]->SetActive(privilege.value > 0);
        _lines[i]->Set("icon", privilege.icon);
        AppUtils::LocFormat(_lines[i]->GetComponentInChildren<Label>(), privilege.term, privilege.value);
    }
}

ORVALE_COMPONENT(SubscribeGiftItemInfo)

void SubscribeGiftItemInfo::Bind(Refs& refs) {
    refs("image", _image);
    refs("label", _label);
    refs("jump", _jump);
}

void SubscribeGiftItemInfo::Awake() {
    // The handler reads `_name` at the tap, not when it subscribes, so a slot filled again leads
    // to its new reward.
    ReactiveAssistant::OnClickSoundAsObservable(_jump->GetComponent<Button>()).Subscribe(this, [this] {
        if (ShopDataUtils::KindOf(_name) != Kind::ProfileImage) return PreviewDecoration();
        const ProfileImageDesign* picture = nullptr;
        if (ProfileImageController::IsProfileImage(_name, &picture)) ProfileScreens::ShowAtPicture(picture->Index);
    });
}

void SubscribeGiftItemInfo::FillRow(const std::vector<Ref<SubscribeGiftItemInfo>>& slots,
                                    const std::vector<std::string>& keys, const std::vector<int>& counts,
                                    bool isVipReceive) {
    // `counts` needs an entry for each key that gets a slot, or `at` throws. With three slots and
    // two keys the third is hidden; keys beyond the last slot are dropped.
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i]->SetActive(i < keys.size());
        if (i < keys.size()) slots[i]->SetItemInfo(keys[i], counts.at(i), isVipReceive);
    }
}

void SubscribeGiftItemInfo::SetItemInfo(const std::string& name, int count, bool isVipReceive) {
    _name = name;
    _isVipReceive = isVipReceive;
    const Kind kind = ShopDataUtils::KindOf(name);
    GetNode()->Set("exclusive", kind == Kind::Decoration || kind == Kind::ProfileImage);
    _image->SetSprite(ShopDataUtils::TryGetSprite_Shop(name, count));
    _label->SetText(ShopDataUtils::CountText(name, count));
    _label->SetActive(kind != Kind::Decoration);
    // The kind alone is not enough: the slot's node must also have `previews` set.
    _jump->SetActive((kind == Kind::Decoration || kind == Kind::ProfileImage) && GetNode()->Get("previews").AsBool());
}

void SubscribeGiftItemInfo::PreviewDecoration() {
    // The first required quest not yet completed ends the preview, and the toast names that
    // quest's area.
    for (const int quest : Design::Get<ChangeableObjectDesign>(_name).NeedCompleteQuest) {
        if (UserData::Instance->Quest->Completed.Contains(quest)) continue;
        const auto& area = Design::Get<MapAreaDesign>(Design::Get<QuestDesign>(quest).AreaGroupKey);
        return ToastOverVipPage(AppUtils::LocFormat("Tooltip_HaveToClearArea", AppUtils::LocFormat(area.NameKey)));
    }
    const LobbyObjectDesign& dress = Design::Get<LobbyObjectDesign>(_name);
    // The loop above has already checked the quests, hence `NeedQuestJudge = false`. The flag is
    // copied into the callback, which therefore doesn't depend on what this slot holds when it
    // runs.
    ScreenController::Instance->Transition(ScreenState::Lobby, [&dress, mayChoose = _isVipReceive] {
        LobbyObjectController::Instance->TrySetLobbyObject(
            dress, {.NeedQuestJudge = false, .isCloseSelectButton = !mayChoose});
    });
}

}  // namespace orvale
