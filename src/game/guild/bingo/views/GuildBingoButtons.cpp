// The ways to the guild bingo from outside its screen: the city's bingo button with its countdown, and the
// label of the player's bingo points.
#include "engine/core/MessageBus.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/app/Sounds.h"
#include "game/board/IItemContent.h"
#include "game/board_view/panel/SelectionView.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/TimeUtil.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/bingo/GuildBingoPopup.h"
#include "game/tutorial/IContentPossible.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/lobby/LobbyFeatureButton.h"
#include "game/ui/lobby/LobbyIconStorage.h"

#include <cmath>

namespace orvale {
namespace {

// First player level at which the bingo is offered. TryShowBingo states the same limit as "5 or
// lower", so the two have to change together.
constexpr int BingoLevel = 6;

bool InNoGuild() { return GuildIdController::Instance().EmptyId(); }

}  // namespace

/// The city's bingo button: the running event for a guild member, the announced one for a player in no guild.
class GuildBingoButton final : public LobbyFeatureButton, public IIconInfo {
public:
    // Both pointers are stored before anything subscribes, because a subscription may run
    // TrySetObject, and with it CantEnable, right away. IsPreviewEnable does so through its
    // StartWith.
    void Construct(UserData& userData, GuildController& guildManager) {
        _userData = &userData;
        _guildManager = &guildManager;
        Go_Tutorial->SetActive(false);
        GetComponent<Button>()->OnClick().Subscribe(this, [this] { OnGuildButtonClicked(); });
        Text_RemainTime->SetText("");
        GuildBingoPopup::IsEventEnabled().Subscribe(this, [this](bool) { TrySetObject(); });
        _userData->Level.Subscribe(this, [this](int) { TrySetObject(); });
        IsPreviewEnable().Subscribe(this, [this](bool) { TrySetObject(); });
    }

    // Tells whether the player is in no guild and emits again only when that changes: ticks
    // reading true, true, false pass on true, then false. Defer takes the first reading at the
    // moment of subscribing, not when the stream is built. This is how joining or leaving a guild
    // reaches the button.
    static Stream<bool> IsPreviewEnable() {
        return Stream<bool>::Defer([] {
            return TimeUtil::IntervalRemainTime()
                .Select([] { return InNoGuild(); })
                .StartWith(InNoGuild())
                .DistinctUntilChanged();
        });
    }

    // The task is not awaited: the caller goes on while Refresh may still be waiting for the
    // server, and the button settles when the answer is in.
    void TrySetObject() override { Refresh(); }

    bool CantEnable() override {
        // Below the guilds' level a tap could only say so: the button waits for the level instead.
        if (_userData->Level.Value() < BingoLevel) return true;
        // A member depends on the running event alone. The preview conditions below are for
        // players in no guild, and an end equal to the current time already counts as over.
        if (!InNoGuild()) return !GuildBingoPopup::IsBingoEnabled();
        return !_guildManager->IsGuildOpened() || !_bingoPreviewData || _previewBingoEndTime <= AppUtils::GetGameTime();
    }

    void SetObject(bool onOff) override {
        // Every tag goes dark here; the next Countdown lights the first one again if less than a
        // day is left.
        for (const auto& mark : tag) mark->SetActive(false);
        const auto hud = GetComponent<LobbyHUDButton>();
        // Switching off always takes effect. Switching on is held back while the node has a
        // LobbyHUDButton that is not showed.
        if (!onOff || !hud || hud->IsShowed()) {
            SetActive(onOff);
            MessageBus::Publish(OnLobbyIconChanged{});
        }
        // SetObject runs on every refresh, but the ticks must be subscribed once, or each refresh
        // would add another countdown.
        if (_countdownStarted) return;
        _countdownStarted = true;
        TimeUtil::IntervalRemainTime().Where([this] { return ActiveInHierarchy(); }).Subscribe(this, [this] {
            Countdown();
        });
        // Fills in the time at once instead of leaving the text empty until the first tick. This
        // call skips the visibility filter above, so it can also hide a button whose event is
        // already over.
        Countdown();
    }

    IconInfo Info() override {
        const DateTime end = InNoGuild() ? _previewBingoEndTime : GuildBingoPopup::BingoEndTime;
        const DateTime now = AppUtils::GetGameTime();
        return {GetNode(), ActiveSelf(), GuildBingoPopup::RedCount() > 0, end > now ? (end - now).TotalDays() : 0};
    }

    void SetSoonExpire(TimeSpan left) {
        if (!tag.empty()) tag.front()->SetActive(left.TotalDays() < 1);
    }

private:
    void Bind(Refs& refs) override {
        refs("text_RemainTime", Text_RemainTime);
        refs("go_Tutorial", Go_Tutorial);
        refs("tag", tag);
    }
    void OnDisable() override {
        if (Go_Tutorial) Go_Tutorial->SetActive(false);
    }

    // Loads what the button needs, then decides on visibility. While one call waits, _nowLoading
    // makes later calls skip both loads and decide on what is known so far, so no second request
    // goes out.
    Task<> Refresh() {
        if (!_nowLoading && !InNoGuild() && _guildManager->IsBingoEmpty()) {
            _nowLoading = true;
            SetActive(false);
            co_await _guildManager->TrySetBingoData();
            _nowLoading = false;
        }
        // The guild is looked up again after the first wait, since the player may have left it
        // meanwhile. A preview once received is kept; a missing answer leaves it empty, which
        // keeps the button hidden and lets the next refresh ask again.
        if (!_nowLoading && InNoGuild() && !_bingoPreviewData) {
            _nowLoading = true;
            SetActive(false);
            _bingoPreviewData = co_await _guildManager->PostGuildBingoPreviewInfo();
            // The server sends seconds left, so they are fixed to an end time on arrival: 3600
            // becomes one hour from now, and Countdown can compare against the clock.
            if (_bingoPreviewData)
                _previewBingoEndTime =
                    AppUtils::GetGameTime().AddSeconds(static_cast<double>(_bingoPreviewData->remain_sec));
            _nowLoading = false;
        }
        const bool cant = CantEnable();
        // Read after the loads, which hide the button, and before SetObject changes it.
        const bool wasActive = ActiveSelf();
        SetObject(!cant);
        // Equal values mean a change: active but not allowed, or allowed but inactive. Only then
        // is the layout redone.
        if (cant == wasActive) LayoutUpdate();
    }

    void Countdown() {
        const DateTime end = InNoGuild() ? _previewBingoEndTime : GuildBingoPopup::BingoEndTime;
        const DateTime now = AppUtils::GetGameTime();
        if (end > now) {
            const TimeSpan left = end - now;
            SetSoonExpire(left);
            // Rounded up past the whole second, so the text never shows 0 while the event runs:
            // 12.3 seconds left reads 13, and 0.4 reads 1. Longer times show whole minutes, so 125
            // seconds count as 2.
            const auto seconds = static_cast<int64_t>(std::trunc(left.TotalSeconds())) + 1;
            Text_RemainTime->SetText(
                seconds <= 59 ? AppUtils::GetDuration_Sec(static_cast<float>(seconds))
                              : AppUtils::GetTwoDuration_Min(static_cast<float>(std::trunc(left.TotalMinutes()))));
            return;
        }
        // The lobby is told once, by the call that hides the button; later calls find it inactive.
        if (ActiveSelf()) {
            SetActive(false);
            MessageBus::Publish(OnLobbyIconChanged{});
        }
    }

    void OnGuildButtonClicked() {
        Go_Tutorial->SetActive(false);
        auto& saved = _userData->Guild->BingoData;
        if (saved.tutorialStep == 0) saved.tutorialStep = 1;
        GameSoundController::PlaySfx(SFX::xu_changjiande_dianji);
        // CantEnable already hides the button below this level; a tap that still arrives gets the
        // reason instead of the popup.
        if (_userData->Level.Value() < BingoLevel) {
            BubbleupNoticeView::ToastBeside(this, AppUtils::LocFormat("GuildLevelNotEnough_Tips_01"));
            return;
        }
        if (!InNoGuild()) {
            if (const auto popup = UIViewController::GetView<GuildBingoPopup>("GuildBingo")) popup->SetBingoView(false);
            return;
        }
        // One hand on the guild button: its own hint may be pointing at it already.
        const auto guildButton = FindInjected("RectTransformGuildButton");
        const Ref<Node> ownHint = guildButton ? guildButton->FindDeep("tutorialGuild") : nullptr;
        if (guildButton && !(ownHint && ownHint->ActiveInHierarchy()))
            GuideHandClick::Spawn(guildButton, {.Angle = 180});
        // Shown whether or not a hand was spawned above.
        BubbleupNoticeView::ToastBeside(this, AppUtils::LocFormat("New_Guide_Ver01_Tips_14"));
    }

    UserData* _userData = nullptr;
    GuildController* _guildManager = nullptr;
    Ref<Label> Text_RemainTime;
    Ref<Node> Go_Tutorial;
    std::vector<Ref<Node>> tag;
    bool _nowLoading = false;
    bool _countdownStarted = false;
    std::optional<GuildBingoPreviewData> _bingoPreviewData;
    // Means something only once _bingoPreviewData is set.
    DateTime _previewBingoEndTime;
};
ORVALE_COMPONENT(GuildBingoButton)

/// The board's bingo button: a selected item that the card asks for, with the points a delivery would bring.
class BingoButton final : public SelectionButton {
public:
    void Construct(UserData& userData, IContentPossible& gates) {
        _userData = &userData;
        _gates = &gates;
    }

    // An item without a local record is refused first, since the remaining checks read that
    // record. Offered, Dirty and OnClick share this test, so they agree on what can be delivered.
    static bool PossibleBingo(const IItemContent& item) {
        const auto& record = item.ItemLocal();
        return record && GuildBingoPopup::IsQuestItem(record->ItemType) && !record->InsideBubble && !record->Lock &&
               !record->IsHidden() && !record->IsDisable;
    }
    static int GetPoint(const IItemContent& item) { return GuildBingoPopup::GetQuestPoint(item.ItemType()); }

private:
    Stream<bool> Offered(IItemContent& item) override {
        // Emits when the guild gate or the event changes, not when the item itself does. The item
        // is held as a Ref and tested, so one that is gone counts as not offered.
        return _gates->ObsPossibleGuild().CombineLatest(GuildBingoPopup::IsEventEnabled(),
                                                        [asked = Ref(&item)](bool guild, bool enabled) {
                                                            return guild && enabled && asked && PossibleBingo(*asked);
                                                        });
    }
    void Dirty(IItemContent& item) override {
        // For an item that cannot be delivered the price is left as it was.
        if (PossibleBingo(item)) SetPrice(GetPoint(item));
    }
    void OnClick(IItemContent& item) override {
        AnalyticsController::CountButton(MissiongameButtonCategory::Bingo);
        // Tested again because the item may have changed since the button was offered. The press
        // is counted either way.
        if (PossibleBingo(item)) TryShowBingo(item);
    }
    void TryShowBingo(const IItemContent& item) {
        if (_userData->Level.Value() <= 5) {
            BubbleupNoticeView::Toast(AppUtils::LocFormat("UIGuildEnergy_JoinGuildLevel", BingoLevel));
            return;
        }
        if (const auto popup = UIViewController::GetView<GuildBingoPopup>("GuildBingo", false))
            popup->SetBingoView(false, item.ItemType());
    }

    UserData* _userData = nullptr;
    IContentPossible* _gates = nullptr;
};
ORVALE_COMPONENT(BingoButton)

/// A label of the player's own bingo points.
class BingoText final : public Component {
public:
    void Construct(UserData& userData) {
        const auto label = GetComponent<Label>();
        // Without a label there is nothing to update, so no subscription is made.
        if (!label) return;
        label->SetText(userData.BingoPoint.Value());
        userData.BingoMyPoint.Subscribe(this, [label](int points) {
            // The label is tested again on each change, as it may be gone by then.
            if (label) label->SetText(Format("{0}", points));
        });
    }
};
ORVALE_COMPONENT(BingoText)

}  // namespace orvale
