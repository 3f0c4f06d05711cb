/*
 * Writes rewards into a row of views and later flies them from where those views stand. ShowAll
 * leaves a copy of each reward in its view and EffectReward reads those copies, so ShowAll has to
 * come first.
 */
#include "game/quests/views/QuestRewardView.h"

#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/CollectionUtils.h"

namespace orvale {
namespace {

// As the shop and the other reward pictures write them: energy is added, everything else counted.
std::string AmountText(const RewardData& reward) {
    // The count of this type is written as a duration, not as a number of pieces.
    if (reward.RewardType == RewardType::huoli_wuqiong) return AppUtils::GetOneDuration_Min(reward.Count);
    if (reward.RewardType == RewardType::Currency && reward.Currency() == Currencies::Energy)
        return Format("+{0}", reward.Count);
    return Format("x{0}", reward.Count);
}

}  // namespace

ORVALE_COMPONENT(QuestRewardView)

void QuestRewardView::Bind(Refs& refs) {
    refs("image", _image);
    refs("label", _text);
}

void QuestRewardView::ShowAll(const List& views, const std::vector<RewardData>& rewards) {
    for (size_t i = 0; i < views.size(); ++i) {
        QuestRewardView& view = *views[i];
        view.SetActive(i < rewards.size());
        // A view left over keeps its earlier reward, but it is inactive, and EffectReward passes
        // over it.
        if (i >= rewards.size()) continue;
        view._reward = rewards[i];
        view._image->SetSprite(rewards[i].Icon());
        view._text->SetText(AmountText(rewards[i]));
    }
}

void QuestRewardView::EffectReward(const List& views) {
    for (const auto& view : views)
        if (view->ActiveSelf()) Fly(view->_reward, view->GetNode()->Position());
}

void QuestRewardView::Fly(const RewardData& reward, Vec2 from) {
    // An item flies by its type, other rewards by their icon.
    if (reward.RewardType == RewardType::MissionGameItem) GetEffectController::Get(reward.Item(), from);
    else if (reward.RewardType != RewardType::LobbyItem) GetEffectController::Get(reward.Icon(), from);
}

}  // namespace orvale
