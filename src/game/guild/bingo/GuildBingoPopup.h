#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Stream.h"
#include "engine/core/Task.h"
#include "game/foundation/ItemType.h"
#include "game/guild/bingo/GuildBingoClaims.h"
#include "game/guild/bingo/GuildBingoRecords.h"
#include "game/ui/BasePopup.h"

#include <memory>
#include <string>
#include <vector>

#include <set>

namespace orvale {

class Button;
class Toggle;
class Label;
class Node;
class Slider;
class Sprite;
class UserData;
class IIndicator;
class ScreenController;
class IMergeBoardController;
class GuildBingoMissionItemView;
class GuildBingoRewardItemView;
class GuildBingoRankItemView;
class RecycleList;
class Pager;

/// The guild bingo screen, "GuildBingo": the card of 16 delivery missions with its nine line rewards, and the
/// guild's ranking. Its static half is the card itself, which the lobby, the board and the guild chat ask too.
class GuildBingoPopup final : public BasePopup {
public:
    /// `Disconnected`: no answer, or none could be sent; `Fail`: the server refused the call.
    enum class PostResult { Disconnected = 0, Fail = 1, EventEnd = 2, Success = 3 };

    static inline Ref<GuildBingoPopup> _instance;
    /// The current card; none until one with missions arrives.
    static inline std::shared_ptr<GuildBingoData> BingoData;
    static inline std::shared_ptr<GuildBingoRankData> RankData;
    /// On the game clock; the minimum until a card arrives.
    static inline DateTime BingoEndTime;
    static inline int redPointCount = 0;

    /// Leaving the game scene, for the title or another account, forgets the card, its end and its ranking.
    static void ForgetEvent();
    /// The cells of each line: rows 0..3, columns 4..7, the whole card 8.
    static std::vector<int> LineCells(int step);

    /// Ignores a missing card or one without missions. A card of another event starts the saved progress afresh.
    static void SetGuildBingoData(std::shared_ptr<GuildBingoData> data);
    /// 16 cells and nine lines, each in its place, and a first reward for every line.
    static bool IsWellFormed(const GuildBingoData& data);
    static void SetGuildBingoRankData(std::shared_ptr<GuildBingoRankData> data);
    static bool IsMissionCleared(int mid);
    static bool IsLineCleared(const std::vector<int>& cells);
    static bool IsBingoCleared(int step);
    static bool IsRewardEarned(int step);
    static bool IsEventPlayableTime();
    static bool IsBingoEnabled();
    /// Now, then on every change, checked each second.
    static Stream<bool> IsEventEnabled();
    static bool IsQuestItem(ItemType type);
    static int GetQuestPoint(ItemType type);
    static int RedCount();
    /// The guild's rank tier, 0..3.
    static int BingoRewardInfo();
    static bool IsInternetNotReachable();

    static int GetMainBoardItemCount(ItemType item);
    static std::vector<std::string> GetMainBoardItemList();
    static bool IsMissionClearable(const GuildBingoData::MissionInfo* mission);
    /// Takes delivered items off the main board, row by row, whether or not it is on screen.
    static bool RemoveMainBoardItem(const std::string& itemType, int itemCount,
                                    std::vector<ItemLocalPtr>* removed = nullptr);

    // The server calls; each stores the card a reply carries before it looks at the code. They end with `owner`.
    static Task<PostResult> PostGuildBingoInfo(Owner owner);
    static Task<PostResult> PostGuildBingoSubmit(Owner owner, int mid, std::vector<std::string> items);
    static Task<PostResult> PostGuildBingoReward(Owner owner, int step);
    Task<PostResult> PostGuildBingoRank();
    static PostResult PostGuildSetBingo(int step);

    // Reward texts and icons, shared by the card, the ranking and the end popup.
    static std::string GetSprite(const std::string& itemType, int itemCount);
    static std::string RewardItemCountText(const std::string& itemType, int itemCount);
    static void SetRewardItemCount(Label& text, const std::string& itemType, int itemCount);
    static void SetRewardItemCount(Label& text, const GuildBingoData::RewardInfo& info);

    void Construct(UserData& userData, IIndicator& indicator, ScreenController& screenManager,
                   IMergeBoardController& boardManager);

    Task<> SetBingoView(bool isQuestView);
    Task<> SetBingoView(bool isQuestView, ItemType itemType);
    Task<> SetRankView();
    /// The tab of the page that the tab scroller came to rest on.
    void OnSelectionChange();
    Task<> ShowEventEnd();
    void RefreshBingoView();
    void RefreshTopView();
    void RefreshRankView();
    void StartTimer();
    void SetRemainTime(TimeSpan span);
    void OnMissionClicked(const GuildBingoData::MissionInfo* mission);
    void OnDeselect();
    Task<bool> OnRewardClicked(GuildBingoData::RewardInfo data);
    void OnRankRewardClicked(Node& target, int tier, int indexItem);
    const GuildBingoData::MissionInfo* SelectedMission() const;

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void OnDisable() override;
    void OnStartShow() override;
    void OnStartHide() override;
    void OnFinishedShow() override;

    void ShowNetworkDialog();
    /// The lines whose reward is asked of the server now.
    std::set<int> _claiming;
    /// A call that got no answer, or none could be sent: read again once the server answers. A refusal is not.
    static bool IsOutage(PostResult result);
    /// Reads the card (the ranking) again after an outage, on the network's waits, until it has it.
    Task<> ReadCardWhenAnswered();
    Task<> ReadRankingWhenAnswered();
    /// One try of each: true once the server answered, with the page or with a refusal.
    Task<bool> ReadCardAgain();
    Task<bool> ReadRankingAgain();
    /// Sends the deliveries that got no answer again, on the network's waits, until each is answered.
    Task<> SettleDeliveriesWhenAnswered();
    Task<bool> SendDeliveriesAgain();
    /// Tells the player what the server's answer did with a delivery they were told was not yet answered.
    void ShowSettled(const std::vector<GuildBingoClaims::Outcome>& settled);
    /// Runs `read` again on the network's waits until it is answered, unless such a run is under way (`reading`).
    Task<> ReadWhenAnswered(bool& reading, Task<bool> (GuildBingoPopup::*read)());
    void OnMissionSendButtonClicked();
    void OnMissionFindButtonClicked();
    void OnMissionItemButtonClicked();
    void OnTutorialButtonClicked();
    void PunchNeedPoint();
    void SaveNow();
    void OnEndClaimed();
    Task<> Deliver();

    UserData* _userData = nullptr;
    IIndicator* _indicator = nullptr;
    ScreenController* _screenManager = nullptr;
    IMergeBoardController* _boardManager = nullptr;

    Ref<Label> _textRemainTime, _textNeedPoint, _textMissionProgress, _textMissionHeld, _textMissionPoint,
        _barSliderText;
    Ref<Node> _goBingoPanel, _goRankPanel, _goTutorial, _redPoint, _goQuestInfo, _goQuest_noti, _goQuest_mission;
    Ref<Node> _effectComplete, _goRankRewardTooltip, _tipsArrowUp, _tipsArrowDown, _tipsSpecial, _IconRewardNode;
    Ref<Node> _rankEmpty, IMG_BGO1, IMG_BGO2, IMG_BGO3;
    Ref<Sprite> _imgMissionIcon, _IconReward;
    Ref<Slider> _sliderMissionProgress, _barSlider;
    Ref<Button> _btnTutorial, _btnMissionFind, _btnMissionSend, _btnMissionItemClicked, _btnReward;
    Ref<Toggle> _tabCard, _tabRank;
    Ref<Button> _deselect;
    Ref<RecycleList> _rankScroller;
    Ref<Pager> _tabScroller;
    Prefab _rankPrefab;
    std::vector<Ref<GuildBingoMissionItemView>> _missions;
    std::vector<Ref<GuildBingoRewardItemView>> _rewards;
    std::vector<Ref<Node>> _rewardsLine;
    std::vector<Ref<Node>> _rankRewardTooltips;

    Lifetime _countdown{this};
    Lifetime _celebration{this};
    Lifetime _tooltip{this};
    bool _countdownRunning = false;
    bool _checkVisible = false;
    bool _isQuestView = false;
    int _currentTab = 0;
    bool _isShowEndPopup = false;
    bool _readingCard = false;
    bool _readingRanking = false;
    bool _sendingDeliveries = false;
    int _selectedMid = -1;
    DateTime _postGuildBingoInfoAvailableTime;
    DateTime _postGuildBingoRankAvailableTime;
};

}  // namespace orvale
