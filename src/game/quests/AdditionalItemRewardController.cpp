/*
 * Works from one rising mark in the user data: rows with an Id at or below it are closed. Check
 * looks for an open row whose quest is complete and passes its Id to the quest stage for display.
 * Reward moves the mark and pays out, while CompleteQuestId moves it without paying.
 */
#include "game/quests/AdditionalItemRewardController.h"

#include "game/board/design/DataItem.h"
#include "game/data/UserData.h"
#include "game/economy/RewardController.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/QuestStage.h"

namespace orvale {
namespace {

template <class Match>
const AdditionalItemRewardDesign* FindLast(Match match) {
    // Searching from the back lets the last match in table order win, which is the highest Id only
    // while rows ascend by Id.
    const auto& rows = Design::All<AdditionalItemRewardDesign>();
    const auto found = std::find_if(rows.rbegin(), rows.rend(), match);
    return found == rows.rend() ? nullptr : &*found;
}

}  // namespace

Task<> AdditionalItemRewardController::Check() {
    co_await NextFrame();
    if (const auto* gift = FindDue(); gift && QuestStage::Exists()) QuestStage::ShowExtraReward(gift->Id);
}

const AdditionalItemRewardDesign* AdditionalItemRewardController::FindDue() const {
    return FindLast([this](const auto& gift) {
        return gift.Id > _user.AdditionalItemReward && _user.Quest->Completed.Contains(gift.ConditionQuestId);
    });
}

std::vector<RewardData> AdditionalItemRewardController::GetReward(int id) {
    std::vector<RewardData> items;
    if (const auto* gift = Design::Find<AdditionalItemRewardDesign>(id))
        for (const auto& [type, count] : DataItem::Parser(gift->RewardItems, gift->RewardCount))
            items.push_back(RewardData::Of(type, count));
    return items;
}

void AdditionalItemRewardController::Reward(int id) {
    if (id <= _user.AdditionalItemReward || !Design::Find<AdditionalItemRewardDesign>(id)) return;
    // Moving the mark before paying stops a repeated call at the guard above. It also closes lower
    // rows: with 3 and 5 both due, granting 5 ends the offer of 3.
    _user.AdditionalItemReward = id;
    for (const RewardData& reward : GetReward(id))
        for (int i = 0; i < reward.Count; ++i) _rewards.GetReward(reward.Item(), false, false, EarnedBy::ETC);
}

void AdditionalItemRewardController::CompleteQuestId(int qid) {
    // The maximum keeps the mark from falling: at mark 5, completing the quest of row 3 leaves 5.
    if (const auto* gift = FindLast([qid](const auto& row) { return row.ConditionQuestId == qid; }))
        _user.AdditionalItemReward = std::max(_user.AdditionalItemReward, gift->Id);
}

}  // namespace orvale
