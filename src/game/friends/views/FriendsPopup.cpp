/*
 * Fills and draws the friend lists, and runs the popup that opens on the player's own friends.
 * Each list view picks its rows by tab in FillRows, stores them in _datas and hands them to a
 * RecycleList, which reads _datas through callbacks; after rows are added or removed the list must
 * therefore be reloaded. SetViewAsync does this twice, first from saved data and then from the
 * server. The popup checks that the player has an id and a name, shows the list without waiting
 * for the server, and keeps a timer that redraws it when the day ends.
 */
#include "game/friends/views/FriendsPopup.h"

#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycleList.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/friends/NakamaFriendService.h"
#include "game/friends/views/FriendsItemView.h"
#include "game/net/UidController.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/ui/Indicator.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "game/ui/views/DialogPopup.h"

#include <algorithm>

namespace orvale {
namespace {

// Used in the two headings alone: with 3 requests the text gets "3/20", and rows beyond 20 are not
// cut off.
constexpr int ShownRequestLimit = 20;

using RowList = std::vector<std::shared_ptr<IFriendData>>;

// Copies the pointers and not the entries, so a change made through a row reaches the friend
// stored in the map.
RowList Values(const FriendMap& map) {
    RowList rows;
    for (const auto& [id, entry] : map) rows.push_back(entry);
    return rows;
}

/// Largest key first; equal keys keep their order.
template <class Key>
void SortDescending(RowList& rows, Key key) {
    std::ranges::stable_sort(rows, [&](const auto& a, const auto& b) { return key(*a) > key(*b); });
}

}  // namespace

// ---- A list

void Friends_BaseListView::Bind(Refs& refs) {
    refs("cellViewPrefab", cellViewPrefab);
    refs("cellViewPrefabFake", cellViewPrefabFake);
    refs("cellViewSeparator", cellViewSeparator);
    refs("currentFriendTabType", _tabName);
}

// Relies on Bind having read _tabName. A name that matches no tab falls back to the player's own
// friends.
void Friends_BaseListView::Construct(UserData& userData, FriendsController& friends, IIndicator& indicator) {
    _friendsDataLocal = userData.FriendsData.get();
    _friendsManager = &friends;
    _indicator = &indicator;
    currentFriendTabType = EnumFromName<FriendTabType>(_tabName).value_or(FriendTabType::MyFriend);
    // A page opened while the server was away showed what the game knew: it shows the lists once they are read.
    friends.OnReadAgain().Subscribe(this, [this] {
        // Hidden pages skip the redraw.
        if (GetNode()->ActiveInHierarchy()) SetViewAsync();
    });
}

void Friends_BaseListView::Awake() { Scroller(); }

// Sets up the list on first use, so it works whether Awake or another method gets here first. The
// callbacks capture this and look rows up by index when they are called, so they see the current
// _datas and not a copy.
RecycleList& Friends_BaseListView::Scroller() {
    if (_scroller) return *_scroller;
    _scroller = GetComponent<RecycleList>();
    _scroller->SetSource({
        .count = [this] { return static_cast<int>(_datas.size()); },
        .prefab =
            [this](int index) {
                switch (_datas[index]->FriendType) {
                    case FriendType::Fake: return cellViewPrefabFake;
                    case FriendType::Real: return cellViewPrefab;
                    default: return cellViewSeparator;
                }
            },
        .size = {},
        .bind =
            [this](Node& cell, int index) {
                const auto& row = _datas[index];
                if (row->FriendType == FriendType::Real || row->FriendType == FriendType::Fake) {
                    cell.SetName(
                        Format(row->FriendType == FriendType::Fake ? "FakeFriendsItemView_{0}" : "FriendsItemView_{0}",
                               index));
                    // The cell gets ChangeData so that it can replace its own row in _datas. The
                    // view type is worked out per row, because the request page holds received and
                    // sent requests together.
                    cell.GetComponent<FriendsItemView>()->SetView(
                        this, row, [this](std::shared_ptr<IFriendData> data) { ChangeData(std::move(data)); },
                        ViewTypeOf(*row));
                } else {
                    cell.SetName(Format("FriendSeparatorItemView_{0}", index));
                    cell.GetComponent<FriendSeparatorItemView>()->SetView(this, row, GetFriendsViewType());
                }
            },
    });
    return *_scroller;
}

FriendsViewType Friends_BaseListView::GetFriendsViewType() const {
    switch (currentFriendTabType) {
        case FriendTabType::Recommended: return FriendsViewType::Recommended;
        case FriendTabType::Received: return FriendsViewType::Received;
        case FriendTabType::Request: return FriendsViewType::Request;
        case FriendTabType::RemoveMyFriends: return FriendsViewType::RemoveMyFriends;
        default: return FriendsViewType::MyFriends;
    }
}

// On pages other than the request ones, every row has the page's type. For requests, a fake friend
// carries its own status, while a real one counts as received if its id is in ReceivedList and as
// sent otherwise.
FriendsViewType Friends_BaseListView::ViewTypeOf(const IFriendData& row) const {
    const FriendsViewType type = GetFriendsViewType();
    if (type != FriendsViewType::Received && type != FriendsViewType::Request) return type;
    const bool received = row.FriendType == FriendType::Fake ? row.GetFakeFriendStatus() == FakeFriendStatus::Received
                                                             : _friendsDataLocal->ReceivedList.Contains(row.UniqueID);
    return received ? FriendsViewType::Received : FriendsViewType::Request;
}

Task<> Friends_BaseListView::SetViewAsync() {
    // What the game last read shows at once; the server's lists follow when it answers, or the page keeps these.
    {
        // Applies until the end of this block, so the first FillRows reads saved data and the
        // second one may ask the server. Widening the scope would keep the second pass on saved
        // data too.
        const Finally saved = _friendsManager->ReadSavedOnly();
        const Task<> filled = FillRows();
        // Drawn just when the saved rows were ready without a wait; otherwise the first drawing is
        // left to the pass below.
        if (filled.IsDone()) ReloadData();
    }
    co_await FillRows();
    ReloadData();
}

Task<> Friends_BaseListView::FillRows() {
    FriendsController& friends = *_friendsManager;
    switch (currentFriendTabType) {
        case FriendTabType::MyFriend: {
            RowList rows = Values(co_await friends.GetMyPresentList());
            // The sort is stable, so the one done last decides first and this one only orders rows
            // that tie there. Take A with a present to receive, B passing the give check, C with
            // both and D with neither: this gives A, C, B, D, and the next sort gives C, B, A, D.
            SortDescending(rows, [this](const IFriendData& row) {
                std::shared_ptr<FriendsPresent> present;
                return row.CheckInteraction(FriendsController::InteractionReceiveKey, 1) &&
                       _friendsDataLocal->GetPresent(row.UniqueID, present);
            });
            SortDescending(rows, [](const IFriendData& row) {
                return row.CheckInteraction(FriendsController::InteractionGiveKey, 1);
            });
            _datas = std::move(rows);
            break;
        }
        case FriendTabType::Recommended: {
            RowList rows = Values(co_await friends.GetRecommendedList(""));
            // Orders by the numeric value of FriendType, so reordering that enum would change the
            // order on screen.
            SortDescending(rows, [](const IFriendData& row) { return static_cast<int>(row.FriendType); });
            _datas = std::move(rows);
            break;
        }
        case FriendTabType::Received:
        case FriendTabType::Request: {
            // Both tabs build the same page: a heading and the received requests, then a heading
            // and the sent ones. The headings are rows of _datas themselves, so they count in
            // rowCount and in cell indexes, and they appear even when their section is empty.
            _datas.clear();
            RowList received = Values(co_await friends.GetReceivedList());
            _datas.push_back(std::make_shared<FriendSeparatorData>(
                AppUtils::LocFormat("Text_RequestReceived", Format("{0}/{1}", received.size(), ShownRequestLimit)),
                FriendRequestType::RequestReceived));
            SortDescending(received, [](const IFriendData& row) { return static_cast<int>(row.FriendType); });
            _datas.insert(_datas.end(), received.begin(), received.end());
            const RowList sent = Values(co_await friends.GetRequestList());
            _datas.push_back(std::make_shared<FriendSeparatorData>(
                AppUtils::LocFormat("Text_RequestSent", Format("{0}/{1}", sent.size(), ShownRequestLimit)),
                FriendRequestType::RequestSent));
            _datas.insert(_datas.end(), sent.begin(), sent.end());
            break;
        }
        case FriendTabType::RemoveMyFriends: {
            RowList rows = Values(co_await friends.GetMyList());
            // Closest friends come first. Fake friends count as 0, which puts them below every
            // real friend with a familiarity above 0.
            SortDescending(rows, [](const IFriendData& row) {
                return row.FriendType == FriendType::Fake ? 0 : row.GetFamiliarity();
            });
            _datas = std::move(rows);
            break;
        }
        default: co_return;
    }
}

// An id that is not listed changes nothing. The argument may be the very row being erased, so it
// is not read after the erase.
void Friends_BaseListView::RemoveData(const IFriendData& data) {
    const auto found = std::ranges::find_if(_datas, [&](const auto& row) { return row->UniqueID == data.UniqueID; });
    if (found == _datas.end()) return;
    const auto index = static_cast<float>(found - _datas.begin());
    _datas.erase(found);
    // The last row gone leaves nothing to stand near: the list goes back to the top.
    Scroller().Reload(_datas.empty() ? 0 : index / static_cast<float>(_datas.size()));
    OnReloaded();
}

// Swaps the row in place, so order and count stay the same and no reload is made. A friend no
// longer in the list is ignored.
void Friends_BaseListView::ChangeData(std::shared_ptr<IFriendData> data) {
    const auto found = std::ranges::find_if(_datas, [&](const auto& row) { return row->UniqueID == data->UniqueID; });
    if (found != _datas.end()) *found = std::move(data);
}

void Friends_BaseListView::ReloadData() {
    Scroller().Reload(0);
    OnReloaded();
}

// Assigning a new value is what notifies subscribers, such as the present bar. The position is of
// use to overrides only.
void Friends_BaseListView::AddPresent(int count, Vec2) {
    _friendsDataLocal->CurrentPresentCount = _friendsDataLocal->CurrentPresentCount.Value() + count;
}

// Runs after each reload, whether of the whole list or after a removal, so overrides can refresh
// whatever depends on the rows.
void Friends_BaseListView::OnReloaded() { GetNode()->Set("rowCount", static_cast<int>(_datas.size())); }

void Friends_BaseListView::RefreshActiveCellViews() { Scroller().RefreshActiveCells(); }

ORVALE_COMPONENT(Friends_BaseListView)

// ---- The popup

void FriendsPopup::Bind(Refs& refs) {
    BasePopup::Bind(refs);
    refs("uiMyList", uiMyList);
    refs("btnFriendsManaging", Btn_FriendsManaging);
    refs("waiting", _waiting);
}

// Shows the sign while the lists are being read or when the server could not be reached. The
// second case wins: if both flags are set, the spinner is hidden and the text says unreached. The
// controller is captured by reference, so it must outlive the owner's subscriptions.
void ShowServerWord(Component& owner, const Ref<Node>& sign, const FriendsController& friends) {
    const auto show = [sign, &friends](bool) {
        if (!sign) return;
        // Either flag may have changed, so both are read afresh and the value passed in is
        // ignored.
        const bool unreached = friends.Unreached().Value();
        sign->SetActive(unreached || friends.Reading().Value());
        if (const Ref<Node> spinner = sign->FindDeep("waitingSpinner")) spinner->SetActive(!unreached);
        if (const Ref<Node> text = sign->FindDeep("waitingText"))
            text->GetComponent<Label>()->SetTerm(unreached ? "Friends_Unreached" : "Friends_Waiting");
    };
    friends.Reading().Subscribe(&owner, show);
    friends.Unreached().Subscribe(&owner, show);
}

void FriendsPopup::Construct(FriendsController& friends, UserData& userData, IIndicator& indicator) {
    _friendsManager = &friends;
    _userData = &userData;
    _friendsData = userData.FriendsData.get();
    _indicator = &indicator;
    // Needs _waiting, which Bind fills.
    ShowServerWord(*this, _waiting, friends);
    ReactiveAssistant::OnClickSoundAsObservable(Btn_FriendsManaging).Subscribe(this, [this] {
        _friendsData->TryTutorial(2);
        OpenFriendsManaging();
    });
}

void FriendsPopup::SetView() {
    // The id is checked before the name, so a player without one sees the network error and is not
    // asked for a name.
    if (UidController::Instance().Id().empty()) {
        DialogPopup::Instance->DialogForget("Popup_desc_friendnetworkerror", "Popup_title_networkerror");
        return;
    }
    // Friends know the player by name: without one, the profile popup asks for it first and opens friends after.
    if (_userData->ProfileData->NickName.Value().empty()) {
        const Ref<FriendsPopup> self = this;
        UIViewController::ShowView(ViewDB::SetProfile,
                                   {ProfilePopupOpenedBy::Tutorial_Friend, std::function<void()>([self] {
                                        // The popup may be gone by the time the profile is done,
                                        // hence the check. The call goes straight to SetViewAsync
                                        // and does not repeat the checks above.
                                        if (self) self->SetViewAsync();
                                    })});
        return;
    }
    SetViewAsync();
}

Task<> FriendsPopup::SetViewAsync() {
    _friendsData->AppEventData.TryAddOpenCount();
    AnalyticsController::LogEvent_FRIENDS_REPEAT_POPUP(_friendsData->AppEventData.PopupOpenCount);
    // Opens at once from what the game last read, and says so while the server is asked: the rest of the game
    // takes taps meanwhile, and a server that sleeps holds nobody.
    _friendsManager->Init_Fake();
    // Started before Show, so rows that can be had from saved data are in place when the popup
    // appears. It is awaited last, so that neither the popup nor its timer is held up by the
    // server.
    const Task<> lists = uiMyList->SetViewAsync();
    Show();
    StartTimer();
    co_await lists;
}

// Refreshes the rows alone: unlike SetViewAsync, it neither counts an opening nor shows the popup
// or restarts the timer.
void FriendsPopup::ReloadData() {
    _friendsManager->Init_Fake();
    uiMyList->SetViewAsync();
}

void FriendsPopup::StartTimer() {
    // Both SetViewAsync and OnStartShow come here, so the earlier timer is dropped first to leave
    // a single one pending.
    Timer.Clear();
    const DateTime now = AppUtils::GetGameTime();
    // Seconds to the next midnight in game time. At 22:30 that is 5400; if the server's gifting
    // day has 3600 left, the timer runs for 3600.
    double seconds = (now.Date().AddDays(1) - now).TotalSeconds();
    // A player's presents go by the server's day, which may end before the game's: the list is drawn again then too.
    if (const auto server = NakamaFriendService::Instance().SecondsLeftOfGiftingDay())
        seconds = std::min(seconds, *server);
    // SetViewAsync calls StartTimer again, so an open popup carries on from one day to the next.
    Clock::After(Timer, seconds, [this] { SetViewAsync(); });
}

void FriendsPopup::OnStartShow() {
    BasePopup::OnStartShow();
    StartTimer();
}

void FriendsPopup::OnStartHide() {
    BasePopup::OnStartHide();
    // A timer left running would call SetViewAsync, and with it Show, after the player has closed
    // the popup.
    Timer.Clear();
}

ORVALE_COMPONENT(FriendsPopup)

}  // namespace orvale
