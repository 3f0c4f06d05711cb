#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Task.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/Enums.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/ui/BasePopup.h"

#include <string>
#include <vector>

namespace orvale {

class Button;
class LobbyEventCalendarItemView;
class PressingButton;
class SeasonPassController;
class SimpleScrollItem;
class SimpleScrollRect;
class UnlockDescLobbyEventCalendarView;
class UserData;
struct LobbyEventDesign;
struct LobbyEventLocal;
struct LobbyEventShopDesign;
struct QuestLocal;

/// One tile of a season's calendar: a group of its shop, or one of the fixed tiles.
struct LobbyEventCalendarItemData {
    enum class ViewType { LobbyEventShopGroup = 0, Static = 1 };

    ViewType viewType = ViewType::LobbyEventShopGroup;
    /// The group's key; for a fixed tile its index, "0" the winter flower garden and "1" the season pass.
    std::string key;
    /// The group's header row; null for a fixed tile.
    const LobbyEventShopDesign* LobbyEventShopData = nullptr;

    LobbyEventCalendarItemData() = default;
    explicit LobbyEventCalendarItemData(const LobbyEventShopDesign& header);
    explicit LobbyEventCalendarItemData(int index) : viewType(ViewType::Static), key(std::to_string(index)) {}
};

/// The Christmas calendar's tiles: its laid-out groups by opening time (table order among equals), the first two
/// of them, the winter flower garden, the season pass when the player came before it ended, then the rest.
std::vector<LobbyEventCalendarItemData> ChristmasCalendarItems(const std::vector<const LobbyEventShopDesign*>& headers,
                                                               const LobbyEventLocal& local, bool withSeasonPass);

/// How a season's dates read in the player's language: "Dec 24".
std::string LobbyEventMonthDay(DateTime date);

/// A season's calendar: the groups of its shop as tiles with their states and dates, and the time left.
class LobbyEventCalendarPopup : public BasePopup {
public:
    void Construct(UserData& userData, LobbyEventController& lobbyEventManager);

    void Show(bool instantAction = false, const ViewArgs& args = {}) override;

    std::vector<const LobbyEventShopDesign*> GetAvailableDatas() const;
    DateTime GetEndTime() const;
    bool CanUseEventPoint() const;
    virtual void HideInfoBg();
    void ShowInfoView(Vec2 position, bool questComplete, const std::string& areaName, bool beforeClear,
                      const std::string& beforeArea);
    /// Shows or hides the unlock panel and the background that closes it.
    void SetInfoShown(bool on);
    /// Hides the calendar and everything stacked with it.
    void HideCalendar();

    LobbyEvent GetLobbyEvent() const { return _lobbyEvent; }
    const std::vector<Ref<LobbyEventCalendarItemView>>& Items() const { return _uiItemLobbyEventCalendars; }

protected:
    void Bind(Refs& refs) override;
    void OnStartShow() override;

    virtual void Initialize() {}
    /// The tiles, in the order shown.
    virtual void SetItems();
    virtual void SetBannerItems();
    virtual void SetRemainTime(TimeSpan left);
    void FillItems(const std::vector<LobbyEventCalendarItemData>& datas);
    /// The unlock effects of groups whose opening dialogue has played and whose tile has not yet shown it.
    void StartPendingUnlockEffects();

    UserData* _userData = nullptr;
    LobbyEventLocal* _lobbyEventLocal = nullptr;
    LobbyEventController* _lobbyEventManager = nullptr;
    QuestLocal* _questLocal = nullptr;
    LobbyEvent _lobbyEvent = LobbyEvent::Default;
    std::string _lobbyEventStr;
    const LobbyEventDesign* _lobbyEventDesign = nullptr;

private:
    void StartTimer();
    void ShowRemainTime();
    void OnInfoHideBGClicked();

    std::vector<Ref<LobbyEventCalendarItemView>> _uiItemLobbyEventCalendars;
    std::vector<Ref<SimpleScrollItem>> _uiBanners;
    Ref<SimpleScrollRect> _bannerRect;
    Ref<Label> _textRemainTime;
    Ref<Node> _goBannerItems;
    Ref<Button> Btn_Info, Btn_InfoBG;
    Ref<UnlockDescLobbyEventCalendarView> _unlockDesc;
    DateTime endTime;
    Lifetime _timer{this};
};

/// One tile of the calendar.
class LobbyEventCalendarItemView final : public Component {
public:
    void Construct(UserData& userData, LobbyEventController& lobbyEventManager, SeasonPassController& seasonPass);

    void SetView(LobbyEvent lobbyEvent, LobbyEventCalendarPopup& popup, const LobbyEventCalendarItemData& data);
    void SetShopGroupView();
    void SetStaticView();
    void SetProgressObjects(LobbyEventController::ProgressType type);
    void SetUnlockInfo();
    const std::string& GetGroupKey() const { return _dataLobbyEventCalendarItem.key; }
    const LobbyEventCalendarItemData& GetCalendarData() const { return _dataLobbyEventCalendarItem; }

    void OnTouched();
    void OnInfoButtonClicked(bool pressed);
    void OnOffFromItems(bool on);
    /// The tile shows its lock, grows, turns to its real state and settles again.
    Task<> StartUnlockFXAsync();

private:
    void Bind(Refs& refs) override;

    DateTime SeasonPassOpenDate();
    DateTime SeasonPassEndDate();
    int SeasonPassQuest() const;
    bool IsSeasonPassOver(DateTime now);
    void ShowToUnlock(bool on);
    void Toast(const std::string& text);
    void ShowNames(const std::string& term);

    Ref<Sprite> _imageEventShopGroup;
    std::vector<Ref<Node>> _goGroupList;
    Ref<Node> _goProgress, _goUpdatePreview, _goOpenDate, _goLock, _goLockUpdate, _redDot, _goButtonEnd;
    std::vector<Ref<Label>> _textNames;
    Ref<Button> _btnTouch;
    Ref<Label> _textOpenDate, _textOpenDateLocked, _textUpdateLocked, _textToUnlock;
    Ref<PressingButton> Btn_Info;
    /// A group's picture is this and its key.
    std::string _spritePrefix;

    LobbyEventCalendarPopup* _uiViewLobbyEventCalendar = nullptr;
    LobbyEventCalendarItemData _dataLobbyEventCalendarItem;
    const UserData* _userData = nullptr;
    LobbyEventLocal* _lobbyEventLocal = nullptr;
    QuestLocal* _questLocal = nullptr;
    LobbyEventController* _lobbyEventManager = nullptr;
    SeasonPassController* _seasonPassManager = nullptr;
    LobbyEvent _lobbyEvent = LobbyEvent::Default;
    DateTime _seasonPassStartDate, _seasonPassEndDate, _firstAccessDate;
    bool isCompleteQuests = false;
    std::string currentAreaName;
    bool maxClearBeforeShop = false;
    std::string beforeAreaName;
    Lifetime infoBtnTimer{this};
};

/// The panel that a held tile shows: what opens it, each condition with its check mark.
class UnlockDescLobbyEventCalendarView final : public Component {
public:
    void ShowInfoView(bool questComplete, const std::string& areaName, bool beforeClear, const std::string& beforeArea);

private:
    void Bind(Refs& refs) override { refs("_toUnlockDescObj", _toUnlockDescObj); }

    std::vector<Ref<class ItemUnlockDescLobbyEventCalendarView>> _toUnlockDescObj;
};

/// One condition of the unlock panel.
class ItemUnlockDescLobbyEventCalendarView final : public Component {
public:
    void SetText(const std::string& key, const std::string& arg);
    void SetClear(bool on);

private:
    void Bind(Refs& refs) override {
        refs("_goClear", _goClear);
        refs("_textDescToUnlock", _textDescToUnlock);
    }

    Ref<Node> _goClear;
    Ref<Label> _textDescToUnlock;
};

}  // namespace orvale
