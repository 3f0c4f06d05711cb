#pragma once

#include "game/ui/BasePopup.h"

namespace orvale {

class Button;
class Label;
class Pager;
class SubscribePassTab;
class SubscribePrivilegeTab;
class SubscribeVIPController;
class UserData;
class VipGiftController;
class VipPrivilegeList;

/// The VIP page: the frame around its two tabs, their red dots and the notes that open over them.
/// Showing the view opens it on the privileges of the player's level.
class SubscribePopup final : public BasePopup {
public:
    /// Players of more days than this see interstitials, and are told that VIP ends them.
    static constexpr int CONECT_DAYS = 7;
    static inline Ref<SubscribePopup> Instance;

    void Construct(UserData& userData, SubscribeVIPController& vip, VipGiftController& gifts);
    void Show(bool instantAction = false, const ViewArgs& args = {}) override;

    /// These two turn to a tab.
    void SetPrivilege(int level);
    void SetSubscribe();

private:
    enum Tab { PrivilegeTab, PassTab };

    void Bind(Refs& refs) override;
    void Awake() override;
    void OnStartShow() override;
    void OnStartHide() override;

    void OnClick(const Ref<Button>& button, std::function<void()> action);
    void OnSelectionChange(int tab);
    void Refresh();
    void SetRedPoint();
    void ShowSpendingNote();
    void DesOnClick();
    /// By the template's name for it; an empty one closes the open panel.
    void ShowPanel(const char* panel) { GetNode()->Set("openPanel", panel); }

    UserData* _userData = nullptr;
    SubscribeVIPController* _vip = nullptr;
    VipGiftController* _gifts = nullptr;

    Ref<Pager> _tabScroller;
    Ref<SubscribePrivilegeTab> _privilegeTab;
    Ref<SubscribePassTab> _passTab;
    Ref<Button> _toPrivileges, _toPasses, _activate, _tips, _tipClose, _describe, _spendingNote;
    Ref<Node> _priRedPoint, _subRedPoint, _timer, _removeAdv;
    Ref<Label> _timerText, _descriptionTitle, _spendingText;
    Ref<VipPrivilegeList> _description;

    Lifetime _whileShown{this};
};

}  // namespace orvale
