#pragma once

#include "game/economy/RewardData.h"

namespace orvale {

/// Rewards as a screen shows them: an icon and a count each. It grants nothing.
class RewardsInfoData {
public:
    struct Row {
        std::string sprite;
        int count = 0;
        /// None for a row that is only a sprite.
        ItemType type = ItemType::None;
    };

    RewardsInfoData() = default;
    RewardsInfoData(ItemType type, int count) { Add(type, count); }
    /// From "Coin", "Diamond", "Energy", "huoli_wuqiong" or an item's name. Any other key is logged and left out.
    RewardsInfoData(std::string_view item, int count);
    /// Lists of unequal length are logged, and cut to the shorter.
    RewardsInfoData(const std::vector<ItemType>& types, const std::vector<int>& counts);
    RewardsInfoData(const std::vector<std::string>& sprites, const std::vector<int>& counts);
    /// From any reward keys of the shop. Every row is only a sprite.
    static RewardsInfoData GetRewardsInfo(const std::vector<std::string>& items, const std::vector<int>& counts);

    void Add(ItemType type, int count);
    void Add(std::string sprite, int count) { _rows.push_back({std::move(sprite), count}); }

    int Count() const { return static_cast<int>(_rows.size()); }
    const Row& operator[](int index) const { return _rows.at(index); }
    ItemType Type(int index) const { return _rows.at(index).type; }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

private:
    std::vector<Row> _rows;
};

namespace RewardDataAssistant {

RewardsInfoData ToRewardsInfoData(const std::vector<RewardData>& rewards);
inline RewardsInfoData ToRewardsInfoData(const RewardData& reward) { return ToRewardsInfoData(std::vector{reward}); }

}  // namespace RewardDataAssistant
}  // namespace orvale
