#pragma once

#include "engine/core/Lifetime.h"
#include "game/friends/views/FriendsPopup.h"
#include "game/ui/widgets/CountBadge.h"

#include <vector>

namespace orvale {

class Button;
class Label;
class Pager;
struct ProfileDataLocal;
class TextField;
class Toggle;

/// The suggestions, with a search by name and a refresh that cools down.
class Friends_RecommendListView final : public Friends_BaseListView {
public:
    FriendsViewType GetFriendsViewType() const override { return FriendsViewType::Recommended; }
    /// A search text is entered.
    bool CheckSearch() const;
    Task<> SetViewAsync() override;
    Task<> SetViewSearchAsync();
    void StartSearchCooltimer();
    void OnSearchButtonClicked();
    void OnRefreshButtonClicked();

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    Ref<TextField> InputField_Friend;
    Ref<Node> InputField_Text;
    Ref<Button> Btn_Search;
    Ref<Button> Btn_Refresh;
    Ref<Button> Btn_Remove;
    Ref<Label> Text_Cooltime;
    Lifetime searchTimer{this};
};

/// Requests both ways, under their two headings.
class Friends_RequestListView final : public Friends_BaseListView {
public:
    FriendsViewType GetFriendsViewType() const override { return FriendsViewType::Request; }
};

/// The friends who may be removed, with their count against the limit.
class Friends_RemoveListView final : public Friends_BaseListView {
public:
    FriendsViewType GetFriendsViewType() const override { return FriendsViewType::RemoveMyFriends; }
    Task<> SetViewAsync() override;

private:
    void Bind(Refs& refs) override;

    Ref<Node> Text_MainDesc;
    Ref<Label> Text_MyFriends;
};

/// Where friends are found, requests answered and friends removed: one page a tab, swiped sideways.
class FriendsManagingPopup final : public BasePopup {
public:
    void Construct(FriendsController& friends, UserData& userData, IIndicator& indicator);

    Task<> SetViewAsync();
    Task<> SetViewAsync(FriendTabType tabType);
    Task<> SetViewAsync_Scrolled(FriendTabType tabType);
    void OnSelectionChange();
    void OnScrolling() {}
    const Friends_RecommendListView& GetRecommendList() const { return *uiRecommendList; }
    FriendTabType CurrentTab() const { return currentFriendTabType; }

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void OnStartShow() override;
    void OnStartHide() override;
    Task<> Fill(FriendTabType tabType);
    /// The tab buttons follow the page in front.
    void ShowTab(FriendTabType tabType);

    Ref<Pager> ScrollRect;
    Ref<Friends_BaseListView> uiMyList;
    Ref<Friends_RecommendListView> uiRecommendList;
    Ref<Friends_RequestListView> uiRequestList;
    Ref<Friends_RemoveListView> uiRemoveList;
    Ref<Label> Text_MyName;
    /// Says that the server is being asked.
    Ref<Node> _waiting;
    std::vector<Ref<Toggle>> _tabs;
    FriendTabType currentFriendTabType = FriendTabType::Recommended;
    std::vector<FriendTabType> TabList;
    std::vector<std::string> _tabNames;
    bool CheckVisible = false;
    FriendsController* _friendsManager = nullptr;
    FriendsDataLocal* _friendsData = nullptr;
    ProfileDataLocal* _profileData = nullptr;
    IIndicator* _indicator = nullptr;
    Ref<Node> tutorialFriendsAccept;
};

/// The player's friends against the limit: "(n/limit)".
class MyFriendsText final : public Component {
public:
    void Construct(FriendsController& friends, UserData& userData);
    /// The count as it stands; the town's friends raise the limit once the list is past it.
    static std::string CountText(const FriendsDataLocal& friends);

private:
    void Write();

    FriendsDataLocal* _friendsData = nullptr;
};

/// The friends' things waiting, shown only above 0.
class FriendsText final : public CountBadge {
public:
    void Construct(FriendsController& friends);
};

/// The friend requests received, shown only above 0.
class FriendsRequestText final : public CountBadge {
public:
    void Construct(FriendsController& friends);
};

}  // namespace orvale
