#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/friends/views/FriendsPopup.h"
#include "game/ui/Indicator.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

// Finding friends and answering requests.
namespace orvale {

class FriendsManagingPopup final : public BasePopup {
public:
    void Construct(FriendsController& friends, UserData& userData, IIndicator& indicator) {
        _friendsManager = &friends;
        _friendsData = userData.FriendsData.get();
        _indicator = &indicator;
    }

    Task<> SetViewAsync() {
        _friendsManager->Init_Fake();
        {
            const ScopeLockIndicator busy = _indicator->ScopeLock();
            co_await Fill();
        }
        Show();
    }

private:
    void Bind(Refs& refs) override {
        BasePopup::Bind(refs);
        refs("uiList", _list);
        refs("tabRecommended", _tabRecommended);
        refs("tabRequest", _tabRequest);
        refs("textMyFriends", _textMyFriends);
    }

    void Awake() override {
        _tabRecommended->OnValueChanged().WhereTrue().Subscribe(this, [this] { Select(FriendTabType::Recommended); });
        _tabRequest->OnValueChanged().WhereTrue().Subscribe(this, [this] { Select(FriendTabType::Request); });
    }

    void Select(FriendTabType tab) {
        if (tab == FriendTabType::Request) {
            _friendsData->TryTutorial(3);
        } else if (_friendsData->CurrentTutorialIndex.Value() == 3) {
            _friendsData->TryTutorial_Force(2);
        }
        if (_list->Tab() == tab) return;
        _list->SetTab(tab);
        Fill();
    }

    Task<> Fill() {
        // The tutorial's neighbour asks: the requests come first while it waits for an answer.
        const bool asked = _friendsData->CurrentTutorialIndex.Value() >= 2 &&
                           _friendsData->CountFakeFriends(FakeFriendStatus::Received) > 0;
        if (asked && !IsShown()) _list->SetTab(FriendTabType::Request);
        (_list->Tab() == FriendTabType::Request ? _tabRequest : _tabRecommended)->SetIsOnWithoutNotify(true);
        if (_list->Tab() == FriendTabType::Request) _friendsData->TryTutorial(3);
        _textMyFriends->SetText(AppUtils::LocFormat(
            "Text_MyFriends",
            Format("{0}/{1}", _friendsData->MyList.Count() + _friendsData->CountFakeFriends(FakeFriendStatus::Friend),
                   FriendsController::MaxFriendCount)));
        co_await _list->SetViewAsync();
    }

    void OnStartHide() override {
        BasePopup::OnStartHide();
        // The friends popup shows whom the player has just befriended.
        if (const auto friends = UIViewController::CheckView<FriendsPopup>(ViewDB::Friends)) friends->ReloadData();
    }

    FriendsController* _friendsManager = nullptr;
    FriendsDataLocal* _friendsData = nullptr;
    IIndicator* _indicator = nullptr;
    Ref<Friends_BaseListView> _list;
    Ref<Toggle> _tabRecommended;
    Ref<Toggle> _tabRequest;
    Ref<Label> _textMyFriends;
};

ORVALE_COMPONENT(FriendsManagingPopup)

void OpenFriendsManaging() {
    if (const auto popup = UIViewController::GetView<FriendsManagingPopup>(ViewDB::FriendsManaging)) {
        popup->SetViewAsync();
    }
}

}  // namespace orvale
