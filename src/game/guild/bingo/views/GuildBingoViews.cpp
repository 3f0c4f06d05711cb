// The guild bingo screen: the card with its cells and line rewards, the mission panel, the countdown and the
// guild's ranking.
#include "engine/anim/Tweens.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pager.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AppEventDataLocal.h"
#include "game/app/GameSoundController.h"
#include "game/app/Sounds.h"
#include "game/board/MergeBoardController.h"
#include "game/data/AtlasConfig.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/bingo/GuildBingoClaims.h"
#include "game/guild/bingo/GuildBingoOverPopup.h"
#include "game/guild/bingo/GuildBingoPopup.h"
#include "game/guild/views/GuildViews.h"
#include "game/inventory/views/ItemInfoPopup.h"
#include "game/net/NetWorkController.h"
#include "game/net/UidController.h"
#include "game/net/views/ServerWait.h"
#include "game/shop/ShopDataUtils.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/Indicator.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/views/DialogPopup.h"

#include <algorithm>
#include <cmath>

namespace orvale {

namespace {

// Seconds that a card or ranking, once asked for, counts as fresh: opening its tab again within
// this time redraws what is held instead of asking the server. Without a held card or ranking the
// request goes out regardless.
constexpr double InfoThrottleSeconds = 20;
// How long a cell's or line's particles and point label stay on before a timer switches them off.
constexpr double EffectSeconds = 2;

// Gives the guild that the analytics calls report, or null without a controller or a joined guild.
// The pointer is borrowed from GuildController, so it is looked up again for each log call and not
// kept across a wait.
const DataGuild* JoinedGuild() {
    return GuildController::Instance ? GuildController::Instance->guildInfoData.guild.get() : nullptr;
}

// Tolerates an empty reference, which the reward view relies on: its two line particles are bound
// as optional and may be missing from a prefab.
void SetOn(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

}  // namespace

/// One cell of the card.
class GuildBingoMissionItemView final : public Component {
public:
    // Redraws the whole cell from one mission and ends running effects and the selection mark.
    // RefreshBingoView therefore selects the chosen cell again and starts completion effects only
    // after this call.
    void SetView(GuildBingoPopup& parent, const GuildBingoData::MissionInfo& data, bool isBingo, bool isHorizontalBingo,
                 bool isVerticalBingo) {
        _parent = &parent;
        _data = data;
        // Stays 0 when goal_id names no ItemType; the icon is then left as it was.
        int count = 0;
        if (const auto type = EnumFromName<ItemType>(data.goal_id)) {
            _iconItem->SetSprite(AtlasConfig::GetItemIcon(*type));
            count = GuildBingoPopup::GetMainBoardItemCount(*type);
        }
        // Two different amounts are in play: goal_progress is the total that completes the
        // mission, goal_cnt is what one delivery takes from the board. With progress 12 of 20 and
        // a goal_cnt of 5, the label reads "12/20" and the notice mark lights once five items are
        // on the main board.
        const bool cleared = data.progress >= data.goal_progress;
        _textCount->GetNode()->SetActive(!cleared);
        if (!cleared)
            _textCount->SetText(Format("{0}/{1}", std::min(data.progress, data.goal_progress), data.goal_progress));
        SetOn(_goNormal, !cleared);
        SetOn(_goClear, cleared);
        SetOn(_goNoti, count >= data.goal_cnt);
        SetOn(_goSelect, false);
        SetOn(_goLineClear, isBingo);
        SetOn(_goLineClear_horizontal, isHorizontalBingo);
        SetOn(_goLineClear_vertical, isVerticalBingo);
        StopEffects();
    }
    void Select() { SetOn(_goSelect, true); }
    void Deselect() { SetOn(_goSelect, false); }
    // The node's own active flag is the selection state of the cell; there is no separate field
    // that could drift from what is drawn.
    bool IsSelected() const { return _goSelect->ActiveSelf(); }
    int Mid() const { return _data.mid; }

    void ShowCompleteEffect() {
        StopEffects();
        SetOn(_particleClear, true);
        Tweens::PunchScale(_particleClear, 0.3f, 0.6f);
        Clock::After(_effects, EffectSeconds, [this] { SetOn(_particleClear, false); });
    }
    // Floats "+point" up from the cell. Since a refresh ends effects through SetView, Deliver
    // calls this after RefreshBingoView.
    void ShowSubmitEffect(int point) {
        StopEffects();
        SetOn(_animSubmitPoint, true);
        _textSubmitPoint->SetText(Format("+{0}", point));
        // MoveBy is relative, so the label must go back to its home first; otherwise a second
        // delivery would start 60 units higher than the one before.
        _animSubmitPoint->SetLocalPosition(_submitPointHome);
        Tweens::MoveBy(_animSubmitPoint, {0, 60}, 0.6f).KillWith(_effects);
        Tweens::PunchScale(_iconItem->GetNode(), 0.25f, 0.4f);
        Clock::After(_effects, EffectSeconds, [this] { SetOn(_animSubmitPoint, false); });
    }

private:
    void Bind(Refs& refs) override {
        refs("button", _button);
        refs("iconItem", _iconItem);
        refs("textCount", _textCount);
        refs("goNormal", _goNormal);
        refs("goClear", _goClear);
        refs("goLineClear", _goLineClear);
        refs("goLineClear_horizontal", _goLineClear_horizontal);
        refs("goLineClear_vertical", _goLineClear_vertical);
        refs("goNoti", _goNoti);
        refs("goSelect", _goSelect);
        refs("particleClear", _particleClear);
        refs("textSubmitPoint", _textSubmitPoint);
        refs("animSubmitPoint", _animSubmitPoint);
    }
    void Awake() override {
        // Taken once, before a submit effect has moved the label, so that it is the true resting
        // place.
        _submitPointHome = _animSubmitPoint->LocalPosition();
        ReactiveAssistant::OnClickSoundAsObservable(_button).Subscribe(this, [this] { OnClicked(); });
    }
    void OnDisable() override { StopEffects(); }

    // Both effects of the cell share one Lifetime, so starting either drops the other's pending
    // timer. The nodes are switched off by hand because a dropped timer no longer does it.
    void StopEffects() {
        _effects.Clear();
        SetOn(_particleClear, false);
        SetOn(_animSubmitPoint, false);
    }
    // Toggles the selection. A null mission tells the popup that nothing is selected, which brings
    // its general info panel back.
    void OnClicked() {
        if (!_parent) return;
        if (IsSelected()) {
            _parent->OnMissionClicked(nullptr);
            Deselect();
            return;
        }
        // The popup deselects all its cells in this call, this one too, so Select has to come
        // after it.
        _parent->OnMissionClicked(&_data);
        Select();
    }

    GuildBingoPopup* _parent = nullptr;
    GuildBingoData::MissionInfo _data;
    Ref<Button> _button;
    Ref<Sprite> _iconItem;
    Ref<Label> _textCount, _textSubmitPoint;
    Ref<Node> _goNormal, _goClear, _goLineClear, _goLineClear_horizontal, _goLineClear_vertical, _goNoti, _goSelect;
    Ref<Node> _particleClear, _animSubmitPoint;
    // Local position to which the point label returns before it floats up.
    Vec2 _submitPointHome;
    // Holds the timers and the label's movement; clearing it cancels whatever still runs when the
    // cell is redrawn or disabled.
    Lifetime _effects{this};
};
ORVALE_COMPONENT(GuildBingoMissionItemView)

/// The reward of one line of the card: locked, claimable or claimed.
class GuildBingoRewardItemView final : public Component {
public:
    // Draws one of three exclusive states. Cleared, unclaimed and with enough points is claimable;
    // claimed shows as complete; the rest is locked. With need_point 50, a finished line at 30
    // points stays locked and turns claimable at 50.
    void SetView(GuildBingoPopup& parent, const GuildBingoData::RewardInfo& data) {
        _parent = &parent;
        _data = data;
        if (!data.rewardInfo.empty()) {
            _iconItem->SetSprite(GuildBingoPopup::GetSprite(data.rewardInfo[0].id, data.rewardInfo[0].cnt));
            GuildBingoPopup::SetRewardItemCount(*_textCount, data);
        }
        const auto& card = GuildBingoPopup::BingoData;
        const bool cleared = GuildBingoPopup::IsBingoCleared(data.step);
        const bool claimed = GuildBingoPopup::IsRewardEarned(data.step);
        const bool enough = card && card->my_point >= card->need_point;
        const bool claimable = cleared && !claimed && enough;
        // A finished but unclaimed line is locked only by missing points; otherwise a line is
        // locked as long as it is not claimed. So a claimed line never shows the lock again, even
        // if the points read lower later.
        const bool locked = cleared && !claimed ? !enough : !claimed;
        for (const auto& node : _goBgLockedList) SetOn(node, locked);
        SetOn(_goComplete, claimed);
        SetOn(_goBgEarned, claimed);
        SetOn(_goBgGet, claimable);
        SetOn(_goEarnable, claimable);
        _lockedInitPos = _locked->LocalPosition();
        StopEffects();
        // The pulse loops without end, so the previous one is dropped before a new one starts;
        // otherwise each refresh would stack another on the same node.
        _earnable.Clear();
        if (claimable) Tweens::PunchScale(_goEarnable, 0.12f, 1.2f).SetLoops(-1).SetDecoration().KillWith(_earnable);
    }
    void ShowCompleteEffect() {
        StopEffects();
        SetOn(_particleClear, true);
        Tweens::PunchScale(_particleClear, 0.4f, 0.6f);
        // Steps 0 to 3 are rows and 4 to 7 are columns. Step 8, the full card, belongs to neither
        // and shows just the common particle.
        if (_data.step < 4) SetOn(_particleBingoHorizontal, true);
        else if (_data.step < 8) SetOn(_particleBingoVertical, true);
        Clock::After(_effects, EffectSeconds, [this] {
            SetOn(_particleClear, false);
            SetOn(_particleBingoHorizontal, false);
            SetOn(_particleBingoVertical, false);
        });
    }
    void ShowGetRewardEffect() {
        StopEffects();
        Tweens::PunchScale(_iconItem->GetNode(), 0.3f, 0.5f);
        GetEffectController::Get(GetTargetImage()->SpriteName(), GetTargetImage()->GetNode()->Position());
    }
    const GuildBingoData::RewardInfo& Data() const { return _data; }
    Ref<Sprite> GetTargetImage() const { return _iconItem; }

private:
    void Bind(Refs& refs) override {
        refs("goBgLockedList", _goBgLockedList);
        refs("locked", _locked);
        refs("goBgGet", _goBgGet);
        refs("goBgEarned", _goBgEarned);
        refs("button", _button);
        refs.Optional("buttonBig", _buttonBig);
        refs("iconItem", _iconItem);
        refs("textCount", _textCount);
        refs("goEarnable", _goEarnable);
        refs("particleClear", _particleClear);
        refs.Optional("particleBingoHorizontal", _particleBingoHorizontal);
        refs.Optional("particleBingoVertical", _particleBingoVertical);
        refs("goComplete", _goComplete);
    }
    void Awake() override {
        if (_button) ReactiveAssistant::OnClickSoundAsObservable(_button).Subscribe(this, [this] { OnClicked(false); });
        if (_buttonBig)
            ReactiveAssistant::OnClickSoundAsObservable(_buttonBig).Subscribe(this, [this] { OnClicked(true); });
    }
    void OnDisable() override { StopEffects(); }

    // Ends the short effects only. The pulse of a claimable reward has its own Lifetime and keeps
    // running through this call.
    void StopEffects() {
        _effects.Clear();
        SetOn(_particleClear, false);
        SetOn(_particleBingoHorizontal, false);
        SetOn(_particleBingoVertical, false);
    }

    // Sends one claim and holds the tapped button while it waits. The popup answers false when it
    // asked nothing because the line cannot be claimed, and the lock then shakes. A toast follows
    // whenever the reward is still not earned, so a failed request also gets one but no shake.
    Task<> OnClicked(bool isBigPrize) {
        if (!_parent) co_return;
        // The view may be destroyed while the server is asked, so a reference is taken before the
        // wait and tested after it, ahead of the first use of a member.
        const Ref<GuildBingoRewardItemView> self = this;
        auto waiting = ServerWait::Hold(isBigPrize ? _buttonBig : _button);
        if (!waiting) co_return;
        const bool attempted = co_await _parent->OnRewardClicked(_data);
        // Released as soon as the answer is in, so the button is not held during the shake and the
        // toast.
        waiting.reset();
        if (!self) co_return;
        if (!attempted) {
            // Put back to its resting place first, so that tapping again during a shake does not
            // start the next one from a displaced position.
            _locked->SetLocalPosition(_lockedInitPos);
            Tweens::Shake(_locked, 10, 0.5f).OnComplete([this] { _locked->SetLocalPosition(_lockedInitPos); });
        }
        if (!GuildBingoPopup::IsRewardEarned(_data.step))
            BubbleupNoticeView::Toast(
                AppUtils::LocFormat(isBigPrize ? "UIGuildBingo_Message2" : "UIGuildBingo_Message"));
    }

    GuildBingoPopup* _parent = nullptr;
    GuildBingoData::RewardInfo _data;
    std::vector<Ref<Node>> _goBgLockedList;
    Ref<Node> _locked, _goBgGet, _goBgEarned, _goEarnable, _particleClear, _particleBingoHorizontal;
    Ref<Node> _particleBingoVertical, _goComplete;
    Ref<Button> _button, _buttonBig;
    Ref<Sprite> _iconItem;
    Ref<Label> _textCount;
    Vec2 _lockedInitPos;
    Lifetime _effects{this};
    // Kept apart from _effects so that ending a particle effect does not also stop the claimable
    // pulse.
    Lifetime _earnable{this};
};
ORVALE_COMPONENT(GuildBingoRewardItemView)

/// One member's row of the ranking.
class GuildBingoRankItemView final : public Component {
public:
    // Fills a recycled row. The member's data and the index are stored before SetViewRank, which
    // reads _data to decide on the reward button.
    void SetView(GuildBingoPopup& parent, const GuildBingoRankData::RankInfo& data, int index) {
        _parent = &parent;
        _data = data;
        indexItem = index;
        // A peer's name is data, never markup.
        _txtName->SetPlainText(data.nickname);
        _txtLevel->SetText(data.level);
        _textPoint->SetText(data.my_point);
        SetOn(_goLeader, data.user_level == 1);
        SetOn(_goSubLeader, data.user_level == 2);
        _profileImage->SetSprite(AtlasConfig::GetProfileIcon(data.user_pic));
        SetViewRank(index);
        const bool mine = data.uid == UidController::Instance().Id();
        SetOn(_goBgMy, mine);
        SetOn(_goBgOther, !mine);
    }
    // The index counts from 0 in list order. Indices 0 to 2 get a badge, later ones a number:
    // index 3 shows "4".
    void SetViewRank(int index) {
        SetOn(_goRank1, index == 0);
        SetOn(_goRank2, index == 1);
        SetOn(_goRank3, index == 2);
        _txtRankNormal->GetNode()->SetActive(index > 2);
        if (index > 2) _txtRankNormal->SetText(index + 1);
        const auto& card = GuildBingoPopup::BingoData;
        // A member sees the guild's reward tier only after earning rank_need_point personally,
        // however many points the guild has.
        const bool eligible = card && _data.my_point >= card->rank_need_point;
        // BingoRewardInfo counts tiers from 0 while the buttons and tooltips count from 1, hence
        // the added one. A tier of 0 matches no button and hides all four.
        SetBtnInfo(eligible ? GuildBingoPopup::BingoRewardInfo() + 1 : 0);
    }
    void ShowRewardTooltip(int tier, Node& target, int currentIndex) {
        if (_parent) _parent->OnRankRewardClicked(target, tier, currentIndex);
    }
    void SetBtnInfo(int tier) {
        // A tier outside 0 to 4 leaves the buttons as they are; 0 is allowed because it is the
        // value that hides them.
        if (tier < 0 || tier > 4) return;
        for (int i = 0; i < 4; ++i) SetOn(_btnReward[i]->GetNode(), tier == i + 1);
    }
    // Position of the row in the ranking, rewritten each time the recycled row is bound.
    int indexItem = 0;

private:
    void Bind(Refs& refs) override {
        refs("goRank1", _goRank1);
        refs("goRank2", _goRank2);
        refs("goRank3", _goRank3);
        refs.Numbered("btnReward", 1, _btnReward);
        refs("goLeader", _goLeader);
        refs("goSubLeader", _goSubLeader);
        refs("goBgMy", _goBgMy);
        refs("goBgOther", _goBgOther);
        refs("profileImage", _profileImage);
        refs("txtRankNormal", _txtRankNormal);
        refs("txtName", _txtName);
        refs("txtLevel", _txtLevel);
        refs("textPoint", _textPoint);
    }
    void Awake() override {
        // The handlers are subscribed once per row object. They take the button number by value
        // but read indexItem at the tap, because the list reuses the row for other positions.
        for (int i = 0; i < 4; ++i) {
            ReactiveAssistant::OnClickSoundAsObservable(_btnReward[i]).Subscribe(this, [this, i] {
                ShowRewardTooltip(i + 1, *_btnReward[i]->GetNode(), indexItem);
            });
        }
    }

    GuildBingoPopup* _parent = nullptr;
    GuildBingoRankData::RankInfo _data;
    Ref<Node> _goRank1, _goRank2, _goRank3, _goLeader, _goSubLeader, _goBgMy, _goBgOther;
    Ref<Button> _btnReward[4];
    Ref<Sprite> _profileImage;
    Ref<Label> _txtRankNormal, _txtName, _txtLevel, _textPoint;
};
ORVALE_COMPONENT(GuildBingoRankItemView)

/// One reward of a rank tier, in the tier's tooltip.
class GuildBingoRankRewardTooltipItemView final : public Component {
public:
    // Takes the type by value because it may rewrite it. The name must be replaced before both
    // calls below, so that icon and count are looked up under the same one.
    void SetView(std::string itemType, int itemCount) {
        // The rank tiers may name coins and energy the old way.
        if (itemType == "Gold") itemType = "Coin";
        if (itemType == "Engergy") itemType = "Energy";
        _imageIcon->SetSprite(GuildBingoPopup::GetSprite(itemType, itemCount));
        GuildBingoPopup::SetRewardItemCount(*_textCount, itemType, itemCount);
    }

private:
    void Bind(Refs& refs) override {
        refs("imageIcon", _imageIcon);
        refs("textCount", _textCount);
    }
    Ref<Sprite> _imageIcon;
    Ref<Label> _textCount;
};
ORVALE_COMPONENT(GuildBingoRankRewardTooltipItemView)

/// The bingo guide, "GuideGuildBingo".
class GuideGuildBingoPopup final : public BasePopup {};
ORVALE_COMPONENT(GuideGuildBingoPopup)

// ---- The screen ----

void GuildBingoPopup::SetRewardItemCount(Label& text, const std::string& itemType, int itemCount) {
    text.SetText(RewardItemCountText(itemType, itemCount));
}

// Only the first reward of a line is shown. An empty list blanks the label, so it cannot keep the
// count of an earlier card.
void GuildBingoPopup::SetRewardItemCount(Label& text, const GuildBingoData::RewardInfo& info) {
    if (info.rewardInfo.empty()) text.SetText("");
    else SetRewardItemCount(text, info.rewardInfo[0].id, info.rewardInfo[0].cnt);
}

// Uses the stored mid as an index into missionInfo, so the card must list its missions in order of
// mid, starting at 0. The bounds are tested on each call since a newly read card may be shorter.
// The result points into BingoData and must not be used after that card is replaced.
const GuildBingoData::MissionInfo* GuildBingoPopup::SelectedMission() const {
    if (_selectedMid < 0 || !BingoData || !BingoData->missionInfo) return nullptr;
    if (_selectedMid >= static_cast<int>(BingoData->missionInfo->size())) return nullptr;
    return &(*BingoData->missionInfo)[_selectedMid];
}

void GuildBingoPopup::Construct(UserData& userData, IIndicator& indicator, ScreenController& screenManager,
                                IMergeBoardController& boardManager) {
    _instance = this;
    _userData = &userData;
    _indicator = &indicator;
    _screenManager = &screenManager;
    _boardManager = &boardManager;
}

void GuildBingoPopup::Bind(Refs& refs) {
    BasePopup::Bind(refs);
    refs("textRemainTime", _textRemainTime);
    refs("goBingoPanel", _goBingoPanel);
    refs("goRankPanel", _goRankPanel);
    refs("tabCard", _tabCard);
    refs("tabRank", _tabRank);
    refs("tabScroller", _tabScroller);
    refs("btnTutorial", _btnTutorial);
    refs("goTutorial", _goTutorial);
    refs("redPoint", _redPoint);
    refs("goQuestInfo", _goQuestInfo);
    refs("goQuest_noti", _goQuest_noti);
    refs("goQuest_mission", _goQuest_mission);
    refs("textNeedPoint", _textNeedPoint);
    refs("imgMissionIcon", _imgMissionIcon);
    refs("sliderMissionProgress", _sliderMissionProgress);
    refs("textMissionProgress", _textMissionProgress);
    refs("textMissionHeld", _textMissionHeld);
    refs("btnMissionFind", _btnMissionFind);
    refs("btnMissionSend", _btnMissionSend);
    refs("btnMissionItemClicked", _btnMissionItemClicked);
    refs("textMissionPoint", _textMissionPoint);
    refs("missions", _missions);
    refs("rewards", _rewards);
    refs("rewardsLine", _rewardsLine);
    refs("effectComplete", _effectComplete);
    refs("deselect", _deselect);
    refs("rankPrefab", _rankPrefab);
    refs("rankScroller", _rankScroller);
    refs("rankEmpty", _rankEmpty);
    refs("img_BGO1", IMG_BGO1);
    refs("img_BGO2", IMG_BGO2);
    refs("img_BGO3", IMG_BGO3);
    refs("goRankRewardTooltip", _goRankRewardTooltip);
    refs("rankRewardTooltips", _rankRewardTooltips);
    refs("barSlider", _barSlider);
    refs("barSliderText", _barSliderText);
    refs("btnReward", _btnReward);
    refs("iconReward", _IconReward);
    refs("tipsArrowUp", _tipsArrowUp);
    refs("tipsArrowDown", _tipsArrowDown);
    refs("tipsSpecial", _tipsSpecial);
}

void GuildBingoPopup::Awake() {
    BasePopup::Awake();
    if (_rankScroller) {
        // The list reads RankData at the time it asks for a count or binds a row, so new data
        // appears after Reload. Without a ranking the count is 0, which keeps the bind function
        // from running on null.
        _rankScroller->SetSource({.count = [] { return RankData ? static_cast<int>(RankData->rankInfo.size()) : 0; },
                                  .prefab = [this](int) { return _rankPrefab; },
                                  .size = {},
                                  .bind =
                                      [this](Node& cell, int index) {
                                          cell.SetName(Format("UIItem_BingoRank{0}", index));
                                          if (const auto row = cell.GetComponent<GuildBingoRankItemView>())
                                              row->SetView(*this, RankData->rankInfo[index], index);
                                      }});
    }
    ReactiveAssistant::OnClickSoundAsObservable(_btnTutorial).Subscribe(this, [this] { OnTutorialButtonClicked(); });
    ReactiveAssistant::OnClickSoundAsObservable(_btnMissionFind).Subscribe(this, [this] {
        OnMissionFindButtonClicked();
    });
    ReactiveAssistant::OnClickSoundAsObservable(_btnMissionSend).Subscribe(this, [this] {
        OnMissionSendButtonClicked();
    });
    ReactiveAssistant::OnClickSoundAsObservable(_btnMissionItemClicked).Subscribe(this, [this] {
        OnMissionItemButtonClicked();
    });
    ReactiveAssistant::OnClickSoundAsObservable(_btnReward).Subscribe(this, [this] {
        // Offers the tier after the one reached: plus one to count from 1 and one more for the
        // next. With tier index 1 reached, the tooltip shows tier 3. The index -1 tells the
        // tooltip that it was opened from the progress bar, not from a row.
        OnRankRewardClicked(*_btnReward->GetNode(), BingoRewardInfo() + 2, -1);
    });
    _deselect->OnClick().Subscribe(this, [this] { OnDeselect(); });
    // Tapping a tab only moves the scroller; the page change that results loads the page. Swiping
    // and tapping thus take the same path.
    _tabScroller->OnPageChanged().Subscribe(this, [this](int) { OnSelectionChange(); });
    _tabCard->OnClick().Subscribe(this, [this] { _tabScroller->ScrollToPage(0); });
    _tabRank->OnClick().Subscribe(this, [this] { _tabScroller->ScrollToPage(1); });
    SetOn(_goRankRewardTooltip, false);
}

void GuildBingoPopup::OnDisable() {
    BasePopup::OnDisable();
    SetOn(_goTutorial, false);
    // Cancels the timers of the full card effect; otherwise the delayed one could switch the
    // effect on again after the popup was disabled.
    _celebration.Clear();
    SetOn(_effectComplete, false);
}

void GuildBingoPopup::OnStartShow() {
    BasePopup::OnStartShow();
    _checkVisible = true;
    _tabScroller->AssignPages();
    SetOn(_redPoint, RedCount() > 0);
}

void GuildBingoPopup::OnFinishedShow() {
    BasePopup::OnFinishedShow();
    SetOn(_goTutorial, false);
}

// Returns the popup to its first tab with nothing selected, so that the next opening starts from
// there.
void GuildBingoPopup::OnStartHide() {
    BasePopup::OnStartHide();
    // Has to be cleared before the jump to page 0, so that the page change it causes is ignored
    // and does not load the card while the popup closes.
    _checkVisible = false;
    _selectedMid = -1;
    for (const auto& cell : _missions) cell->Deselect();
    RefreshTopView();
    _currentTab = 0;
    _tabScroller->JumpToPage(0);
    _tabCard->SetIsOnWithoutNotify(true);
    _tabRank->SetIsOnWithoutNotify(false);
    SetOn(_goBingoPanel, BingoData != nullptr);
}

void GuildBingoPopup::OnSelectionChange() {
    if (!_checkVisible) return;
    const int tab = _tabScroller->CurrentPage();
    // SetBingoView and SetRankView set _currentTab before they move the scroller. The page change
    // they cause is therefore recognised here and does not load the page a second time.
    if (tab == _currentTab) return;
    if (tab == 0) SetBingoView(false);
    else SetRankView();
}

void GuildBingoPopup::ShowNetworkDialog() {
    if (DialogPopup::Instance)
        DialogPopup::Instance->DialogForget("UIDownloadAsset_Desc_2", "Popup_title_networkerror", "Dialog_OK", true,
                                            false);
}

// Opens or redraws the card tab. It draws what is held, asks the server if that is due, then
// redraws, hides or waits out an outage according to the answer. Without a guild it hands over to
// the guild popup, unless isQuestView is set, in which case the popup opens without asking.
Task<> GuildBingoPopup::SetBingoView(bool isQuestView) {
    for (const auto& decoration : {IMG_BGO1, IMG_BGO2, IMG_BGO3}) SetOn(decoration, true);
    _currentTab = 0;
    _isQuestView = isQuestView;
    _tabCard->SetIsOnWithoutNotify(true);
    _tabRank->SetIsOnWithoutNotify(false);
    if (_tabScroller->CurrentPage() != 0) _tabScroller->ScrollToPage(0);
    SetOn(_goRankRewardTooltip, false);
    if (BingoData) {
        _userData->BingoMyPoint.SetValue(BingoData->my_point);
        _userData->BingoPoint.SetValue(BingoData->total_point);
    } else {
        SetOn(_goBingoPanel, false);
        _textRemainTime->SetText("-");
    }
    // The card shows what was last read, and the server's answer when it comes.
    const bool inGuild = !GuildIdController::Instance().EmptyId();
    if (!inGuild && !isQuestView) {
        if (const auto guild = UIViewController::GetView<GuildPopup>("Guild")) guild->SetView(false);
        Hide(true);
        co_return;
    }
    bool hidden = false;
    bool outage = false;
    if (inGuild) {
        const DateTime now = AppUtils::GetGameTime();
        // Stays Success when the held card is still fresh, so the branch below redraws it as if it
        // had just been read.
        PostResult result = PostResult::Success;
        if (!BingoData || _postGuildBingoInfoAvailableTime < now) {
            result = co_await PostGuildBingoInfo(this);
            // Counted from the moment of asking, not from the answer: asked at second 0 and
            // answered at second 5, the next request is possible after second 20. It is set on
            // failure too, but a missing card is asked for anyway.
            _postGuildBingoInfoAvailableTime = now.AddSeconds(InfoThrottleSeconds);
        }
        if (result == PostResult::Success || result == PostResult::EventEnd) {
            RefreshBingoView();
            // Deliveries whose answer was lost are sent again now that the server answers.
            if (!GuildBingoClaims::DeliveriesInProgress().empty()) SettleDeliveriesWhenAnswered();
        } else if (IsOutage(result)) {
            outage = true;
        } else {
            ShowNetworkDialog();
            Hide(true);
            hidden = true;
        }
    }
    // Comes after the redraw, so the popup appears with its content in place, and is skipped when
    // a failed read has just hidden it.
    if (!hidden && !IsShown()) Show();
    if (outage) {
        // The card stays open, as it was or empty, and fills in once the server answers again.
        ShowNetworkDialog();
        ReadCardWhenAnswered();
    }
    if (!hidden && BingoData && inGuild) AnalyticsController::LogEvent_BINGO_START(*BingoData, JoinedGuild());
}

// Only a lost connection counts as an outage, which is waited out. Other failures are answers, and
// repeating the request in the background would not be started for them.
bool GuildBingoPopup::IsOutage(PostResult result) { return result == PostResult::Disconnected; }

// Repeats one of the popup's reads until it reports an answer. A read returns false while the
// connection is down and true once there was an answer, even a refusal. The flag lets one loop per
// kind run at a time. It is held by reference across the waits, so callers must pass a member,
// never a local.
Task<> GuildBingoPopup::ReadWhenAnswered(bool& reading, Task<bool> (GuildBingoPopup::*read)()) {
    if (reading) co_return;
    reading = true;
    // Clears the flag however the coroutine ends, also by an exception; a flag left set would
    // block this kind of retry for the rest of the popup's life.
    const Finally done([&reading] { reading = false; });
    co_await NetWorkController::RetryAfterWaits(this, [this, read] { return (this->*read)(); });
}

Task<> GuildBingoPopup::ReadCardWhenAnswered() {
    return ReadWhenAnswered(_readingCard, &GuildBingoPopup::ReadCardAgain);
}

Task<bool> GuildBingoPopup::ReadCardAgain() {
    // It reads on under the network dialog and after the card is put away, since the lobby and the board show the
    // card too, and draws what comes.
    const PostResult result = co_await PostGuildBingoInfo(this);
    if (IsOutage(result)) co_return false;
    // Counted from the answer here, since the outage may have lasted far longer than the throttle.
    _postGuildBingoInfoAvailableTime = AppUtils::GetGameTime().AddSeconds(InfoThrottleSeconds);
    if (result == PostResult::Success || result == PostResult::EventEnd) {
        // Reward claims whose answer was lost in the outage are asked after again, with the card at hand.
        co_await GuildBingoClaims::Resume(this);
        if (!GuildBingoClaims::DeliveriesInProgress().empty()) SettleDeliveriesWhenAnswered();
        RefreshBingoView();
    }
    co_return true;
}

Task<> GuildBingoPopup::SettleDeliveriesWhenAnswered() {
    return ReadWhenAnswered(_sendingDeliveries, &GuildBingoPopup::SendDeliveriesAgain);
}

// Asks again about open deliveries and shows those that were settled, even if others are still
// unanswered. The returned value then decides whether the loop goes on.
Task<bool> GuildBingoPopup::SendDeliveriesAgain() {
    std::vector<GuildBingoClaims::Outcome> settled;
    const bool answered = co_await GuildBingoClaims::ResumeDeliveries(this, &settled);
    ShowSettled(settled);
    co_return answered;
}

// Shows one toast for the whole batch, and a single returned delivery decides its text: two
// counted and one returned read as returned.
void GuildBingoPopup::ShowSettled(const std::vector<GuildBingoClaims::Outcome>& settled) {
    if (settled.empty()) return;
    const bool returned = std::ranges::count(settled, GuildBingoClaims::Outcome::Returned) > 0;
    BubbleupNoticeView::Toast(
        AppUtils::LocFormat(returned ? "UIGuildBingo_DeliveryReturned" : "UIGuildBingo_DeliveryCounted"));
    if (BingoData) {
        // The totals are published before the redraw, so whoever observes them learns of points
        // that arrived without a tap on the send button.
        _userData->BingoMyPoint.SetValue(BingoData->my_point);
        _userData->BingoPoint.SetValue(BingoData->total_point);
    }
    if (!returned) _userData->Guild->BingoData.isEventParticipated = true;
    RefreshBingoView();
    SetOn(_redPoint, RedCount() > 0);
}

Task<> GuildBingoPopup::ReadRankingWhenAnswered() {
    return ReadWhenAnswered(_readingRanking, &GuildBingoPopup::ReadRankingAgain);
}

Task<bool> GuildBingoPopup::ReadRankingAgain() {
    const PostResult result = co_await PostGuildBingoRank();
    if (IsOutage(result)) co_return false;
    _postGuildBingoRankAvailableTime = AppUtils::GetGameTime().AddSeconds(InfoThrottleSeconds);
    if (result == PostResult::Success) RefreshRankView();
    co_return true;
}

// Opens the card with the mission for one item selected. The card has to be read first, so the
// search waits for the other overload; without a card it ends quietly.
Task<> GuildBingoPopup::SetBingoView(bool isQuestView, ItemType itemType) {
    co_await SetBingoView(isQuestView);
    if (!BingoData || !BingoData->missionInfo) co_return;
    const auto name = EnumName(itemType);
    const auto& missions = *BingoData->missionInfo;
    for (size_t i = 0; i < missions.size(); ++i) {
        if (missions[i].goal_id != name) continue;
        // This deselects all cells, so the Select on the next line must follow it. Only the first
        // mission asking for the item is taken.
        OnMissionClicked(&missions[i]);
        if (i < _missions.size()) _missions[i]->Select();
        break;
    }
    _tabScroller->ScrollToPage(0);
}

// Redraws the card from BingoData, then compares it with what the save last recorded to find newly
// finished missions and lines. Effects play for the difference only, and the new state is recorded
// at the end, so a repeated refresh is silent.
void GuildBingoPopup::RefreshBingoView() {
    if (!BingoData || !BingoData->missionInfo) {
        Log::Error("_bingoData is null");
        return;
    }
    // The copied handle keeps this method on one card, even if SetGuildBingoData below puts
    // another into BingoData.
    const auto data = BingoData;
    const auto& missions = *data->missionInfo;
    SetOn(_goBingoPanel, true);
    SetOn(_effectComplete, false);
    StartTimer();
    RefreshTopView();

    std::vector<int> clearedCells, rowMarks, columnMarks;
    // Bounded by both the views and the data, so a card with fewer rewards leaves the spare views
    // untouched. Step 8 gets its reward view drawn but adds no cells, as it is not a line.
    for (size_t i = 0; i < _rewards.size() && i < data->rewardInfo.size(); ++i) {
        const int step = data->rewardInfo[i].step;
        _rewards[i]->SetView(*this, data->rewardInfo[i]);
        if (!IsBingoCleared(step) || step >= 8) continue;
        const auto cells = LineCells(step);
        clearedCells.insert(clearedCells.end(), cells.begin(), cells.end());
        auto& marks = step < 4 ? rowMarks : columnMarks;
        // The first three cells of a finished line carry the row or column mark; for cells a, b,
        // c, d that is a, b and c. LineCells must give at least three, or the range would run past
        // its end.
        marks.insert(marks.end(), cells.begin(), cells.begin() + 3);
    }
    const auto contains = [](const std::vector<int>& list, int value) {
        return std::ranges::find(list, value) != list.end();
    };
    for (size_t i = 0; i < _rewardsLine.size(); ++i) {
        const auto cells = LineCells(static_cast<int>(i));
        // A line lights up when all its cells lie in finished lines, so four finished rows light
        // the columns as well.
        SetOn(_rewardsLine[i], std::ranges::all_of(cells, [&](int mid) { return contains(clearedCells, mid); }));
    }
    for (size_t j = 0; j < _missions.size() && j < missions.size(); ++j) {
        const int mid = missions[j].mid;
        _missions[j]->SetView(*this, missions[j], contains(clearedCells, mid), contains(rowMarks, mid),
                              contains(columnMarks, mid));
    }
    // SetView has just switched the selection mark off on the redrawn cells, so the chosen one
    // gets it back.
    if (_selectedMid >= 0 && _selectedMid < static_cast<int>(_missions.size())) _missions[_selectedMid]->Select();

    auto& saved = _userData->Guild->BingoData;
    // A card with another bid is handed to SetGuildBingoData before the comparison, since the
    // recorded missions and lines belong to the card saved before.
    if (saved.bid != data->bid) SetGuildBingoData(data);

    std::vector<int> clearedMissions, clearedLines;
    for (const auto& mission : missions)
        if (IsMissionCleared(mission.mid)) clearedMissions.push_back(mission.mid);
    for (const auto& reward : data->rewardInfo)
        if (IsBingoCleared(reward.step)) clearedLines.push_back(reward.step);

    // These effects must start after the SetView loops above, which end running effects.
    for (int mid : clearedMissions)
        if (!contains(saved.clearedMissions, mid) && mid < static_cast<int>(_missions.size()))
            _missions[mid]->ShowCompleteEffect();
    bool newLine = false, fullCard = false;
    int lastNewLine = -1;
    for (size_t i = 0; i < data->rewardInfo.size(); ++i) {
        const int step = data->rewardInfo[i].step;
        if (!contains(clearedLines, step) || contains(saved.clearedBingos, step)) continue;
        if (i < _rewards.size()) _rewards[i]->ShowCompleteEffect();
        newLine = true;
        // After the end popup was shown, a card whose points read 0 gets no full card celebration;
        // a card with points still does.
        if (step == 8 && (data->my_point != 0 || !_isShowEndPopup)) {
            fullCard = true;
            _celebration.Clear();
            // The two timers show the effect from second 1 to second 6. Clearing the Lifetime
            // first drops the pair of an earlier celebration, whose later timer could cut this one
            // short.
            Clock::After(_celebration, 1, [this] { SetOn(_effectComplete, true); });
            Clock::After(_celebration, 6, [this] { SetOn(_effectComplete, false); });
        }
        lastNewLine = step;
    }
    // Called once per refresh with the last new step in list order: if steps 2 and 5 finish
    // together and are listed in that order, 5 is passed.
    if (newLine) PostGuildSetBingo(lastNewLine);
    if (fullCard) GameSoundController::PlaySfx(SFX::xu_daduile_quanbu_wanquande);
    else if (newLine) GameSoundController::PlaySfx(SFX::xu_daduile_xian_wanquande);
    // Recorded last, because the loops above still need the old lists to tell what is new.
    saved.clearedMissions = std::move(clearedMissions);
    saved.clearedBingos = std::move(clearedLines);
}

void GuildBingoPopup::RefreshTopView() {
    const auto* mission = SelectedMission();
    if (mission) {
        const bool cleared = mission->progress >= mission->goal_progress;
        // A goal of 0 counts as full and avoids a division by zero.
        float ratio = mission->goal_progress > 0
                          ? std::clamp(static_cast<float>(mission->progress) / mission->goal_progress, 0.f, 1.f)
                          : 1.f;
        // Keeps a small start visible: 1 of 20 would be 0.05 and is drawn as 0.1, while no
        // progress stays at 0.
        if (ratio > 0 && ratio < 0.1f) ratio = 0.1f;
        _sliderMissionProgress->SetValueWithoutNotify(ratio);
        _imgMissionIcon->SetSprite(GetSprite(mission->goal_id, mission->goal_cnt));
        _textMissionProgress->SetText(
            cleared ? AppUtils::LocFormat("UIGuildBingo_Completed")
                    : Format("{0}/{1}", std::min(mission->progress, mission->goal_progress), mission->goal_progress));
        const auto type = EnumFromName<ItemType>(mission->goal_id);
        // Find and send exclude each other: send shows only for a known item that can be delivered
        // now. A completed mission may still be delivered to, and then the repeat points are
        // shown.
        const bool deliverable = type && IsMissionClearable(mission);
        _btnMissionFind->GetNode()->SetActive(!deliverable);
        _btnMissionSend->GetNode()->SetActive(deliverable);
        // Without it the find button led back to a board that held the item, one short of what a delivery takes.
        _textMissionHeld->SetText(
            AppUtils::LocFormat("UIGuildBingo_OnBoard", type ? GetMainBoardItemCount(*type) : 0, mission->goal_cnt));
        _textMissionPoint->SetText(Format("+{0}", cleared ? mission->repeat_point : mission->point));
    }
    SetOn(_goQuestInfo, mission == nullptr);
    SetOn(_goQuest_mission, mission != nullptr);
    if (BingoData && BingoData->my_point < BingoData->need_point) {
        _textNeedPoint->SetText(AppUtils::LocFormat("Bingo_Need50Point_Tips", BingoData->my_point));
        SetOn(_goQuest_noti, true);
    } else {
        SetOn(_goQuest_noti, false);
    }
}

// Subscribes to the ticks once and refreshes the text at once, so the label is not blank until the
// first tick. Ticks are skipped while the popup is inactive.
void GuildBingoPopup::StartTimer() {
    if (!BingoData) return;
    if (!_countdownRunning) {
        _countdownRunning = true;
        TimeUtil::IntervalRemainTime()
            .Where([this] { return GetNode()->ActiveInHierarchy(); })
            .Subscribe(_countdown, [this] { SetRemainTime(BingoEndTime - AppUtils::GetGameTime()); });
    }
    // Must follow the subscription: if the event is already over, this call ends the countdown
    // that was just started.
    SetRemainTime(BingoEndTime - AppUtils::GetGameTime());
}

// Shows minutes while at least one full minute is left, then seconds. Seconds are cut down and one
// is added, so 59.4 s reads as 60 and 1.2 s as 2. Below one second, or past the end, the text
// changes to the end notice.
void GuildBingoPopup::SetRemainTime(TimeSpan span) {
    const auto minutes = static_cast<int64_t>(std::trunc(span.TotalMinutes()));
    const auto seconds = static_cast<int64_t>(std::trunc(span.TotalSeconds()));
    if (minutes >= 1) _textRemainTime->SetText(AppUtils::GetTwoDuration_Min(static_cast<float>(minutes)));
    else _textRemainTime->SetText(AppUtils::GetDuration_Sec(static_cast<float>(seconds + 1)));
    if (seconds + 1 <= 1) {
        _textRemainTime->SetText(AppUtils::LocFormat("Tooltip_EventEnd"));
        _countdown.Clear();
        // Lets StartTimer subscribe again if a later card brings a new end time.
        _countdownRunning = false;
    }
}

// Takes only the mid from the mission, so the pointer need not outlive the call. All cells lose
// their mark here; the caller marks the right one afterwards.
void GuildBingoPopup::OnMissionClicked(const GuildBingoData::MissionInfo* mission) {
    _selectedMid = mission ? mission->mid : -1;
    RefreshTopView();
    for (const auto& cell : _missions) cell->Deselect();
}

void GuildBingoPopup::OnDeselect() {
    _selectedMid = -1;
    RefreshTopView();
}

void GuildBingoPopup::SaveNow() {
    if (UserProfileSaveController::Instance) UserProfileSaveController::Instance->Save(true);
    if (UserProfileSaveServerController::Instance) UserProfileSaveServerController::Instance->RequestAsync();
}

void GuildBingoPopup::OnMissionSendButtonClicked() { Deliver(); }

// Takes the items off the board, sends them and settles the outcome: counted, returned or unknown.
// Only a counted delivery goes on to the save, the effect and the sound; an unknown one is left to
// the background retry.
Task<> GuildBingoPopup::Deliver() {
    const auto* selected = SelectedMission();
    if (!BingoData || !selected || !IsMissionClearable(selected)) co_return;
    // A second tap meanwhile delivers nothing.
    const auto waiting = ServerWait::Hold(_btnMissionSend);
    if (!waiting) co_return;
    if (IsInternetNotReachable()) {
        // Nothing leaves, and the items stay on the board.
        ShowNetworkDialog();
        co_return;
    }
    // Copied out now, because the reply may replace the card into which selected points.
    const int mid = selected->mid;
    // The items leave the board with the delivery and are held in the save until the server answers it: they are
    // counted on the card, or come back, never both and never neither.
    std::vector<std::string> sent = GetMainBoardItemList();
    std::vector<ItemLocalPtr> taken;
    if (!RemoveMainBoardItem(selected->goal_id, selected->goal_cnt, &taken)) co_return;
    const auto delivery = GuildBingoClaims::BeginDelivery(BingoData->bid, mid, std::move(sent), std::move(taken));
    if (!delivery) co_return;
    const auto reply = co_await GuildBingoClaims::SendDelivery(this, *delivery);
    // An incomplete or malformed card in the reply is not stored, and the held one stays. Storing
    // comes before settling and redrawing, so the refreshes below already draw the new card.
    if (reply.data && reply.data->missionInfo && IsWellFormed(*reply.data)) SetGuildBingoData(reply.data);
    const auto outcome = GuildBingoClaims::SettleDelivery(delivery->deliveryId, reply);
    if (outcome == GuildBingoClaims::Outcome::Unknown) {
        BubbleupNoticeView::Toast(AppUtils::LocFormat("UIGuildBingo_DeliveryUnanswered"));
        RefreshBingoView();
        SettleDeliveriesWhenAnswered();
        co_return;
    }
    if (outcome == GuildBingoClaims::Outcome::Returned) {
        BubbleupNoticeView::Toast(AppUtils::LocFormat("UIGuildBingo_DeliveryReturned"));
        RefreshBingoView();
        co_return;
    }
    // The delivery counts for the end of the event before the save is written, so that a crash cannot lose it.
    _userData->Guild->BingoData.isEventParticipated = true;
    SaveNow();
    RefreshBingoView();
    if (mid < static_cast<int>(_missions.size())) {
        _missions[mid]->Select();
        // Must follow the refresh, whose SetView would end the effect at once.
        _missions[mid]->ShowSubmitEffect(BingoData->get_point);
    }
    SetOn(_redPoint, RedCount() > 0);
    _userData->BingoMyPoint.SetValue(BingoData->my_point);
    _userData->BingoPoint.SetValue(BingoData->total_point);
    // Makes the ranking due right away, as the points have changed: SetRankView compares with <=,
    // so even the same instant counts as due.
    _postGuildBingoRankAvailableTime = AppUtils::GetGameTime();
    GameSoundController::PlaySfx(SFX::xu_waihui_gonghui_daduile_toubi);
}

void GuildBingoPopup::PunchNeedPoint() {
    // Starts from normal size, so quick repeated taps do not build on a half finished scale. It
    // grows for 0.1 s, waits 0.1 s and shrinks for 0.1 s; the node is captured by itself, without
    // the popup.
    _goQuest_noti->SetScale(1);
    Tweens::Scale(_goQuest_noti, 1.1f, 0.1f).OnComplete([node = _goQuest_noti] {
        if (node) Tweens::Scale(node, 1.f, 0.1f).SetDelay(0.1f);
    });
}

// Claims the reward of one line. False means nothing was asked and makes the reward view shake its
// lock; true means a request was made or is already running, whatever its result. The data is
// taken by value because it is used after the wait.
Task<bool> GuildBingoPopup::OnRewardClicked(GuildBingoData::RewardInfo data) {
    if (!BingoData) co_return false;
    if (BingoData->my_point < BingoData->need_point) {
        PunchNeedPoint();
        co_return false;
    }
    if (!IsBingoCleared(data.step) || IsRewardEarned(data.step)) co_return false;
    // A line's reward is asked once at a time, whichever of its buttons was tapped.
    if (!_claiming.insert(data.step).second) co_return true;
    // Frees the step on every way out, so a failed claim can be tried again. The popup may be gone
    // by then, so it is reached through a reference that is tested first.
    const Finally claimed([self = Ref<GuildBingoPopup>(this), step = data.step] {
        if (self) self->_claiming.erase(step);
    });
    const PostResult result = co_await PostGuildBingoReward(this, data.step);
    if (result == PostResult::Disconnected || result == PostResult::Fail) {
        ShowNetworkDialog();
    } else if (result == PostResult::EventEnd) {
        RefreshBingoView();
    } else {
        // The claim granted the line's reward and saved.
        RefreshBingoView();
        for (const auto& view : _rewards)
            if (view->Data().step == data.step) view->ShowGetRewardEffect();
        SetOn(_redPoint, RedCount() > 0);
        GameSoundController::PlaySfx(SFX::xu_waihui_binguotubiao_qingchu);
        // The reward is already granted, so an exception while logging must not leave the method
        // and keep the view from getting its answer.
        try {
            const auto type = data.rewardInfo.empty() ? std::nullopt : EnumFromName<ItemType>(data.rewardInfo[0].id);
            AnalyticsController::LogEvent_GUILD_MISSION_BINGO_REWARD(JoinedGuild(), BingoData->bid, data.step,
                                                                     type.value_or(ItemType::None));
            AnalyticsController::LogEvent_BINGO_PROGRESS(*BingoData, JoinedGuild(), data.step);
        } catch (const std::exception& error) {
            Log::Warning(std::string("the bingo reward was not logged: ") + error.what());
        }
    }
    co_return true;
}

void GuildBingoPopup::OnMissionFindButtonClicked() {
    // Read before the transition, which changes the screen state, so that only finds started from
    // the lobby are counted.
    if (_screenManager->ScreenState().Value() == ScreenState::Lobby && _userData->AppEventData)
        _userData->AppEventData->AddLobbyDailyData(LobbyHUDButtonCategory::Find);
    // The callback captures the board controller and not the popup, so it does not depend on this
    // popup, which is hidden right after.
    _screenManager->Transition(ScreenState::MissionGame,
                               [boards = _boardManager] { boards->Init(MergeBoardIdent::Main); });
    if (UIViewController::Instance) UIViewController::Instance->HideAll();
}

void GuildBingoPopup::OnMissionItemButtonClicked() {
    const auto* mission = SelectedMission();
    if (!BingoData || !mission) return;
    if (const auto type = EnumFromName<ItemType>(mission->goal_id)) ItemInfoPopup::CheckAndShow(*type, true);
}

void GuildBingoPopup::OnTutorialButtonClicked() {
    _userData->Guild->BingoData.tutorialStep = 2;
    UIViewController::ShowView("GuideGuildBingo");
}

// Opens the ranking tab, reading the ranking when there is none or its time has come. After a
// failure it still draws what is held, or the empty notice; after an outage a background read
// fills it in.
Task<> GuildBingoPopup::SetRankView() {
    for (const auto& decoration : {IMG_BGO1, IMG_BGO2, IMG_BGO3}) SetOn(decoration, false);
    _currentTab = 1;
    _tabCard->SetIsOnWithoutNotify(false);
    _tabRank->SetIsOnWithoutNotify(true);
    // Opened from elsewhere than the tabs, the scroller follows.
    if (_tabScroller->CurrentPage() != 1) _tabScroller->ScrollToPage(1);
    const DateTime now = AppUtils::GetGameTime();
    if (!RankData || _postGuildBingoRankAvailableTime <= now) {
        const PostResult result = co_await PostGuildBingoRank();
        _postGuildBingoRankAvailableTime = now.AddSeconds(InfoThrottleSeconds);
        if (result != PostResult::Success) ShowNetworkDialog();
        if (IsOutage(result)) ReadRankingWhenAnswered();
    }
    RefreshRankView();
}

// Draws the guild's progress bar towards its next tier and reloads the rows. Without a ranking it
// stops after the empty notice; without tiers it skips the bar and still reloads.
void GuildBingoPopup::RefreshRankView() {
    SetOn(_rankEmpty, !RankData || RankData->rankInfo.empty());
    if (!RankData) {
        Log::Warning("_rankData is null");
        return;
    }
    if (BingoData && !BingoData->rankRewardInfos.empty()) {
        const auto& tiers = BingoData->rankRewardInfos;
        const int tier = BingoRewardInfo();
        const int total = BingoData->total_point;
        // Past the last tier the bar shows its start; before that, the end of the tier reached.
        const int target = tier >= static_cast<int>(tiers.size()) - 1 && total > tiers.back().from
                               ? tiers.back().from
                               : tiers[std::min<size_t>(tier, tiers.size() - 1)].to;
        _barSlider->SetValueWithoutNotify(target > 0 ? std::clamp(static_cast<float>(total) / target, 0.f, 1.f) : 1.f);
        _barSliderText->SetText(Format("{0}/{1}", total, target));
        // The icon of the next tier is shown until the last one is reached. Its sprite number is
        // the tier index plus 2, in line with the tooltip of the same button.
        const bool more = total < tiers.back().from;
        _IconReward->GetNode()->SetActive(more);
        if (more)
            _IconReward->SetSprite(
                AtlasConfig::GetSprite(AtlasType::AtlasClub, Format("Ui_Ranking_rewards_0{0}", tier + 2)));
    }
    _rankScroller->Reload();
}

// Shows the rewards of a tier, counted from 1, next to the tapped node. A tier outside the list
// closes the tooltip, which is also what the bar's button leads to once the last tier is reached,
// as it asks for one beyond it.
void GuildBingoPopup::OnRankRewardClicked(Node& target, int tier, int indexItem) {
    if (!BingoData || tier < 1 || tier > static_cast<int>(BingoData->rankRewardInfos.size())) {
        SetOn(_goRankRewardTooltip, false);
        return;
    }
    const auto& rewards = BingoData->rankRewardInfos[tier - 1].rewardInfo;
    for (size_t i = 0; i < _rankRewardTooltips.size(); ++i) {
        // An id of "0" marks an unused slot, so it is hidden like those past the end of the list.
        const bool filled = i < rewards.size() && rewards[i].id != "0";
        SetOn(_rankRewardTooltips[i], filled);
        if (filled)
            if (const auto slot = _rankRewardTooltips[i]->GetComponent<GuildBingoRankRewardTooltipItemView>())
                slot->SetView(rewards[i].id, rewards[i].cnt);
    }
    SetOn(_goRankRewardTooltip, true);
    _goRankRewardTooltip->SetParent(target, false);
    // Relative to the tapped node, which is now the parent. The first row opens the tooltip below
    // itself with the arrow up, later rows open it above, and -1, the progress bar, has a place
    // and arrow of its own.
    const Vec2 place = indexItem == 0 ? Vec2{70, -100} : indexItem == -1 ? Vec2{-70, 155} : Vec2{70, 155};
    _goRankRewardTooltip->SetLocalPosition(place);
    SetOn(_tipsArrowUp, indexItem == 0);
    SetOn(_tipsSpecial, indexItem == -1);
    SetOn(_tipsArrowDown, indexItem != 0 && indexItem != -1);
    // Drops the tweens of the previous showing; its delayed shrink would otherwise close the
    // tooltip just opened. The new one grows in 0.3 s, stays, and is gone after 3.6 s.
    _tooltip.Clear();
    _goRankRewardTooltip->SetScale(0);
    Tweens::Scale(_goRankRewardTooltip, 1.f, 0.3f).KillWith(_tooltip);
    Tweens::Scale(_goRankRewardTooltip, 0.f, 0.3f).SetDelay(3.3f).KillWith(_tooltip);
}

// Makes sure the screen, the card and the ranking have been asked for, in this order, before the
// end popup opens. If the save says the end popup was already shown, it stops after opening the
// card.
Task<> GuildBingoPopup::ShowEventEnd() {
    if (!IsShown()) co_await SetBingoView(false);
    if (_userData->Guild->BingoData.isEndPopupShowed) co_return;
    if (!BingoData) co_await PostGuildBingoInfo(this);
    if (!RankData) co_await PostGuildBingoRank();
    if (const auto over = UIViewController::ShowView<GuildBingoOverPopup>("GuildBingoOver", {false}))
        over->ShowAsync([self = Ref<GuildBingoPopup>(this)] {
            if (self) self->OnEndClaimed();
        });
    _isShowEndPopup = true;
}

// Brings the screen in line after the end popup reports its claim. The observed totals go to 0,
// while the card keeps its own points, which the check below still needs. With too few points no
// reward is marked.
void GuildBingoPopup::OnEndClaimed() {
    _userData->BingoPoint.SetValue(0);
    _userData->BingoMyPoint.SetValue(0);
    if (!BingoData || BingoData->my_point < BingoData->need_point) return;
    for (size_t i = 0; i < BingoData->rewardInfo.size(); ++i) {
        const int step = BingoData->rewardInfo[i].step;
        // Skips lines already earned, so no step is entered twice: with steps 0 and 4 finished and
        // 0 earned, only 4 is added.
        if (!IsBingoCleared(step) || IsRewardEarned(step)) continue;
        // Entered before the view is redrawn, since SetView asks again whether the reward is
        // earned.
        BingoData->rewardedInfo.push_back(step);
        if (i < _rewards.size()) _rewards[i]->SetView(*this, BingoData->rewardInfo[i]);
    }
}

ORVALE_COMPONENT(GuildBingoPopup)

}  // namespace orvale
