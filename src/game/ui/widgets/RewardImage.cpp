/*
 * Works out an icon name and an amount text for a reward and puts them on an image and an optional
 * label. An empty string hides its widget and a filled one shows it again, so one view can show
 * reward after reward, with SetOff in between.
 */
#include "game/ui/widgets/RewardImage.h"

#include "engine/base/Format.h"
#include "game/data/AtlasConfig.h"
#include "game/economy/CurrenciesData.h"
#include "game/economy/RewardData.h"
#include "game/foundation/TimeUtil.h"

namespace orvale {

ORVALE_COMPONENT(RewardImage)

namespace {

std::string IconOf(const RewardData& reward) {
    // Tested before the type, so an energy reward gets the energy icon whatever its RewardType
    // says.
    if (reward.Currency() == Currencies::Energy) return CurrenciesData::GetEnergyIcon();
    switch (reward.RewardType) {
        case RewardType::Currency: return CurrenciesData::GetCurrencyIcon(reward.Currency(), reward.Count);
        case RewardType::MissionGameItem: return AtlasConfig::GetItemIcon(reward.Item());
        case RewardType::LobbyItem: return AtlasConfig::GetLobbyItemIcon(reward.LobbyObjectKey());
        case RewardType::huoli_wuqiong: return AtlasConfig::GetShopIcon("huoli_wuqiong");
        default: return AtlasConfig::GetIcon(reward);
    }
}

// For huoli_wuqiong the count is in minutes and is shown as a time. Energy reads "+5", and a
// currency shows even "x1"; other rewards show "x3" for three but nothing for a single one.
std::string AmountOf(const RewardData& reward) {
    if (reward.RewardType == RewardType::huoli_wuqiong)
        return TimeUtil::ToDayTimeString(TimeSpan::FromMinutes(reward.Count));
    if (reward.Currency() == Currencies::Energy) return Format("+{0}", reward.Count);
    return reward.RewardType == RewardType::Currency || reward.Count > 1 ? Format("x{0}", reward.Count) : "";
}

}  // namespace

void RewardImage::Bind(Refs& refs) {
    refs("image", _image);
    refs.Optional("label", _text);
}

void RewardImage::SetIcon(const RewardData& reward) {
    const std::string icon = IconOf(reward);
    _image->SetSprite(icon);
    _image->SetActive(!icon.empty());
    if (!_text) return;
    const std::string amount = AmountOf(reward);
    _text->SetText(amount);
    _text->SetActive(!amount.empty());
}

void RewardImage::SetOff() {
    _image->SetActive(false);
    if (_text) _text->SetActive(false);
}

}  // namespace orvale
