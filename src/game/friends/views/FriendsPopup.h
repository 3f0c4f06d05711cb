#pragma once

#include "engine/core/Lifetime.h"
#include "game/friends/FriendsController.h"
#include "game/ui/BasePopup.h"

#include <functional>
#include <memory>
#include <vector>

namespace orvale {

struct FriendsDataLocal;
class Button;
class IIndicator;
class RecycleList;
class UserData;

/// Where a list of friends takes its rows from.
ORVALE_ENUM(FriendTabType, None = 0, MyFriend = 1, Recommended = 2, Received = 3, Request = 4, RemoveMyFriends = 5);

/// Opens the popup where friends are found and requests answered.
void OpenFriendsManaging();

/// The sign (`FriendsWaiting`) of a page of friends, for as long as `owner` lives: that the lists are asked of the
/// server, or that it could not be reached and the lists are the last ones read.
void ShowServerWord(Component& owner, const Ref<Node>& sign, const FriendsController& friends);

/// A list of friends in a popup: fills its rows from the controller by its tab and makes the cells.
class Friends_BaseListView : public Component {
public:
    void Construct(UserData& userData, FriendsController& friends, IIndicator& indicator);

    virtual FriendsViewType GetFriendsViewType() const;
    /// The buttons that a row's cell offers: a request list holds requests both ways.
    FriendsViewType ViewTypeOf(const IFriendData& row) const;
    void SetTab(FriendTabType tab) { currentFriendTabType = tab; }
    FriendTabType Tab() const { return currentFriendTabType; }
    /// Shows the rows from what the game last read at once, then as the server gives them.
    virtual Task<> SetViewAsync();
    void RemoveData(const IFriendData& data);
    void ChangeData(std::shared_ptr<IFriendData> data);
    /// Back to the top.
    void ReloadData();
    void RefreshActiveCellViews();
    /// Presents taken count towards the friends' present bar.
    virtual void AddPresent(int count, Vec2 fromPos);
    /// A cell gave or took a present.
    virtual void OnRowsChanged() {}
    /// Where an opened present flies to; none leaves it to the cell.
    virtual Ref<Node> PresentBar() const { return {}; }
    const std::vector<std::shared_ptr<IFriendData>>& Rows() const { return _datas; }
    FriendsController& Controller() const { return *_friendsManager; }
    FriendsDataLocal& Saved() const { return *_friendsDataLocal; }

protected:
    void Bind(Refs& refs) override;
    void Awake() override;
    /// Tells the template how many rows there are, for its empty look.
    virtual void OnReloaded();
    /// Takes the rows of the tab from the controller.
    Task<> FillRows();
    RecycleList& Scroller();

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
    Ref<Button> Btn_FriendsManaging;
    /// Says that the server is being asked.
    Ref<Node> _waiting;
    FriendsController* _friendsManager = nullptr;
    FriendsDataLocal* _friendsData = nullptr;
    UserData* _userData = nullptr;
    IIndicator* _indicator = nullptr;
    Lifetime Timer{this};
};

}  // namespace orvale
