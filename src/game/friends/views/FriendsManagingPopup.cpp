/*
 * Fills and pages the popup in which friends are suggested, searched for, asked and removed, and
 * writes the friend counts shown as text. Opening picks a tab, jumps to its page, starts that
 * list's fill and then shows the popup; a later swipe or tab tap moves the page, and the page
 * change fills the list it lands on. The order of TabList ties it together, since one index serves
 * as tab, toggle and page. CheckVisible lets page changes act only between the start of showing
 * and the start of hiding. The count texts stand apart from the popup and follow the friends data
 * by subscription.
 */
#include "game/friends/views/FriendsManagingPopup.h"

#include "engine/base/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pager.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "game/app/GameSoundController.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/friends/FakeFriendData.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/ui/Indicator.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <algorithm>
#include <cmath>

namespace orvale {

// ---- Suggestions and search

void Friends_RecommendListView::Bind(Refs& refs) {
    Friends_BaseListView::Bind(refs);
    refs("inputFieldFriend", InputField_Friend);
    // May be missing from a layout, so Update tests the ref before it touches the clear button.
    refs.Optional("inputFieldText", InputField_Text);
    refs("btnSearch", Btn_Search);
    refs("btnRefresh", Btn_Refresh);
    refs("btnRemove", Btn_Remove);
    refs("textCooltime", Text_Cooltime);
}

void Friends_RecommendListView::Awake() {
    Friends_BaseListView::Awake();
    Btn_Search->OnClick().Subscribe(this, [this] { OnSearchButtonClicked(); });
    Btn_Refresh->OnClick().Subscribe(this, [this] { OnRefreshButtonClicked(); });
    // Clearing goes through the plain fill, which empties the field and brings the suggestions
    // back in place of the search results.
    Btn_Remove->OnClick().Subscribe(this, [this] {
        if (CheckSearch()) SetViewAsync();
    });
    // Enter, or a tap elsewhere, searches once.
    InputField_Friend->OnEndEdit().Subscribe(this, [this](const std::string&) {
        if (CheckSearch()) OnSearchButtonClicked();
    });
}

void Friends_RecommendListView::Update() {
    // The clear button shows while a search text is entered, as the placeholder hides.
    if (InputField_Text) Btn_Remove->GetNode()->SetActive(!InputField_Text->ActiveInHierarchy());
}

bool Friends_RecommendListView::CheckSearch() const { return !InputField_Friend->Text().empty(); }

Task<> Friends_RecommendListView::SetViewAsync() {
    // Emptied before the fill, so that CheckSearch is false afterwards and a refresh asks for
    // suggestions, not for the old search.
    InputField_Friend->SetText("");
    co_await Friends_BaseListView::SetViewAsync();
    StartSearchCooltimer();
}

Task<> Friends_RecommendListView::SetViewSearchAsync() {
    // The old rows stay in _datas until the answer is here, because the list is cleared only after
    // the wait.
    const FriendMap found = co_await _friendsManager->GetRecommendedList(InputField_Friend->Text());
    // The server's players first, then the town's: the order the search gives.
    _datas.clear();
    for (const auto& [id, row] : found) _datas.push_back(row);
    ReloadData();
    StartSearchCooltimer();
}

void Friends_RecommendListView::OnSearchButtonClicked() {
    GameSoundController::PlayClick();
    SetViewSearchAsync();
}

void Friends_RecommendListView::OnRefreshButtonClicked() {
    // GetCoolTimeSec counts up towards reloadCooltimeSec_Recommend. With a cooldown of 10 and a
    // count of 4, the tap is dropped without a sound.
    if (_friendsManager->GetCoolTimeSec(FriendsViewType::Recommended) < _friendsManager->reloadCooltimeSec_Recommend) {
        return;
    }
    GameSoundController::PlayClick();
    // A refresh repeats what the page shows: the search while the field holds text, otherwise the
    // suggestions.
    CheckSearch() ? SetViewSearchAsync() : SetViewAsync();
}

void Friends_RecommendListView::StartSearchCooltimer() {
    // Drops the countdown of an earlier fill, so that two of them never write the same button and
    // label.
    searchTimer.Clear();
    // Rounded up, so the button does not come back early: 10 seconds of cooldown with 7.7 gone
    // leave 2.3, which counts down from 3. A result under 1 means that the cooldown is already
    // over.
    const int seconds = static_cast<int>(std::ceil(_friendsManager->reloadCooltimeSec_Recommend -
                                                   _friendsManager->GetCoolTimeSec(FriendsViewType::Recommended)));
    if (seconds < 1) return;
    AppUtils::createCountDownObservable(seconds).Subscribe(searchTimer, [this](float left) {
        // Cut to whole seconds: 0.9 becomes 0, which shows the button and blanks the number.
        const int x = static_cast<int>(left);
        Btn_Refresh->GetNode()->SetActive(x <= 0);
        Text_Cooltime->SetText(x == 0 ? std::string() : AppUtils::LocNumber(x, "N0"));
    });
}

void Friends_RecommendListView::OnDisable() {
    // The countdown ends with the page; the next fill starts it again.
    searchTimer.Clear();
}

ORVALE_COMPONENT(Friends_RecommendListView)
ORVALE_COMPONENT(Friends_RequestListView)

// ---- Removal

void Friends_RemoveListView::Bind(Refs& refs) {
    Friends_BaseListView::Bind(refs);
    refs("textMainDesc", Text_MainDesc);
    refs("textMyFriends", Text_MyFriends);
}

Task<> Friends_RemoveListView::SetViewAsync() {
    co_await Friends_BaseListView::SetViewAsync();
    // Read after the base fill, since _datas holds this list's rows only then. The description
    // stands in for an empty list.
    Text_MainDesc->SetActive(_datas.empty());
    int limit = FriendsController::MaxFriendCount;
    // The limit grows by the neighbours only when the rows exceed it, the same rule as in
    // MyFriendsText::CountText.
    if (limit < static_cast<int>(_datas.size())) limit += _friendsDataLocal->CountFakeFriends(FakeFriendStatus::Friend);
    Text_MyFriends->SetText(AppUtils::LocFormat("UINameKey_RemoveFriends", Format("({0}/{1})", _datas.size(), limit)));
}

ORVALE_COMPONENT(Friends_RemoveListView)

// ---- The popup

void FriendsManagingPopup::Bind(Refs& refs) {
    BasePopup::Bind(refs);
    refs("scrollRect", ScrollRect);
    refs("uiMyList", uiMyList);
    refs("uiRecommendList", uiRecommendList);
    refs("uiRequestList", uiRequestList);
    refs("uiRemoveList", uiRemoveList);
    refs("textMyName", Text_MyName);
    refs("tabs", _tabs);
    refs("tabList", _tabNames);
    refs.Optional("tutorialFriendsAccept", tutorialFriendsAccept);
    refs("waiting", _waiting);
}

void FriendsManagingPopup::Construct(FriendsController& friends, UserData& userData, IIndicator& indicator) {
    _friendsManager = &friends;
    _friendsData = userData.FriendsData.get();
    _profileData = userData.ProfileData.get();
    _indicator = &indicator;
    ShowServerWord(*this, _waiting, friends);
    // Emptied first, so that a repeated Construct does not append the tabs twice. An unknown name
    // is logged and left out, which moves the names after it one index down against the toggles
    // and pages.
    TabList.clear();
    for (const std::string& name : _tabNames) {
        if (const auto tab = EnumFromName<FriendTabType>(name)) TabList.push_back(*tab);
        else Log::Error("FriendsManaging: no tab named " + name);
    }
    // The second tab is the one that OnStartHide returns to.
    if (TabList.size() < 2) Log::Error("FriendsManaging: the tab list needs two tabs at least");
}

void FriendsManagingPopup::Awake() {
    ScrollRect->OnPageChanged().Subscribe(this, [this](int) { OnSelectionChange(); });
    for (int i = 0; i < static_cast<int>(_tabs.size()); ++i) {
        // Only a toggle turning on scrolls; the one turning off at the same moment is ignored. The
        // page test keeps a toggle from scrolling to the page already in view.
        _tabs[i]->OnValueChanged().WhereTrue().Subscribe(this, [this, i] {
            if (ScrollRect->CurrentPage() != i) ScrollRect->ScrollToPage(i);
        });
    }
}

Task<> FriendsManagingPopup::SetViewAsync() {
    // Runs before any list is filled. The overload that takes a tab does not call it.
    _friendsManager->Init_Fake();
    co_await SetViewAsync(currentFriendTabType);
}

Task<> FriendsManagingPopup::SetViewAsync(FriendTabType tabType) {
    currentFriendTabType = tabType;
    const auto found = std::ranges::find(TabList, tabType);
    if (found != TabList.end()) {
        // The pages are assigned before the jump that relies on them. While the popup is still
        // hidden, a page change raised by the jump is ignored by OnSelectionChange, so the list is
        // not filled twice.
        ScrollRect->AssignPages();
        ScrollRect->JumpToPage(static_cast<int>(found - TabList.begin()));
    }
    ShowTab(tabType);
    // Opens at once on what the game last read; the server's lists follow, while the page says it waits.
    const Task<> filled = Fill(tabType);
    Show();
    co_await filled;
}

// For a popup already open whose page has moved by itself: it neither jumps nor shows, and only
// marks the tab and fills its list.
Task<> FriendsManagingPopup::SetViewAsync_Scrolled(FriendTabType tabType) {
    currentFriendTabType = tabType;
    ShowTab(tabType);
    co_await Fill(tabType);
    // No neighbour is the tutorial's, so the accept hand keeps the place that the tutorial gives it.
}

Task<> FriendsManagingPopup::Fill(FriendTabType tabType) {
    switch (tabType) {
        case FriendTabType::MyFriend: co_await uiMyList->SetViewAsync(); break;
        case FriendTabType::Recommended: co_await uiRecommendList->SetViewAsync(); break;
        case FriendTabType::Request: co_await uiRequestList->SetViewAsync(); break;
        case FriendTabType::RemoveMyFriends: co_await uiRemoveList->SetViewAsync(); break;
        default: break;
    }
}

void FriendsManagingPopup::ShowTab(FriendTabType tabType) {
    const auto found = std::ranges::find(TabList, tabType);
    // A tab that TabList lacks gives TabList.size(), which the range test drops as long as there
    // are no more toggles than names.
    const auto index = static_cast<size_t>(found - TabList.begin());
    // Set without notifying, because the toggle's own event would ask for another scroll.
    if (index < _tabs.size()) _tabs[index]->SetIsOnWithoutNotify(true);
}

void FriendsManagingPopup::OnSelectionChange() {
    if (!CheckVisible || TabList.empty()) return;
    // Pages beyond the last named tab count as the last one: with four tabs, page 4 gives index 3.
    const int i = std::min(ScrollRect->CurrentPage(), static_cast<int>(TabList.size()) - 1);
    const FriendTabType tab = TabList[i];
    // Not awaited, so the tutorial step below does not wait for the list.
    SetViewAsync_Scrolled(tab);
    if (tab == FriendTabType::Request) {
        _friendsData->TryTutorial(3);
    } else if (_friendsData->CurrentTutorialIndex.Value() == 3) {
        _friendsData->TryTutorial_Force(2);
    }
}

void FriendsManagingPopup::OnStartShow() {
    BasePopup::OnStartShow();
    CheckVisible = true;
    // Read at each show and not in Construct, so a nickname changed in between appears.
    AppUtils::LocSetFont(Text_MyName, _profileData->NickName.Value());
    ScrollRect->AssignPages();
}

void FriendsManagingPopup::OnStartHide() {
    BasePopup::OnStartHide();
    CheckVisible = false;
    // The next opening without a tab starts on the second one, whichever was last in view.
    if (TabList.size() > 1) currentFriendTabType = TabList[1];
    // The friends popup shows whom the player has just befriended.
    if (const auto friends = UIViewController::CheckView<FriendsPopup>(ViewDB::Friends)) friends->ReloadData();
}

ORVALE_COMPONENT(FriendsManagingPopup)

void OpenFriendsManaging() {
    if (const auto popup = UIViewController::GetView<FriendsManagingPopup>(ViewDB::FriendsManaging)) {
        popup->SetViewAsync();
    }
}

// ---- Counts

std::string MyFriendsText::CountText(const FriendsDataLocal& friends) {
    const int fakes = friends.CountFakeFriends(FakeFriendStatus::Friend);
    const int count = friends.MyList.Count() + fakes;
    int limit = FriendsController::MaxFriendCount;
    // Neighbours widen the limit only once the total passes it. If MaxFriendCount were 50, 40
    // players and 5 neighbours would give (45/50), while 48 and 5 would give (53/55).
    if (limit < count) limit += fakes;
    return Format("({0}/{1})", count, limit);
}

void MyFriendsText::Construct(FriendsController&, UserData& userData) {
    _friendsData = userData.FriendsData.get();
    // Written once up front, so the text does not depend on a first change. _friendsData must be
    // set by then, as Write reads through it.
    Write();
    _friendsData->MyList.ObserveCountChanged().Subscribe(this, [this](int) { Write(); });
    // A neighbour's status can change while the number of saved neighbours stays the same, so the
    // count needs these messages besides the count of FakeFriendSaveDatas.
    FakeFriendsUpdate::Receive(FakeFriendStatus::Friend).Subscribe(this, [this] { Write(); });
    _friendsData->FakeFriendSaveDatas.ObserveCountChanged().Subscribe(this, [this](int) { Write(); });
    FakeFriendsUpdate::Receive(FakeFriendStatus::Reject).Subscribe(this, [this] { Write(); });
}

void MyFriendsText::Write() {
    if (const auto text = GetComponent<Label>()) text->SetText(CountText(*_friendsData));
}

void FriendsText::Construct(FriendsController& friends) {
    // Hidden before subscribing: if the subscription hands over the current count at once, OnCount
    // has the last word on what shows.
    SetActive(false);
    friends.TotalCount().Subscribe(this, [this](int value) { OnCount(value); });
}

void FriendsRequestText::Construct(FriendsController& friends) {
    SetActive(false);
    friends.RequestCount().Subscribe(this, [this](int value) { OnCount(value); });
}

ORVALE_COMPONENT(MyFriendsText)
ORVALE_COMPONENT(FriendsText)
ORVALE_COMPONENT(FriendsRequestText)

}  // namespace orvale
