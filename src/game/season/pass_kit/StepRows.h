#pragma once

#include "game/board/design/DataItem.h"
#include "game/economy/RewardData.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

/// What a row of a pass's step table pays and asks for, whichever pass's table it is: a row with the columns
/// Reward, RewardCount, RewardVip, RewardVipCount, NeedItem and NeedItemCount.
namespace orvale::StepRows {

/// The free or the VIP reward of the row; none for a missing row or an empty cell.
template <class Row>
std::optional<RewardData> Reward(const Row* row, bool isVip) {
    if (!row) return std::nullopt;
    // An empty cell is no reward; read as a name it would be a decoration without a key.
    if ((isVip ? row->RewardVip : row->Reward).empty()) return std::nullopt;
    const std::vector<RewardData> rewards = isVip ? RewardData::Parse({row->RewardVip}, {row->RewardVipCount})
                                                  : RewardData::Parse({row->Reward}, {row->RewardCount});
    if (rewards.empty()) return std::nullopt;
    return rewards.front();
}

/// The items the row asks to be delivered, with their counts; none for a missing row.
template <class Row>
std::vector<std::pair<ItemType, int>> Needs(const Row* row) {
    std::vector<std::pair<ItemType, int>> needs;
    if (!row) return needs;
    const size_t count = std::min(row->NeedItem.size(), row->NeedItemCount.size());
    for (size_t i = 0; i < count; ++i)
        needs.emplace_back(DataItem::GetItemType(row->NeedItem[i]), row->NeedItemCount[i]);
    return needs;
}

}  // namespace orvale::StepRows
