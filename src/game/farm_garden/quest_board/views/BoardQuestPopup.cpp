/*
 * Runs the quest board's popup: its slots, the board's own levels with their gifts, and the
 * section for the pass. Construct wires the lasting subscriptions, while SetView sets everything
 * up at each opening and starts the countdowns. A change of the saved count moves the slider after
 * a delay; a full bar pays the gift, keeps the surplus and raises the level, which brings the next
 * need and picture. The board's phase, held in OpenType, decides which parts and which countdown
 * show. The pass section remembers the experience it showed last and animates from there.
 */
#include "game/farm_garden/quest_board/views/BoardQuestPopup.h"

#include "engine/anim/Tweens.h"
#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/board/MergeBoardController.h"
#include "game/board/design/DataItem.h"
#include "game/data/AtlasConfig.h"
#include "game/data/UserData.h"
#include "game/economy/CurrenciesData.h"
#include "game/economy/EnergyController.h"
#include "game/economy/FundController.h"
#include "game/economy/GetEffectController.h"
#include "game/economy/RewardController.h"
#include "game/farm_garden/quest_board/BoardQuestDesign.h"
#include "game/farm_garden/quest_board/BoardQuestPass.h"
#include "game/farm_garden/quest_board/BoardQuestWeek.h"
#include "game/farm_garden/quest_board/QuestBoardKind.h"
#include "game/farm_garden/quest_board/views/BoardQuestItemView.h"
#include "game/farm_garden/quest_board/views/ScheduleBoardQuestView.h"
#include "game/foundation/AppCommonUtils.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/CollectionUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/TimeUtil.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopController.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/widgets/PressingButton.h"
#include "game/ui/widgets/RewardImage.h"

namespace orvale {
namespace {

// The bar waits this long after the count or the need changes, then takes ProgressDuration to
// move.
constexpr float ProgressDelay = 1.0f;
constexpr float ProgressDuration = 0.6f;
/// Level rows are counted up to this.
constexpr int LevelCap = 99;
/// Pass experience earned on the board is shown once its flight has landed.
constexpr float PassExpDelay = 1.8f;
constexpr float PassCountDuration = 0.5f;
constexpr float PassStepDuration = 0.3f;
constexpr float PassMoveDuration = 0.5f;
constexpr float PassStepPause = 0.5f;

// Level rows are keyed by text: level 7 looks up "7".
std::string LevelKey(int level) { return std::to_string(level); }

// Takes the two values as they are now, so the week's rules work on a plain snapshot and not on
// the live event.
BoardQuestWeek::EventState PeriodicalState(const PeriodicalEventController& event) {
    return {event.IsEventEnabled().Value(), event.IsPassEnabled().Value()};
}

}  // namespace

ORVALE_COMPONENT(FarmBoardQuestPopup)
ORVALE_COMPONENT(FlowerBoardQuestPopup)

FarmBoardQuestPopup::FarmBoardQuestPopup() : BoardQuestPopup(QuestBoardKind::Farm) {}
FlowerBoardQuestPopup::FlowerBoardQuestPopup() : BoardQuestPopup(QuestBoardKind::Flower) {}

void BoardQuestPopup::Bind(Refs& refs) {
    BasePopup::Bind(refs);
    refs("slots", _uiItemFarmBoards);
    refs("goBoardEvent", _goFarmEvent);
    refs("goPeriodicalEvent", _goPeriodicalEvent);
    refs("goWaiting", _goWaiting);
    refs("schedule", _schedule);
    refs("textBoardCount", _textBoardCount);
    // Of this label and the waiting one below, SetCompleteTime picks the one that the countdown
    // writes to.
    refs("textRemainTime", _textProgressRemainTime);
    refs("textWatingRemainTime", _textWatingRemainTime);
    refs("textRewardItemCount", _textRewardItemCount);
    refs("goProgress", _goProgress);
    refs("goBreakTime", _goBreakTime);
    refs("goSubDescription", _goSubDescription);
    refs("btnInfo", _btnInfo);
    refs("imgReward", _imgReward);
    refs("sliderBoard", _sliderFarm);
    refs("buttonMoveToMissiongame", _buttonMoveToMissiongame);
    refs("textPeriodicalRemainTime", Text_PeriodicalRemainTime);
    refs("textPeriodicalLevel", Text_PeriodicalLevel);
    refs("textPeriodicalNextLevel", Text_PeriodicalNextLevel);
    refs("textPeriodicalProgressCount", Text_PeriodicalProgressCount);
    refs("textPeriodicalNameKey", Text_PeriodicalNameKey);
    refs("sliderPeriodicalEvent", Slider_PeriodicalEvent);
    refs.Optional("rewardImgPeriodicalEvent", RewardImg_PeriodicalEvent);
    refs("buttonPeriodicalPass", Button_PeriodicalPass);
}

void BoardQuestPopup::Construct(UserData& userData, RewardController& rewardManager, FundController& fundManager,
                                EnergyController& energyManager, ShopController& shopManager,
                                IMergeBoardController& boardManager, ScreenController& screenManager,
                                PeriodicalEventController& periodicalEventManager) {
    _farmBoardQuest = &_kind.Record(userData);
    _rewards = &rewardManager;
    _fund = &fundManager;
    _energy = &energyManager;
    _shop = &shopManager;
    _boards = &boardManager;
    _periodicalEventManager = &periodicalEventManager;
    FarmBoardQuestLocal& board = *_farmBoardQuest;

    _btnInfo->DoWhenPressed = [this](bool onOff) { OnInfoButtonClicked(onOff); };
    _goSubDescription->SetActive(false);
    // The frame depends on the pass and on the board's phase, so either change redraws it.
    AnyOf(periodicalEventManager.IsPassEnabled(), board.OpenType).Subscribe(this, [this] { RefreshFrame(); });
    // Stands before the subscriptions that read _nextLevelNeedCount, because SetLevelView is what
    // fills it.
    board.Level.Subscribe(this, [this](int level) { SetLevelView(level); });
    // The shown count starts from the saved one, so the label does not count up from zero.
    _beforeCount = board.SendCount.Value();
    board.OpenType.Subscribe(this, [this](int openType) { RefreshState(openType); });
    // The bar's fraction depends on both values, and paying a gift can change both.
    AnyOf(board.SendCount, _nextLevelNeedCount).Delay(ProgressDelay).Subscribe(this, [this] { AnimateProgress(); });
    // This is the number on screen, not the saved one. The animation runs it towards the saved
    // count, and each step rewrites the label.
    _beforeCount.Subscribe(
        this, [this](int count) { _textBoardCount->SetText(Format("{0} / {1}", count, _nextLevelNeedCount.Value())); });
    _buttonMoveToMissiongame->OnClick().Subscribe(this, [this, &screenManager] {
        AnalyticsController::CountButton(LobbyHUDButtonCategory::Missiongame);
        // Hiding the popup and opening the board are handed to the transition as its callback, not
        // done at the click.
        screenManager.Transition(ScreenState::MissionGame, [this] {
            Hide();
            _boards->Init(_kind.Board);
        });
    });
}

// The order matters. The pass is drawn before Show, since its animation runs only while the popup
// is shown. StartTimer comes before the gift check, because a gift is paid only in the right phase
// and StartTimer is what brings the phase up to date.
void BoardQuestPopup::SetView() {
    InitializePeriodicalPass();
    ShowPeriodicalPassExp();
    ShowBoard();
    _goSubDescription->SetActive(false);
    StartTimer();
    // Pays a gift whose need was already met when the popup opened.
    OnTryGetRewardClicked();
    SetButtons();
    SetRewardView();
    SetProgress(_farmBoardQuest->OpenType.Value() == static_cast<int>(FarmEventType::IsProgress));
    StartTimerPeriodical();
    Show(false);
}

void BoardQuestPopup::OnStartHide() {
    BasePopup::OnStartHide();
    _schedule->OnSetCloseTip();
}

void BoardQuestPopup::ShowBoard() {
    for (int index = 0; index < static_cast<int>(_uiItemFarmBoards.size()); ++index) {
        // Ends what is left of an earlier flip, so that the slot starts at full width and takes
        // clicks. A slot's place in the list is its index in the saved record.
        _uiItemFarmBoards[index]->KillTweeners();
        _uiItemFarmBoards[index]->SetView(index);
    }
}

// Renews all slots but the given one, which the caller redraws itself.
void BoardQuestPopup::Refresh(int index) {
    for (int other = 0; other < static_cast<int>(_uiItemFarmBoards.size()); ++other)
        if (other != index) _uiItemFarmBoards[other]->Refresh();
}

void BoardQuestPopup::OnInfoButtonClicked(bool onOff) { _goSubDescription->SetActive(onOff); }

// The pass and the board's own section show independently of each other, and the waiting frame
// shows only when neither is on. With the pass on and the board cooling down, only the pass
// section is seen.
void BoardQuestPopup::RefreshFrame() {
    const bool passEnabled = _periodicalEventManager->IsPassEnabled().Value();
    const bool progress = _farmBoardQuest->OpenType.Value() == static_cast<int>(FarmEventType::IsProgress);
    _goPeriodicalEvent->SetActive(passEnabled);
    _goFarmEvent->SetActive(progress);
    _goWaiting->SetActive(!passEnabled && !progress);
    if (passEnabled) {
        if (const PeriodicalEventDesign* season = _periodicalEventManager->GetEventData())
            Text_PeriodicalNameKey->SetText(AppUtils::LocFormat(season->NameKey));
        // The countdown ends when the popup is disabled, so it is started here only while the
        // popup is shown; otherwise SetView starts it at the next opening.
        if (IsShown()) StartTimerPeriodical();
    }
    _schedule->Show(*_periodicalEventManager);
}

// 3 sent of 4 needed give 0.75. A need of zero, which means that no level row was found, gives a
// full bar instead of a division by zero. The result is not capped: 5 of 4 give 1.25.
float BoardQuestPopup::Fraction() const {
    const int need = _nextLevelNeedCount.Value();
    return need > 0 ? static_cast<float>(_farmBoardQuest->SendCount.Value()) / static_cast<float>(need) : 1.0f;
}

// On a change of phase the bar and the count jump to the saved values without animation. The timer
// starts again because the end time and the label both depend on the phase.
void BoardQuestPopup::RefreshState(int openType) {
    _sliderFarm->SetValue(Fraction());
    SetRewardView();
    _beforeCount = _farmBoardQuest->SendCount.Value();
    SetProgress(openType == static_cast<int>(FarmEventType::IsProgress));
    StartTimer();
}

// Ends a slide still under way, so the newest values win. The gift is tried when the bar arrives,
// and paying it changes the count and the need, which bring this method round again. A surplus
// thus pays level by level: 10 sent with needs of 4 and then 5 leave 6, then 1.
void BoardQuestPopup::AnimateProgress() {
    Tweens::Kill(_sliderFarm);
    Tweens::Slide(_sliderFarm, Fraction(), ProgressDuration).OnComplete([this] { OnTryGetRewardClicked(); });
    SetRewardView();
    AppCommonUtils::Anim(_beforeCount, _farmBoardQuest->SendCount.Value(), ProgressDuration, this);
}

// The button leads to the board, so it shows only while no board is open.
void BoardQuestPopup::SetButtons() {
    _buttonMoveToMissiongame->SetActive(_boards->BoardIdent().Value() == MergeBoardIdent::None);
}

// Position 0 holds the picture for a gift not yet earned and position 1 the one for a gift that is
// ready, so the list needs at least two entries.
void BoardQuestPopup::SetRewardView() {
    const bool ready = _farmBoardQuest->SendCount.Value() >= _nextLevelNeedCount.Value();
    _imgReward.at(1)->SetActive(ready);
    _imgReward.at(0)->SetActive(!ready);
}

// In progress the bar shows, in the cool-down the break caption does, and in the pass's phase
// neither.
void BoardQuestPopup::SetProgress(bool onOff) {
    _goProgress->SetActive(onOff);
    // From Friday the board has no countdown of its own (the pass section has the pass's), so its caption goes too.
    const bool periodical = _farmBoardQuest->OpenType.Value() == static_cast<int>(FarmEventType::IsPeriodical);
    _goBreakTime->SetActive(!onOff && !periodical);
}

// Sets the need first, so that it is right even when the reward is missing and the method ends
// early. A row may list several rewards, but only the first is pictured.
void BoardQuestPopup::SetLevelView(int level) {
    _nextLevelNeedCount = GetNextNeedExp(level);
    const auto names = GetRewardItems(level);
    const auto amounts = GetRewardItemCounts(level);
    if (names.empty() || amounts.empty()) {
        Log::Error(Format("{0} row {1} has no reward", _kind.LevelTable, level));
        return;
    }
    const std::string sprite = GetIcon(names.front(), amounts.front());
    for (const Ref<Sprite>& image : _imgReward) {
        image->SetSprite(sprite);
        if (_kind.NativeSizeRewards) image->SetNativeSize();
    }
    const int amount = amounts.front();
    // A single piece shows no number. Larger amounts read "+50" for a currency and "x3" for other
    // rewards.
    _textRewardItemCount->SetActive(amount > 1);
    _textRewardItemCount->SetText(Format("{0}{1}", CurrenciesData::CheckCurrency(names.front()) ? "+" : "x", amount));
}

// The need stands in the row of the level to be reached: at level 3 the row "4" is read. At the
// last level there is no next row, so its own need is used again and the board can go on paying.
// Zero means that neither row exists, and OnTryGetRewardClicked pays nothing then.
int BoardQuestPopup::GetNextNeedExp(int level) const {
    const BoardLevelDesign* next = _kind.FindLevelRow(LevelKey(level + 1));
    const BoardLevelDesign* own = _kind.FindLevelRow(LevelKey(level));
    if (next) return next->NeedExp;
    if (own) return own->NeedExp;
    Log::Error(Format("{0} has no row {1}", _kind.LevelTable, level));
    return 0;
}

// Returns a copy, empty when the row is missing; the callers test for that before taking the first
// entry.
std::vector<std::string> BoardQuestPopup::GetRewardItems(int level) const {
    const BoardLevelDesign* row = _kind.FindLevelRow(LevelKey(level));
    return row ? row->RewardItem : std::vector<std::string>{};
}

// Goes with GetRewardItems by position: the count at a place belongs to the name at the same
// place.
std::vector<int> BoardQuestPopup::GetRewardItemCounts(int level) const {
    const BoardLevelDesign* row = _kind.FindLevelRow(LevelKey(level));
    return row ? row->RewardItemCount : std::vector<int>{};
}

// Counts rows from "1" up to the first gap, so rows 1, 2 and 4 give 2. The result is kept, and a
// stored value of zero or more is returned without counting again.
int BoardQuestPopup::MaxLevel() {
    if (_maxLevel >= 0) return _maxLevel;
    int level = 0;
    while (level < LevelCap && _kind.FindLevelRow(LevelKey(level + 1))) ++level;
    return _maxLevel = level;
}

// Tests the names in the same order as Grant, so the picture matches the kind of reward that is
// paid: currencies first, then shop entries, and last the name of an item.
std::string BoardQuestPopup::GetIcon(const std::string& key, int count) {
    if (key == "Coin") return CurrenciesData::GetCoinIcon(count);
    if (key == "Diamond") return CurrenciesData::GetDiamondIcon(count);
    if (key == "Energy") return CurrenciesData::GetEnergyIcon(count);
    if (DataShop::GetData(key)) return AtlasConfig::GetShopIcon("Present");
    return AtlasConfig::GetItemIcon(AppCommonUtils::ToEnumString<ItemType>(key));
}

// Pays the gift of the current level if it is due. Besides a click, the opening of the popup and
// the end of the bar's slide lead here, so it must change nothing when the phase is wrong, the
// count is short or the row is unusable.
bool BoardQuestPopup::OnTryGetRewardClicked() {
    FarmBoardQuestLocal& board = *_farmBoardQuest;
    if (board.OpenType.Value() != static_cast<int>(FarmEventType::IsProgress)) return false;
    // The second test matters for a missing row: with a need of 0, a count of 0 would be enough
    // and a gift would be paid at every call.
    if (board.SendCount.Value() < _nextLevelNeedCount.Value() || _nextLevelNeedCount.Value() <= 0) return false;
    const int level = board.Level.Value();
    const auto names = GetRewardItems(level);
    const auto amounts = GetRewardItemCounts(level);
    // The loop below reads both lists with one index, so they must be of equal length.
    if (names.empty() || names.size() != amounts.size()) {
        Log::Error(Format("{0} row {1} needs rewards with a count each", _kind.LevelTable, level));
        return false;
    }
    GameSoundController::PlaySfx(SFX::xu_changjiande_dianji);

    const Vec2 from = _imgReward.at(1)->GetNode()->Position();
    const std::string& first = names.front();
    // Only the first reward gets the flying effect; the loop after it pays them all.
    if (CurrenciesData::CheckCurrency(first) || DataShop::GetData(first))
        GetEffectController::Get(GetIcon(first, amounts.front()), from);
    else if (const auto type = EnumFromName<ItemType>(first)) GetEffectController::Get(*type, from, false);
    for (size_t i = 0; i < names.size(); ++i) Grant(names[i], amounts[i]);

    // The surplus stays: 7 sent with a need of 5 leave 2. This must come before the level is
    // raised, because the new level makes SetLevelView replace the need that is subtracted here.
    board.SendCount = board.SendCount.Value() - _nextLevelNeedCount.Value();
    // The level stops at the last row. From then on the same gift can be earned again and again.
    board.Level = std::min(level + 1, MaxLevel());
    if (_kind.ReportsToAnalytics) {
        AnalyticsController::LogEvent_EVENT_FLOWER_GET_GIFT(first, amounts.front(), "Flower");
    }
    return true;
}

// Pays one reward by its name. A shop entry is granted once whatever the amount, and items are
// given one by one. An unknown name is logged and skipped, so the row's other rewards are still
// paid.
void BoardQuestPopup::Grant(const std::string& name, int amount) {
    if (name == "Coin") return _fund->AddGold(amount, CoinEarnedBy::ETC);
    if (name == "Diamond") return _fund->AddJewel(amount, _kind.LevelJewel, {std::string("Reward")});
    if (name == "Energy") return _energy->AddEnergy(amount);
    if (DataShop::GetData(name)) return _shop->PurchasedMsg_Force(name);
    const auto type = EnumFromName<ItemType>(name);
    if (!type) return Log::Error(Format("{0} names an unknown reward {1}", _kind.LevelTable, name));
    for (int i = 0; i < amount; ++i) _rewards->GetReward(*type, false, false, EarnedBy::ETC);
}

Task<> BoardQuestPopup::StartTimer() {
    SetCompleteTime();
    co_await NextFrame();
    SetRemainTime(_farmBoardQuest->CompleteTime - AppUtils::GetGameTime());
    // Cleared after the wait, not before it: if two starts fall in the same frame, the later one
    // removes the subscription of the earlier, and a single countdown remains.
    _timer.Clear();
    // The phase joins the ticks, so the label is rewritten as soon as the phase changes.
    AnyOf(TimeUtil::IntervalRemainTime(), _farmBoardQuest->OpenType)
        .TakeUntil(WhileEnabled())
        .Subscribe(_timer, [this] { SetRemainTime(_farmBoardQuest->CompleteTime - AppUtils::GetGameTime()); });
}

// The record is brought up to date first, because the label is chosen by the phase it then holds.
// In the pass's phase there is no label, but the countdown still runs and watches for the end.
void BoardQuestPopup::SetCompleteTime() {
    BoardQuestWeek::SetCompleteTime(*_farmBoardQuest, AppUtils::GetGameTime(),
                                    PeriodicalState(*_periodicalEventManager));
    switch (static_cast<FarmEventType>(_farmBoardQuest->OpenType.Value())) {
        case FarmEventType::OnCoolTime: _textRemainTime = _textWatingRemainTime; break;
        case FarmEventType::IsProgress: _textRemainTime = _textProgressRemainTime; break;
        case FarmEventType::IsPeriodical: _textRemainTime = nullptr; break;
    }
}

void BoardQuestPopup::ChangeOpenDateType() {
    BoardQuestWeek::ChangeOpenDateType(*_farmBoardQuest, AppUtils::GetGameTime(),
                                       PeriodicalState(*_periodicalEventManager));
}

// One is added to the whole seconds, as in the slots: 59.4 seconds left are passed on as 60.
// Without a label only the end of the time is watched.
void BoardQuestPopup::SetRemainTime(TimeSpan timeSpan) {
    const auto figure = static_cast<float>(static_cast<int64_t>(timeSpan.TotalSeconds()) + 1);
    if (_textRemainTime) _textRemainTime->SetText(AppUtils::GetSimpleDuration_Sec(figure));
    if (timeSpan.Ticks() > 0) return;
    // Cleared before the phase changes, because a change of phase starts a new timer, which must
    // not be the one removed.
    _timer.Clear();
    ChangeOpenDateType();
}

// SetView calls this at every opening, so the flag keeps the subscriptions single; a second one
// would animate each gain twice.
void BoardQuestPopup::InitializePeriodicalPass() {
    if (_isPeriodicalEventInitialized) return;
    _isPeriodicalEventInitialized = true;
    PeriodicalEventController& event = *_periodicalEventManager;
    // Experience earned while the board is hidden is not animated; the next set-up shows it still.
    event.GetPassEXP().Where([this](int) { return IsShown(); }).Delay(PassExpDelay).Subscribe(this, [this](int exp) {
        SetExpViewPeriodical(exp);
    });
    Button_PeriodicalPass->OnClick().Subscribe(this, [this] {
        // Tested at the click, since the event may have ended while the popup stood open.
        if (_periodicalEventManager->IsEventValid())
            UIViewController::ShowView(_periodicalEventManager->GetViewDBName());
    });
}

// Draws the pass section without animation and notes the drawn experience, so the next gain is
// animated from what the player sees. If the pass's rows are faulty, the error is logged and the
// section stays as it was.
void BoardQuestPopup::ShowPeriodicalPassExp() {
    PeriodicalEventController& event = *_periodicalEventManager;
    if (!event.IsEventValid()) return;
    const std::string passKey = event.GetSeasonPassDataKeyFromUserData();
    const int exp = event.GetPassEXP().Value();
    BoardQuestPass::Still still;
    try {
        still = BoardQuestPass::GetStill(passKey, exp);
    } catch (const DesignError& error) {
        Log::Error(error.what());
        return;
    }
    // Ends a slide left from an earlier gain, which would otherwise move the bar away from the
    // value set next.
    Tweens::Kill(Slider_PeriodicalEvent);
    Slider_PeriodicalEvent->SetValue(still.Fraction);
    Text_PeriodicalProgressCount->SetText(still.Count);
    SetPeriodicalSteps(still.Step, still.NextStep);
    if (RewardImg_PeriodicalEvent) {
        if (still.Reward) RewardImg_PeriodicalEvent->SetIcon(*still.Reward);
        else RewardImg_PeriodicalEvent->SetOff();
    }
    _fromValueExp = exp;
}

// The count is capped at the current step's span: 12 of 10 reads "10/10". The span must be set
// before the count changes, since each change comes through here.
void BoardQuestPopup::ShowPeriodicalCount(int count) {
    Text_PeriodicalProgressCount->SetText(count > _maxValue ? Format("{0}/{1}", _maxValue, _maxValue)
                                                            : Format("{0} / {1}", count, _maxValue));
}

void BoardQuestPopup::SetPeriodicalSteps(int step, int nextStep) {
    Text_PeriodicalLevel->SetText(Format("{0}", step));
    Text_PeriodicalNextLevel->SetText(Format("{0}", nextStep));
}

// The image is optional and is switched off when no reward lies ahead of the step.
void BoardQuestPopup::SetPeriodicalReward(const std::string& passKey, int step) {
    if (!RewardImg_PeriodicalEvent) return;
    const auto reward = BoardQuestPass::GetRewardAhead(passKey, step, _periodicalEventManager->IsPassVip());
    if (reward) RewardImg_PeriodicalEvent->SetIcon(*reward);
    else RewardImg_PeriodicalEvent->SetOff();
}

Task<> BoardQuestPopup::StartTimerPeriodical() {
    co_await NextFrame();
    // Cleared after the wait for the same reason as in StartTimer: overlapping starts leave one
    // countdown.
    _timerPeriodical.Clear();
    TimeUtil::IntervalRemainTime().TakeUntil(WhileEnabled()).Subscribe(_timerPeriodical, [this] {
        SetRemainTimePeriodical(_periodicalEventManager->GetPassRemainTime());
    });
}

void BoardQuestPopup::SetRemainTimePeriodical(TimeSpan timeSpan) {
    const int64_t figure = static_cast<int64_t>(timeSpan.TotalSeconds()) + 1;
    AppUtils::LocSetFont(Text_PeriodicalRemainTime, AppUtils::GetSimpleDuration_Sec(static_cast<float>(figure)));
    // A figure of 1 means that less than a whole second is left: 0.4 seconds are shown as 1 and
    // the countdown stops there.
    if (figure <= 1) _timerPeriodical.Clear();
}

// Starts from the experience shown last, not from the previous message, so gains that were not
// animated are taken in as well.
void BoardQuestPopup::SetExpViewPeriodical(int exp) {
    if (!_periodicalEventManager->IsEventValid()) return;
    SetEffectAsync(_periodicalEventManager->GetSeasonPassDataKeyFromUserData(), _fromValueExp, exp);
}

// Animates the pass section from one amount of experience to another, by way of a full bar when a
// step is crossed. The key is taken by value because the method goes on after its caller has
// returned. Faulty rows are logged before anything on screen changes.
Task<> BoardQuestPopup::SetEffectAsync(std::string lobbyEvent, int fromValue, int toValue) {
    BoardQuestPass::Move move;
    try {
        move = BoardQuestPass::GetMove(lobbyEvent, fromValue, toValue);
    } catch (const DesignError& error) {
        Log::Error(error.what());
        co_return;
    }
    // Set before the counter, whose subscriber writes the text with this span.
    _maxValue = move.FromSpan;
    // The counter is made at the first animation and subscribed once; later ones only set it to
    // their starting value.
    if (!_prevExp) {
        _prevExp.emplace(move.FromInside);
        _prevExp->Subscribe(this, [this](int count) { ShowPeriodicalCount(count); });
    }
    *_prevExp = move.FromInside;
    SetPeriodicalSteps(move.Step, move.NextStep);
    SetPeriodicalReward(lobbyEvent, move.Step);
    Text_PeriodicalProgressCount->SetText(Format("{0}/{1}", std::min(move.FromInside, move.FromSpan), move.FromSpan));

    // Not awaited: the count runs while the slider moves.
    AppCommonUtils::Anim(*_prevExp, move.ToInside, PassCountDuration, this);
    if (move.StepUp) {
        // The bar first fills up under the old step's labels. Only then do the labels, the span
        // and the reward change to the new step, and the bar moves from full to the new fraction.
        co_await Tweens::Slide(Slider_PeriodicalEvent, 1, PassStepDuration);
        SetPeriodicalSteps(move.TargetStep, move.TargetNextStep);
        _maxValue = move.ToSpan;
        // The count may have finished before the step-up: it is divided by the new span at once.
        ShowPeriodicalCount(_prevExp->Value());
        SetPeriodicalReward(lobbyEvent, move.TargetStep);
        co_await Tweens::Slide(Slider_PeriodicalEvent, move.Fraction, PassStepDuration);
        co_await Delay(PassStepPause);
    } else {
        SetPeriodicalSteps(move.TargetStep, move.TargetNextStep);
        co_await Tweens::Slide(Slider_PeriodicalEvent, move.Fraction, PassMoveDuration);
    }
    // Noted once the slider has arrived, as the starting point of the next animation.
    _fromValueExp = toValue;
}

}  // namespace orvale
