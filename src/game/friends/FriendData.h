#pragma once

#include "engine/base/Fields.h"
#include "game/friends/IFriendData.h"

#include <memory>
#include <string>
#include <vector>

namespace orvale {

/// A friend on the game server, or a request from or to one.
struct FriendData : IFriendData {
    ORVALE_FIELDS(Name, UniqueID, Level, ProfileImg, LatestAccessTime, User, InteractionDatas,
                  OmitEmpty(InteractedDatas), InteractionCount, FriendType, presentUID, FriendRequestType)

    FriendData() = default;
    explicit FriendData(const UserModel& user);

    /// Also logs a present given in the save, so that a friend removed and added again waits for tomorrow.
    void AddInteraction(const std::string& key, bool checker) override;
    /// Takes fresh values from the server; the exchanges stay.
    void Update(const IFriendData& friendData) override;
    int GetFamiliarity() const override;
    bool CheckCanRemoveFriend() const { return true; }
    int GetCurrentExp() const { return 0; }
};

/// A heading between groups of a list: it offers nothing and counts for nothing.
struct FriendSeparatorData : IFriendData {
    int64_t LatestAddedTime = 0;
    int64_t LatestRequestedTime = 0;
    orvale::FriendState FriendState{};

    FriendSeparatorData(std::string heading, orvale::FriendRequestType requestType) {
        Name = std::move(heading);
        FriendType = orvale::FriendType::Separator;
        FriendRequestType = requestType;
    }

    bool CheckCanInteractionFriend(const std::string&) const override { return false; }
    bool CheckInteraction(const std::string&, int) const override { return false; }
    void AddInteraction(const std::string&, bool) override {}
    void AddInteractionCount(const std::string&, int) override {}
    int GetInteractionCount(const std::string&) const override { return 0; }
    bool CheckCanRemove() const override { return false; }
    bool CheckCanSendGift() const override { return false; }
    int GetCurrentLevel() const override { return 0; }
    int GetFamiliarity() const override { return 0; }
    bool CheckCanRemoveFriend() const { return false; }
    bool CheckCanAddFriend() const { return false; }
    bool CheckRequestedFriend() const { return false; }
    int GetCurrentExp() const { return 0; }
    void SetAddedTime() {}
    void SetMyFriend(const FriendData&) {}
};

namespace UserModelExtension {

std::vector<std::shared_ptr<FriendData>> ConvertData(const std::vector<std::shared_ptr<UserModel>>& users);
std::vector<std::shared_ptr<FriendData>> ConvertData(const std::vector<std::shared_ptr<UserModel::Friend>>& users);

}  // namespace UserModelExtension

}  // namespace orvale
