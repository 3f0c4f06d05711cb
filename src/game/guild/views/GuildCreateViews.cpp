/*
 * Runs the screens where a player founds a guild, edits it and picks its logo. Two arrow
 * selectors, each a list with a current index, give the create panel and the edit popup their
 * guild type and minimum level. In the logo popup a tap travels from the slot to the list and into
 * SelectLog, which the popup watches; Save then hands the number to the screen that opened it.
 * Founding and editing check the input, hold their button, wait for the server and take over the
 * result only once it reports success. Logo numbers start at 1, not 0.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextField.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/data/UserData.h"
#include "game/economy/FundController.h"
#include "game/foundation/AppUtils.h"
#include "game/guild/ContentCheck.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/NakamaGuildApi.h"
#include "game/guild/views/GuildViewRules.h"
#include "game/guild/views/GuildViews.h"
#include "game/net/NetWorkController.h"
#include "game/net/views/ServerWait.h"
#include "game/ui/Indicator.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <cmath>

namespace orvale {

// Any type other than Type_Public reads as closed, so a further type added to the enum would show
// that text too until it gets a branch here.
std::string GuildTypeConvertToString::ToName(GuildType type) {
    return AppUtils::LocFormat(type == GuildType::Type_Public ? "UIGuild_Open" : "UIGuild_Close");
}

// ---- Arrow selectors

template <class T>
void SelectPanelListViewBase<T>::Bind(Refs& refs) {
    refs("Txt_SelectValue", Txt_SelectValue);
    refs("Btn_Left", Btn_Left);
    refs("Btn_Right", Btn_Right);
}

// Puts the selector back on its first choice, so a value given through SetValue has to come after
// this. A subclass that fills its data in its own Awake must do so before calling this one, as
// SetView(0) has nothing to show from an empty list.
template <class T>
void SelectPanelListViewBase<T>::Awake() {
    Btn_Left->OnClick().Subscribe(this, [this] { OnPrevValue(); });
    Btn_Right->OnClick().Subscribe(this, [this] { OnNextValue(); });
    _selectIndex = 0;
    SetView(0);
}

// Moves the index first and then redraws from it. What happens at either end of the list is
// decided by PrevIndex, which gets the list's size for that.
template <class T>
void SelectPanelListViewBase<T>::OnPrevValue() {
    _selectIndex = GuildViewRules::PrevIndex(_selectIndex, static_cast<int>(data.size()));
    SetView(_selectIndex);
}

template <class T>
void SelectPanelListViewBase<T>::OnNextValue() {
    _selectIndex = GuildViewRules::NextIndex(_selectIndex, static_cast<int>(data.size()));
    SetView(_selectIndex);
}

// Turns a value into its index in data. With Public and Private listed, Type_Private is found at
// 1; a value that is not listed falls back to 0, the first choice, without any error.
template <class T>
void SelectPanelListViewBase<T>::SetValue(T value) {
    // The type selector fills its data inside SetView, so this call gives the search below a list
    // to look in even when Awake has not run yet. For the level selector an empty list stays
    // empty, and the index becomes 0.
    if (data.empty()) SetView(0);
    const auto found = std::ranges::find(data, value);
    _selectIndex = found == data.end() ? 0 : static_cast<int>(found - data.begin());
    SetView(_selectIndex);
}

// The template's member functions are defined in this .cpp, so other sources can link only against
// the types instantiated here. A selector over a new type needs a line of its own.
template class SelectPanelListViewBase<int>;
template class SelectPanelListViewBase<GuildType>;

// The choices are loaded before the base Awake because that one draws the first choice at once,
// and SetView draws nothing while data is empty.
void GuildLevelSelectPanelListView::Awake() {
    data = GuildViewRules::LevelChoices();
    SelectPanelListViewBase::Awake();
}

// An index out of range shows the first choice. Only the local copy is corrected; _selectIndex
// keeps the value it had.
void GuildLevelSelectPanelListView::SetView(int index) {
    if (data.empty()) return;
    if (index < 0 || index >= static_cast<int>(data.size())) index = 0;
    Txt_SelectValue->SetText(GuildViewRules::LevelText(data[static_cast<size_t>(index)]));
}

// Public comes first, so it is the choice at index 0, where Awake and any unlisted value land.
void GuildTypeSelectPanelListView::SetData() { data = {GuildType::Type_Public, GuildType::Type_Private}; }

// Fills the list on first use, which lets SetValue and the base Awake work without a separate
// setup call. After that it follows the same range rule as the level selector: with two types, an
// index of 2 shows Public.
void GuildTypeSelectPanelListView::SetView(int index) {
    if (data.empty()) SetData();
    if (index < 0 || index >= static_cast<int>(data.size())) index = 0;
    Txt_SelectValue->SetText(GuildTypeConvertToString::ToName(data[static_cast<size_t>(index)]));
}

ORVALE_COMPONENT(GuildLevelSelectPanelListView)
ORVALE_COMPONENT(GuildTypeSelectPanelListView)

// ---- The logo grid

class Guilds_LogoListView;

/// One slot of a row of logos.
class GuildLogoItemView final : public Component {
public:
    using SelectedDelegate = std::function<void(GuildLogoItemView&)>;

    // Defined further down, after Guilds_LogoListView, because it calls that class's Entry and the
    // class is only forward declared here.
    void SetView(Guilds_LogoListView& list, int index, SelectedDelegate selected);
    // Changes only how the slot looks: the background grows by a tenth and the marks appear. The
    // choice itself is kept in the list's SelectLog.
    void SelectedChanged(bool isSelected) {
        Image_LogoBG->GetNode()->SetScale(isSelected ? 1.1f : 1.0f);
        for (const auto& mark : selectedObjs) mark->SetActive(isSelected);
    }
    // A slot past the last logo has no record, so a tap on it is ignored and cannot choose a
    // number that stands for no logo.
    void OnSelect() {
        if (_data && selected) selected(*this);
    }
    int LogoIndex = 0;

private:
    void Bind(Refs& refs) override {
        refs("Image_LogoBG", Image_LogoBG);
        refs("Image_Logo", Image_Logo);
        refs("selectedObjs", selectedObjs);
        refs("button", _button);
    }
    void Awake() override {
        _button->OnClick().Subscribe(this, [this] { OnSelect(); });
    }

    Ref<Sprite> Image_LogoBG, Image_Logo;
    std::vector<Ref<Node>> selectedObjs;
    Ref<Button> _button;
    SelectedDelegate selected;
    // The record this slot shows now, shared with the list's Datas; null for an empty slot.
    std::shared_ptr<GuildLogoData> _data;
};

/// A row of four logo slots.
class GuildLogoCellView final : public Component {
public:
    // Numbers the slots through from 1 across the rows. With four slots, row 0 holds 1 to 4, and
    // the second slot of row 2 is 2 * 4 + 1 + 1 = 10. Each slot gets its own copy of the callback.
    void SetView(Guilds_LogoListView& list, int row, const GuildLogoItemView::SelectedDelegate& selected) {
        for (size_t p = 0; p < guildLogo.size(); ++p)
            guildLogo[p]->SetView(list, row * static_cast<int>(guildLogo.size()) + static_cast<int>(p) + 1, selected);
    }

private:
    void Bind(Refs& refs) override { refs("guildLogo", guildLogo); }

    std::vector<Ref<GuildLogoItemView>> guildLogo;
};

/// The 42 logos, four to a row.
class Guilds_LogoListView final : public Component {
public:
    void Construct(UserData&, GuildController& guildManager, IIndicator& indicator) {
        _guildManager = &guildManager;
        _indicator = &indicator;
    }
    void SetView() {
        Datas = _guildManager->GuildLogoList();
        ReloadData();
    }
    // Rounds the row count up so that a part-filled last row is still shown: 42 logos at four to a
    // row give 10.5, so 11 rows, the last holding numbers 41 to 44, of which 43 and 44 stay empty.
    // numberOfCellsPerRow has to match the slot count of the row prefab, since the cells number
    // their logos by the latter.
    void ReloadData() {
        // Looked up here as well as in Awake, so that the list can be filled whichever of the two
        // runs first.
        if (!_scroller) _scroller = GetComponent<RecycleList>();
        const int rows = static_cast<int>(std::ceil(static_cast<double>(Datas.size()) / numberOfCellsPerRow));
        _scroller->Show<GuildLogoCellView>(
            cellViewPrefab, static_cast<size_t>(rows),
            [this](GuildLogoCellView& cell, int row) {
                cell.GetNode()->SetName(Format("GuildLogoItemView_{0}", row));
                cell.SetView(*this, row, [this](GuildLogoItemView& item) { ChangeData(item); });
            },
            true);
    }
    void RefreshActiveCellViews() {
        if (_scroller) _scroller->RefreshActiveCells();
    }
    // Marks the record whose number matches the tapped slot and unmarks the others, so one choice
    // replaces the last. SelectLog is set at the end, so whoever listens to it finds the records
    // already up to date.
    void ChangeData(GuildLogoItemView& item) {
        for (const auto& logo : Datas) logo->SetSelected(logo->LogoIndex == item.LogoIndex);
        SelectLog = item.LogoIndex;
    }
    // Takes a logo number, not a vector index: 1 gives Datas[0], while 0 or a number above the
    // size gives null. The pointer leads into Datas, so it must not be kept beyond the next
    // SetView, which replaces that vector.
    const std::shared_ptr<GuildLogoData>* Entry(int index) const {
        return index >= 1 && index <= static_cast<int>(Datas.size()) ? &Datas[static_cast<size_t>(index - 1)] : nullptr;
    }

    std::vector<std::shared_ptr<GuildLogoData>> Datas;
    // The number of the chosen logo, with 0 for none yet. The popup subscribes to it to learn when
    // Save may be offered.
    ReactiveProperty<int> SelectLog{0};

private:
    void Bind(Refs& refs) override {
        refs("cellViewPrefab", cellViewPrefab);
        refs("numberOfCellsPerRow", numberOfCellsPerRow);
    }
    void Awake() override {
        if (!_scroller) _scroller = GetComponent<RecycleList>();
    }

    Prefab cellViewPrefab;
    Ref<RecycleList> _scroller;
    int numberOfCellsPerRow = 4;
    GuildController* _guildManager = nullptr;
    IIndicator* _indicator = nullptr;
};

// Rows are recycled, so this runs on slots that have shown another logo before, and each piece of
// old state has to be replaced or cleared.
void GuildLogoItemView::SetView(Guilds_LogoListView& list, int index, SelectedDelegate onSelected) {
    selected = std::move(onSelected);
    LogoIndex = index;
    Image_LogoBG->SetActive(true);
    const auto* entry = list.Entry(index);
    // The old record lets go of the slot before the slot takes another. Otherwise selecting the
    // old logo would light up a slot that now shows a different one.
    if (_data) _data->selectedChanged = nullptr;
    _data = nullptr;
    if (!entry) {
        Image_LogoBG->SetActive(false);
        Image_Logo->SetActive(false);
        SelectedChanged(false);
        return;
    }
    Image_Logo->SetActive(true);
    GuildViews::ShowLogo(Image_Logo, Image_LogoBG, index);
    _data = *entry;
    // The record calls back only the slot that shows it now.
    _data->selectedChanged = [slot = Ref<GuildLogoItemView>(this)](bool on) {
        if (slot) slot->SelectedChanged(on);
    };
    _data->Init();
    SelectedChanged(false);
}

/// The popup where a guild's logo is chosen.
class GuildLogoEditPopup final : public BasePopup {
public:
    // Subscribes straight to the bound widgets, so Bind must have run before this.
    void Construct(IIndicator& indicator) {
        _indicator = &indicator;
        Btn_Save->OnClick().Subscribe(this, [this] { OnSave(); });
        uiGuildsLogoList->SelectLog.Changes().Subscribe(this, [this](int value) { OnChangeLogo(value); });
    }
    void SetView(std::function<void(int)> hide) {
        // Clears the last visit's choice. 0 is free for this because logo numbers start at 1. The
        // change can reach OnChangeLogo, which offers Save, so the two buttons are set after it
        // and not before.
        uiGuildsLogoList->SelectLog = 0;
        uiGuildsLogoList->SetView();
        _Hide = std::move(hide);
        Btn_Save->SetActive(false);
        goBtnOff->SetActive(true);
        Show(false);
    }

private:
    void Bind(Refs& refs) override {
        BasePopup::Bind(refs);
        refs("uiGuildsLogoList", uiGuildsLogoList);
        refs("Btn_Save", Btn_Save);
        refs("goBtnOff", goBtnOff);
    }
    void OnChangeLogo(int) {
        Btn_Save->SetActive(true);
        goBtnOff->SetActive(false);
    }
    // Save is inactive from opening until a logo is picked, so the 0 set on opening is not what
    // gets handed over. The callback only passes the number on; storing it is up to the screen
    // that opened the popup.
    void OnSave() {
        GameSoundController::PlayClick();
        if (_Hide) _Hide(uiGuildsLogoList->SelectLog.Value());
        Hide(false);
    }

    Ref<Guilds_LogoListView> uiGuildsLogoList;
    Ref<Button> Btn_Save;
    Ref<Node> goBtnOff;
    IIndicator* _indicator = nullptr;
    std::function<void(int)> _Hide;
};

namespace {

// Does nothing if the popup cannot be had. The callback may run long after this returns, so
// callers capture a Ref to their screen and test it before use.
void OpenLogoEdit(std::function<void(int)> chosen) {
    if (const auto popup = UIViewController::GetView<GuildLogoEditPopup>(ViewDB::GuildLogoEdit, true))
        popup->SetView(std::move(chosen));
}

bool HasBannedWords(std::string_view text) { return ContentCheck::Instance().FindSensitiveWords_V2(std::string(text)); }

}  // namespace

// ---- The create panel

void GuildPanel_GuildCreateView::Bind(Refs& refs) {
    refs("inputField_GuildName", inputField_GuildName);
    refs("inputField_GuildDesc", inputField_GuildDesc);
    refs("Btn_LogoEdit", Btn_LogoEdit);
    refs("Btn_GuildCreate", Btn_GuildCreate);
    refs("Image_SelectLogoBG", Image_SelectLogoBG);
    refs("Image_SelectLogo", Image_SelectLogo);
    refs("guildType", guildType);
    refs("guildLevel", guildLevel);
    refs("tutorialGuild", _tutorialGuild);
}

void GuildPanel_GuildCreateView::Construct(UserData& userData, IIndicator& indicator, FundController& fundManager) {
    _userData = &userData;
    _indicator = &indicator;
    _fundManager = &fundManager;
    Btn_LogoEdit->OnClick().Subscribe(this, [this] {
        GameSoundController::PlayClick();
        OpenLogoEdit([panel = Ref<GuildPanel_GuildCreateView>(this)](int logo) {
            if (panel) panel->SetView(logo);
        });
    });
    Btn_GuildCreate->OnClick().Subscribe(this, [this] {
        GameSoundController::PlayClick();
        GuideGuild::Raise(*_userData->Guild, 5, 6);
        _tutorialGuild->OnOff(false);
        CreateGuild();
    });
    // The name takes only what a guild name keeps at founding, so that the guild is founded as it was typed; what
    // it refuses, the player hears of at once.
    inputField_GuildName->OnValueChanged().Subscribe(this, [this](const std::string& text) {
        const std::string kept = GuildViewRules::KeptInName(text);
        // SetText can bring this handler round again with the shortened text. That second pass
        // stops here, as long as KeptInName leaves its own result unchanged.
        if (kept == text) return;
        inputField_GuildName->SetText(kept);
        GuildViews::Toast("GuildCreateErrorNameEmoji");
    });
    // Return in the name goes on to the description; Return there only ends the typing. Founding spends diamonds, so
    // it takes a tap on its button, where the price stands.
    inputField_GuildName->OnSubmit().Subscribe(this, [this](const std::string&) { inputField_GuildDesc->Focus(); });
}

// Gives a blank form each time: no texts, a public guild and logo 1, the first valid number. A
// level of 0 selects the matching choice, or the first one if the list has no 0.
void GuildPanel_GuildCreateView::Show() {
    inputField_GuildName->SetText("");
    inputField_GuildDesc->SetText("");
    guildType->SetValue(GuildType::Type_Public);
    guildLevel->SetValue(0);
    SetView(1);
}

// Also serves as the logo popup's callback. The number is kept for the request, and nothing is
// sent until the guild is founded.
void GuildPanel_GuildCreateView::SetView(int index) {
    SelectLogoIndex = index;
    GuildViews::ShowLogo(Image_SelectLogo, Image_SelectLogoBG, index);
}

void GuildPanel_GuildCreateView::OnScrollShow() { _tutorialGuild->OnOff(true); }

void GuildPanel_GuildCreateView::OnScrollHide() { _tutorialGuild->SetActive(false); }

// The task is not awaited here, so every outcome that the player should hear of has to be shown
// from inside it.
void GuildPanel_GuildCreateView::CreateGuild() { CreateGuildAsync(); }

namespace {

/// The toast for a name or description that the server refused, by the reason that its refusal gives; `otherwise`
/// for a reason that the game does not tell apart.
std::string RefusalTerm(std::string_view refusal, const char* otherwise) {
    constexpr std::pair<std::string_view, const char*> Terms[] = {
        {"A name may hold no markup characters", "GuildCreateErrorNameMarkup"},
        {"A name may hold no direction controls", "GuildCreateErrorNameDirection"},
        {"The guild name holds a control character", "GuildCreateErrorNameControl"},
        {"The name is blank", "GuildCreateErrorNameBlank"},
        {"The guild name is too long", "GuildCreateErrorNameLong"},
        {"The guild name holds a banned word", "GuildCreateErrorNameSensitive"},
        {"The description is too long", "GuildCreateErrorDescLong"},
        {"The description holds a control character", "GuildCreateErrorDescControl"},
        {"The description holds a banned word", "GuildCreateErrorDescSensitive"},
    };
    // The whole text has to match, case included. "The name is blank" finds its own toast, but the
    // same words with a full stop added would get the caller's fallback. A change to the server's
    // wording therefore needs the same change in this table.
    for (const auto& [reason, term] : Terms) {
        if (refusal == reason) return term;
    }
    return otherwise;
}

}  // namespace

Task<> GuildPanel_GuildCreateView::CreateGuildAsync() {
    // The checks below see the filtered name, so characters that FilterEmoji drops do not help a
    // name reach the minimum length.
    std::string name = GuildViewRules::FilterEmoji(inputField_GuildName->Text());
    std::string desc = inputField_GuildDesc->Text();
    // Both texts are tested in full, before they are cut to length below, so a banned word beyond
    // the maximum still refuses the guild.
    const bool nameBanned = HasBannedWords(name);
    const bool descBanned = HasBannedWords(desc);
    if (nameBanned) co_return GuildViews::Toast("GuildCreateErrorNameSensitive");
    if (descBanned) co_return GuildViews::Toast("GuildCreateErrorDescSensitive");
    // Length is counted in UTF-16 bytes rather than letters: "abc" counts as 6, and a character
    // outside the basic plane as 4.
    if (GuildViewRules::Utf16Bytes(name) < GuildViewRules::NameMinBytes)
        co_return GuildViews::Toast("GuildCreateErrorNameShort");
    // The server keeps the townsfolk's guilds under one name; the player reads them under their own language's,
    // which a new guild may not take either, or two guilds would read alike.
    if (ResidentGuildNames::IsShownName(name)) co_return GuildViews::Toast("group name in use");
    name = GuildViewRules::CutText(name, GuildViewRules::NameMaxBytes, GuildViewRules::NameMaxBytes);
    desc = GuildViewRules::CutText(desc, GuildViewRules::DescMaxBytes, GuildViewRules::DescMaxBytes);
    // Only checks the balance; the diamonds are taken after the server has reported success, so
    // the refusals above and below cost nothing.
    if (!_fundManager->EnoughJewel(GuildViewRules::CreatePrice)) co_return GuildViews::Toast("GuildCreateErrorJewel");
    const int minLevel = guildLevel->GetSelectValue();
    // Founders may not set an entry level that they do not reach themselves. At level 10, a
    // minimum of 10 passes and a minimum of 20 is refused.
    if (_userData->Level.Value() < minLevel) co_return GuildViews::Toast("GuildCreateErrorLevel");

    // Only the button waits for the server; a second tap meanwhile founds nothing.
    auto waiting = ServerWait::Hold(Btn_GuildCreate);
    // No hold means that an earlier tap still has the button. Otherwise the hold lasts until the
    // reset below, or until the coroutine ends on an early return.
    if (!waiting) co_return;
    // Fetched before the first wait, so the steps after the server's reply, payment and joining
    // among them, read none of the panel's members.
    FundController& fund = *_fundManager;
    GuildController& guilds = *GuildController::Instance;
    co_await guilds.ReqGuildList(false);
    // The id is read after the wait, so a guild joined in the meantime is noticed before another
    // is founded. An empty id stands for a player without a guild.
    if (!GuildIdController::Instance().Id.empty())
        co_return GuildViews::Toast(
            GuildController::GetGuildToastMessageKey(GuildErrorCode::ALREADY_JOINED_GUILD_USER));

    CreateGuildRequest request;
    request.name = name;
    request.desc = desc;
    request.open = guildType->GetSelectValue() == GuildType::Type_Public;
    request.meta.logo = SelectLogoIndex;
    request.meta.min_level = minLevel;
    const auto reply = co_await NakamaGuildApi::Instance().CreateGuildAsync(request);
    // Gives the button back as soon as the reply is in, so a refused player can correct the form
    // and try again while the toast is up.
    waiting.reset();
    // No answer at all is the network's, not the name's.
    if (!reply)
        co_return GuildViews::Toast(NetWorkController::IsNetworkAvailable() ? "GuildNameRepeated_Tips_01"
                                                                            : "UIGuild_NetworkError");
    // UNKNOWN is the code whose message carries the reason in words. It has to be tested before
    // the general failure below, which would also catch it and never look at the message.
    if (reply->error_code == GuildErrorCode::UNKNOWN)
        co_return GuildViews::Toast(RefusalTerm(reply->msg, "GuildNameRepeated_Tips_01"));
    if (reply->error_code != GuildErrorCode::SUCCESS)
        co_return GuildViews::Toast(GuildController::GetGuildToastMessageKey(reply->error_code));

    // The guild exists: its price is due now, whatever the calls that follow do.
    fund.UseJewel(GuildViewRules::CreatePrice, JewelSpent::CreateGuild);
    GuildIdController::Instance().SetId(reply->guild_id);
    co_await guilds.ReqGuildInfo(reply->guild_id);
    guilds.JoinToGuild(reply->guild_id);
    if (const auto popup = UIViewController::GetView<GuildPopup>(ViewDB::Guild, false)) popup->SetView(false);
    // The event gets guildInfoData as it stands after the request and the join above, so it
    // belongs at the end.
    AnalyticsController::LogEvent_GUILD_CREATE(guilds.guildInfoData.guild.get());
}

ORVALE_COMPONENT(GuildPanel_GuildCreateView)

// ---- The edit popup

class GuildEditPopup final : public BasePopup {
public:
    void Construct(UserData& userData, IIndicator& indicator) {
        _userData = &userData;
        _indicator = &indicator;
        Btn_LogoEdit->OnClick().Subscribe(this, [this] { ShowLogoEdit(); });
        Btn_Modify->OnClick().Subscribe(this, [this] { ModifyGuild(); });
        // Unlike in the create panel, Return in the description sends the form here: an edit takes
        // no diamonds.
        inputField_GuildDesc->OnSubmit().Subscribe(this, [this](const std::string&) { ModifyGuild(); });
    }
    // Fills the form from the guild now held by the controller, and leaves it untouched if there
    // is none. A minimum level that is not among the selector's choices shows as the first choice.
    void SetView() {
        const auto& guild = GuildController::Instance->guildInfoData.guild;
        if (!guild) return;
        Txt_Name->SetPlainText(guild->ShownName());
        inputField_GuildDesc->SetText(GuildViews::DescriptionText(*guild));
        guildType->SetValue(guild->Type);
        guildLevel->SetValue(guild->MinimumLevel);
        SetViewLogo(guild->Logo);
    }
    // Runs both on opening and when the logo popup returns a choice. It draws the logo twice, once
    // with its background and once without, and keeps the number for ModifyGuildAsync; until then
    // the guild itself is unchanged.
    void SetViewLogo(int index) {
        if (const auto& guild = GuildController::Instance->guildInfoData.guild)
            GuildName->SetPlainText(guild->ShownName());
        LogoIndex = index;
        GuildViews::ShowLogo(Image_SelectLogo, Image_LogoBG, index);
        GuildViews::ShowLogo(Image_Logo, nullptr, index);
    }
    void ShowLogoEdit() {
        GameSoundController::PlayClick();
        // The edit popup may be gone by the time a logo is saved, so the callback holds a Ref and
        // does nothing if it has become empty.
        OpenLogoEdit([popup = Ref<GuildEditPopup>(this)](int logo) {
            if (popup) popup->SetViewLogo(logo);
        });
    }
    void ClickLogo() { ShowLogoEdit(); }
    void ModifyGuild() { ModifyGuildAsync(); }

private:
    void Bind(Refs& refs) override {
        BasePopup::Bind(refs);
        refs("Txt_Name", Txt_Name);
        refs("inputField_GuildDesc", inputField_GuildDesc);
        refs("Btn_LogoEdit", Btn_LogoEdit);
        refs("Btn_Modify", Btn_Modify);
        refs("Image_SelectLogo", Image_SelectLogo);
        refs("Image_LogoBG", Image_LogoBG);
        refs("Image_Logo", Image_Logo);
        refs("GuildName", GuildName);
        refs("guildType", guildType);
        refs("guildLevel", guildLevel);
    }

    Task<> ModifyGuildAsync() {
        // Both the button and Return in the description lead here, so holding the button blocks a
        // second request from either. The hold is taken before the checks and ends with the
        // coroutine, on refusals too.
        auto waiting = ServerWait::Hold(Btn_Modify);
        if (!waiting) co_return;
        const int minLevel = guildLevel->GetSelectValue();
        if (_userData->Level.Value() < minLevel) co_return GuildViews::Toast("GuildCreateErrorLevel");
        // Here the text is cut before the word check, so only what would really be sent is judged.
        // Founding does it the other way round.
        const std::string desc = GuildViewRules::CutText(inputField_GuildDesc->Text(), GuildViewRules::DescMaxBytes,
                                                         GuildViewRules::DescMaxBytes);
        // A description may not say on an edit what it may not say at the guild's founding.
        if (HasBannedWords(desc)) co_return GuildViews::Toast("GuildCreateErrorDescSensitive");
        const auto reply = co_await NakamaGuildApi::Instance().ModifyGuildAsync(
            GuildIdController::Instance().Id, desc, guildType->GetSelectValue(), minLevel, LogoIndex);
        if (!reply) co_return GuildViews::Toast("UIGuild_NetworkError");
        // Shares the table of reasons with founding, but falls back to a general error, since no
        // name is sent with an edit.
        if (reply->error_code == GuildErrorCode::UNKNOWN) co_return GuildViews::Toast(RefusalTerm(reply->msg, "error"));
        if (reply->error_code != GuildErrorCode::SUCCESS)
            co_return GuildViews::Toast(GuildController::GetGuildToastMessageKey(reply->error_code));
        // The guild is rebuilt from the server's reply, not from the form, so the game shows what
        // was really stored. It replaces the old one before the guild popup is refreshed, so that
        // whatever is read from guildInfoData there is already new.
        auto guild = std::make_shared<DataGuild>(reply->data);
        GuildController::Instance->guildInfoData.guild = guild;
        if (const auto popup = UIViewController::GetView<GuildPopup>(ViewDB::Guild, false)) popup->SetView(false);
        GuildIdController::Instance().SetLogo(guild->Logo);
        AnalyticsController::LogEvent_GUILD_CHANGE_PROFILE(guild.get());
        Hide(false);
    }

    Ref<Label> Txt_Name, GuildName;
    Ref<TextField> inputField_GuildDesc;
    Ref<Button> Btn_LogoEdit, Btn_Modify;
    Ref<Sprite> Image_SelectLogo, Image_LogoBG, Image_Logo;
    Ref<GuildTypeSelectPanelListView> guildType;
    Ref<GuildLevelSelectPanelListView> guildLevel;
    IIndicator* _indicator = nullptr;
    // The logo that Modify will send, which may differ from the guild's current one while the
    // popup is open.
    int LogoIndex = 0;
    UserData* _userData = nullptr;
};

void GuildViews::OpenGuildEdit() {
    if (const auto popup = UIViewController::GetView<GuildEditPopup>(ViewDB::GuildEdit, true)) popup->SetView();
}

ORVALE_COMPONENT(GuildLogoItemView)
ORVALE_COMPONENT(GuildLogoCellView)
ORVALE_COMPONENT(Guilds_LogoListView)
ORVALE_COMPONENT(GuildLogoEditPopup)
ORVALE_COMPONENT(GuildEditPopup)

}  // namespace orvale
