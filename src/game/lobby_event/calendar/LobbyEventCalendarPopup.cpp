/*
 * Runs the event calendar: a popup with a fixed set of tiles, each showing a shop group or a fixed
 * entry, and one shared panel that explains what unlocks a tile. Show makes sure the shop groups
 * exist, fills the tiles, starts pending unlock effects and only then shows the popup. Each tile
 * works out its state from the event controller and the quest data when drawn, and keeps the names
 * and flags that its touch and info handlers read later. Tiles reach the panel through the popup,
 * so opening it from one tile first closes it for all. A timer keeps the remaining time current
 * and closes the popup once the event is over.
 */
#include "game/lobby_event/calendar/LobbyEventCalendarPopup.h"

#include "engine/anim/Tweens.h"
#include "engine/base/Design.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "game/app/GameSoundController.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/lobby_event/views/LobbyEventPointButton.h"
#include "game/lobby_event/views/LobbyEventShopPopup.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/season/SeasonPassLocal.h"
#include "game/season/season_pass/SeasonPassController.h"
#include "game/season/season_pass/views/SeasonStepViews.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/scroll/SimpleScrollRect.h"
#include "game/ui/widgets/PressingButton.h"

#include <algorithm>

namespace orvale {
namespace {

using ProgressType = LobbyEventController::ProgressType;

// The keys of the fixed tiles, which are also positions in a tile's _goGroupList.
constexpr int WinterFlowers = 0;
constexpr int SeasonPass = 1;
constexpr int WinterFlowerQuest = 210041;
// An unlock grows the picture to 1.2 times its size and then back to 1, each in one UnlockStep.
constexpr float UnlockGrow = 1.2f;
constexpr float UnlockStep = 0.25f;
constexpr double InfoPanelLinger = 3;

// An empty list counts as completed, so a group without quest conditions is never held back by
// them.
bool AllCompleted(const std::vector<int>& quests, const QuestLocal& questLocal) {
    return std::ranges::all_of(quests, [&](int id) { return questLocal.Completed.Contains(id); });
}

}  // namespace

// Only the address of the header is kept, so the design row must outlive the item.
LobbyEventCalendarItemData::LobbyEventCalendarItemData(const LobbyEventShopDesign& header)
    : viewType(ViewType::LobbyEventShopGroup), key(header.GroupKey), LobbyEventShopData(&header) {}

// The month name is looked up first and then placed in the date pattern: 25 December uses the text
// Month_12 and the number 25. The order of day and month is left to the localized pattern.
std::string LobbyEventMonthDay(DateTime date) {
    return AppUtils::LocFormat("Date_MonthDay", AppUtils::LocFormat("Month_" + std::to_string(date.Month())),
                               date.Day());
}

// The popup.

void LobbyEventCalendarPopup::Bind(Refs& refs) {
    BasePopup::Bind(refs);
    refs("_uiItemLobbyEventCalendars", _uiItemLobbyEventCalendars);
    refs.Optional("_uiBanners", _uiBanners);
    refs.Optional("_bannerRect", _bannerRect);
    refs("_lobbyEvent", _lobbyEvent);
    refs("_textRemainTime", _textRemainTime);
    refs.Optional("_goBannerItems", _goBannerItems);
    refs.Optional("Btn_Info", Btn_Info);
    refs.Optional("Btn_InfoBG", Btn_InfoBG);
    refs.Optional("UnlockDescLobbyEventCalendarView", _unlockDesc);
}

void LobbyEventCalendarPopup::Construct(UserData& userData, LobbyEventController& lobbyEventManager) {
    // Runs first so that a derived popup can set _lobbyEvent before the key and design row are
    // derived from it.
    Initialize();
    _userData = &userData;
    _lobbyEventManager = &lobbyEventManager;
    _lobbyEventLocal = userData.LobbyEventLocal.get();
    _questLocal = userData.Quest.get();
    _lobbyEventStr = EnumName(_lobbyEvent);
    _lobbyEventDesign = Design::Find<LobbyEventDesign>(_lobbyEventStr);
    // Shows the remaining time at once, so the controller, the key and the local data must already
    // be set.
    StartTimer();
    if (Btn_Info) {
        ReactiveAssistant::OnClickSoundAsObservable(Btn_Info).Subscribe(
            this, [] { UIViewController::ShowView("TutorialChristmasPoint"); });
    }
    if (Btn_InfoBG) Btn_InfoBG->OnClick().Subscribe(this, [this] { OnInfoHideBGClicked(); });
    SetInfoShown(false);
}

std::vector<const LobbyEventShopDesign*> LobbyEventCalendarPopup::GetAvailableDatas() const {
    return _lobbyEventManager->GetShopGroupList(_lobbyEventStr);
}

DateTime LobbyEventCalendarPopup::GetEndTime() const { return _lobbyEventManager->GetEventEndTime(_lobbyEventStr); }

bool LobbyEventCalendarPopup::CanUseEventPoint() const { return _lobbyEventManager->CanUseEventPoint(_lobbyEventStr); }

void LobbyEventCalendarPopup::StartTimer() {
    ShowRemainTime();
    // Besides the regular tick, a change in whether points can be earned refreshes the text. Once
    // points can no longer be used, refreshes go on only while the popup is active on screen.
    AnyOf(TimeUtil::IntervalRemainTime(), _lobbyEventManager->ObservableCanEarnEventPoint(_lobbyEvent).AsUnit())
        .Where([this] { return CanUseEventPoint() || ActiveInHierarchy(); })
        .Subscribe(this, [this] { ShowRemainTime(); });
}

void LobbyEventCalendarPopup::ShowRemainTime() {
    // The end is read at every tick: a personal end fixed after the popup was made still counts.
    endTime = GetEndTime();
    const DateTime now = AppUtils::GetGameTime();
    // An unset end and one already passed both give a zero span, never a negative one.
    SetRemainTime(endTime.IsSet() && endTime > now ? endTime - now : TimeSpan());
}

// The popup closes by itself only when the time is over, points can no longer be spent and it is
// on screen. A period for spending after the end therefore keeps it open.
void LobbyEventCalendarPopup::SetRemainTime(TimeSpan left) {
    const DateTime now = AppUtils::GetGameTime();
    const LobbyEventRemainText shown = GetLobbyEventRemainText(now + left, now);
    AppUtils::LocSetFont(_textRemainTime, shown.text);
    if (shown.over && !CanUseEventPoint() && IsShown()) Hide(false);
}

// The order matters: SetItems needs the local groups, since a tile without its group is not drawn,
// and the unlock effects need the data that SetItems gives the tiles.
void LobbyEventCalendarPopup::Show(bool instantAction, const ViewArgs& args) {
    if (!_lobbyEventLocal->GetShopGroups(_lobbyEventStr)) _lobbyEventManager->SetEventShopGroups();
    SetItems();
    StartPendingUnlockEffects();
    BasePopup::Show(instantAction, args);
}

void LobbyEventCalendarPopup::StartPendingUnlockEffects() {
    const std::vector<std::string> groups = _lobbyEventManager->GetNeedToOpenFXShopGroups(_lobbyEvent);
    for (const Ref<LobbyEventCalendarItemView>& item : _uiItemLobbyEventCalendars) {
        // A hidden tile may still hold the data of an earlier filling, so it must not be matched.
        if (!item->ActiveSelf()) continue;
        const LobbyEventCalendarItemData& data = item->GetCalendarData();
        if (data.viewType != LobbyEventCalendarItemData::ViewType::LobbyEventShopGroup) continue;
        // The effect is started and not awaited, so several tiles can play at once while the popup
        // opens.
        if (std::ranges::find(groups, data.key) != groups.end()) item->StartUnlockFXAsync();
    }
}

// A derived calendar overrides this to add fixed tiles or change the order, and still ends in
// FillItems.
void LobbyEventCalendarPopup::SetItems() {
    std::vector<LobbyEventCalendarItemData> datas;
    for (const LobbyEventShopDesign* row : GetAvailableDatas()) datas.emplace_back(*row);
    FillItems(datas);
}

void LobbyEventCalendarPopup::FillItems(const std::vector<LobbyEventCalendarItemData>& datas) {
    // The number of tiles is fixed. With 8 tiles and 6 entries, the last two tiles are hidden;
    // entries beyond the last tile are not shown.
    for (size_t i = 0; i < _uiItemLobbyEventCalendars.size(); ++i) {
        const Ref<LobbyEventCalendarItemView>& item = _uiItemLobbyEventCalendars[i];
        item->SetActive(i < datas.size());
        if (i < datas.size()) item->SetView(_lobbyEvent, *this, datas[i]);
    }
}

void LobbyEventCalendarPopup::OnStartShow() {
    // Pages are switched on or off first, so that the scroll rect assigns its elements from their
    // current state. With no page available it is left alone.
    SetBannerItems();
    if (_bannerRect && std::ranges::any_of(_uiBanners, [](const auto& page) { return page->IsAvailable(); })) {
        _bannerRect->AssignElements();
    }
    BasePopup::OnStartShow();
}

void LobbyEventCalendarPopup::SetBannerItems() {
    bool any = false;
    for (const Ref<SimpleScrollItem>& page : _uiBanners) {
        const bool available = page->IsAvailable();
        page->SetActive(available);
        any |= available;
    }
    // The frame around the banners goes when no page is available, so no empty frame stays behind.
    if (_goBannerItems) _goBannerItems->SetActive(any);
}

void LobbyEventCalendarPopup::HideInfoBg() {
    // Going through every tile also clears each one's pending hide timer, not just the shared
    // panel. A timer left running would close a panel opened later by another tile.
    for (const Ref<LobbyEventCalendarItemView>& item : _uiItemLobbyEventCalendars) item->OnOffFromItems(false);
}

void LobbyEventCalendarPopup::OnInfoHideBGClicked() {
    GameSoundController::PlaySfx(SFX::xu_changjiande_dianji);
    HideInfoBg();
}

// Only places and fills the panel; the tile makes it visible afterwards through SetInfoShown.
void LobbyEventCalendarPopup::ShowInfoView(Vec2 position, bool questComplete, const std::string& areaName,
                                           bool beforeClear, const std::string& beforeArea) {
    if (!_unlockDesc) return;
    _unlockDesc->GetNode()->SetPosition(position);
    _unlockDesc->ShowInfoView(questComplete, areaName, beforeClear, beforeArea);
}

void LobbyEventCalendarPopup::SetInfoShown(bool on) {
    if (_unlockDesc) _unlockDesc->SetActive(on);
    if (Btn_InfoBG) Btn_InfoBG->SetActive(on);
}

// Also clears the view stack, so callers run this before they open the next view.
void LobbyEventCalendarPopup::HideCalendar() {
    Hide(false);
    UIViewController::Instance->ClearStack();
}

// A tile.

void LobbyEventCalendarItemView::Bind(Refs& refs) {
    refs("_imageEventShopGroup", _imageEventShopGroup);
    refs.Optional("_goGroupList", _goGroupList);
    refs("_goProgress", _goProgress);
    refs("_goUpdatePreview", _goUpdatePreview);
    refs("_goOpenDate", _goOpenDate);
    refs("_goLock", _goLock);
    refs.Optional("_goLockUpdate", _goLockUpdate);
    refs("_textNames", _textNames);
    refs("_btnTouch", _btnTouch);
    refs("_textOpenDate", _textOpenDate);
    refs("_spritePrefix", _spritePrefix);
    refs.Optional("_textOpenDateLocked", _textOpenDateLocked);
    refs.Optional("_textUpdateLocked", _textUpdateLocked);
    refs.Optional("_textToUnlock", _textToUnlock);
    refs("Btn_Info", Btn_Info);
    refs.Optional("_redDot", _redDot);
    refs.Optional("_goButtonEnd", _goButtonEnd);
}

void LobbyEventCalendarItemView::Construct(UserData& userData, LobbyEventController& lobbyEventManager,
                                           SeasonPassController& seasonPass) {
    _userData = &userData;
    // Kept at construction for the season pass check in OnTouched.
    _firstAccessDate = userData.FirstAccessDate;
    _lobbyEventLocal = userData.LobbyEventLocal.get();
    _questLocal = userData.Quest.get();
    _lobbyEventManager = &lobbyEventManager;
    _seasonPassManager = &seasonPass;
    ReactiveAssistant::OnClickSoundAsObservable(_btnTouch).Subscribe(this, [this] { OnTouched(); });
    // Called with true on press and false on release, which OnInfoButtonClicked treats
    // differently.
    Btn_Info->DoWhenPressed = [this](bool pressed) { OnInfoButtonClicked(pressed); };
}

// May be called again with other data, so both branches must reset what the other one shows. The
// popup must be set here before any touch, as the handlers dereference it.
void LobbyEventCalendarItemView::SetView(LobbyEvent lobbyEvent, LobbyEventCalendarPopup& popup,
                                         const LobbyEventCalendarItemData& data) {
    _lobbyEvent = lobbyEvent;
    _uiViewLobbyEventCalendar = &popup;
    _dataLobbyEventCalendarItem = data;
    if (data.viewType == LobbyEventCalendarItemData::ViewType::Static) SetStaticView();
    else SetShopGroupView();
}

// At most one of the four is on. None switches all of them off, which the fixed tiles use as their
// starting point.
void LobbyEventCalendarItemView::SetProgressObjects(ProgressType type) {
    _goProgress->SetActive(type == ProgressType::Progress);
    _goUpdatePreview->SetActive(type == ProgressType::UpdatePreview);
    _goOpenDate->SetActive(type == ProgressType::OpenScheduled);
    _goLock->SetActive(type == ProgressType::Locked);
}

void LobbyEventCalendarItemView::ShowNames(const std::string& term) {
    for (const Ref<Label>& name : _textNames) name->SetTerm(term);
}

void LobbyEventCalendarItemView::SetShopGroupView() {
    const std::string eventKey = EnumName(_lobbyEvent);
    const std::string& key = GetGroupKey();
    const auto group = _lobbyEventLocal->GetShopGroupData(eventKey, key);
    // Without local data the tile keeps its former look, so the groups must have been made
    // beforehand.
    if (!group) return;
    if (_goLockUpdate) _goLockUpdate->SetActive(false);
    // A tile may have shown a fixed entry before. Running tweens are killed so that an earlier
    // unlock effect does not go on scaling the pictures.
    for (const Ref<Node>& picture : _goGroupList) {
        Tweens::Kill(picture);
        picture->SetActive(false);
    }
    Tweens::Kill(_imageEventShopGroup->GetNode());
    _imageEventShopGroup->SetActive(true);
    // The group key names both the sprite and the text, so a new group needs a sprite under the
    // prefix and a NameKey_ entry.
    _imageEventShopGroup->SetSprite(_spritePrefix + key);
    ShowNames("NameKey_" + key);

    const ProgressType type = _lobbyEventManager->GetProgressType(eventKey, key);
    // Logged only: the tile is still drawn, with none of the four state objects on.
    if (type == ProgressType::None) AppUtils::Error("Event:" + eventKey + ", group:" + key + " progress is strange");
    SetProgressObjects(type);
    // The info button appears only in the two states where something still has to happen before
    // the group opens.
    Btn_Info->SetActive(type == ProgressType::OpenScheduled || type == ProgressType::Locked);
    if (type == ProgressType::OpenScheduled) {
        AppUtils::LocSetFont(_textOpenDate,
                             AppUtils::LocFormat("UIChristmasCalendar_OpenDate", LobbyEventMonthDay(group->OpenTime)));
    }
    SetUnlockInfo();
    // The dot means that something in this group can be bought at this moment.
    if (_redDot) _redDot->SetActive(!_lobbyEventManager->GetPurchasableShopList(eventKey, key).empty());
    if (_goButtonEnd) _goButtonEnd->SetActive(false);
    ShowToUnlock(false);
}

// Gathers the two conditions that the info panel lists, the quests and the purchases in the group
// before. OnTouched also picks its message from them.
void LobbyEventCalendarItemView::SetUnlockInfo() {
    const std::string eventKey = EnumName(_lobbyEvent);
    const std::string& key = GetGroupKey();
    const LobbyEventShopDesign* header = _lobbyEventManager->GetShopGroupData(eventKey, key);
    // A group without a header row has no quests to wait for and counts as complete.
    isCompleteQuests = !header || AllCompleted(header->NeedCompleteQuest, *_questLocal);

    const std::vector<std::string> keys = _lobbyEventLocal->GetShopGroupKeys(eventKey);
    const auto at = std::ranges::find(keys, key);
    // A key that is not found gives keys.size(), which the range check on the next line turns into
    // no previous group. With keys A, B, C, the key C has index 2 and B comes before it.
    const size_t index = static_cast<size_t>(at - keys.begin());
    const std::string before = index >= 1 && index < keys.size() ? keys[index - 1] : std::string();
    currentAreaName = AppUtils::LocFormat("NameKey_" + key);
    beforeAreaName = before.empty() ? std::string() : AppUtils::LocFormat("NameKey_" + before);
    // The first group has nothing before it, so its purchase condition is met from the start.
    maxClearBeforeShop = index == 0;
    if (!before.empty()) {
        const LobbyEventShopDesign* beforeHeader = _lobbyEventManager->GetShopGroupData(eventKey, before);
        const int bought = _lobbyEventManager->GetShopRewardLevelCurrent(eventKey, before).first;
        // With a NextGroupMinBuyCount of 10, a count of 8 in the previous group leaves this false
        // and 10 makes it true. A previous group without a header never satisfies it.
        maxClearBeforeShop = beforeHeader && bought >= beforeHeader->NextGroupMinBuyCount;
    }
}

DateTime LobbyEventCalendarItemView::SeasonPassOpenDate() {
    // Asked for again on each call until a design row is found, then kept for the life of the
    // tile.
    if (!_seasonPassStartDate.IsSet()) {
        if (const SeasonPassDesign* row = SeasonPassData::GetData()) _seasonPassStartDate = row->GetStartDate();
    }
    return _seasonPassStartDate;
}

DateTime LobbyEventCalendarItemView::SeasonPassEndDate() {
    if (!_seasonPassEndDate.IsSet()) {
        if (const SeasonPassDesign* row = SeasonPassData::GetData()) _seasonPassEndDate = row->GetEndDate();
    }
    return _seasonPassEndDate;
}

/// Over once its dates are past, or once the player's own run of it has ended. A player who has not begun it yet
/// (its quest still ahead) is not told that it is over.
bool LobbyEventCalendarItemView::IsSeasonPassOver(DateTime now) {
    if (SeasonPassEndDate() < now) return true;
    const SeasonPassDesign* row = SeasonPassData::GetData();
    const SeasonPassLocal* mine = _userData->SeasonPass.get();
    // The player's record counts only if it carries the current season's name; one from another
    // season says nothing about this one.
    const bool begun = row && mine && mine->Name == row->Name;
    return begun && !_seasonPassManager->IsEnableSeasonPass().Value();
}

/// A closed fixed tile says what opens it, as a group's tile does by its lock and panel.
void LobbyEventCalendarItemView::ShowToUnlock(bool on) {
    if (!_textToUnlock) return;
    _textToUnlock->SetActive(on);
    // Reads currentAreaName, so the name must be set before this is called with true.
    if (on) AppUtils::LocFormat(_textToUnlock, "UIItemCalendar_OpensAfter", currentAreaName);
}

int LobbyEventCalendarItemView::SeasonPassQuest() const {
    const SeasonPassDesign* row = SeasonPassData::GetData();
    // 0 stands for no season row and is then looked up like any other quest id.
    return row ? row->ConditionQuest : 0;
}

// Starts with the state objects off and the info and red dot parts of a group tile reset, then
// lets the branch for the key switch on what applies.
void LobbyEventCalendarItemView::SetStaticView() {
    SetProgressObjects(ProgressType::None);
    for (const Ref<Node>& picture : _goGroupList) Tweens::Kill(picture);
    Tweens::Kill(_imageEventShopGroup->GetNode());
    // The key of a fixed tile must be a number, as stoi throws on anything else.
    const int index = std::stoi(GetGroupKey());
    // Only the picture at this index is shown; an index beyond the list leaves them all hidden.
    for (size_t i = 0; i < _goGroupList.size(); ++i) _goGroupList[i]->SetActive(static_cast<int>(i) == index);
    _imageEventShopGroup->SetActive(false);
    // An empty name makes the panel hide its second condition, so maxClearBeforeShop from an
    // earlier group is not read.
    beforeAreaName.clear();
    if (_redDot) _redDot->SetActive(false);
    if (_goButtonEnd) _goButtonEnd->SetActive(false);
    const auto show = [](const Ref<Node>& node, bool on) {
        if (node) node->SetActive(on);
    };

    ShowToUnlock(false);

    if (index == WinterFlowers) {
        isCompleteQuests = _questLocal->Completed.Contains(WinterFlowerQuest);
        show(_textUpdateLocked ? _textUpdateLocked->GetNode() : nullptr, false);
        show(_textOpenDateLocked ? _textOpenDateLocked->GetNode() : nullptr, false);
        show(_goLockUpdate, false);
        _goLock->SetActive(!isCompleteQuests);
        Btn_Info->SetActive(!isCompleteQuests);
        currentAreaName = AppUtils::LocFormat("QuestTitle_FlowerGarden");
        ShowNames("NameKey_WinterFlowers");
        // Its state, as the groups show theirs: open while its points can be earned, else over, else what opens it.
        const bool earning = _lobbyEventManager->CanEarnEventPoint(_lobbyEvent);
        _goProgress->SetActive(isCompleteQuests && earning);
        if (_goButtonEnd) _goButtonEnd->SetActive(isCompleteQuests && !earning);
        ShowToUnlock(!isCompleteQuests);
    } else if (index == SeasonPass) {
        // The opening is compared with the start of the day and the end with the exact moment. An
        // opening at midnight on the 10th is ahead all through the 9th and reached for the whole
        // of the 10th.
        const DateTime today = AppUtils::GetFlooredGameTime_Day(), now = AppUtils::GetGameTime();
        const DateTime open = SeasonPassOpenDate(), end = SeasonPassEndDate();
        const int quest = SeasonPassQuest();
        const bool beforeOpen = today < open;
        if (beforeOpen && _textOpenDateLocked) {
            AppUtils::LocSetFont(_textOpenDateLocked,
                                 AppUtils::LocFormat("UIChristmasCalendar_OpenDate", LobbyEventMonthDay(open)));
        }
        // The same flag is used by OnTouched to choose between opening the pass and naming the
        // quest.
        isCompleteQuests = _questLocal->Completed.Contains(quest);
        // One state at a time: coming, over, waiting for its quest, or running.
        const bool over = !beforeOpen && IsSeasonPassOver(now);
        // This can be true before the opening as well, which is why the lock and the unlock text
        // below also require !beforeOpen. Until then the tile shows its date and the info button.
        const bool waitsForQuest = !isCompleteQuests && !(end < now) && !over;
        // On for the one state left over: opened, not over and its quest done.
        show(_textUpdateLocked ? _textUpdateLocked->GetNode() : nullptr, !beforeOpen && !over && !waitsForQuest);
        show(_textOpenDateLocked ? _textOpenDateLocked->GetNode() : nullptr, beforeOpen);
        show(_goLockUpdate, beforeOpen);
        _goLock->SetActive(waitsForQuest && !beforeOpen);
        Btn_Info->SetActive(beforeOpen || waitsForQuest);
        const QuestDesign* questRow = QuestData::GetData(quest);
        currentAreaName = questRow ? AppUtils::LocFormat(questRow->Title) : std::string();
        ShowNames("UIItemCalendar_SeasonPassOn");
        if (_goButtonEnd) _goButtonEnd->SetActive(over);
        ShowToUnlock(waitsForQuest && !beforeOpen);
    }
}

void LobbyEventCalendarItemView::Toast(const std::string& text) { BubbleupNoticeView::Toast(text); }

void LobbyEventCalendarItemView::OnTouched() {
    LobbyEventCalendarPopup& popup = *_uiViewLobbyEventCalendar;
    const std::string eventKey = EnumName(_lobbyEvent);
    // A copy, since the handler goes on using the key after it has hidden the calendar.
    const std::string key = GetGroupKey();
    if (_dataLobbyEventCalendarItem.viewType == LobbyEventCalendarItemData::ViewType::Static) {
        const int index = std::stoi(key);
        if (index == WinterFlowers) {
            if (!isCompleteQuests) Toast(AppUtils::LocFormat("Tooltip_HaveToClearArea", currentAreaName));
            else if (_lobbyEventManager->CanEarnEventPoint(_lobbyEvent)) {
                // Hidden first because HideCalendar clears the view stack, which would otherwise
                // happen with the new view already open. After the event has stopped earning, a
                // touch does nothing here.
                popup.HideCalendar();
                UIViewController::ShowView("ChristmasBooster");
            }
        } else if (index == SeasonPass) {
            const DateTime today = AppUtils::GetFlooredGameTime_Day();
            const DateTime open = SeasonPassOpenDate();
            if (today < open) {
                Toast(AppUtils::LocFormat("Tooltip_OpenScheduledOn", LobbyEventMonthDay(open)));
            } else if (_seasonPassManager->IsShowLobbyIcon().Value() || !(_firstAccessDate > SeasonPassEndDate())) {
                if (isCompleteQuests) {
                    popup.HideCalendar();
                    if (const auto steps = UIViewController::GetView<SeasonStepPopup>("SeasonStep", true)) {
                        steps->Show(true);
                    }
                } else {
                    Toast(AppUtils::LocFormat("Tooltip_HaveToClearArea", currentAreaName));
                }
            } else {
                Toast(AppUtils::LocFormat("Tooltip_EventEndDesc"));
            }
        }
        popup.HideInfoBg();
        return;
    }

    // The state is asked for again instead of taken from the drawn tile, as it may have changed
    // while the calendar was open.
    switch (_lobbyEventManager->GetProgressType(eventKey, key)) {
        case ProgressType::Progress:
            popup.HideCalendar();
            // The shop is made on first use, so it is asked for by name.
            if (_lobbyEvent == LobbyEvent::Christmas_0) {
                if (const auto shop = UIViewController::GetView<LobbyEventShopPopup>("ChristmasShop", false)) {
                    // The key is handed on so that the shop knows which group was touched.
                    shop->TryShowAsync(true, key);
                }
            }
            break;
        case ProgressType::UpdatePreview: Toast(AppUtils::LocFormat("Tooltip_UpdateScheduled")); break;
        case ProgressType::OpenScheduled:
            if (const auto group = _lobbyEventLocal->GetShopGroupData(eventKey, key)) {
                Toast(AppUtils::LocFormat("Tooltip_OpenScheduledOn", LobbyEventMonthDay(group->OpenTime)));
            }
            break;
        case ProgressType::Locked:
            // With the quests done, the purchases in the previous group are the condition left to
            // name; until then the quests are named first.
            if (isCompleteQuests) Toast(AppUtils::LocFormat("Tooltip_BuyTargetEventShop", beforeAreaName));
            else Toast(AppUtils::LocFormat("Tooltip_HaveToClearArea", AppUtils::LocFormat("NameKey_" + key)));
            break;
        case ProgressType::None: break;
    }
    // Every touch also closes the info panel, as the fixed tiles do before their return.
    popup.HideInfoBg();
}

void LobbyEventCalendarItemView::OnInfoButtonClicked(bool pressed) {
    // Releasing the button starts the countdown; the panel then stays for InfoPanelLinger.
    // Clearing the old timer first keeps a previous release from closing it early.
    if (!pressed) {
        infoBtnTimer.Clear();
        Clock::Timer(InfoPanelLinger).Subscribe(infoBtnTimer, [this] { OnOffFromItems(false); });
        return;
    }
    // Closes the panel and drops the timers of all tiles before this one fills it, so the panel
    // shows one tile's conditions at a time.
    _uiViewLobbyEventCalendar->HideInfoBg();
    _uiViewLobbyEventCalendar->ShowInfoView(Btn_Info->GetNode()->Position(), isCompleteQuests, currentAreaName,
                                            maxClearBeforeShop, beforeAreaName);
    // Comes last, so the panel appears with its position and texts already in place.
    OnOffFromItems(true);
}

void LobbyEventCalendarItemView::OnOffFromItems(bool on) {
    infoBtnTimer.Clear();
    // The popup is unset until SetView has run, and a tile that was never filled is still reached
    // by HideInfoBg, hence the check.
    if (_uiViewLobbyEventCalendar) _uiViewLobbyEventCalendar->SetInfoShown(on);
}

// Plays in three parts: grow the picture, redraw the tile in its current state, shrink it back.
// The new state therefore appears at the largest size.
Task<> LobbyEventCalendarItemView::StartUnlockFXAsync() {
    const bool isGroup =
        _dataLobbyEventCalendarItem.viewType == LobbyEventCalendarItemData::ViewType::LobbyEventShopGroup;
    Ref<Node> target;
    if (isGroup) {
        // Shows the lock while the picture grows, whatever the current state is; the redraw below
        // replaces it.
        SetProgressObjects(ProgressType::Locked);
        // Marked before the animation, so that a calendar closed meanwhile does not play it again.
        _lobbyEventLocal->SetShopGroupOpened(EnumName(_lobbyEvent), GetGroupKey(), 2);
        target = _imageEventShopGroup->GetNode();
    } else {
        const int index = std::stoi(GetGroupKey());
        // An index without a picture leaves target empty: the tile is redrawn without an
        // animation.
        if (index >= 0 && index < static_cast<int>(_goGroupList.size())) target = _goGroupList[index];
    }
    if (target) {
        // A tween cut off earlier may have left the picture at some other size, so growth starts
        // from 1 again.
        target->SetScale(Vec2{1, 1});
        Tweens::Kill(target);
        co_await Tweens::Scale(target, UnlockGrow, UnlockStep);
    }
    // Must come between the two tweens: both views kill running tweens on the pictures and would
    // cut the shrinking short if called after it began.
    if (isGroup) SetShopGroupView();
    else SetStaticView();
    if (target) co_await Tweens::Scale(target, 1.0f, UnlockStep);
}

// The unlock panel.

void UnlockDescLobbyEventCalendarView::ShowInfoView(bool questComplete, const std::string& areaName, bool beforeClear,
                                                    const std::string& beforeArea) {
    // Entry 0 is the quest condition and entry 1 the purchase condition. A panel laid out with
    // fewer entries shows only those it has.
    if (!_toUnlockDescObj.empty()) {
        _toUnlockDescObj[0]->SetClear(questComplete);
        _toUnlockDescObj[0]->SetText("Tooltip_DescToUnlockEventShop1", areaName);
    }
    if (_toUnlockDescObj.size() < 2) return;
    // The first group and the fixed tiles have no previous area, so the second line is hidden and
    // its old text and mark are left untouched.
    _toUnlockDescObj[1]->SetActive(!beforeArea.empty());
    if (beforeArea.empty()) return;
    _toUnlockDescObj[1]->SetClear(beforeClear);
    _toUnlockDescObj[1]->SetText("Tooltip_DescToUnlockEventShop2", beforeArea);
}

// The key names a localized pattern with one place for the area name, so the wording can differ
// between the two conditions.
void ItemUnlockDescLobbyEventCalendarView::SetText(const std::string& key, const std::string& arg) {
    _textDescToUnlock->SetText(AppUtils::LocFormat(key, arg));
}

// Must be set on each showing, because the same entry serves all tiles and would otherwise keep
// the mark of the last one.
void ItemUnlockDescLobbyEventCalendarView::SetClear(bool on) { _goClear->SetActive(on); }

ORVALE_COMPONENT(LobbyEventCalendarItemView)
ORVALE_COMPONENT(UnlockDescLobbyEventCalendarView)
ORVALE_COMPONENT(ItemUnlockDescLobbyEventCalendarView)

}  // namespace orvale
