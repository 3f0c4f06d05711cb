#pragma once

#include "game/friends/FakeFriendData.h"

#include <memory>
#include <vector>

namespace orvale {

/// The town's neighbours who play friends, from the table "Friends/FakeFriendsList". Their ids are their places in
/// the table, so rows are only ever appended.
class FakeFriendsList {
public:
    std::vector<std::shared_ptr<FakeFriendData>> FakeFriendDatas;

    /// A fresh copy of the table, with names in the current language.
    static std::shared_ptr<FakeFriendsList> GetInstance();

    std::shared_ptr<FakeFriendData> GetFakeFriendData(const std::string& uniqueID) const;
    void StartAppear();
    std::vector<std::shared_ptr<FakeFriendData>> GetRecommendedList() const;
    void AddDebugFakeFriends(int id);
};

}  // namespace orvale
