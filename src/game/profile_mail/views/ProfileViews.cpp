// The player's profile: the profile popup with its picture grid, the nickname popup, the new-picture popup, and the
// small pieces that show the player's picture or open the profile.
#include "engine/anim/Tweens.h"
#include "engine/base/Design.h"
#include "engine/base/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextField.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/data/AtlasConfig.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/economy/FundController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/UIPoolsManager.h"
#include "game/friends/FriendsController.h"
#include "game/friends/NakamaFriendService.h"
#include "game/friends/views/GuideUI.h"
#include "game/net/views/ServerWait.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/profile_mail/ProfileImageController.h"
#include "game/profile_mail/UnsentNameController.h"
#include "game/profile_mail/views/ProfileScreens.h"
#include "game/shop/ShopController.h"
#include "game/tutorial/IContentPossible.h"
#include "game/ui/BasePopup.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/Indicator.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "game/ui/views/DialogPopup.h"
#include "game/ui/views/NoticePopup.h"

namespace orvale {
namespace {

// Both limits are inclusive and count the characters of the trimmed name.
constexpr int MinText = 2;
constexpr int MaxText = 15;
// The name of the pool that the grid's rows and the new-picture popup share, so a cell must go
// back in a state that either of them can use.
constexpr const char* PoolCell = "ProfileImageItemView";

// These are the code points that Unicode gives the White_Space property. It covers spaces outside
// ASCII, such as U+3000, which Asian keyboards type.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

/// The name as the server reads it, without the white space at either end: a name of spaces alone is no name.
std::string Measured(const std::string& name) {
    // Works on code points, so that trimming cannot cut through a character of several bytes.
    const std::u32string letters = Strings::ToCodePoints(name);
    const auto first = std::ranges::find_if_not(letters, IsWhiteSpace);
    // Searches from the back; base() turns the result into the position just after the last letter
    // that is not a space.
    const auto last = std::find_if_not(letters.rbegin(), letters.rend(), IsWhiteSpace).base();
    // For a name of spaces alone, first is the end and last is the beginning, so the test fails
    // and the result is empty. A name typed with a space on each side of Ann gives Ann.
    return first < last ? Strings::FromCodePoints(std::u32string_view(first, last)) : std::string();
}

// Measures characters, not bytes, after trimming: a single letter among spaces counts 1 and fails,
// while two letters pass.
bool FitsLength(const std::string& name) {
    const int length = TextField::Characters(Measured(name));
    return length >= MinText && length <= MaxText;
}

std::string LengthWarning() { return AppUtils::LocFormat("UINickname_LengthWarning2", MinText, MaxText); }

/// A toast, since the player may have gone elsewhere while the server was asked; the popups stay as the player left
/// them, and the name typed and the picture chosen wait for another try.
/// The server would not have the name: the player picks another, as for a guild's.
std::string RefusedWarning() { return AppUtils::LocFormat("GuildCreateErrorNameSensitive"); }

void NetworkFailed(const char*) { BubbleupNoticeView::Toast(AppUtils::LocFormat("MailBox_NetworkFailDescription")); }

/// A naming that costs nothing, saved while the server does not answer, is the player's at once and goes to the
/// server when it answers. False when it cannot wait, as one that is paid for.
bool KeptForLater(const std::string& name, int picture, bool counts, int namings) {
    // The count is that of earlier namings: 0 and 1 are free and can wait for the server, while
    // from 2 on the change costs diamonds and is not kept.
    if (!UnsentNameController::Instance || namings >= 2) return false;
    UnsentNameController::Instance->Keep(name, picture, counts);
    BubbleupNoticeView::Toast(AppUtils::LocFormat("UIProfile_NameWillSend"));
    return true;
}

void DespawnOrDestroy(const Ref<Node>& node) {
    // Cells from the pool go back to it for reuse. Nodes that the pool did not hand out, such as
    // ones that were in the layout from the start, are destroyed.
    if (UIPoolsManager::Instance && UIPoolsManager::Instance->IsSpawned(node)) UIPoolsManager::Instance->Despawn(node);
    else node->Destroy();
}

}  // namespace

class ProfileImageScrollerView;

/// One picture: greyed and locked until owned, marked while chosen.
class ProfileImageItemView final : public Component {
public:
    void Construct(UserData& userData, ProfileImageController& pictures) {
        _profile = userData.ProfileData.get();
        _pictures = &pictures;
    }
    void SetData(ProfileImageScrollerView* scroller, std::shared_ptr<IProfileImageData> data);
    // For a cell outside the grid: with no scroller, a press on an owned picture chooses nothing.
    void SetData(std::shared_ptr<IProfileImageData> data) { SetData(nullptr, std::move(data)); }
    void Refresh();
    void SetSelected(bool on) {
        for (const Ref<Node>& node : Selected) node->SetActive(on);
    }
    void SetLocked(bool on) {
        for (const Ref<Node>& node : Obj_Locked) node->SetActive(on);
        for (const Ref<Sprite>& tint : lockGray) tint->SetGrey(on);
        // A locked picture cannot look chosen. SetLocked therefore has to run after SetSelected,
        // as Refresh does it, or the marks would come back on a locked cell.
        if (on) SetSelected(false);
    }
    // Switches the back alone and leaves the ring as it is. The back is found by its place, so it
    // must stay first in Selected.
    void SetSelectedBg(bool on) {
        if (!Selected.empty()) Selected.front()->SetActive(on);
    }
    void OnSetVipIcon() {
        if (!vipIcon) return;
        const ProfileImageDesign* row = Design::Find<ProfileImageDesign>(Index());
        // Depends on the picture's row and not on who owns it, so the icon also shows on a locked
        // VIP picture. An index without a row hides it.
        vipIcon->SetActive(row && row->NeedVipLevel > 0);
    }
    void OnImageSelected();
    // A cell that was given no data yet reads as picture 0.
    int Index() const { return _data ? _data->Index() : 0; }
    Ref<Button> SelectButton() const { return Btn_Selected; }

private:
    void Bind(Refs& refs) override {
        refs("picture", Img_Profiles);
        refs("selectedBack", _selectedBack);
        refs("selectedRing", _selectedRing);
        refs("lock", _lock);
        refs.Optional("vip", vipIcon);
        refs("select", Btn_Selected);
        Selected = {_selectedBack, _selectedRing};
        Obj_Locked = {_lock};
        lockGray = {Img_Profiles};
    }
    void Awake() override {
        Btn_Selected->OnClick().Subscribe(this, [this] { OnImageSelected(); });
    }

    Ref<Sprite> Img_Profiles;
    Ref<Node> _selectedBack, _selectedRing, _lock, vipIcon;
    std::vector<Ref<Node>> Selected, Obj_Locked;
    std::vector<Ref<Sprite>> lockGray;
    Ref<Button> Btn_Selected;
    std::shared_ptr<IProfileImageData> _data;
    // Null for a cell that stands outside the grid, such as the large picture of the profile
    // popup.
    ProfileImageScrollerView* _uiScrollerProfileImage = nullptr;
    ProfileDataLocal* _profile = nullptr;
    ProfileImageController* _pictures = nullptr;
};
ORVALE_COMPONENT(ProfileImageItemView)

/// One row of four pictures; the cells come from the pool.
class ProfileImageRowItemView final : public Component {
public:
    void SetView(ProfileImageScrollerView& scroller, const std::vector<std::shared_ptr<IProfileImageData>>& row,
                 int rowCount);
    // Brings marks and locks up to date without binding the row again, so no cell is spawned or
    // moved.
    void RefreshCellView() {
        for (const auto& [index, cell] : profileItems)
            if (cell) cell->Refresh();
    }

private:
    void Bind(Refs& refs) override { refs("cells", _cells); }
    Ref<Node> _cells;
    // Keyed by picture index. A cell stays in use from one bind to the next as long as its picture
    // is still in the row.
    std::map<int, Ref<ProfileImageItemView>> profileItems;
};
ORVALE_COMPONENT(ProfileImageRowItemView)

/// The grid of all pictures, owned ones first.
class ProfileImageScrollerView final : public Component {
public:
    // The picture chosen in the grid, which is not saved yet. It is shared because the cells
    // compare themselves with it and the profile popup reads it when the player saves.
    static inline int SelectedIndex = 0;
    static constexpr int rowCount = 4;

    void Construct(UserData& userData, ProfileImageController& pictures) {
        _profile = userData.ProfileData.get();
        _pictures = &pictures;
        // Set before the first show, which fills the grid before the popup wakes.
        _list->SetSource({
            .count = [this] { return GetNumberOfCells(); },
            .prefab = [this](int) { return cellViewPrefab; },
            .size = [this](int index) { return GetCellViewSize(index); },
            .bind = [this](Node& cell, int index) { GetCellView(cell, index); },
        });
    }
    int GetNumberOfCells() const { return static_cast<int>(dataSet.size()); }
    float GetCellViewSize(int) const { return cellViewHeight; }
    void GetCellView(Node& cell, int dataIndex) {
        cell.SetName("ProfileImageRowItemView_" + std::to_string(dataIndex));
        cell.GetComponent<ProfileImageRowItemView>()->SetView(*this, dataSet[dataIndex], rowCount);
    }
    void SetDatas() {
        // Starts again from the saved picture, so a choice that was not saved is forgotten when
        // the popup is shown anew.
        SelectedIndex = _profile->Profile.Value();
        dataSet.clear();
        for (const ProfileImageDesign& row : _pictures->GetOrderedList()) {
            // A picture without an icon would leave a blank cell, so it takes no place in the
            // grid.
            if (AtlasConfig::GetProfileIcon(row.Index).empty()) continue;
            // Opens a new row at the start and whenever the last one is full: ten pictures make
            // rows of 4, 4 and 2.
            if (dataSet.empty() || dataSet.back().size() == rowCount) dataSet.emplace_back();
            dataSet.back().push_back(std::make_shared<ProfileImageData>(row));
        }
        ReloadData();
    }
    void ReloadData() { _list->Reload(); }
    // Gives the row that holds the picture, not its place among all pictures: the tenth picture is
    // in row 2. A picture that is not in the grid gives 0, the top row.
    int GetDataIndex(int index) const {
        for (size_t row = 0; row < dataSet.size(); ++row)
            for (const auto& entry : dataSet[row])
                if (entry && entry->Index() == index) return static_cast<int>(row);
        return 0;
    }
    void SetSelected(int index) {
        // Set before the event and the refresh, because the cells and the large picture read it to
        // decide whether they are marked.
        SelectedIndex = index;
        if (RefreshProfileViewEvent) RefreshProfileViewEvent(index);
        RefreshActiveCellViews();
    }
    // Touches just the rows that the list has in use; the others read the choice when they are
    // bound.
    void RefreshActiveCellViews() {
        for (const Ref<Node>& cell : _list->ActiveCells())
            if (const auto row = cell->GetComponent<ProfileImageRowItemView>()) row->RefreshCellView();
    }
    void SetScrollPosition(float position) { _list->SetScrollPosition(position); }

    // Called with the new index when the choice changes; the profile popup uses it to show the
    // picture large.
    std::function<void(int)> RefreshProfileViewEvent;

private:
    void Bind(Refs& refs) override {
        refs("list", _list);
        refs("rowPrefab", cellViewPrefab);
        refs("rowHeight", cellViewHeight);
    }

    Ref<RecycleList> _list;
    Prefab cellViewPrefab;
    float cellViewHeight = 170;
    std::vector<std::vector<std::shared_ptr<IProfileImageData>>> dataSet;
    ProfileDataLocal* _profile = nullptr;
    ProfileImageController* _pictures = nullptr;
};
ORVALE_COMPONENT(ProfileImageScrollerView)

void ProfileImageItemView::SetData(ProfileImageScrollerView* scroller, std::shared_ptr<IProfileImageData> data) {
    _uiScrollerProfileImage = scroller;
    // Must be stored first, since the icon, the node's name and Refresh all go through Index().
    _data = std::move(data);
    Img_Profiles->SetSprite(AtlasConfig::GetProfileIcon(Index()));
    GetNode()->SetName("picture_" + std::to_string(Index()));
    Refresh();
}

void ProfileImageItemView::Refresh() {
    SetSelected(ProfileImageScrollerView::SelectedIndex == Index());
    SetLocked(!_profile->ContainsProfileImage(Index()));
    OnSetVipIcon();
}

void ProfileImageItemView::OnImageSelected() {
    GameSoundController::PlayClick();
    // Ownership is asked at the moment of the press. For a locked picture the player is told how
    // to get it, and the choice stays as it was.
    if (!_profile->ContainsProfileImage(Index())) {
        BubbleupNoticeView::Toast(_pictures->GetDescription(Index()));
        return;
    }
    if (_uiScrollerProfileImage) _uiScrollerProfileImage->SetSelected(Index());
}

void ProfileImageRowItemView::SetView(ProfileImageScrollerView& scroller,
                                      const std::vector<std::shared_ptr<IProfileImageData>>& row, int rowCount) {
    // Builds the row by keeping what still fits. Going from pictures 1, 2, 3, 4 to 3, 4, 5, 6,
    // cells 3 and 4 stay, 1 and 2 are given up, and 5 and 6 are spawned.
    const size_t shown = std::min(row.size(), static_cast<size_t>(rowCount));
    auto inRow = [&](int index) {
        for (size_t i = 0; i < shown; ++i)
            if (row[i] && row[i]->Index() == index) return true;
        return false;
    };
    for (auto it = profileItems.begin(); it != profileItems.end();) {
        // Entries without a cell, left by a failed spawn, are cleared here too, so the picture
        // gets another try below.
        if (!it->second || !inRow(it->first)) {
            if (it->second) DespawnOrDestroy(Ref<Node>(it->second->GetNode()));
            // Erasing gives the next iterator; advancing the erased one would be invalid.
            it = profileItems.erase(it);
        } else {
            ++it;
        }
    }
    // A copy of the children, because giving cells up changes the parent while the loop runs.
    const std::vector<Ref<Node>> children = _cells->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const auto cell = (*child)->GetComponent<ProfileImageItemView>();
        // A child counts as held only if the map points to this very cell, as another child may
        // show the same index. Asking contains first keeps the lookup from adding an empty entry.
        const bool held = cell && profileItems.contains(cell->Index()) && profileItems[cell->Index()] == cell;
        if (!held) DespawnOrDestroy(*child);
    }
    for (size_t i = 0; i < shown; ++i) {
        if (!row[i]) continue;
        // A missing picture gets an empty entry here. If the spawn fails the entry stays empty,
        // which RefreshCellView allows for.
        Ref<ProfileImageItemView> cell = profileItems[row[i]->Index()];
        if (!cell) {
            cell = UIPoolsManager::Instance->Spawn<ProfileImageItemView>(PoolCell, true, _cells);
            if (!cell) continue;
            cell->GetNode()->SetScale(Vec2{0.8f, 0.8f});
            profileItems[row[i]->Index()] = cell;
        }
        // Kept cells may have changed their place in the row, so the order is set for them as well
        // as for new ones.
        cell->GetNode()->SetSiblingIndex(static_cast<int>(i));
        cell->SetData(&scroller, row[i]);
        cell->GetNode()->SetActive(true);
    }
}

class SetProfilePopup;

/// Confirms a new name and takes its price.
class SetNicknamePopup final : public NoticePopup {
public:
    // Input takes and checks a typed name; Confirm shows the name as the server accepts it and
    // saves it.
    enum class State { Input = 0, Confirm = 1 };

    void Construct(UserData& userData, IIndicator& indicator, IContentPossible& gates, FundController& fund) {
        _profileData = userData.ProfileData.get();
        _userData = &userData;
        _indicator = &indicator;
        _fund = &fund;
        gates.ObsPossibleShopSale().Subscribe(this, [this](bool open) { canClick = open; });
    }
    // The way in from the profile popup, which has already had the name checked. The action runs
    // once the name is saved.
    void SetConfirm(std::string nickName, int selectedProfileImage, bool isRepeat, std::function<void()> onComplete) {
        onChangeAction = std::move(onComplete);
        SetData(State::Confirm, std::move(nickName), selectedProfileImage, isRepeat);
    }
    void SetData(State state, std::string nickName, int selectedProfileImage, bool isRepeat) {
        text_SubDescription->SetActive(false);
        _state = state;
        _nickName = std::move(nickName);
        // Below zero means that no picture was chosen along with the name: ConfirmStep then sends
        // the current one to the server and leaves the saved one alone.
        _selectedProfileImage = selectedProfileImage;
        // Needs the state and name set above, since it picks its texts and groups by them.
        Layout(isRepeat);
        _inputField->SetText(_profileData->NickName.Value());
        Show(false);
    }
    using NoticePopup::SetView;
    void SetView(std::function<void()> onChange, std::function<void()> onClose) {
        onChangeAction = std::move(onChange);
        _onClose = std::move(onClose);
        SetData(State::Input, "", -1, false);
    }
    // The base popup's close button is the main button here: it moves on to the next step and does
    // not close the popup.
    void OnCloseButtonClicked() override {
        GameSoundController::PlayClick();
        const int count = _profileData->nickNameChangeCount.Value();
        // Only a change that costs something waits for the shop; naming and the first change are free.
        if (count >= 2 && !_fund->EnoughJewel(FriendsController::NicknameChangeCost) && !canClick) {
            BubbleupNoticeView::Toast(ShopController::ClosedText());
            return;
        }
        // Both steps are coroutines that run on after this returns; each holds the button itself
        // while the server is asked.
        if (_state == State::Input) Continue();
        else ConfirmStep();
    }

private:
    void Bind(Refs& refs) override {
        // First the base popup's own parts, among them the button and description that this class
        // uses.
        NoticePopup::Bind(refs);
        refs("nameField", _inputField);
        refs("confirmName", text_ConfirmName);
        refs("title", text_NicknameTitle);
        refs("mainLabel", text_NicknameBtn);
        refs("cost", text_NicknameCost);
        refs("warning", text_SubDescription);
        refs("repeatHint", Text_RepeatNameHint);
        refs("inputGroup", Obj_InputNickname);
        refs("confirmGroup", Obj_ConfirmNickname);
        refs("freeGroup", Obj_FreeNicknameBtn);
        refs("costGroup", _costGroup);
        refs("back", Btn_Back);
    }
    void Awake() override {
        NoticePopup::Awake();
        Btn_Back->OnClick().Subscribe(this, [this] {
            GameSoundController::PlayClick();
            Hide();
        });
        // Return is the popup's button, as long as a name is being typed.
        _inputField->OnSubmit().Subscribe(this, [this](const std::string&) {
            // Return in the confirming step must not save or pay, so it counts while typing alone.
            if (_state == State::Input) OnCloseButtonClicked();
        });
    }
    // Lays the popup out by step and by the number of namings so far. When confirming, the button
    // shows its plain label at 0, the free group at 1, and the cost group from 2 on.
    void Layout(bool isRepeat) {
        const int count = _profileData->nickNameChangeCount.Value();
        const bool confirm = _state == State::Confirm;
        Obj_InputNickname->SetActive(!confirm);
        Obj_ConfirmNickname->SetActive(confirm);
        text_NicknameTitle->SetText(AppUtils::LocFormat(confirm      ? "UINickname_ConfirmTitleKey"
                                                        : count == 0 ? "UINameKey_initialTitle"
                                                                     : "UINickname_TitleKey"));
        text_NicknameBtn->SetText(AppUtils::LocFormat(confirm ? "Text_OK" : "Popup_btn_Continue"));
        text_NicknameBtn->SetActive(!confirm || count == 0);
        AppUtils::LocSetFont(text_ConfirmName, _nickName);
        Text_RepeatNameHint->SetActive(isRepeat);
        text_NicknameCost->SetText(FriendsController::NicknameChangeCost);
        _costGroup->SetActive(confirm && count >= 2);
        text_NicknameCost->SetActive(confirm && count > 0);
        Obj_FreeNicknameBtn->SetActive(confirm && count < 2 && count > 0);
        Btn_Back->SetActive(confirm);
        _textDescription->SetText(AppUtils::LocFormat(count == 0   ? "UINickname_ChangeFirst"
                                                      : count == 1 ? "UINickname_ChangeSecond"
                                                                   : "UINickname_ChangeThird"));
    }
    // Shows a warning for a moment. The delay starts together with the fade in, so the text stands
    // at full strength for about 0.75 - 0.25 = 0.5 seconds before it fades.
    Task<> Warn(std::string text) {
        text_SubDescription->SetText(text);
        text_SubDescription->SetActive(true);
        text_SubDescription->GetNode()->SetAlpha(0);
        Tweens::Fade(text_SubDescription->GetNode(), 1, 0.25f);
        co_await Delay(0.75f);
        Tweens::Fade(text_SubDescription->GetNode(), 0, 0.25f);
    }
    Task<> Continue() {
        const std::string typed = _inputField->Text();
        // Compared as typed, before any trimming, and without asking the server.
        if (typed == _profileData->NickName.Value())
            co_return co_await Warn(AppUtils::LocFormat("UINickname_SameWarning"));
        if (!FitsLength(typed)) co_return co_await Warn(LengthWarning());
        auto waiting = ServerWait::Hold(_btnClose);
        // Without the hold the step ends here, so a second press or Return sends no second
        // request.
        if (!waiting) co_return;
        const auto [ok, cleaned, refused] = co_await NakamaFriendService::Instance().CheckUserName(typed);
        // Released by hand, so that the button works again while a warning is still on screen.
        waiting.reset();
        if (refused && _state == State::Input) co_return co_await Warn(RefusedWarning());
        // The popup may have moved on to another step during the wait; the answer then no longer
        // belongs to what is shown and is dropped.
        if (!ok || _state != State::Input) {
            NetworkFailed("UINameKey_Friends");
            co_return;
        }
        // Goes on with the server's form of the name, and shows the hint when that differs from
        // what was typed.
        SetData(State::Confirm, cleaned, -1, cleaned != typed);
    }
    Task<> ConfirmStep() {
        // Read before the name is saved, because this naming raises the count and the price
        // depends on the namings before it.
        const int count = _profileData->nickNameChangeCount.Value();
        const int cost = FriendsController::NicknameChangeCost;
        // Only the button waits for the server: a second tap, or Return, renames and pays nothing twice.
        auto waiting = ServerWait::Hold(_btnClose);
        if (!waiting) co_return;
        // The player pays before the server is renamed, and only once it has been.
        if (count >= 2 && !_fund->EnoughJewel(cost)) {
            // With too few diamonds the server is not asked at all, so no name is changed that
            // could not be paid for.
            _fund->UseJewel(cost, JewelSpent::Etc);
            co_return;
        }
        // The server takes name and picture together, so the current picture is sent when none was
        // chosen.
        const int picture = _selectedProfileImage >= 0 ? _selectedProfileImage : _profileData->Profile.Value();
        const bool ok = co_await NakamaFriendService::Instance().SetProfile(_nickName, picture, "");
        waiting.reset();
        if (!ok || _state != State::Confirm) {
            NetworkFailed("Title_Profile_Edit");
            co_return;
        }
        AnalyticsController::LogEvent_FRIENDS_RESET_NAME(count);
        // Taken after the server has accepted the name, so a request that fails costs nothing.
        if (count >= 2 && !_fund->UseJewel(cost, JewelSpent::Etc)) co_return;
        _inputField->SetText(_nickName);
        // Marked as a naming, which brings the player closer to the changes that cost diamonds.
        _profileData->SetNickName(_nickName, true);
        if (_selectedProfileImage >= 0) _profileData->SetProfileImage(_selectedProfileImage);
        UserProfileSaveController::Save(*_userData, true);
        if (UserProfileSaveServerController::Instance) UserProfileSaveServerController::Instance->RequestAsync();
        // The action is taken out of the member before it runs, so it runs once, and a new one
        // that it may cause to be set is not lost.
        if (const auto action = std::exchange(onChangeAction, nullptr)) action();
        Hide();
    }

    State _state = State::Input;
    std::string _nickName;
    int _selectedProfileImage = -1;
    bool canClick = false;
    std::function<void()> onChangeAction, _onClose;
    ProfileDataLocal* _profileData = nullptr;
    UserData* _userData = nullptr;
    IIndicator* _indicator = nullptr;
    FundController* _fund = nullptr;
    Ref<TextField> _inputField;
    Ref<Label> text_ConfirmName, text_NicknameTitle, text_NicknameBtn, text_NicknameCost, text_SubDescription,
        Text_RepeatNameHint;
    Ref<Node> Obj_InputNickname, Obj_ConfirmNickname, Obj_FreeNicknameBtn, _costGroup;
    Ref<Button> Btn_Back;
};
ORVALE_COMPONENT(SetNicknamePopup)

/// The player's picture, name and the grid to choose another.
class SetProfilePopup final : public BasePopup {
public:
    // Lets ShowAtPicture reach the popup after it has been shown.
    static inline Ref<SetProfilePopup> Instance;

    void Construct(UserData& userData, IIndicator& indicator, ProfileImageController& pictures,
                   SubscribeVIPController& vip) {
        Instance = this;
        _profileData = userData.ProfileData.get();
        _indicator = &indicator;
        _pictures = &pictures;
        _vip = &vip;
    }
    // The first argument says where the popup was opened from, the second is an action to run
    // after saving; both may be left out.
    void Show(bool instantAction = false, const ViewArgs& args = {}) override {
        // An empty field stands for the current name, so that a player can change the picture
        // alone.
        InputField->SetText("");
        // Before the large picture is set, because it resets the choice that the large picture's
        // marks are compared with.
        _uiScrollerProfileImage->SetDatas();
        profileItemView->SetData(std::make_shared<ProfileImageData>(_profileData->Profile.Value()));
        profileItemView->SetSelectedBg(true);
        ShowNickname();
        _onChangeAction = args.size() >= 2 ? ArgAt<std::function<void()>>(args, 1).value_or(nullptr) : nullptr;
        _openedBy = ArgAt<ProfilePopupOpenedBy>(args, 0).value_or(ProfilePopupOpenedBy::None);
        BasePopup::Show(instantAction, args);
    }
    // Scrolls by 210 for each row and stops at 1490: row 2 gives 420, while row 8 would give 1680
    // and is held at 1490. The grid has to be filled first, or the row is not found.
    void SetScrollInfo(int index) {
        _uiScrollerProfileImage->SetScrollPosition(
            std::min(_uiScrollerProfileImage->GetDataIndex(index) * 210.0f, 1490.0f));
    }
    void OnEditButtonClicked();
    void OnEndEditButtonClicked() { GameSoundController::PlayClick(); }
    // The length's warning speaks of this popup's field: it goes with the popup, and once the name fits.
    void OnStartHide() override {
        BubbleupNoticeView::Withdraw(LengthWarning());
        BasePopup::OnStartHide();
    }

private:
    void Bind(Refs& refs) override {
        refs("nickname", Text_Nickname);
        refs("myName", Text_MyName);
        refs("edit", Btn_Edit);
        refs("nameField", InputField);
        refs("grid", _uiScrollerProfileImage);
        refs("bigPicture", profileItemView);
    }
    void Awake() override {
        Btn_Edit->OnClick().Subscribe(this, [this] { OnEditButtonClicked(); });
        AppUtils::LocSetFont(Text_MyName, AppUtils::LocFormat("Text_MyName") + ":");
        InputField->OnEndEdit().Subscribe(this, [this](const std::string&) { OnEndEditButtonClicked(); });
        InputField->OnSubmit().Subscribe(this, [this](const std::string&) { OnEditButtonClicked(); });
        InputField->OnValueChanged().Subscribe(this, [](const std::string& typed) {
            if (FitsLength(typed)) BubbleupNoticeView::Withdraw(LengthWarning());
        });
        _uiScrollerProfileImage->RefreshProfileViewEvent = [this](int index) {
            // Setting the data refreshes all marks of the cell, so the back is switched on after
            // it.
            profileItemView->SetData(std::make_shared<ProfileImageData>(index));
            profileItemView->SetSelectedBg(true);
        };
        _vip->VipStatus().Subscribe(this, [this](SubscribeStatus) {
            // Ownership of VIP pictures is settled first. When the saved picture is 0 after that,
            // the grid and the large picture are brought to 0 too.
            _pictures->OnSetProfileInfo();
            if (_profileData->Profile.Value() == 0) _uiScrollerProfileImage->SetSelected(0);
        });
        // The large picture is there to look at; pictures are chosen in the grid.
        profileItemView->SelectButton()->SetInteractable(false);
        _profileData->NickName.Subscribe(this, [this](const std::string&) { ShowNickname(); });
    }
    void ShowNickname() {
        const std::string& name = _profileData->NickName.Value();
        AppUtils::LocSetFont(Text_Nickname, name.empty() ? AppUtils::LocFormat("UIProfile_NoName") : name);
    }
    void Done() {
        // Under the nickname popup this one is covered, not closed: it leaves the stack too, or it would come back
        // once the nickname popup closes.
        if (IsShown()) HideForce();
        else ViewManager().Remove(GetView());
        // Runs after this popup has left the stack, so that a popup it opens does not end up under
        // this one.
        if (_onChangeAction) _onChangeAction();
    }
    /// A name kept to be sent later closes the profile as a saved one does.
    void KeptDone() {
        Hide();
        if (_onChangeAction) _onChangeAction();
    }
    Task<> DirectSave(std::string tryNickName, int picture, bool isUnchanged);
    Task<> ChangeRoute(std::string tryNickName, int picture);

    ProfileDataLocal* _profileData = nullptr;
    IIndicator* _indicator = nullptr;
    ProfileImageController* _pictures = nullptr;
    SubscribeVIPController* _vip = nullptr;
    std::function<void()> _onChangeAction;
    ProfilePopupOpenedBy _openedBy = ProfilePopupOpenedBy::None;
    Ref<Label> Text_Nickname, Text_MyName;
    Ref<Button> Btn_Edit;
    Ref<TextField> InputField;
    Ref<ProfileImageScrollerView> _uiScrollerProfileImage;
    Ref<ProfileImageItemView> profileItemView;
};
ORVALE_COMPONENT(SetProfilePopup)

void SetProfilePopup::OnEditButtonClicked() {
    GameSoundController::PlayClick();
    std::string tryNickName = InputField->Text();
    const std::string& current = _profileData->NickName.Value();
    // An empty field is accepted when there is a name to keep. A player without a name has to type
    // one, and a typed name must fit the length.
    if ((!tryNickName.empty() && !FitsLength(tryNickName)) || (tryNickName.empty() && current.empty())) {
        BubbleupNoticeView::Toast(LengthWarning(), {0, 370});
        return;
    }
    if (tryNickName.empty()) tryNickName = current;
    // A save that keeps the name, or gives the first one, goes straight to the server. A change of
    // an existing name takes the other route, where the player confirms it and pays if it costs
    // something.
    const bool isUnchanged = tryNickName == current;
    const int picture = ProfileImageScrollerView::SelectedIndex;
    // The typed name stays in the field until it is saved: a save that fails is tried again as it stands.
    if (isUnchanged || _profileData->nickNameChangeCount.Value() == 0) DirectSave(tryNickName, picture, isUnchanged);
    else ChangeRoute(tryNickName, picture);
}

Task<> SetProfilePopup::DirectSave(std::string tryNickName, int picture, bool isUnchanged) {
    // Held until the coroutine ends, whichever way it leaves, so the button cannot start a second
    // save meanwhile.
    const auto waiting = ServerWait::Hold(Btn_Edit);
    if (!waiting) co_return;
    const auto [ok, cleaned, refused] = co_await NakamaFriendService::Instance().CheckUserName(tryNickName);
    // Asked before the test for a missing answer: a refusal is an answer, and a refused name must
    // not be kept to be sent later.
    if (refused) {
        BubbleupNoticeView::Toast(RefusedWarning(), {0, 370});
        co_return;
    }
    const int namings = _profileData->nickNameChangeCount.Value();
    if (!ok) {
        // The naming counts if the name really changed. A change of picture alone can be kept in
        // the same way, but not once two namings were made, as KeptForLater goes by the count.
        if (KeptForLater(tryNickName, picture, !isUnchanged, namings)) {
            KeptDone();
            co_return;
        }
        NetworkFailed("Title_Profile_Edit");
        co_return;
    }
    // The server would store another form of the name, so nothing is saved here: the player
    // confirms that form first, and the nickname popup does the saving.
    if (cleaned != tryNickName) {
        if (const auto popup = UIViewController::GetView<SetNicknamePopup>(ViewDB::SetNickname))
            popup->SetConfirm(cleaned, picture, true, [self = Ref<SetProfilePopup>(this)] {
                if (self) self->Done();
            });
        co_return;
    }
    // The server can stop answering between the check and the save, so the name gets a second
    // chance to be kept, now in its checked form.
    if (!co_await NakamaFriendService::Instance().SetProfile(cleaned, picture, "")) {
        if (KeptForLater(cleaned, picture, !isUnchanged, namings)) {
            KeptDone();
            co_return;
        }
        NetworkFailed("Title_Profile_Edit");
        co_return;
    }
    AnalyticsController::LogEvent_PROFILE_PICTURE_SET(picture, _openedBy, !isUnchanged);
    // With the name unchanged this does not count as a naming, so choosing pictures never brings
    // the player closer to a price.
    _profileData->SetNickName(cleaned, !isUnchanged);
    _profileData->SetProfileImage(picture);
    UserProfileSaveController::Save(*UserData::Instance, true);
    // Closed first, as Done closes it: what follows may open at once, and must not open under it.
    Hide();
    if (_onChangeAction) _onChangeAction();
}

// Checks a changed name and hands it to the nickname popup with the picture. Nothing is saved here
// unless the server is silent and the name is kept for later.
Task<> SetProfilePopup::ChangeRoute(std::string tryNickName, int picture) {
    const auto waiting = ServerWait::Hold(Btn_Edit);
    if (!waiting) co_return;
    const auto [ok, cleaned, refused] = co_await NakamaFriendService::Instance().CheckUserName(tryNickName);
    if (refused) {
        BubbleupNoticeView::Toast(RefusedWarning(), {0, 370});
        co_return;
    }
    if (!ok) {
        // Counts as a naming, since this route is taken for a changed name alone. A count of 0
        // goes to DirectSave and 2 or more cannot be kept, so in practice this keeps the one free
        // change, at a count of 1.
        if (KeptForLater(tryNickName, picture, true, _profileData->nickNameChangeCount.Value())) {
            KeptDone();
            co_return;
        }
        NetworkFailed("Title_Profile_Edit");
        co_return;
    }
    // The profile popup is closed through the action, after the nickname popup has saved, so
    // giving up there leaves it open with the typed name.
    if (const auto popup = UIViewController::GetView<SetNicknamePopup>(ViewDB::SetNickname))
        popup->SetConfirm(cleaned, picture, cleaned != tryNickName, [self = Ref<SetProfilePopup>(this)] {
            if (self) self->Done();
        });
}

/// Tells of pictures that were just unlocked.
class NewProfilePopup final : public BasePopup {
public:
    void Construct(UserData& userData) { _profileData = userData.ProfileData.get(); }
    void Show(bool instantAction = false, const ViewArgs& args = {}) override {
        // Without a list in the arguments the popup shows what SetDatas was last given.
        if (const auto list = ArgAt<std::vector<int>>(args, 0)) SetDatas(*list);
        BasePopup::Show(instantAction, args);
    }
    void SetDatas(const std::vector<int>& newList) {
        // Must come before the text and layout, which read the first entry of the list.
        if (newList.empty()) return;
        SetText(newList);
        // Cells of an earlier showing are given up first, also when a single picture follows and
        // no new ones are spawned.
        DespawnItems();
        SetViewType(newList.size() == 1);
        if (newList.size() == 1) {
            _uiItemProfileImageSingle->SetData(std::make_shared<ProfileImageData>(newList.front()));
            _uiItemProfileImageSingle->SetSelectedBg(true);
        } else {
            SpawnItems(newList);
        }
    }
    void OnStartShow() override {
        BasePopup::OnStartShow();
        // Emptied as soon as the popup starts to show, without waiting for the player to close it.
        _profileData->ClearRecentProfileList();
    }

private:
    void Bind(Refs& refs) override {
        refs("single", _uiItemProfileImageSingle);
        refs("singleLayout", _objSingle);
        refs("multipleLayout", _objMultiple);
        refs("pictures", _targetParent);
        refs("description", _textDesc);
        refs("toEdit", _btnToEdit);
    }
    void Awake() override {
        _uiItemProfileImageSingle->SelectButton()->SetInteractable(false);
        // Further taps within a quarter of a second are dropped, so the profile popup is not
        // opened twice.
        _btnToEdit->OnClick().ThrottleFirst(0.25).Subscribe(this, [this] {
            GameSoundController::PlayClick();
            // This popup goes first, so the profile popup does not open on top of it.
            HideForce();
            UIViewController::ShowView(ViewDB::SetProfile, {ProfilePopupOpenedBy::New_Profile});
        });
    }
    void SetText(const std::vector<int>& list) {
        const ProfileImageDesign* row = Design::Find<ProfileImageDesign>(list.front());
        const std::string name = row ? AppUtils::LocFormat(row->NameKey) : "";
        // The first picture is named and the others are counted: for three pictures the text gets
        // the first one's name and 2. The name is empty when the picture has no row.
        _textDesc->SetText(list.size() == 1
                               ? AppUtils::LocFormat("UIProfileNew_Desc1", name)
                               : AppUtils::LocFormat("UIProfileNew_Desc2", name, static_cast<int>(list.size()) - 1));
    }
    void SetViewType(bool isSingle) {
        _objSingle->SetActive(isSingle);
        _objMultiple->SetActive(!isSingle);
    }
    void SpawnItems(const std::vector<int>& list) {
        for (int index : list) SpawnItem(index);
    }
    void SpawnItem(int index) {
        const auto cell = UIPoolsManager::Instance->Spawn<ProfileImageItemView>(PoolCell, true, _targetParent);
        if (!cell) return;
        // The cells are only looked at here, so their buttons are switched off; DespawnItems
        // switches them on again.
        cell->SelectButton()->SetInteractable(false);
        cell->SetData(std::make_shared<ProfileImageData>(index));
        cell->SetSelectedBg(true);
    }
    void DespawnItems() {
        const std::vector<Ref<Node>> children = _targetParent->Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            // The grid takes its cells from the same pool and does not switch the button on
            // itself, so a cell given back without this could not be pressed there.
            if (const auto cell = (*child)->GetComponent<ProfileImageItemView>())
                cell->SelectButton()->SetInteractable(true);
            DespawnOrDestroy(*child);
        }
    }

    ProfileDataLocal* _profileData = nullptr;
    Ref<ProfileImageItemView> _uiItemProfileImageSingle;
    Ref<Node> _objSingle, _objMultiple, _targetParent;
    Ref<Label> _textDesc;
    Ref<Button> _btnToEdit;
};
ORVALE_COMPONENT(NewProfilePopup)

/// Shows the player's own picture wherever it sits.
class ProfileImage final : public Component {
public:
    void Construct(UserData& userData) {
        // Follows the saved picture, so the sprite changes with it for as long as this component
        // lives.
        userData.ProfileData->Profile.Subscribe(
            this, [this](int index) { GetComponent<Sprite>()->SetSprite(AtlasConfig::GetProfileIcon(index)); });
    }
};
ORVALE_COMPONENT(ProfileImage)

/// Opens the profile popup.
class SetProfileButton : public Component {
    void Awake() override {
        GetComponent<Button>()->OnClick().Subscribe(this, [] {
            GameSoundController::PlayClick();
            UIViewController::ShowView(ViewDB::SetProfile, {ProfilePopupOpenedBy::Option});
        });
    }
};
ORVALE_COMPONENT(SetProfileButton)

/// The same, beside the player's name.
class SetNicknameButton final : public SetProfileButton {};
ORVALE_COMPONENT(SetNicknameButton)

/// The bubble that asks for a name while the player has none; its hint types itself out when it shows.
class GuideProfile final : public GuideUI {
public:
    void Construct(UserData& userData) {
        // Set before the subscription below, whose callback can start the writer.
        _term = "UIProfile_Guide";
        // Hides the bubble for now; the next change of the name decides anew whether it shows.
        if (_buttonHide) _buttonHide->OnClick().Subscribe(this, [this] { SetActive(false); });
        userData.ProfileData->NickName.Subscribe(this, [this](const std::string& name) { OnOff(name.empty()); });
    }
    void OnOff(bool onOff) override {
        // Set before the node is switched, so that whatever reacts to the switch finds the new
        // value.
        forceHide = !onOff;
        SetActive(onOff);
        if (onOff) TryStartWriter();
    }

private:
    void Bind(Refs& refs) override {
        refs("hintText", _text);
        refs.Optional("buttonHide", _buttonHide);
    }
};
ORVALE_COMPONENT(GuideProfile)

}  // namespace orvale

namespace orvale::ProfileScreens {

void ShowAtPicture(int index) {
    UIViewController::ShowView(ViewDB::SetProfile, {ProfilePopupOpenedBy::Option});
    // After ShowView, since showing the popup fills the grid that the picture's row is looked up
    // in.
    if (SetProfilePopup::Instance) SetProfilePopup::Instance->SetScrollInfo(index);
}

}  // namespace orvale::ProfileScreens
