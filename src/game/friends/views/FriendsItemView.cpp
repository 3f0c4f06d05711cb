#include "game/friends/views/FriendsItemView.h"

#include "engine/base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/friends/NakamaFriendService.h"
#include "game/friends/views/FriendsPopup.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/views/DialogPopup.h"

namespace orvale {
namespace {

/// Every present is the same one; the server only needs to know that it is a present.
constexpr const char* GiftId = "0";

FriendsDataLocal& Saved() { return *UserData::Instance->FriendsData; }

std::string Initial(const std::string& name) {
    if (name.empty()) return "?";
    // The first character, whole, however many bytes it takes.
    size_t length = 1;
    while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) ++length;
    return name.substr(0, length);
}

}  // namespace

void FriendsItemView::Bind(Refs& refs) {
    refs("textUser", Text_User);
    refs("textLevel", Text_Level);
    refs("textFamiliarity", Text_Familiarity);
    refs("textInitial", Text_Initial);
    refs("btnSend", Btn_Send);
    refs("btnGet", Btn_Get);
    refs("btnAccept", Btn_Accept);
    refs("btnReject", Btn_Reject);
    refs("btnRequest", Btn_Request);
}

void FriendsItemView::Awake() {
    ReactiveAssistant::OnClickSoundAsObservable(Btn_Send).Subscribe(this, [this] { OnSendGiftButtonClicked(); });
    ReactiveAssistant::OnClickSoundAsObservable(Btn_Get).Subscribe(this, [this] { OnGetGiftButtonClicked(); });
    ReactiveAssistant::OnClickSoundAsObservable(Btn_Accept).Subscribe(this, [this] { OnAcceptFriendButtonClicked(); });
    ReactiveAssistant::OnClickSoundAsObservable(Btn_Reject).Subscribe(this, [this] { OnRejectFriendButtonClicked(); });
    ReactiveAssistant::OnClickSoundAsObservable(Btn_Request).Subscribe(this, [this] {
        OnRequestFriendButtonClicked();
    });
}

void FriendsItemView::SetView(Friends_BaseListView* list, std::shared_ptr<IFriendData> data, Changed changed,
                              FriendsViewType viewType) {
    _uiViewFriendsBaseList = list;
    _data = std::move(data);
    dataChanged = std::move(changed);
    currentViewType = viewType;
    Redraw();
}

bool FriendsItemView::HasPresent(const IFriendData& row) const {
    std::shared_ptr<FriendsPresent> present;
    return Saved().GetPresent(row.UniqueID, present) &&
           row.CheckCanInteractionFriend(FriendsController::InteractionReceiveKey);
}

void FriendsItemView::Redraw() {
    if (!_data) return;
    // Names come from other players: shown as they are, never as markup.
    Text_User->SetPlainText(_data->Name);
    Text_Initial->SetPlainText(Initial(_data->Name));
    Text_Level->SetText(AppUtils::LocFormat("UIFriends_Level", _data->GetCurrentLevel()));
    Text_Familiarity->SetText(AppUtils::LocFormat("UIFriends_Familiarity", _data->GetFamiliarity()));
    GetNode()->Set("viewType", static_cast<int>(currentViewType));
    const bool mine = currentViewType == FriendsViewType::MyFriends;
    GetNode()->Set("mine", mine);
    const bool canGive = _data->CheckCanInteractionFriend(FriendsController::InteractionGiveKey);
    Btn_Send->SetActive(mine);
    Btn_Send->SetInteractable(canGive);
    GetNode()->Set("given", !canGive);
    Btn_Get->SetActive(mine && HasPresent(*_data));
    Btn_Accept->SetActive(currentViewType == FriendsViewType::Received);
    Btn_Reject->SetActive(currentViewType == FriendsViewType::Received || currentViewType == FriendsViewType::Request);
    Btn_Request->SetActive(currentViewType == FriendsViewType::Recommended);
}

void FriendsItemView::Toast(const std::string& term) { BubbleupNoticeView::Toast(AppUtils::LocFormat(term)); }

Task<bool> FriendsItemView::Accept(std::shared_ptr<IFriendData> row) {
    const auto [accepted, friends] = co_await NakamaFriendService::Instance().AcceptFriend(row->UniqueID);
    if (!accepted) co_return false;
    FriendsController::Instance->SetMyList(UserModelExtension::ConvertData(friends));
    Saved().RemoveReceivedList(*row);
    co_return true;
}

Task<bool> FriendsItemView::Reject(std::shared_ptr<IFriendData> row) {
    const auto [removed, friends] = co_await NakamaFriendService::Instance().RemoveFriend(row->UniqueID);
    if (!removed) co_return false;
    Saved().RemoveReceivedList(*row);
    Saved().RequestList.Remove(row->UniqueID);
    co_return true;
}

Task<bool> FriendsItemView::Request(std::shared_ptr<IFriendData> row) {
    auto user = row->User ? row->User : std::make_shared<UserModel>();
    if (user->Id.empty()) user->Id = row->UniqueID;
    if (!co_await NakamaFriendService::Instance().InviteFriend(user)) co_return false;
    auto sent = std::dynamic_pointer_cast<FriendData>(row);
    if (sent) Saved().AddtoRequestList(sent);
    co_return true;
}

Task<> FriendsItemView::OnAcceptFriendButtonClicked() {
    const auto row = _data;
    if (!row || _busy) co_return;
    if (FriendsController::Instance->IsMaxFriends()) co_return Toast("UIFriends_MyListFull");
    _busy = true;
    const bool accepted = co_await Accept(row);
    _busy = false;
    if (!accepted) co_return NetworkFailed();
    if (row->FriendType == FriendType::Fake) Saved().TryTutorial(4);
    if (_uiViewFriendsBaseList) _uiViewFriendsBaseList->RemoveData(*row);
}

Task<> FriendsItemView::OnRejectFriendButtonClicked() {
    const auto row = _data;
    if (!row || _busy) co_return;
    _busy = true;
    const bool rejected = co_await Reject(row);
    _busy = false;
    if (!rejected) co_return NetworkFailed();
    if (row->FriendType == FriendType::Fake && currentViewType == FriendsViewType::Received) Saved().TryTutorial(4);
    if (_uiViewFriendsBaseList) _uiViewFriendsBaseList->RemoveData(*row);
}

Task<> FriendsItemView::OnRequestFriendButtonClicked() {
    const auto row = _data;
    if (!row || _busy) co_return;
    if (Saved().RequestList.Count() >= FriendsController::MaxFriendRequestCount) {
        co_return Toast("UIFriends_RequestListFull");
    }
    if (row->FriendType == FriendType::Fake && FriendsController::Instance->IsMaxFriends()) {
        co_return Toast("UIFriends_MyListFull");
    }
    _busy = true;
    const bool sent = co_await Request(row);
    _busy = false;
    if (!sent) co_return NetworkFailed();
    FriendsController::Instance->RemoveRecommend(*row);
    Toast("Friends_Request_Sended_Tips_01");
    if (_uiViewFriendsBaseList) _uiViewFriendsBaseList->RemoveData(*row);
}

void FriendsItemView::NetworkFailed() {
    DialogPopup::Instance->DialogForget("MailBox_NetworkFailDescription", "UINameKey_Friends");
}

Task<bool> FriendsItemView::Give(std::shared_ptr<IFriendData> row) {
    auto user = row->User;
    if (!user) {
        user = std::make_shared<UserModel>();
        user->Id = row->UniqueID;
    }
    const auto [sent, code] = co_await NakamaFriendService::Instance().SendGiftToUser(user, GiftId);
    co_return sent;
}

Task<bool> FriendsItemView::Take(std::shared_ptr<IFriendData> row) {
    std::shared_ptr<FriendsPresent> present;
    if (!Saved().GetPresent(row->UniqueID, present)) co_return false;
    co_return co_await NakamaFriendService::Instance().RespondGiftRequest({present->requestKey});
}

Task<> FriendsItemView::OnSendGiftButtonClicked() {
    // The cell may show another row by the time the server answers: the row is what was tapped.
    const auto row = _data;
    if (!row || _busy || !row->CheckCanInteractionFriend(FriendsController::InteractionGiveKey)) co_return;
    _busy = true;
    const bool sent = co_await Give(row);
    _busy = false;
    if (!sent) co_return NetworkFailed();
    row->AddInteraction(FriendsController::InteractionGiveKey, true);
    ++Saved().AppEventData.SendPresentCountYesterday;
    if (row->FriendType == FriendType::Fake) Saved().TryTutorial(6);
    if (dataChanged) dataChanged(row);
    if (_data == row) Redraw();
    if (_uiViewFriendsBaseList) _uiViewFriendsBaseList->OnRowsChanged();
}

Task<> FriendsItemView::OnGetGiftButtonClicked() {
    const auto row = _data;
    if (!row || _busy || !HasPresent(*row)) co_return;
    _busy = true;
    const bool taken = co_await Take(row);
    _busy = false;
    if (!taken) co_return NetworkFailed();
    row->AddInteraction(FriendsController::InteractionReceiveKey, true);
    Saved().PresentList.Remove(row->UniqueID);
    if (_uiViewFriendsBaseList) _uiViewFriendsBaseList->AddPresent(1, Btn_Get->GetNode()->Position());
    ++Saved().AppEventData.ReceivePresentCountYesterday;
    if (row->FriendType == FriendType::Fake) Saved().TryTutorial(5);
    if (dataChanged) dataChanged(row);
    if (_data == row) Redraw();
    if (_uiViewFriendsBaseList) _uiViewFriendsBaseList->OnRowsChanged();
}

Task<bool> FakeFriendsItemView::Give(std::shared_ptr<IFriendData>) { co_return true; }

Task<bool> FakeFriendsItemView::Accept(std::shared_ptr<IFriendData> row) {
    row->SetFakeFriendStatus(FakeFriendStatus::Friend);
    co_return true;
}

Task<bool> FakeFriendsItemView::Reject(std::shared_ptr<IFriendData> row) {
    row->SetFakeFriendStatus(FakeFriendStatus::Reject);
    co_return true;
}

Task<bool> FakeFriendsItemView::Request(std::shared_ptr<IFriendData> row) {
    row->SetFakeFriendStatus(FakeFriendStatus::Request);
    co_return true;
}

Task<bool> FakeFriendsItemView::Take(std::shared_ptr<IFriendData> row) {
    std::shared_ptr<FriendsPresent> present;
    co_return Saved().GetPresent(row->UniqueID, present);
}

void FriendSeparatorItemView::Bind(Refs& refs) { refs("separatorText", _text); }

void FriendSeparatorItemView::SetView(Friends_BaseListView*, std::shared_ptr<IFriendData> data, FriendsViewType) {
    _text->SetText(data->Name);
}

ORVALE_COMPONENT(FriendsItemView)
ORVALE_COMPONENT(FakeFriendsItemView)
ORVALE_COMPONENT(FriendSeparatorItemView)

}  // namespace orvale
