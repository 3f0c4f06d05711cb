#pragma once

#include "engine/core/Lifetime.h"
#include "game/friends/FriendsController.h"
#include "game/ui/BasePopup.h"

#include <functional>
#include <memory>
#include <vector>

namespace orvale {

struct FriendsDataLocal;
class IIndicator;
class RecycleList;
class UserData;

/// Where a list of friends takes its rows from.
ORVALE_ENUM(FriendTabType, None = 0, MyFriend = 1, Recommended = 2, Received = 3, Request = 4, RemoveMyFriends = 5);

/// A list of friends in a popup: fills its rows from the controller by its tab and makes the cells.
class Friends_BaseListView : public Component {
public:
    void Construct(UserData& userData, FriendsController& friends, IIndicator& indicator);

    virtual FriendsViewType GetFriendsViewType() const { return FriendsViewType::MyFriends; }
    virtual Task<> SetViewAsync();
    void RemoveData(const IFriendData& data);
    void ChangeData(std::shared_ptr<IFriendData> data);
    /// Back to the top.
    void ReloadData();
    void RefreshActiveCellViews();
    const std::vector<std::shared_ptr<IFriendData>>& Rows() const { return _datas; }
    FriendsController& Controller() const { return *_friendsManager; }
    FriendsDataLocal& Saved() const { return *_friendsDataLocal; }

protected:
    void Bind(Refs& refs) override;
    void Awake() override;
    virtual void OnReloaded() {}

    Prefab cellViewPrefab;
    Prefab cellViewPrefabFake;
    Prefab cellViewSeparator;
    Ref<RecycleList> _scroller;
    FriendTabType currentFriendTabType = FriendTabType::MyFriend;
    std::string _tabName;
    std::vector<std::shared_ptr<IFriendData>> _datas;
    FriendsDataLocal* _friendsDataLocal = nullptr;
    FriendsController* _friendsManager = nullptr;
    IIndicator* _indicator = nullptr;
};

/// The friends popup: the player's friends, real and from the town, with a present to give and one to take each
/// day.
class FriendsPopup final : public BasePopup {
public:
    void Construct(FriendsController& friends, UserData& userData, IIndicator& indicator);

    /// Opens the popup.
    void SetView();
    Task<> SetViewAsync();
    /// Lets neighbours move on and fills the list again.
    void ReloadData();
    /// Fills the popup again at the next midnight.
    void StartTimer();

private:
    void Bind(Refs& refs) override;
    void OnStartShow() override;
    void OnStartHide() override;

    Ref<Friends_BaseListView> uiMyList;
    FriendsController* _friendsManager = nullptr;
    FriendsDataLocal* _friendsData = nullptr;
    UserData* _userData = nullptr;
    IIndicator* _indicator = nullptr;
    Lifetime Timer{this};
};

}  // namespace orvale
