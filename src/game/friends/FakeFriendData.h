#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Fields.h"
#include "engine/core/Stream.h"
#include "game/friends/IFriendData.h"

#include <string>
#include <string_view>

namespace orvale {

ORVALE_ENUM(AppearTimingType, QuestCleared = 1, LevelAchievement = 2);
ORVALE_ENUM(AppearType, Recommended = 1, Received = 2);
ORVALE_ENUM(GrowType, None = 0, EXPRatio = 1);
ORVALE_ENUM(RemovableType, Always = 0, Cant = 1);
ORVALE_ENUM(SendGiftType, None = 0, Number = 1, SteadyPeriod = 2, SteadyTime = 3);

/// How a neighbour is designed: looks, when they appear, how they grow and give. The table row and the saved
/// neighbour both carry it.
struct FakeFriendTraits {
    std::string CurrentName;
    int CurrentImage = 0;
    orvale::AppearTimingType AppearTimingType = orvale::AppearTimingType::LevelAchievement;
    int AppearTimingValue = 0;
    orvale::AppearType AppearType = orvale::AppearType::Recommended;
    orvale::GrowType GrowType = orvale::GrowType::EXPRatio;
    float GrowValue = 1;
    orvale::RemovableType RemovableType{};
    orvale::SendGiftType SendGiftType = orvale::SendGiftType::SteadyPeriod;
    int SendGiftValue = 1;
};

/// A neighbour whom the game plays: when they appear, how they grow and give, and their state as a friend. The
/// table row is the template; the save keeps a copy of each one who has appeared.
struct FakeFriendData : IFriendData, FakeFriendTraits {
    FakeFriendStatus Status{};
    orvale::FriendState FriendState{};
    ORVALE_FIELDS(CurrentName, CurrentImage, AppearTimingType, AppearTimingValue, AppearType, GrowType, GrowValue,
                  RemovableType, SendGiftType, SendGiftValue, Status, Name, UniqueID, Level, ProfileImg,
                  LatestAccessTime, InteractionDatas, InteractedDatas, InteractionCount, FriendState, presentUID,
                  FriendRequestType)

    FakeFriendData() { FriendType = orvale::FriendType::Fake; }
    /// The copy that enters the save: design, status and looks, with exchanges of its own.
    FakeFriendData(const FakeFriendData& clone);
    FakeFriendData& operator=(const FakeFriendData&) = default;

    bool CheckCanAppear() const override;
    void TryAppear() override;
    bool CheckCanSendGift() const override;
    void TrySendGift() override;
    bool CheckCanRemove() const override { return RemovableType == RemovableType::Always; }
    int GetCurrentLevel() const override;
    int GetCurrentExp() const;
    FakeFriendStatus GetFakeFriendStatus() const override;
    void SetFakeFriendStatus(FakeFriendStatus status) override;
    /// Taking a present also stamps when this neighbour last gave, which its present rule waits on.
    void AddInteraction(const std::string& key, bool checker) override;
    /// Without the cap of a server friend's.
    int GetFamiliarity() const override;

private:
    bool CheckInteracted(const std::string& key, int days) const;
};

/// One row of the table of neighbours, as designed.
struct FakeFriendDesign : FakeFriendTraits {
    static constexpr std::string_view TableName = "FakeFriendsList";

    std::string Key;
    ORVALE_FIELDS(Key, CurrentName, CurrentImage, AppearTimingType, AppearTimingValue, AppearType, GrowType, GrowValue,
                  RemovableType, SendGiftType, SendGiftValue)
};

/// A neighbour entered a status.
struct FakeFriendsUpdate {
    FakeFriendStatus targetStatus{};

    static void Publish(FakeFriendStatus status);
    /// Changes into `status`, and those without one; at most one signal a frame.
    static Stream<> Receive(FakeFriendStatus status);
};

}  // namespace orvale
