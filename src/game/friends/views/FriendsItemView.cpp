/*
 * Draws the cells of the friends lists: a player on the server, a neighbour whose state lives in
 * the save, and a heading. SetView gives a cell its row and present, and SetButtons then works out
 * the visible buttons from the saved data. A server player's tap claims the row through AskServer,
 * waits for the answer, writes it to the saved data, and touches the cell only where it still
 * exists and still fits. Claims and unanswered presents are kept by row id outside the cells,
 * because a cell can be given another row meanwhile. Neighbours answer the same taps directly from
 * the save.
 */
#include "game/friends/views/FriendsItemView.h"

#include "engine/anim/Tweens.h"
#include "engine/base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/data/AtlasConfig.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/friends/NakamaFriendService.h"
#include "game/friends/views/FXUIView.h"
#include "game/friends/views/FriendsManagingPopup.h"
#include "game/friends/views/FriendsPopup.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/net/NetWorkController.h"
#include "game/net/ServerClock.h"
#include "game/net/UidController.h"
#include "game/net/views/ServerWait.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/Indicator.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "game/ui/views/DialogPopup.h"

#include <algorithm>
#include <set>

namespace orvale {
namespace {

/// Every present is the same one; the server only needs to know that it is a present.
constexpr const char* GiftId = "0";

const std::string& Give() { return FriendsController::InteractionGiveKey; }
const std::string& Take() { return FriendsController::InteractionReceiveKey; }

/// A name typed by another player goes into a text that may carry markup: it is shown as typed.
std::string EscapeMarkup(const std::string& text) {
    // One pass over the input, so the ampersands added here are not escaped again: "<b>&" becomes
    // "&lt;b&gt;&amp;". Replacing symbol by symbol over the whole text would need the ampersand
    // handled first.
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

// The service calls take a UserModel, and a row need not carry one. In that case a fresh model is
// made that holds just the row's id and name, so callers must not count on its other fields.
std::shared_ptr<UserModel> UserOf(const IFriendData& row) {
    if (row.User) return row.User;
    auto user = std::make_shared<UserModel>();
    user->Id = row.UniqueID;
    user->Name = row.Name;
    return user;
}

/// The rows whose tap waits for the server's answer, whichever cell shows them meanwhile.
std::set<std::string>& Asking() {
    // Keyed by row id and not by cell, so the claim follows the row when the list scrolls. It is
    // shared without a lock, as are the two collections below, so the code that uses them has to
    // stay on one thread.
    static std::set<std::string> rows;
    return rows;
}

/// The friends given a present that the server has not answered yet.
std::set<std::string>& PresentsUnanswered() {
    static std::set<std::string> rows;
    return rows;
}

/// The cells that are up, to draw a row again once its answer comes.
std::vector<Ref<FriendsItemView>>& Cells() {
    static std::vector<Ref<FriendsItemView>> cells;
    // A Ref turns false once its cell is gone, and such entries are dropped at each call, so cells
    // need not sign off. The returned reference is to the shared vector itself: code that loops
    // over it must not add a cell or call this again inside the loop.
    std::erase_if(cells, [](const Ref<FriendsItemView>& cell) { return !cell; });
    return cells;
}

}  // namespace

// Claims a row for one server request. A second call for the same id gets nullopt while the first
// claim lives, and the caller then gives up, so a double tap sends one request. The claim ends
// when the returned Finally is destroyed or reset, which covers every early co_return of a
// handler. The caller must therefore keep the result in a variable.
std::optional<Finally> FriendsItemView::AskServer(const std::string& id) {
    if (!Asking().insert(id).second) return std::nullopt;
    // Captures the id by value, because the redraw runs again at release, when the string passed
    // in may be gone. It looks the cells up by row each time, so it reaches whichever cells show
    // the row at that moment.
    const auto redraw = [id] {
        for (const Ref<FriendsItemView>& cell : Cells())
            if (cell && cell->data && cell->data->UniqueID == id) cell->SetButtons();
    };
    redraw();
    return Finally([id, redraw] {
        // The id has to leave the set before the redraw, since SetButtons reads the set to decide
        // whether the buttons still wait.
        Asking().erase(id);
        redraw();
    });
}

// Works from its arguments and the event singleton alone, so it can be called after the cell that
// started the request is gone. The saved count goes up even when there is no lobby event to tell.
void FriendsItemView::CountPresentsTaken(FriendsDataLocal& local, int count) {
    local.CurrentPresentCount = local.CurrentPresentCount.Value() + count;
    if (LobbyEventController::Instance) LobbyEventController::Instance->AddCurrentFriendEventPoint(count, {});
}

// References bound as Optional can be missing from a layout, so they are tested for null before
// use, either directly or inside Show. In Btn_Gift, index 0 is shown when there is nothing to give
// or take, 1 when a present can be given and 2 when one can be taken.
void FriendsItemView::Bind(Refs& refs) {
    refs.Optional("imgProfile", Img_Profile);
    refs("textUser", Text_User);
    refs("textUser2", Text_User2);
    refs("textLevel", Text_Level);
    refs("textLatestAccesTime", Text_LatestAccesTime);
    refs("textLatestAccesTime2", Text_LatestAccesTime2);
    refs("textGetGift", Text_GetGift);
    refs("textFamiliarity", Text_Familiarity);
    refs("objGet", Obj_Get);
    refs("objFamiliarity", Obj_Familiarity);
    refs.Numbered("btnGift", 0, Btn_Gift);
    refs.Numbered("btnRequestFriend", 0, Btn_RequestFriend);
    refs.Numbered("btnReceivedFriend", 0, Btn_ReceivedFriend);
    refs("btnRemoveFriend", Btn_RemoveFriend);
    refs("btnSend", Btn_Send);
    refs("btnGet", Btn_Get);
    refs("btnRequest", Btn_Request);
    refs("btnRequestCancel", Btn_RequestCancel);
    refs("btnRemove", Btn_Remove);
    refs("btnAccept", Btn_Accept);
    refs("btnReject", Btn_Reject);
    refs("iconGet", Icon_Get);
    refs("iconSend", Icon_Send);
    refs.Optional("textGreenName", Text_GreenName);
    refs.Optional("btnPresentOff", Btn_PresentOff);
    refs("transformSlider", _transformSlider);
    refs("fxMail", _fxMail);
}

void FriendsItemView::Construct(UserData& userData, FriendsController& friendsManager, IIndicator& indicator,
                                GetEffectController& getEffectManager) {
    _friendsDataLocal = userData.FriendsData.get();
    _friendsManager = &friendsManager;
    _indicator = &indicator;
    _getEffectManager = &getEffectManager;
}

void FriendsItemView::Awake() {
    // Registers the cell so that a redraw by row id can find it. The click handlers below return a
    // Task that is dropped here, so each one runs on by itself and must report its own failures.
    Cells().emplace_back(this);
    Btn_Send->OnClick().Subscribe(this, [this] { OnSendGiftButtonClicked(); });
    Btn_Get->OnClick().Subscribe(this, [this] { OnGetGiftButtonClicked(); });
    Btn_Request->OnClick().Subscribe(this, [this] { OnRequestFriendButtonClicked(); });
    Btn_RequestCancel->OnClick().Subscribe(this, [this] { OnRequestCancelButtonClicked(); });
    Btn_Remove->OnClick().Subscribe(this, [this] { OnRemoveFriendButtonClicked(); });
    Btn_Accept->OnClick().Subscribe(this, [this] { OnAcceptFriendButtonClicked(); });
    Btn_Reject->OnClick().Subscribe(this, [this] { OnRejectFriendButtonClicked(); });
    if (Btn_PresentOff) Btn_PresentOff->OnClick().Subscribe(this, [this] { OnClickPresentOff(); });
}

// Can be called again on the same cell with another row, which is why the handlers keep their own
// copy of the row. The order at the end matters: SetButtons reads the present that SetPresent
// looks up, and both need the row and view type stored first. With a null row the texts and
// buttons are left as they were.
void FriendsItemView::SetView(Friends_BaseListView* list, std::shared_ptr<IFriendData> row, Changed changed,
                              FriendsViewType viewType) {
    _uiViewFriendsBaseList = list;
    data = std::move(row);
    dataChanged = std::move(changed);
    currentViewType = viewType;
    GetNode()->Set("viewType", static_cast<int>(currentViewType));
    if (!data) return;
    if (Img_Profile) Img_Profile->SetSprite(AtlasConfig::GetProfileIcon(data->ProfileImg));
    // Names come from other players: shown as they are, never as markup.
    Text_User->SetPlainText(data->Name);
    Text_User2->SetPlainText(data->Name);
    Text_Level->SetText(AppUtils::LocFormat("UIFriends_Level", data->GetCurrentLevel()));
    const std::string away = LastVisitText(MinutesSinceVisit(*data));
    Text_LatestAccesTime->SetText(away);
    Text_LatestAccesTime2->SetText(away);
    UpdateFamiliarity();
    SetPresent();
    SetButtons();
}

// Server players are measured against the server's clock and all other rows against the game's own
// time, so the two kinds of stamp are not mixed. The cast before the division keeps fractions: a
// gap of half a TicksPerMinute gives 0.5, not 0.
double FriendsItemView::MinutesSinceVisit(const IFriendData& row) {
    const DateTime now = row.FriendType == FriendType::Real ? ServerClock::Now() : AppUtils::GetGameTime();
    return static_cast<double>(now.Ticks() - row.LatestAccessTime) / TimeSpan::TicksPerMinute;
}

std::string FriendsItemView::LastVisitText(double minutes) {
    // A game in play sends its save at its first change and then once an interval: a friend saved within that
    // interval may well be playing now, and a count of minutes would tell them away.
    if (minutes < UserProfileSaveServerController::Interval.TotalMinutes())
        return AppUtils::LocFormat("Text_LatestAccessTime_Now");
    return AppUtils::LocFormat("Text_LatestAccessTime2", AppUtils::GetOneDuration_Min(minutes));
}

// The old present is dropped first, so a cell given a new row cannot keep offering the present of
// the previous one when the new row has none.
void FriendsItemView::SetPresent() {
    _present.reset();
    if (data) _friendsDataLocal->GetPresent(data->UniqueID, _present);
}

// Redraws from the present found at the last SetPresent and does not look for a new one. Call
// SetPresent first when the presents themselves may have changed.
void FriendsItemView::RefreshCellView() {
    UpdateFamiliarity();
    SetButtons();
}

void FriendsItemView::UpdateFamiliarity() {
    if (data) Text_Familiarity->SetText(AppUtils::LocNumber(data->GetFamiliarity(), "N0"));
}

// Accepts a null reference, so the optional parts of a layout can be passed without a test at each
// call.
void FriendsItemView::Show(const Ref<Node>& node, bool shown) const {
    if (node) node->SetActive(shown);
}

void FriendsItemView::Show(const Ref<Button>& button, bool shown) const {
    if (button) button->GetNode()->SetActive(shown);
}

// Safe to repeat at any time, since it sets each button from the current data instead of toggling
// it. For a friend in the MyFriends view exactly one of the three gift buttons shows, and taking
// comes before giving: with both possible only Btn_Gift[2] is up, and once the present is taken
// Btn_Gift[1] replaces it.
void FriendsItemView::SetButtons() {
    // Undoes the slide of GetBGEffectAsync. It stands before the null test so that a cell without
    // a row is put back as well.
    Btn_Get->GetNode()->SetLocalPosition({});
    if (!data) return;
    const std::string& id = data->UniqueID;
    const FriendsDataLocal& saved = *_friendsDataLocal;
    // Friendship is read from the saved list and not from the row, because the row a cell holds
    // can be older than the last answer written to the data.
    const bool isFriend = saved.MyList.Contains(id);
    const bool mine = currentViewType == FriendsViewType::MyFriends;
    const bool canGive = FriendsController::CanGive(*data, saved);
    // Three things must agree: the row allows taking, a present was found for this cell, and the
    // saved data still allows it. The last one closes the button after the present was taken
    // through another copy of the row.
    const bool canTake = data->CheckCanInteractionFriend(Take()) && _present && saved.CheckInteraction(id, Take());
    const bool sent = saved.CheckRequestList(id);
    const bool self = id == UidController::Instance().Id();
    const bool request = currentViewType == FriendsViewType::Request || currentViewType == FriendsViewType::Received;
    const bool recommended = currentViewType == FriendsViewType::Recommended;

    Show(Btn_Gift[0], isFriend && mine && !canGive && !canTake);
    Show(Btn_Gift[1], isFriend && mine && canGive && !canTake);
    Show(Btn_Gift[2], isFriend && mine && canTake);
    Show(Obj_Get, isFriend && mine && canTake);
    Show(Obj_Familiarity, isFriend && ((mine && !canTake) || currentViewType == FriendsViewType::RemoveMyFriends));
    for (const Ref<Node>& shown : std::initializer_list<Ref<Node>>{Text_LatestAccesTime2->GetNode(),
                                                                   Text_GetGift->GetNode(), Btn_Get->GetNode()}) {
        Show(shown, isFriend && mine && canTake);
    }
    Show(Text_GreenName, isFriend && mine && canTake);
    // The time of the last visit stands under the present while there is one, and only there.
    Show(Text_LatestAccesTime->GetNode(), !(isFriend && mine && canTake));
    // A request can be answered only if it came from someone else: rows that the player has asked,
    // and the player's own id, show neither button.
    Show(Btn_ReceivedFriend[0], !isFriend && request && !sent && !self);
    Show(Btn_ReceivedFriend[1], !isFriend && request && !sent && !self);
    Show(Btn_RequestFriend[0], !isFriend && sent && (recommended || request));
    Show(Btn_RequestFriend[1], !isFriend && !sent && recommended);
    Show(Btn_RemoveFriend, isFriend && currentViewType == FriendsViewType::RemoveMyFriends && data->CheckCanRemove());
    // A row whose tap waits for the server takes no other tap meanwhile, in this cell or another.
    const bool asking = Asking().contains(id);
    // The waiting state is set to on or off for all the buttons, not just switched on. A cell that
    // moves from a waiting row to an idle one loses the mark this way.
    for (const Ref<Button>& button :
         {Btn_Send, Btn_Get, Btn_Request, Btn_RequestCancel, Btn_Remove, Btn_Accept, Btn_Reject}) {
        if (button) ServerWait::Show(button, asking);
    }
}

void FriendsItemView::Dialog(const std::string& term) {
    DialogPopup::Instance->DialogForget(term, "UINameKey_Friends", "Dialog_OK");
}

// Tells the player why a request was refused. Everything except ListFull is settled by the first
// three lines. ListFull does not say which list is full, so the lists are read again and compared.
// With sending true and RequestList at exactly MaxFriendRequestCount the request list is named;
// accepting passes false and is told about the friends list.
Task<> FriendsItemView::ShowRefusal(FriendAnswer answer, bool sending) {
    if (answer.outcome == FriendAnswer::TheirListFull) co_return Dialog("UIFriends_TheirListFull");
    // The friends' lists, read again as they are every few seconds, show what the server made of it.
    if (answer.outcome == FriendAnswer::Unanswered) co_return Toast("UIFriends_RequestUnanswered");
    if (answer.outcome != FriendAnswer::ListFull) co_return Toast("MailBox_NetworkFailDescription");
    // Taken before the wait, so the count below is read through this reference and not through a
    // cell that may have gone.
    FriendsDataLocal& local = *_friendsDataLocal;
    co_await _friendsManager->RefreshFriends();
    const bool requestsFull = sending && local.RequestList.Count() >= FriendsController::MaxFriendRequestCount;
    Dialog(requestsFull ? "UIFriends_RequestListFull" : "UIFriends_MyListFull");
}

void FriendsItemView::Toast(const std::string& term) { BubbleupNoticeView::Toast(AppUtils::LocFormat(term)); }

void FriendsItemView::OnClickPresentOff() { Toast("Friends_Gift_Sended_Tips_01"); }

// Asks the list which view it shows now, whereas currentViewType is what the cell was told at its
// last SetView. A cell without a list counts as not being in MyFriends.
bool FriendsItemView::IsMyList() const {
    return _uiViewFriendsBaseList && _uiViewFriendsBaseList->GetFriendsViewType() == FriendsViewType::MyFriends;
}

void FriendsItemView::ReloadFriendsPopup() {
    if (const auto friends = UIViewController::GetView<FriendsPopup>(ViewDB::Friends, false)) friends->ReloadData();
}

// Needs a non-null row, because its name goes into the question. The function returns before the
// player answers, so onOK must own whatever it uses later. False means there was no popup to ask
// with, and onOK is then not called.
bool FriendsItemView::AskRemove(std::function<void()> onOK) const {
    const auto dialog = UIViewController::GetView<RequestPopup>(ViewDB::Request);
    if (!dialog) return false;
    dialog->DialogForget(AppUtils::LocFormat("UIDescKey_RemoveFriend", EscapeMarkup(data->Name)),
                         "UIFriends_DeleteFriend", "Dialog_OK", "Text_Cancel", std::move(onOK));
    return true;
}

// ---- A player on the server

Task<> FriendsItemView::OnSendGiftButtonClicked() {
    // The cell may show another row by the time the server answers: the row is what was tapped.
    const auto row = data;
    // Taken before the first wait. It turns false if the cell is destroyed meanwhile, so it has to
    // be tested after the wait before any member is touched.
    const Ref<FriendsItemView> self = this;
    if (!row || !_friendsDataLocal->MyList.Contains(row->UniqueID)) co_return;
    GameSoundController::PlayClick();
    // The record in the friends list, which may be another object than the cell's row. Whether a
    // present can be given is judged on this record, and the result is written to it, so a stale
    // row cannot allow a second present.
    const auto saved = _friendsDataLocal->MyList.GetOr(row->UniqueID);
    if (!FriendsController::CanGive(*saved, *_friendsDataLocal)) co_return;
    auto asking = AskServer(row->UniqueID);
    if (!asking) co_return;
    // A present the server has not answered yet is sent again by itself once it answers: not by a second tap.
    if (PresentsUnanswered().contains(row->UniqueID)) co_return Toast("UIFriends_PresentUnanswered");
    // The day's count goes up before the server answers; a failed send leaves it raised.
    ++_friendsDataLocal->AppEventData.SendPresentCountYesterday;
    const auto [ok, code] = co_await NakamaFriendService::Instance().SendGiftToUser(UserOf(*row), GiftId);
    // Released before the result is handled, because SendEffectAsync redraws the buttons below and
    // would otherwise still draw them as waiting.
    asking.reset();
    if (!ok && code == NakamaFriendApi::Response::Unanswered) {
        Toast("UIFriends_PresentUnanswered");
        co_return SettlePresentWhenAnswered(*_friendsManager, *_friendsDataLocal, row);
    }
    if (!ok) co_return Toast("MailBox_NetworkFailDescription");
    // Written before the cell is tested: the present was given whether or not anyone still looks
    // at the row. What follows the test is display only.
    saved->AddInteraction(Give(), true);
    if (!self || data != row) co_return;
    // The cell now shows the saved record, which carries the new interaction, so the familiarity
    // read next includes it.
    data = saved;
    UpdateFamiliarity();
    if (dataChanged) dataChanged(data);
    SendEffectAsync();
    if (IsMyList()) _uiViewFriendsBaseList->OnRowsChanged();
}

// Takes all it needs as arguments, since the retries go on after the cell is gone. The row is held
// by a shared pointer, while the controller and the saved data are captured by reference and must
// outlive the retries.
void FriendsItemView::SettlePresentWhenAnswered(FriendsController& owner, FriendsDataLocal& local,
                                                std::shared_ptr<IFriendData> row) {
    PresentsUnanswered().insert(row->UniqueID);
    // Sent again under the same day's present: a server that took the first answers that it was given already,
    // with the day's list, so that it is given once whichever send reached it.
    NetWorkController::RetryAfterWaits(&owner, [&owner, &local, row] { return ResendPresent(&owner, local, row); });
}

// One attempt at a present left open. It gives false while the server still does not answer, and
// true once the matter is settled, whether given or refused.
Task<bool> FriendsItemView::ResendPresent(Owner, FriendsDataLocal& local, std::shared_ptr<IFriendData> row) {
    const auto [ok, code] = co_await NakamaFriendService::Instance().SendGiftToUser(UserOf(*row), GiftId);
    if (code == NakamaFriendApi::Response::Unanswered) co_return false;
    // Cleared only on a definite answer, so taps on this friend are refused until then. Leaving
    // the id in the set would block presents to that friend for the rest of the run.
    PresentsUnanswered().erase(row->UniqueID);
    const auto me = NakamaFriendService::Instance().GetMyUserModel();
    // An "already given" status alone is not enough: the recipients must name this friend. With
    // recipients A and B, that status counts as given for A but as refused for C.
    const bool given = ok || (code == NakamaFriendService::AlreadyGivenStatus && me &&
                              std::ranges::count(me->GiftRecipients, row->UniqueID) > 0);
    if (!given) {
        Toast("UIFriends_PresentRefused");
        co_return true;
    }
    // The friend may have been removed between the sends, in which case there is no record left to
    // update.
    if (const auto saved = local.MyList.GetOr(row->UniqueID)) saved->AddInteraction(Give(), true);
    Toast("UIFriends_PresentGiven");
    for (const Ref<FriendsItemView>& cell : Cells()) {
        // The cells are searched by id because the one that was tapped may show another row by
        // now, and another may show this one.
        if (!cell || !cell->data || cell->data->UniqueID != row->UniqueID) continue;
        cell->UpdateFamiliarity();
        cell->SetButtons();
        if (cell->IsMyList()) cell->_uiViewFriendsBaseList->OnRowsChanged();
    }
    co_return true;
}

Task<> FriendsItemView::OnGetGiftButtonClicked() {
    const auto row = data;
    const Ref<FriendsItemView> self = this;
    if (!row || !_present || !_friendsDataLocal->MyList.Contains(row->UniqueID)) co_return;
    GameSoundController::PlayClick();
    const auto saved = _friendsDataLocal->MyList.GetOr(row->UniqueID);
    if (!saved->CheckInteraction(Take(), 1)) co_return;
    // The present found at SetView may have been taken or replaced since, so it is looked up again
    // right before the request.
    SetPresent();
    if (!_present || !_friendsDataLocal->CheckInteraction(row->UniqueID, Take())) co_return;
    // Copied out, because _present belongs to the cell and changes as soon as another row is set.
    const std::string key = _present->requestKey;
    // The cell may be gone when the server answers: what it needs afterwards is taken now.
    FriendsDataLocal& local = *_friendsDataLocal;
    const bool onTheBar = IsMyList();
    auto asking = AskServer(row->UniqueID);
    if (!asking) co_return;
    ++_friendsDataLocal->AppEventData.ReceivePresentCountYesterday;
    const bool taken = co_await NakamaFriendService::Instance().RespondGiftRequest({key});
    asking.reset();
    if (!taken) co_return Toast("MailBox_NetworkFailDescription");
    // The interaction and the removal from PresentList are recorded before the cell is looked at,
    // so the present cannot be offered again even if the popup has been closed.
    saved->AddInteraction(Take(), true);
    local.PresentList.Remove(row->UniqueID);
    // The player may have closed the friends meanwhile: the present still counts on the bar.
    if (!self || data != row || !IsMyList()) {
        if (onTheBar) CountPresentsTaken(local, 1);
        co_return;
    }
    data = saved;
    UpdateFamiliarity();
    if (dataChanged) dataChanged(data);
    // Has to precede GetEffectAsync, whose redraw reads _present to decide whether the take button
    // stays.
    _present.reset();
    GetEffectAsync();
    if (IsMyList()) {
        _uiViewFriendsBaseList->AddPresent(1, Btn_Get->GetNode()->Position());
        _uiViewFriendsBaseList->OnRowsChanged();
    }
}

Task<> FriendsItemView::OnRequestFriendButtonClicked() {
    const auto row = data;
    const Ref<FriendsItemView> self = this;
    if (!row || _friendsDataLocal->MyList.Contains(row->UniqueID)) co_return;
    GameSoundController::PlayClick();
    // The limit itself is already full: with MaxFriendCount friends no further request goes out.
    // Both limits are tested here to answer without asking the server, and ShowRefusal covers the
    // case where the server finds a list full all the same.
    if (_friendsDataLocal->MyList.Count() >= FriendsController::MaxFriendCount)
        co_return Dialog("UIFriends_MyListFull");
    if (_friendsDataLocal->RequestList.Count() >= FriendsController::MaxFriendRequestCount) {
        co_return Dialog("UIFriends_RequestListFull");
    }
    const auto managing = UIViewController::CheckView<FriendsManagingPopup>(ViewDB::FriendsManaging);
    AnalyticsController::LogEvent_FRIENDS_SEND_REQUEST(managing && managing->GetRecommendList().CheckSearch());
    FriendsDataLocal& local = *_friendsDataLocal;
    FriendsController& friends = *_friendsManager;
    // Kept to the end of the handler, so the SetButtons below still draws the row as waiting. The
    // release afterwards redraws it with the buttons free.
    const auto asking = AskServer(row->UniqueID);
    if (!asking) co_return;
    if (const FriendAnswer answer = co_await NakamaFriendService::Instance().InviteFriend(UserOf(*row)); !answer) {
        co_return co_await ShowRefusal(answer, true);
    }
    // Only rows that really are FriendData can enter the request list; for another type the cast
    // gives null and the list stays as it is.
    if (const auto record = std::dynamic_pointer_cast<FriendData>(row)) local.AddtoRequestList(record);
    friends.RemoveRecommend(*row);
    Toast("Friends_Request_Sended_Tips_01");
    // Saved data, recommendations and the toast are done by now through local references. From
    // here on members are used, so the cell must still exist.
    if (!self) co_return;
    if (dataChanged) dataChanged(row);
    if (_uiViewFriendsBaseList) _uiViewFriendsBaseList->RemoveData(*row);
    if (data == row) SetButtons();
}

Task<> FriendsItemView::OnRequestCancelButtonClicked() {
    const auto row = data;
    const Ref<FriendsItemView> self = this;
    if (!row || _friendsDataLocal->MyList.Contains(row->UniqueID)) co_return;
    GameSoundController::PlayClick();
    const Ref<Friends_BaseListView> list = _uiViewFriendsBaseList;
    // No saved request means that the view is out of date, for instance because the request was
    // already settled. The list is read again and the server is not asked.
    if (!_friendsDataLocal->RequestList.Contains(row->UniqueID)) {
        if (list) list->SetViewAsync();
        co_return;
    }
    FriendsDataLocal& local = *_friendsDataLocal;
    const auto asking = AskServer(row->UniqueID);
    if (!asking) co_return;
    // The same server call withdraws a request, rejects one and ends a friendship; the handlers
    // differ in which saved list they correct afterwards.
    const auto [ok, friends] = co_await NakamaFriendService::Instance().RemoveFriend(row->UniqueID);
    if (!ok) co_return Toast("MailBox_NetworkFailDescription");
    local.RequestList.Remove(row->UniqueID);
    if (!self) co_return;
    if (dataChanged) dataChanged(row);
    if (data == row) SetButtons();
    if (list) co_await list->SetViewAsync();
}

Task<> FriendsItemView::OnRemoveFriendButtonClicked() {
    const auto row = data;
    const Ref<FriendsItemView> self = this;
    if (!row || !_friendsDataLocal->MyList.Contains(row->UniqueID)) co_return;
    GameSoundController::PlayClick();
    const Ref<Friends_BaseListView> list = _uiViewFriendsBaseList;
    if (!UserData::Instance->FriendsData->MyList.Contains(row->UniqueID)) {
        Dialog("MailBox_NetworkFailDescription");
        if (list) list->RemoveData(*row);
        co_return;
    }
    AnalyticsController::LogEvent_FRIENDS_DELETE(row->LatestAccessTime);
    AskRemove([this, self, row, list] {
        // The coroutine gets everything as parameters, not captures. Parameters are copied into
        // its frame and live as long as it does, while captures belong to the lambda object, which
        // may be destroyed with the dialog's callback while the coroutine still waits.
        [](FriendsItemView* cell, Ref<FriendsItemView> self, std::shared_ptr<IFriendData> row,
           Ref<Friends_BaseListView> list) -> Task<> {
            FriendsController* friendsManager = cell->_friendsManager;
            // Released when this coroutine ends, after SetMyList has run, so the last redraw reads
            // the new friends list.
            const auto asking = AskServer(row->UniqueID);
            if (!asking) co_return;
            const auto [ok, friends] = co_await NakamaFriendService::Instance().RemoveFriend(row->UniqueID);
            if (!ok) co_return Toast("MailBox_NetworkFailDescription");
            if (self && self->dataChanged) self->dataChanged(row);
            if (list) list->RemoveData(*row);
            if (self && self->data == row) self->SetButtons();
            // The answer brings the friends list as the server now has it, and that replaces the
            // saved one. Nothing is removed from MyList by hand here, unlike the request and
            // received lists in the other handlers.
            friendsManager->SetMyList(UserModelExtension::ConvertData(friends));
            if (list) co_await list->SetViewAsync();
            ReloadFriendsPopup();
        }(this, self, row, list);
    });
}

// Accepting can fail on either side's limit, so the player's own list is tested first and the
// server's verdict goes to ShowRefusal. On success the row leaves the received list and the
// friends list is taken from the answer, then the open list and the popup are reloaded.
Task<> FriendsItemView::OnAcceptFriendButtonClicked() {
    const auto row = data;
    if (!row || _friendsDataLocal->MyList.Contains(row->UniqueID)) co_return;
    GameSoundController::PlayClick();
    if (_friendsDataLocal->MyList.Count() >= FriendsController::MaxFriendCount)
        co_return Dialog("UIFriends_MyListFull");
    AnalyticsController::LogEvent_FRIENDS_RESPOND(true);
    const Ref<Friends_BaseListView> list = _uiViewFriendsBaseList;
    FriendsDataLocal& local = *_friendsDataLocal;
    FriendsController& friendsManager = *_friendsManager;
    const auto asking = AskServer(row->UniqueID);
    if (!asking) co_return;
    const auto [answer, friends] = co_await NakamaFriendService::Instance().AcceptFriend(row->UniqueID);
    if (!answer) co_return co_await ShowRefusal(answer, false);
    local.RemoveReceivedList(*row);
    if (list) list->RemoveData(*row);
    friendsManager.SetMyList(UserModelExtension::ConvertData(friends));
    if (list) co_await list->SetViewAsync();
    ReloadFriendsPopup();
}

Task<> FriendsItemView::OnRejectFriendButtonClicked() {
    const auto row = data;
    const Ref<FriendsItemView> self = this;
    if (!row || _friendsDataLocal->MyList.Contains(row->UniqueID)) co_return;
    GameSoundController::PlayClick();
    AnalyticsController::LogEvent_FRIENDS_RESPOND(false);
    const Ref<Friends_BaseListView> list = _uiViewFriendsBaseList;
    FriendsDataLocal& local = *_friendsDataLocal;
    const auto asking = AskServer(row->UniqueID);
    if (!asking) co_return;
    const auto [ok, friends] = co_await NakamaFriendService::Instance().RemoveFriend(row->UniqueID);
    if (!ok) co_return Toast("MailBox_NetworkFailDescription");
    local.RemoveReceivedList(*row);
    // The saved list was corrected just above, so this redraw no longer treats the row as it did
    // before the tap. It is skipped if the cell has moved on to another row.
    if (self && self->data == row) self->SetButtons();
    if (list) list->RemoveData(*row);
    if (list) co_await list->SetViewAsync();
}

// ---- Effects

Task<> FriendsItemView::SendEffectAsync() {
    GameSoundController::PlaySfx(SFX::xu_fasong_liwu);
    SetButtons();
    // Holds _fxMail until this coroutine ends, that is for the whole flight and the short delay
    // after it. It needs a name: an unnamed temporary would let go at the end of the line.
    const Finally holding = _fxMail->ScopeLock();
    co_await GetEffectController::Get(Icon_Send->SpriteName(), Icon_Send->GetNode()->Position(), _fxMail->GetNode());
    co_await Delay(0.25);
}

Task<> FriendsItemView::GetEffectAsync() {
    SetButtons();
    // The present flies to the list's bar if there is one, otherwise to the cell's own slider, so
    // the effect has a target even without a list.
    Ref<Node> target = _uiViewFriendsBaseList ? _uiViewFriendsBaseList->PresentBar() : Ref<Node>();
    if (!target) target = _transformSlider;
    co_await GetEffectController::Get(Icon_Get->SpriteName(), Icon_Get->GetNode()->Position(), target);
}

Task<> FriendsItemView::GetBGEffectAsync() {
    // Moves the button just past the cell's width: for a cell 600 wide the target is 610.
    // SetButtons sets the position back at the next redraw.
    co_await Tweens::LocalMoveX(Btn_Get->GetNode(), GetNode()->Width() + 10, 0.25f);
}

// ---- A neighbour of the town

std::shared_ptr<FakeFriendData> FakeFriendsItemView::Saved() const {
    return data ? _friendsDataLocal->FakeFriendSaveDatas.GetOr(data->UniqueID) : nullptr;
}

// The neighbour's version works from the Status in the save instead of the friend and request
// lists, and a missing record counts as None. It does not draw the waiting state, since these rows
// are settled without the server.
void FakeFriendsItemView::SetButtons() {
    Btn_Get->GetNode()->SetLocalPosition({});
    if (!data) return;
    const auto saved = Saved();
    const auto status = saved ? saved->Status : FakeFriendStatus::None;
    const bool isFriend = status == FakeFriendStatus::Friend;
    const bool mine = currentViewType == FriendsViewType::MyFriends;
    const bool canGive = data->CheckCanInteractionFriend(Give());
    const bool canTake = data->CheckCanInteractionFriend(Take()) && _present;
    const bool request = currentViewType == FriendsViewType::Request || currentViewType == FriendsViewType::Received;
    const bool recommended = currentViewType == FriendsViewType::Recommended;

    Show(Obj_Familiarity, isFriend && ((mine && !canTake) || currentViewType == FriendsViewType::RemoveMyFriends));
    Show(Btn_Gift[0], isFriend && mine && !canGive && !canTake);
    Show(Btn_Gift[1], isFriend && mine && canGive && !canTake);
    for (const Ref<Node>& shown : std::initializer_list<Ref<Node>>{Btn_Gift[2], Text_LatestAccesTime2->GetNode(),
                                                                   Obj_Get, Btn_Get->GetNode(), Text_GreenName}) {
        Show(shown, isFriend && mine && canTake);
    }
    // Which of the present's buttons shows, for the tutorial's hands at them: 0 spent, 1 to give, 2 to open.
    GetNode()->Set("presentButton", !(isFriend && mine) ? -1 : canTake ? 2 : canGive ? 1 : 0);
    // The name stays green with the present, as on a player's cell.
    Show(Text_GetGift->GetNode(), isFriend && mine && canTake);
    Show(Text_LatestAccesTime->GetNode(), !(isFriend && mine && canTake));
    Show(Btn_ReceivedFriend[0], status == FakeFriendStatus::Received && request && !data->UniqueID.empty());
    Show(Btn_ReceivedFriend[1], status == FakeFriendStatus::Received && request);
    Show(Btn_RequestFriend[0], status == FakeFriendStatus::Request && (recommended || request));
    // Any saved status other than Friend or Request can be asked, so a neighbour set to Reject by
    // a cancelled request can be asked again from the recommended view.
    Show(Btn_RequestFriend[1],
         saved && status != FakeFriendStatus::Friend && status != FakeFriendStatus::Request && recommended);
    Show(Btn_RemoveFriend, isFriend && data->CheckCanRemove() && currentViewType == FriendsViewType::RemoveMyFriends);
}

// Nothing is awaited here, so check, record and redraw happen within the one tap and no claim
// through AskServer is needed. The interaction is recorded before the redraws, which read it.
Task<> FakeFriendsItemView::OnSendGiftButtonClicked() {
    const auto saved = Saved();
    if (!saved || saved->Status != FakeFriendStatus::Friend) co_return;
    GameSoundController::PlayClick();
    if (!saved->CheckInteraction(Give(), 1)) co_return;
    saved->AddInteraction(Give(), true);
    data = saved;
    if (dataChanged) dataChanged(data);
    UpdateFamiliarity();
    SendEffectAsync();
    if (IsMyList()) _uiViewFriendsBaseList->OnRowsChanged();
    _friendsDataLocal->TryTutorial(6);
}

Task<> FakeFriendsItemView::OnGetGiftButtonClicked() {
    const auto saved = Saved();
    if (!saved || saved->Status != FakeFriendStatus::Friend) co_return;
    GameSoundController::PlayClick();
    if (!saved->CheckInteraction(Take(), 1)) co_return;
    // Looked up again, as for a server player, because the present kept since SetView may be gone.
    // The interaction is recorded only after one is found.
    SetPresent();
    if (!_present) co_return;
    saved->AddInteraction(Take(), true);
    data = saved;
    _friendsDataLocal->PresentList.Remove(saved->UniqueID);
    _present.reset();
    if (dataChanged) dataChanged(data);
    UpdateFamiliarity();
    GetEffectAsync();
    if (IsMyList()) {
        _uiViewFriendsBaseList->AddPresent(1, Btn_Get->GetNode()->Position());
        _uiViewFriendsBaseList->OnRowsChanged();
    }
    _friendsDataLocal->TryTutorial(5);
}

Task<> FakeFriendsItemView::OnRequestFriendButtonClicked() {
    const auto saved = Saved();
    if (!saved || saved->Status == FakeFriendStatus::Friend) co_return;
    GameSoundController::PlayClick();
    if (_friendsDataLocal->MyList.Count() >= FriendsController::MaxFriendCount)
        co_return Dialog("UIFriends_MyListFull");
    // The status in the save is the whole request: no entry is added to RequestList here, and
    // SetButtons reads the change from the same record.
    saved->SetFakeFriendStatus(FakeFriendStatus::Request);
    if (dataChanged) dataChanged(data);
    _friendsManager->RemoveRecommend(*data);
    // Keeps the row alive while RemoveData works on a reference to it, even if the cell is given
    // another row during that call.
    const auto row = data;
    if (_uiViewFriendsBaseList) _uiViewFriendsBaseList->RemoveData(*row);
    SetButtons();
}

Task<> FakeFriendsItemView::OnRequestCancelButtonClicked() {
    const auto saved = Saved();
    if (!saved || saved->Status != FakeFriendStatus::Request) co_return;
    GameSoundController::PlayClick();
    // A withdrawn request goes to Reject, not back to None, so the request buttons close while the
    // neighbour can still be asked later.
    saved->SetFakeFriendStatus(FakeFriendStatus::Reject);
    if (dataChanged) dataChanged(data);
    SetButtons();
    if (_uiViewFriendsBaseList) _uiViewFriendsBaseList->SetViewAsync();
}

Task<> FakeFriendsItemView::OnRemoveFriendButtonClicked() {
    const auto saved = Saved();
    if (!saved || saved->Status != FakeFriendStatus::Friend) co_return;
    GameSoundController::PlayClick();
    const Ref<FakeFriendsItemView> self = this;
    const auto row = data;
    const Ref<Friends_BaseListView> list = _uiViewFriendsBaseList;
    // The player answers after this handler has ended, so the record, row and list are held by the
    // callback. The cell is held as a Ref and tested before use, since it may be gone by then.
    AskRemove([self, saved, row, list] {
        [](Ref<FakeFriendsItemView> self, std::shared_ptr<FakeFriendData> saved, std::shared_ptr<IFriendData> row,
           Ref<Friends_BaseListView> list) -> Task<> {
            // No server is asked, but the claim lasts until the list has been reloaded, so a
            // second confirmation for the same row does nothing meanwhile.
            const auto asking = AskServer(row->UniqueID);
            if (!asking) co_return;
            saved->SetFakeFriendStatus(FakeFriendStatus::Reject);
            if (self && self->dataChanged) self->dataChanged(row);
            if (list) list->RemoveData(*row);
            if (self && self->data == row) self->SetButtons();
            if (list) co_await list->SetViewAsync();
            ReloadFriendsPopup();
        }(self, saved, row, list);
    });
}

Task<> FakeFriendsItemView::OnAcceptFriendButtonClicked() {
    // Runs before the checks, so the tutorial hears of each tap, even one that changes nothing.
    // Moving it below the returns would lose those taps.
    _friendsDataLocal->TryTutorial(4);
    const auto saved = Saved();
    if (!saved || saved->Status == FakeFriendStatus::Friend) co_return;
    GameSoundController::PlayClick();
    if (_friendsDataLocal->MyList.Count() >= FriendsController::MaxFriendCount)
        co_return Dialog("UIFriends_MyListFull");
    // Must come before the list and the popup are reloaded, so that they find the neighbour as a
    // friend already.
    saved->SetFakeFriendStatus(FakeFriendStatus::Friend);
    const auto row = data;
    if (_uiViewFriendsBaseList) {
        _uiViewFriendsBaseList->RemoveData(*row);
        _uiViewFriendsBaseList->SetViewAsync();
    }
    ReloadFriendsPopup();
}

Task<> FakeFriendsItemView::OnRejectFriendButtonClicked() {
    _friendsDataLocal->TryTutorial(4);
    const auto saved = Saved();
    if (!saved || saved->Status == FakeFriendStatus::Friend) co_return;
    GameSoundController::PlayClick();
    // Once the status is no longer Received, the SetButtons below hides both answer buttons.
    saved->SetFakeFriendStatus(FakeFriendStatus::Reject);
    if (dataChanged) dataChanged(data);
    SetButtons();
    const auto row = data;
    if (_uiViewFriendsBaseList) {
        _uiViewFriendsBaseList->RemoveData(*row);
        _uiViewFriendsBaseList->SetViewAsync();
    }
}

// ---- A heading

void FriendSeparatorItemView::Bind(Refs& refs) {
    refs("separatorText", Text_Name);
    refs("imgBG", Img_BG);
    refs.Optional("textNobodyHint", Text_NobodyHint);
}

// Needs a non-null row. An empty name makes the heading a blank one: text, background and hint are
// all switched off, and so they have to be switched on again for a named row, as the cell may have
// been blank before.
void FriendSeparatorItemView::SetView(Friends_BaseListView*, std::shared_ptr<IFriendData> data, FriendsViewType) {
    if (data->Name.empty()) {
        Text_Name->GetNode()->SetActive(false);
        Img_BG->SetActive(false);
        if (Text_NobodyHint) Text_NobodyHint->GetNode()->SetActive(false);
        return;
    }
    Text_Name->GetNode()->SetActive(true);
    Img_BG->SetActive(true);
    Text_Name->SetText(data->Name);
    GetRequestListCount(data->FriendRequestType);
}

// Shows a hint under a heading whose list is empty. The lists are fetched, so the hint appears
// first and is corrected when the answer comes: with no entries it stays, with two it is hidden. A
// type of None hides it at once and fetches nothing.
Task<> FriendSeparatorItemView::GetRequestListCount(FriendRequestType type) {
    if (!Text_NobodyHint) co_return;
    const Ref<FriendSeparatorItemView> self = this;
    Text_NobodyHint->GetNode()->SetActive(type != FriendRequestType::None);
    if (type == FriendRequestType::RequestReceived) {
        Text_NobodyHint->SetTerm("No_Friends_Request_Tips_01");
        const FriendMap received = co_await FriendsController::Instance->GetReceivedList();
        // The heading may have been destroyed during the wait, so its members are touched only if
        // the Ref still holds.
        if (self) Text_NobodyHint->GetNode()->SetActive(received.empty());
    } else if (type == FriendRequestType::RequestSent) {
        Text_NobodyHint->SetTerm("Have_Not_Send_Friends_Request_01");
        const FriendMap sent = co_await FriendsController::Instance->GetRequestList();
        if (self) Text_NobodyHint->GetNode()->SetActive(sent.empty());
    }
}

ORVALE_COMPONENT(FriendsItemView)
ORVALE_COMPONENT(FakeFriendsItemView)
ORVALE_COMPONENT(FriendSeparatorItemView)

}  // namespace orvale
