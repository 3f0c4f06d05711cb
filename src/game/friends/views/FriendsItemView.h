#pragma once

#include "engine/scene/Component.h"
#include "game/friends/FriendsController.h"
#include "game/friends/FriendsDataLocal.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace orvale {

class Button;
class FXUIView;
struct FriendAnswer;
class Friends_BaseListView;
class GetEffectController;
class IIndicator;
class Label;
class Sprite;
class UserData;

/// One friend in a list: who they are, how close, and the buttons that their relation to the player offers: the
/// present to give or take today, a request to send, cancel or answer, or the friend to remove.
class FriendsItemView : public Component {
public:
    using Changed = std::function<void(std::shared_ptr<IFriendData>)>;

    void Construct(UserData& userData, FriendsController& friendsManager, IIndicator& indicator,
                   GetEffectController& getEffectManager);
    void SetView(Friends_BaseListView* list, std::shared_ptr<IFriendData> data, Changed dataChanged,
                 FriendsViewType viewType);
    const std::shared_ptr<IFriendData>& GetData() const { return data; }
    void SetPresent();
    /// The last visit of a friend whose copy on the server was saved that many minutes ago.
    static std::string LastVisitText(double minutes);
    /// How long ago the row's friend was last seen, in minutes. A player's save is stamped by the server's clock, so
    /// its age is counted on the server's now, whatever the device's clock says; a neighbour's visits are the game's.
    static double MinutesSinceVisit(const IFriendData& row);

    virtual void RefreshCellView();
    virtual void SetButtons();
    void UpdateFamiliarity();
    Task<> SendEffectAsync();
    Task<> GetEffectAsync();
    Task<> GetBGEffectAsync();
    void OnClickPresentOff();
    void OnDetailViewButtonClicked() {}
    /// The row's tap waits for the server's answer until the scope ends: its buttons, in whichever cell shows it,
    /// stand greyed with a spinner and take no tap. Nothing when the row waits already.
    static std::optional<Finally> AskServer(const std::string& id);
    /// Sends a present the server did not answer again once it answers, and shows the row as its answer says.
    static void SettlePresentWhenAnswered(FriendsController& owner, FriendsDataLocal& local,
                                          std::shared_ptr<IFriendData> row);
    /// One send of it again: true once the server answered.
    static Task<bool> ResendPresent(Owner owner, FriendsDataLocal& local, std::shared_ptr<IFriendData> row);
    /// Presents taken for the friends popup's bar whose answer came after the popup had gone.
    static void CountPresentsTaken(FriendsDataLocal& local, int count);

    /// Where the tutorial's hands point.
    Ref<Node> GiftSlot(int index) const { return Btn_Gift[index]; }
    Ref<Node> ReceivedSlot(int index) const { return Btn_ReceivedFriend[index]; }

protected:
    void Bind(Refs& refs) override;
    void Awake() override;

    virtual Task<> OnSendGiftButtonClicked();
    virtual Task<> OnGetGiftButtonClicked();
    virtual Task<> OnRequestFriendButtonClicked();
    virtual Task<> OnRequestCancelButtonClicked();
    virtual Task<> OnRemoveFriendButtonClicked();
    virtual Task<> OnAcceptFriendButtonClicked();
    virtual Task<> OnRejectFriendButtonClicked();

    static void Dialog(const std::string& term);
    /// Why the server refused a request or an answer. A full list there means that this game's lists were behind
    /// the server's, so they are fetched again before the dialog says which list is full.
    Task<> ShowRefusal(FriendAnswer answer, bool sending);
    static void Toast(const std::string& term);
    /// The yes/no question before a friend goes; false when no dialog can be had.
    bool AskRemove(std::function<void()> onOK) const;
    /// The list asks the friends popup to show the change.
    static void ReloadFriendsPopup();
    bool IsMyList() const;
    void Show(const Ref<Node>& node, bool shown) const;
    void Show(const Ref<Button>& button, bool shown) const;

    Friends_BaseListView* _uiViewFriendsBaseList = nullptr;
    std::shared_ptr<IFriendData> data;
    Changed dataChanged;
    FriendsViewType currentViewType = FriendsViewType::MyFriends;
    std::shared_ptr<FriendsPresent> _present;

    FriendsDataLocal* _friendsDataLocal = nullptr;
    FriendsController* _friendsManager = nullptr;
    IIndicator* _indicator = nullptr;
    GetEffectController* _getEffectManager = nullptr;

    Ref<Sprite> Img_Profile;
    Ref<Label> Text_User;
    Ref<Label> Text_User2;
    Ref<Label> Text_Level;
    Ref<Label> Text_LatestAccesTime;
    Ref<Label> Text_LatestAccesTime2;
    Ref<Label> Text_GetGift;
    Ref<Label> Text_Familiarity;
    Ref<Node> Obj_Get;
    Ref<Node> Obj_Familiarity;
    std::array<Ref<Node>, 3> Btn_Gift;
    std::array<Ref<Node>, 2> Btn_RequestFriend;
    std::array<Ref<Node>, 2> Btn_ReceivedFriend;
    Ref<Node> Btn_RemoveFriend;
    Ref<Button> Btn_Send;
    Ref<Button> Btn_Get;
    Ref<Button> Btn_Request;
    Ref<Button> Btn_RequestCancel;
    Ref<Button> Btn_Remove;
    Ref<Button> Btn_Accept;
    Ref<Button> Btn_Reject;
    Ref<Sprite> Icon_Get;
    Ref<Sprite> Icon_Send;
    Ref<Node> Text_GreenName;
    Ref<Button> Btn_PresentOff;
    Ref<Node> _transformSlider;
    Ref<FXUIView> _fxMail;
};

/// One of the town's neighbours in a list: the same cell, answered at once by the game instead of the server.
class FakeFriendsItemView final : public FriendsItemView {
public:
    void SetButtons() override;

protected:
    Task<> OnSendGiftButtonClicked() override;
    Task<> OnGetGiftButtonClicked() override;
    Task<> OnRequestFriendButtonClicked() override;
    Task<> OnRequestCancelButtonClicked() override;
    Task<> OnRemoveFriendButtonClicked() override;
    Task<> OnAcceptFriendButtonClicked() override;
    Task<> OnRejectFriendButtonClicked() override;

private:
    /// The neighbour's saved copy, or none.
    std::shared_ptr<FakeFriendData> Saved() const;
};

/// A heading between the groups of a list, with a hint when its group is empty.
class FriendSeparatorItemView final : public Component {
public:
    void SetView(Friends_BaseListView* list, std::shared_ptr<IFriendData> data, FriendsViewType viewType);
    Task<> GetRequestListCount(FriendRequestType type);

private:
    void Bind(Refs& refs) override;

    Ref<Label> Text_Name;
    Ref<Node> Img_BG;
    Ref<Label> Text_NobodyHint;
};

}  // namespace orvale
