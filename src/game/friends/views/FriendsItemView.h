#pragma once

#include "engine/scene/Component.h"
#include "game/friends/FriendsController.h"

#include <functional>
#include <memory>

namespace orvale {

class Button;
class Friends_BaseListView;
class Label;

/// One friend in a list: who they are, and the present to give or take today.
class FriendsItemView : public Component {
public:
    using Changed = std::function<void(std::shared_ptr<IFriendData>)>;

    void SetView(Friends_BaseListView* list, std::shared_ptr<IFriendData> data, Changed dataChanged,
                 FriendsViewType viewType);

protected:
    void Bind(Refs& refs) override;
    void Awake() override;
    void Redraw();
    /// The present given and taken; a neighbour answers at once, a player through the server.
    virtual Task<bool> Give(std::shared_ptr<IFriendData> row);
    virtual Task<bool> Take(std::shared_ptr<IFriendData> row);
    virtual Task<bool> Accept(std::shared_ptr<IFriendData> row);
    virtual Task<bool> Reject(std::shared_ptr<IFriendData> row);
    virtual Task<bool> Request(std::shared_ptr<IFriendData> row);
    Task<> OnSendGiftButtonClicked();
    Task<> OnGetGiftButtonClicked();
    Task<> OnAcceptFriendButtonClicked();
    Task<> OnRejectFriendButtonClicked();
    Task<> OnRequestFriendButtonClicked();
    bool HasPresent(const IFriendData& row) const;
    static void NetworkFailed();
    static void Toast(const std::string& term);

    Friends_BaseListView* _uiViewFriendsBaseList = nullptr;
    std::shared_ptr<IFriendData> _data;
    Changed dataChanged;
    FriendsViewType currentViewType = FriendsViewType::MyFriends;
    Ref<Label> Text_User;
    Ref<Label> Text_Level;
    Ref<Label> Text_Familiarity;
    Ref<Label> Text_Initial;
    Ref<Button> Btn_Send;
    Ref<Button> Btn_Get;
    Ref<Button> Btn_Accept;
    Ref<Button> Btn_Reject;
    Ref<Button> Btn_Request;
    bool _busy = false;
};

class FakeFriendsItemView final : public FriendsItemView {
protected:
    Task<bool> Give(std::shared_ptr<IFriendData> row) override;
    Task<bool> Take(std::shared_ptr<IFriendData> row) override;
    Task<bool> Accept(std::shared_ptr<IFriendData> row) override;
    Task<bool> Reject(std::shared_ptr<IFriendData> row) override;
    Task<bool> Request(std::shared_ptr<IFriendData> row) override;
};

/// A heading between the groups of a list.
class FriendSeparatorItemView final : public Component {
public:
    void SetView(Friends_BaseListView* list, std::shared_ptr<IFriendData> data, FriendsViewType viewType);

private:
    void Bind(Refs& refs) override;

    Ref<Label> _text;
};

}  // namespace orvale
