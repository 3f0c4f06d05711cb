// The guild energy popup: the helps the player's requests received, claimed one by one or all at once.
#include <cmath>

#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Sprite.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/data/AtlasConfig.h"
#include "game/data/UserData.h"
#include "game/economy/EnergyController.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ItemType.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildHelpListController.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/views/GuildViewRules.h"
#include "game/guild/views/GuildViews.h"
#include "game/net/ServerClock.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/ui/BasePopup.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/Indicator.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <algorithm>

namespace orvale {
namespace {

/// The level from which the popup leads to the guild.
constexpr int GuildLevel = 6;

}  // namespace

class GuildEnergyPopup;

/// One claimable help: who gave it, and the button that takes its energy.
class FreeGuildEnergyItemView final : public Component {
public:
    void Construct(UserData& userData, IIndicator&, EnergyController& energy) {
        _userData = &userData;
        _energy = &energy;
    }

    void SetView(const GuildEnergyData& data) {
        // The cell keeps its own copy, so a claim does not depend on an element of the popup's
        // list, which changes while claims are handled.
        _data = data;
        _name->SetPlainText(data.Name);
        // OnAddEnergy hides this button after a claim, so a reused cell must show it again.
        _claim->GetNode()->SetActive(true);
        _claim->SetInteractable(data.Able);
        if (_profile) _profile->SetSprite(AtlasConfig::GetProfileIcon(data.UserPic));
        // The guild's level for the member wins and the level stored with the help is the
        // fallback: a guild level of 0 and a stored 12 show 12, and if both are 0 the badge is
        // hidden.
        const int guildLevel = GuildController::Instance ? GuildController::Instance->FindMemberLevel(data.Uid) : 0;
        const int level = guildLevel > 0 ? guildLevel : data.Level;
        _levelBadge->SetActive(level > 0);
        if (level > 0) _level->SetText(level);
    }
    void SetAble(bool able) {
        // The stored flag has to change along with the button, because OnAddEnergy checks the flag
        // before it pays.
        _data.Able = able;
        _claim->SetInteractable(able);
    }
    const GuildEnergyData& Data() const { return _data; }

private:
    void Bind(Refs& refs) override {
        refs("name", _name);
        refs("claim", _claim);
        refs("energyIcon", _energyIcon);
        refs("levelBadge", _levelBadge);
        refs("level", _level);
        refs.Optional("profile", _profile);
    }
    void Awake() override {
        ReactiveAssistant::OnClickSoundAsObservable(_claim).Subscribe(this, [this] { OnAddEnergy(); });
    }

    // Defined after GuildEnergyPopup, since its body calls that class's methods and needs the
    // complete type.
    void OnAddEnergy();

    UserData* _userData = nullptr;
    EnergyController* _energy = nullptr;
    GuildEnergyData _data;
    Ref<Label> _name, _level;
    Ref<Button> _claim;
    Ref<Node> _energyIcon, _levelBadge;
    Ref<Sprite> _profile;
};
ORVALE_COMPONENT(FreeGuildEnergyItemView)

/// The view "GuildEnergy".
class GuildEnergyPopup final : public BasePopup {
public:
    void Construct(UserData& userData, IIndicator& indicator, EnergyController& energy) {
        _userData = &userData;
        _indicator = &indicator;
        _energy = &energy;
    }

    // The argument must not refer to an element of _list: erase_if moves elements, and the
    // argument is read again afterwards. OnAddEnergy passes a local copy.
    void RemoveData(const GuildEnergyData& data) {
        std::erase_if(_list, [&](const GuildEnergyData& entry) {
            // Both fields must match, so helps under the same message from other members stay in
            // the list.
            return entry.MessageId == data.MessageId && entry.Uid == data.Uid;
        });
        FillCells();
        GuildHelpListController::RemoveGetHelpMembers(data);
        if (_list.empty()) ResetClaimAll();
        else ShowTotal();
    }
    void Refresh() {
        // The list is read again from the help controller, so a claimed help must be removed there
        // before this runs. RemoveData and OnAddAll both do so.
        _list = GameGuildUtils::ConvertData(GuildHelpListController::GetHelps());
        FillCells();
        if (_list.empty()) ResetClaimAll();
        else ShowTotal();
    }
    void GuildEnergyListLock(bool) {}

private:
    void Bind(Refs& refs) override {
        refs("lockedPanel", _lockedPanel);
        refs("joinPanel", _joinPanel);
        refs("energyArea", _energyArea);
        refs("emptyArea", _emptyArea);
        refs("totalArea", _totalArea);
        refs("goToGuild", _goToGuild);
        refs("claimAll", _claimAll);
        refs("goToRequest", _goToRequest);
        refs("totalText", _totalText);
        refs("levelText", _levelText);
        refs("cellPrefab", _cellPrefab);
        refs("grid", _grid);
    }
    void Awake() override {
        _levelText->SetText(AppUtils::LocFormat("UIGuildEnergy_JoinGuildLevel", GuildLevel));
        ReactiveAssistant::OnClickSoundAsObservable(_goToGuild).Subscribe(this, [this] { OnGoToGuild(); });
        ReactiveAssistant::OnClickSoundAsObservable(_goToRequest).Subscribe(this, [this] { OnGoToGuild(); });
        ReactiveAssistant::OnClickSoundAsObservable(_claimAll).Subscribe(this, [this] { OnAddAll(); });
        // The first value is skipped because SetView reads the helps whenever the popup starts to
        // show. For the same reason a change of count while it is hidden can be ignored.
        GuildHelpListController::GetHelpCnt().Skip(1).Subscribe(this, [this] {
            if (IsShown()) Refresh();
        });
    }
    void OnStartShow() override {
        BasePopup::OnStartShow();
        SetView();
    }

    bool MayOpenGuild() const {
        // Either condition is enough: a level 3 player who is in a guild passes, and so does a
        // level 6 player without one.
        return _userData->Level.Value() >= GuildLevel || GuildIdController::Instance().IsGuildJoined;
    }

    void SetView() {
        _lockedPanel->SetActive(false);
        _joinPanel->SetActive(false);
        _claimAll->SetInteractable(false);
        _list.clear();
        // When the guild may not be opened the list stays empty, so the popup shows its empty
        // state and Claim All stays off.
        if (MayOpenGuild()) _list = GameGuildUtils::ConvertData(GuildHelpListController::GetHelps());
        FillCells();
        ShowTotal();
        _claimAll->SetInteractable(!_list.empty());
    }

    void FillCells() {
        // Cells are reused, not destroyed. All are hidden first, then the first ones are shown and
        // filled in list order: with 5 cells and 3 helps, cells 0 to 2 are shown and 3 and 4 stay
        // hidden. A new cell is made only when the list is longer than the pool.
        for (const auto& cell : _cells) cell->GetNode()->SetActive(false);
        for (size_t i = 0; i < _list.size(); ++i) {
            if (i >= _cells.size()) {
                const auto cell = Instantiate<FreeGuildEnergyItemView>(_cellPrefab, _grid);
                if (!cell) return;
                _cells.push_back(cell);
            }
            _cells[i]->GetNode()->SetActive(true);
            _cells[i]->SetView(_list[i]);
        }
    }

    void ShowTotal() {
        const int count = static_cast<int>(_list.size());
        _totalText->SetText(Format("{0}", count * GuildHelpListController::EnergyPerHelp));
        _emptyArea->SetActive(count == 0);
        _goToRequest->GetNode()->SetActive(count == 0);
        _totalArea->SetActive(count > 0);
        // Ends the previous countdown first. This method can run several times in a row on an
        // empty list, and each run would otherwise add another one-second timer.
        _requestWait.Clear();
        if (count > 0) return;
        // Called once directly, so the texts are right before the first tick of the interval.
        ShowRequestWait();
        Clock::Interval(1).Subscribe(_requestWait, [this] { ShowRequestWait(); });
    }

    /// A request made less than a day ago, by the server's clock, is the one the guild sees: until the next may be
    /// made, the button to ask waits, greyed, with the time left, and the empty list says when.
    void ShowRequestWait() {
        const TimeSpan left =
            GuildViewRules::EnergyRequestWaitLeft(_userData->Guild->HelpRequestTime, ServerClock::Now());
        // A player who may not open the guild never sees the waiting state, whatever time is left.
        const bool waiting = MayOpenGuild() && left.Ticks() > 0;
        // Only the look and the texts change here; a click on the button still leads to
        // OnGoToGuild.
        _goToRequest->GetNode()->Set("waiting", waiting);
        const Ref<Label> caption = _goToRequest->GetComponentInChildren<Label>();
        const Ref<Label> empty = _emptyArea->GetComponentInChildren<Label>();
        if (!waiting) {
            caption->SetTerm("UIGuildEnergy_GoToRequest");
            empty->SetTerm("UIGuildEnergy_Empty");
            return;
        }
        // Rounded up, so a last fraction of a second still reads as 1. With 58.4 seconds left the
        // value is 59 and is shown in seconds; with 59.2 it becomes 60, which is no longer below
        // 60 and goes to the minute format as 1.
        const double seconds = std::ceil(left.TotalSeconds());
        const std::string time = seconds < 60 ? AppUtils::GetDuration_Sec(static_cast<float>(seconds))
                                              : AppUtils::GetDuration_Min(static_cast<float>(seconds / 60));
        caption->SetText(AppUtils::LocFormat("UIGuildEnergy_RequestWait", time));
        empty->SetText(AppUtils::LocFormat("UIGuildEnergy_EmptyAsked", time));
    }

    // Puts the popup into its empty state. Callers make sure that _list is empty first, and
    // ShowTotal then starts the countdown to the next request.
    void ResetClaimAll() {
        FillCells();
        _claimAll->SetInteractable(false);
        ShowTotal();
    }

    void OnGoToGuild() {
        if (!MayOpenGuild()) {
            BubbleupNoticeView::Toast(AppUtils::LocFormat("GuildLevelNotEnough_Tips_01"));
            return;
        }
        // The guild popup is rebuilt from what the server says now, not shown as it was last left.
        const auto open = [userData = _userData] {
            // The function captures the user data pointer and not this popup, so it can still be
            // called after OnGoToGuild has returned.
            const auto popup = UIViewController::GetView<GuildPopup>(ViewDB::Guild, false);
            if (!popup) return;
            auto& tutorial = userData->Guild->CurrentTutorialIndex;
            // A tutorial index above 1 opens the guild popup in the normal way. An index of 0 or 1
            // is set to 1 and the popup opens on the Create tab.
            if (tutorial.Value() > 1) return popup->SetView(false);
            tutorial.SetValue(1);
            popup->SetView(GuildPopup::JoinTabType::Create);
        };
        // A player without a nickname is sent to the profile view first, which receives the
        // opening function to continue with.
        if (_userData->ProfileData->NickName.Value().empty()) {
            UIViewController::ShowView(ViewDB::SetProfile,
                                       {ProfilePopupOpenedBy::Tutorial_Guild, std::function<void()>(open)});
            return;
        }
        open();
    }

    void OnAddAll() {
        if (_list.empty()) {
            ResetClaimAll();
            return;
        }
        _claimAll->SetInteractable(false);
        // The amount is taken from the list, so this must come before the list is cleared: 4 helps
        // pay 4 times EnergyPerHelp.
        const int count = static_cast<int>(_list.size());
        // Granted and recorded before anything flies, so that nothing can be claimed twice meanwhile.
        _energy->AddEnergy(count * GuildHelpListController::EnergyPerHelp);
        // Records the same pair of message and member that a single claim records.
        for (const auto& entry : _list) _userData->Guild->AddReceivedHelp(entry.MessageId, entry.Uid);
        // Must come before the Refresh at the end, which reads the helps from this controller
        // again.
        GuildHelpListController::ClearGetHelpMembers();
        // Not awaited, so the list is emptied while the icon is still flying.
        GetEffectController::Get(ItemType::huoli_01, _totalText->GetNode()->Position());
        _list.clear();
        ResetClaimAll();
        Refresh();
    }

    UserData* _userData = nullptr;
    IIndicator* _indicator = nullptr;
    EnergyController* _energy = nullptr;
    std::vector<GuildEnergyData> _list;
    // Cell i shows entry i of _list. The pool only grows, so it may hold more cells than there are
    // helps, with the extra ones hidden.
    std::vector<Ref<FreeGuildEnergyItemView>> _cells;
    Ref<Node> _lockedPanel, _joinPanel, _energyArea, _emptyArea, _totalArea, _grid;
    Ref<Button> _goToGuild, _claimAll, _goToRequest;
    /// What counts the wait for the next request down while the popup shows it.
    Lifetime _requestWait{this};
    Ref<Label> _totalText, _levelText;
    Prefab _cellPrefab;
};
ORVALE_COMPONENT(GuildEnergyPopup)

void FreeGuildEnergyItemView::OnAddEnergy() {
    // A copy is needed because the popup refills its cells during the claim and may give this one
    // another help. After the first of two helps is claimed, cell 0 already holds the second,
    // while this copy still names the first.
    const GuildEnergyData data = _data;
    if (!data.Able) return;
    // The same cell is also used by Guild_EnergyListView, so the popup may not be there.
    const auto popup = UIViewController::CheckView<GuildEnergyPopup>(ViewDB::GuildEnergy);
    // Hidden before anything is paid, so that the same help cannot be clicked again; SetView shows
    // the button for the next help.
    _claim->GetNode()->SetActive(false);
    // The claim is paid and written down at once; the icon's flight only shows it.
    _energy->AddEnergy(GuildHelpListController::EnergyPerHelp);
    _userData->Guild->AddReceivedHelp(data.MessageId, data.Uid);
    GetEffectController::Get(ItemType::huoli_01, _energyIcon->Position());
    if (popup) {
        // RemoveData also takes the help out of the controller, which is why only the other branch
        // does that itself.
        popup->RemoveData(data);
        popup->Refresh();
    } else {
        GuildHelpListController::RemoveGetHelpMembers(data);
    }
}

/// A list of claimable helps in a recycling list; the popup keeps its own grid instead.
class Guild_EnergyListView final : public Component {
public:
    void Construct(UserData&, IIndicator& indicator) { _indicator = &indicator; }

    void RemoveData(const GuildEnergyData& data) {
        // Entries are matched by time stamp alone, and only the first match is removed. If none
        // matches, the list is not reloaded.
        const auto found = std::ranges::find_if(
            _data, [&](const GuildEnergyData& entry) { return entry.TimeStamp == data.TimeStamp; });
        if (found == _data.end()) return;
        _data.erase(found);
        ReloadData();
    }
    void RemoveAllData() {
        _data.clear();
        _list->Reload();
    }
    // Keeps the scroll position, so removing one help does not make the player lose their place.
    void ReloadData() { _list->ReloadKeepingPosition(); }
    void EnergyListLock(bool lock) {
        // The lock is written to the entries and not to the cells, so rows that are off screen
        // also get it when they are bound later.
        for (auto& entry : _data) entry.Able = !lock;
        RefreshActiveCellViews();
    }
    void RefreshActiveCellViews() { _list->RefreshActiveCells(); }

private:
    void Bind(Refs& refs) override {
        refs("list", _list);
        refs("cellPrefab", _cellPrefab);
    }
    void Awake() override {
        // The callbacks read _data when the list calls them, so each change to _data must be
        // followed by a reload or a refresh of the active cells.
        _list->SetSource({.count = [this] { return static_cast<int>(_data.size()); },
                          .prefab = [this](int) { return _cellPrefab; },
                          .size = {},
                          .bind =
                              [this](Node& cell, int index) {
                                  // The name carries the zero-based index, so the third row is
                                  // "UIItem_Free_Energy2".
                                  cell.SetName(Format("UIItem_Free_Energy{0}", index));
                                  if (const auto view = cell.GetComponent<FreeGuildEnergyItemView>()) {
                                      view->SetView(_data[index]);
                                  }
                              }});
    }

    IIndicator* _indicator = nullptr;
    std::vector<GuildEnergyData> _data;
    Ref<RecycleList> _list;
    Prefab _cellPrefab;
};
ORVALE_COMPONENT(Guild_EnergyListView)

}  // namespace orvale
