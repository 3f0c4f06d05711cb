/*
 * Greets the player at the start of a game: it waits for the town scene and the quests, lets
 * dialogues and any resumed scene finish, then goes through offers, season notices and end popups
 * in a fixed order. ShowFirst drives that order, and the Show methods below it mostly answer
 * whether they found something to open, which decides whether later, less pressing popups get a
 * turn. Popups are queued for a moment of rest rather than opened on the spot. What is not due yet
 * is left behind as a subscription that fires later in the same session. FirstViewTime in the user
 * data is the shared record of what was offered and when, and both the cooldowns and the once-only
 * rules read it.
 */
#include "game/tutorial/FirstViewController.h"

#include "engine/base/Design.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Templates.h"
#include "game/city/CityMessages.h"
#include "game/city/MapDataLocal.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/DialogueDataLocal.h"
#include "game/data/GameBaseData.h"
#include "game/data/UserData.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/decorations/LobbyObjectDesign.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/TimeUtil.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/bingo/GuildBingoPopup.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/shop/LobbyEventPacks.h"
#include "game/net/NetWorkController.h"
#include "game/offers/DeepLinkRewardController.h"
#include "game/offers/SubscribeVIPDataLocal.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/QuestMessages.h"
#include "game/quests/QuestStage.h"
#include "game/season/PassTypes.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/season/season_pass/SeasonPassStepController.h"
#include "game/season/season_pass/views/SeasonStepViews.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/Shop_BaseDesign.h"
#include "game/shop/targeted/TargetedOffers.h"
#include "game/tutorial/IContentPossible.h"
#include "game/tutorial/TutorialMessages.h"
#include "game/ui/UIMessages.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

namespace orvale {
namespace {

// Given to a dialogue that is just starting, so that it is marked as in progress before anyone
// asks whether the town is quiet.
constexpr int SettlingFrames = 5;
constexpr int BoosterPackDialogue = 209000;
constexpr int MysteryIslandQuest = 29999;
// Serves both as the key of the gate's design row and as the object name saved in the player's
// objects and map data.
constexpr const char* EasterGate = "Default_FrontGate_CustomBase";

// The name is completed to a template path: "SeasonStep" is looked up as "UI/View/View -
// SeasonStep". Callers ask this before queueing, so a view without a template counts as not shown.
bool HasPopup(std::string_view viewName) { return TemplateExists("UI/View/View - " + std::string(viewName)); }

/// A check that fails is logged and counts as not shown, so that the others still get their turn.
bool Attempt(const std::function<bool()>& check) {
    bool shown = false;
    // The result is assigned only once the check has returned, so a throw leaves it false.
    Guarded([&] { shown = check(); });
    return shown;
}

/// The popups that greet the player open one at a time, each at a moment of rest, never over what they do.
bool TryShow(std::string_view viewName, ViewArgs args = {}) {
    if (!HasPopup(viewName)) return false;
    // True means that the popup is queued, not that it is on screen yet.
    UIViewController::ShowAtRest(FirstViewController::Instance, std::string(viewName), std::move(args));
    return true;
}

/// A sale among them waits, besides, while a level waits to be taken.
bool TrySell(std::string_view viewName) {
    if (!HasPopup(viewName)) return false;
    UIViewController::ShowAtRest(
        FirstViewController::Instance,
        [viewName = std::string(viewName)] {
            // Asked when the moment of rest comes, not when the sale is queued, because the view
            // may have been opened some other way in between.
            if (!UIViewController::CheckView(viewName)) UIViewController::ShowView(viewName);
        },
        UIViewController::Sale(UIViewController::InTown));
    return true;
}

// For popups that need more than a name: the callback runs at rest in town and can fetch the view
// and set it up itself.
void ShowAtRest(std::function<void()> show) {
    UIViewController::ShowAtRest(FirstViewController::Instance, std::move(show), UIViewController::InTown);
}

bool IsIslandForSale() { return GameBaseData::GetRegularID("MysteryArea_UnlockSwitch") == 1; }

}  // namespace

FirstViewController::FirstViewController(UserData& userData, QuestController& quests, ShopController& shop,
                                         TargetedOffers& offers, IContentPossible& gates,
                                         IDeepLinkRewardController& deepLinks, LobbyEventController& lobbyEvents)
    : _userData(userData),
      _quests(quests),
      _shop(shop),
      _offers(offers),
      _gates(gates),
      _deepLinks(deepLinks),
      _lobbyEvents(lobbyEvents) {
    // The popup helpers above tie their requests to Instance, so it has to be set before any of
    // them runs. The references taken here are not owned and must outlive this object.
    Instance = this;
}

// The order matters: quests must be ready before the booster pack's quest is checked, and
// dialogues must be over before ShowFirst queues anything.
Task<> FirstViewController::StartInitializeAsync() {
    co_await WaitSceneGameAsync();
    // The town first opens where it stands at a start, at the player's current task: a scene that the start plays
    // gathers its speakers where the camera looks, and a camera that went to the task after would leave them behind.
    co_await WaitUntil([this] { return _quests.InitializeComplete().Value(); });
    // Stays false if the introduction throws, so a failure there costs only this one offer and the
    // start goes on.
    bool isShowBoosterPack = false;
    try {
        isShowBoosterPack = co_await IntroduceBoosterPack();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    // Not awaited: a season's opening dialogue takes its own course, and the wait for quiet
    // further down holds the popups back while it plays.
    StartObserveLobbyEventDialogue();
    MessageBus::Publish(GameInitializedDialogue{});

    // Either signal may come first. Each one that finds the quests ready waits the settling frames
    // and then looks for a dialogue. If one is playing, that signal is dropped, and the change of
    // isProgress at the dialogue's end brings the next try.
    co_await AnyOf(DialogueController::Instance->isProgress, _quests.InitializeComplete())
        .Where([this] { return _quests.InitializeComplete().Value(); })
        .DelayFrame(SettlingFrames)
        .Where([] { return !DialogueController::IsProgress(); });
    // A scene that the last game was closed or killed in comes back where it was cut, before any popup.
    if (DialogueController::Instance && DialogueController::Instance->ResumeCutScene()) {
        // The resumed scene is waited out and then given settling frames again, since a further
        // dialogue may follow directly on it.
        co_await WaitUntil([] { return !DialogueController::IsProgress(); });
        co_await DelayFrames(SettlingFrames);
    }
    // The link that started the game opens its popup first.
    if (_deepLinks.FirstCheck()) co_await EndOfFrame();
    // GameInitialized follows this call, so its listeners run after the immediate popups have been
    // queued. Popups that wait on a subscription or a delay may still come later.
    ShowFirst(isShowBoosterPack);
    MessageBus::Publish(GameInitialized{});
}

Task<> FirstViewController::StartObserveLobbyEventDialogue() {
    // If a dialogue starts right away, nothing is watched for the rest of the session. Otherwise
    // the subscription below fires once, so one start of the game brings at most one season
    // dialogue from here.
    if (co_await CheckStartDialogue(true)) co_return;
    const auto questEffects = MessageBus::Receive<QuestEffectComplete>()
                                  .Where([](const QuestEffectComplete& done) { return done.Index != 1150; })
                                  .AsUnit();
    const auto starterPackClosed =
        MessageBus::Receive<UIViewPop>()
            .Where([](const UIViewPop& pop) { return pop.View && pop.View->ViewName() == ViewDB::StarterPack; })
            .AsUnit();
    // Each source is only a hint that the answer may have changed. Hints that come while
    // NeedToStartDialogue is false are passed over, and the first one that finds it true ends the
    // subscription.
    AnyOf(TimeUtil::IntervalDay(), questEffects, starterPackClosed, _userData.Quest->Completed.ObserveCountChanged())
        .First([this] { return NeedToStartDialogue(); })
        .Subscribe(SceneGame::Instance, [this] { CheckStartDialogue(false); });
}

bool FirstViewController::InPeriod(const LobbyEventDesign& row) const {
    const DateTime now = AppUtils::GetGameTime();
    // Both ends belong to the period: a season still counts at the exact moment of its end time.
    return now <= _lobbyEvents.GetEventEndTime(row.Key) && now >= row.GetPointStartDate();
}

Task<bool> FirstViewController::CheckStartDialogue(bool fromInit) {
    // Stops at the first season in its period whose dialogue has not been passed. Seasons met
    // before it that are already passed only get their decoration restored.
    for (const LobbyEventDesign* row : _lobbyEvents.GetAllEventDatas()) {
        if (!InPeriod(*row)) continue;
        const auto saved = _userData.LobbyEventLocal->GetLobbyEventData(row->Key);
        // A season without saved data is treated like one already passed: no dialogue is started
        // for it.
        if (!saved || saved->PassDialogue != 0) {
            SetSpecific(row);
            continue;
        }
        // Marked before the delay and the dialogue, so a second check during that half second, or
        // a game closed in the middle, does not start the same dialogue again.
        _userData.LobbyEventLocal->SetPassDialogue(row->Key, 1);
        if (fromInit) co_await Delay(0.5);
        // Looked up again because the scene may have gone during the delay. A StartDialogue of 0
        // means that the season has no dialogue, yet it is still marked as passed and still
        // answers true.
        if (SceneGame::Instance && DialogueController::Instance && row->StartDialogue != 0) {
            DialogueController::Instance->StartDiaglogue(row->StartDialogue, false);
        }
        CheckAndShowSpecific(row);
        co_return true;
    }
    co_return false;
}

bool FirstViewController::NeedToStartDialogue() const {
    // Asks for the same saved state as CheckStartDialogue, a record whose PassDialogue is 0. The
    // two must stay in step: the watcher is used up by the first true answer, so a yes here that
    // the check then turned down would leave the season without its dialogue until the next start.
    return std::ranges::any_of(_lobbyEvents.GetAllEventDatas(), [this](const LobbyEventDesign* row) {
        const auto saved = _userData.LobbyEventLocal->GetLobbyEventData(row->Key);
        // A season with an empty StartQuest list passes this test at once.
        return std::ranges::all_of(row->StartQuest,
                                   [this](int id) { return _userData.Quest->Completed.Contains(id); }) &&
               _lobbyEvents.TryGetEventEndTime(row->Key) != DateTime::MinValue() && InPeriod(*row) && saved &&
               saved->PassDialogue == 0;
    });
}

void FirstViewController::PlaceEasterGate() {
    const auto& gate = Design::Get<LobbyObjectDesign>(EasterGate);
    // The gate is both added to the player's objects and chosen for its place on the map, with
    // image 0.
    _userData.LobbyObjectData->AddObject(EasterGate);
    _userData.MapData->SetChangeable(gate.MapArea, gate.ChangeableIndex, EasterGate, 0);
}

void FirstViewController::CheckAndShowSpecific(const LobbyEventDesign* row) {
    // Only Easter has something to place in town; for other seasons this does nothing.
    if (!row || !SceneGame::Instance || row->Key != "Easter_0") return;
    // The saved data changes at once, while the effect that shows the change waits for the
    // dialogue to end. A game closed in between still has the gate.
    PlaceEasterGate();
    AnyOf(DialogueController::Instance->isProgress, _quests.InitializeComplete())
        .Select([this] { return _quests.InitializeComplete().Value() && !DialogueController::IsProgress(); })
        .WhereTrue()
        .First()
        .DelayFrame(2)
        .Subscribe(SceneGame::Instance, [] {
            // Two frames have passed since the town was found quiet, and the scene may have been
            // left in them.
            if (!SceneGame::Instance) return;
            SceneGame::Instance->cameraManager->UpdateScreenToMax(false);
            if (LobbyObjectController::Instance) LobbyObjectController::Instance->ShowChangeEffect(EasterGate);
        });
}

void FirstViewController::SetSpecific(const LobbyEventDesign* row) {
    if (!row || !SceneGame::Instance || row->Key != "Easter_0") return;
    // Reached for a season already passed, for instance at each start during Easter, so a gate
    // missing from the player's objects is put back here, without the camera move and effect of
    // the first time.
    if (!_userData.LobbyObjectData->HaveObject(EasterGate)) return PlaceEasterGate();
    const auto& gate = Design::Get<LobbyObjectDesign>(EasterGate);
    const ChangeableObjData* choice = _userData.MapData->GetChangeable(gate.MapArea, gate.ChangeableIndex);
    // Only a choice with another image is reset to 0. A place with no saved choice, or one already
    // at 0, is not written to.
    if (choice && choice->ImageIndex != 0) {
        _userData.MapData->SetChangeable(gate.MapArea, gate.ChangeableIndex, EasterGate, 0);
    }
}

Task<> FirstViewController::WaitSceneGameAsync() {
    // The message is awaited only if the scene does not exist yet; awaiting it after it was sent
    // would hold up the whole start.
    if (!SceneGame::Exist()) co_await MessageBus::Receive<SceneGameInitialized>();
}

// Answers whether ShowFirst should offer the pack, not whether the dialogue was played: it is also
// true when the dialogue was played at an earlier start.
Task<bool> FirstViewController::IntroduceBoosterPack() {
    const bool canBuy = co_await _shop.CheckCanPurchase(DataShop::GetData("BoosterPack_0"));
    const auto* setting = Design::Find<Shop_BaseDesign>("BoosterPack_AppearQuest");
    // Var_3 of the design row names the quest that must be cleared before the pack appears.
    if (!canBuy || !setting || !_quests.IsQuestClear(setting->Var_3)) co_return false;
    if (_userData.FirstViewTime.Contains(ViewDB::BoosterPack)) co_return false;
    // Theo tells of the pack once, whether his lines are read or skipped: a start before its popup has been seen
    // only offers the pack again.
    DialogueDataLocal& played = *_userData.DialogueData;
    if (played.IsCompletedOneTime(BoosterPackDialogue)) co_return true;
    // Written before the dialogue starts, so one cut short by closing the game is not told again.
    played.AddCompletedOneTime(BoosterPackDialogue);
    co_await DialogueController::Instance->StartDiaglogue(BoosterPackDialogue);
    co_return true;
}

void FirstViewController::ShowFirst(bool isShowBoosterPack) {
    // Without a network no offer is even considered, while the notices and end popups below still
    // are.
    bool showPopup = NetWorkController::IsNetworkAvailable() && ShowOffers(isShowBoosterPack);
    const bool notice = Attempt([this] { return ShowLobbyEventNoticePopups(); });
    // ShowHalloweenEnd reports nothing, so the wrapper answers false. It goes through Attempt only
    // so that a failure does not stop the popups after it.
    Attempt([this] {
        ShowHalloweenEnd();
        return false;
    });
    const bool ended = Attempt([this] { return ShowLobbyEventEndPopups(); });
    showPopup |= notice || ended;
    // A season's notice or end popup takes the place of the periodical event's popups. With a
    // notice due, for example, those are skipped, and so is the new profile popup, because
    // showPopup has become true.
    if (!notice && !ended) {
        Attempt([this] {
            ShowPeriodicalEventPopups();
            return false;
        });
    }
    // Runs on by itself and may wait long for the bingo's data, so it cannot count towards
    // showPopup.
    ShowBingoEndPopups();
    showPopup |= Attempt([this] { return ShowSubscribePopup(); });
    // The least pressing popup, tried only when none of the counted ones was shown.
    if (!showPopup) Attempt([this] { return TryShowNewProfilePopup(); });
}

/// A targeted offer only fills the gap that the others leave, and does not count as a popup.
bool FirstViewController::ShowOffers(bool isShowBoosterPack) {
    bool shown = Attempt([this] { return ShowStarterPack(); });
    // The |= operator does not short-circuit, so each offer gets its turn even after an earlier
    // one was queued. ShowMysteryIsland depends on this, since it may also have to start watching
    // for its quest.
    shown |= isShowBoosterPack && Attempt([] { return TrySell(ViewDB::BoosterPack); });
    shown |= Attempt([this] { return ShowMysteryIsland(); });
    shown |= Attempt([this] { return ShowChristmasPack(); });
    if (!shown) Attempt([this] { return ShowShopAdvancedPopups(); });
    return shown;
}

bool FirstViewController::ShowStarterPack() {
    const std::string shopKey = "StarterPack_0";
    // Var_4 switches the pack on or off and also decides which of the two view names is recorded.
    // When it is off, the method goes no further than that record.
    const bool isOn = Design::Get<Shop_BaseDesign>("StarterPack_AppearQuest").Var_4;
    const std::string viewKey = isOn ? ViewDB::StarterPack : ViewDB::StarterPack1;
    _userData.FirstViewTime.Add(viewKey, DateTime::MinValue());

    const DateTime now = AppUtils::GetGameTime();
    ShopLocal& shop = *_userData.Shop;
    if (!isOn || shop.GetEndTime(shopKey) < now || shop.GetPurchaseCount(shopKey) > 0) return false;
    // The cooldown is asked before the sale is queued, and the time is stored only after both
    // succeed, so a view without a template does not start a cooldown.
    if (!HasCooledDown(viewKey) || !TrySell(viewKey)) return false;
    _userData.FirstViewTime.Set(viewKey, now);
    return true;
}

bool FirstViewController::HasCooledDown(const std::string& viewKey) const {
    const int hours = Design::Get<Game_BaseDesign>("FirstViewCoolTime_" + viewKey).Var_1;
    // The hours come from a design row named after the view. The comparison is strict: with 24
    // hours and a last showing at 10:00, the view is still held back at 10:00 the next day and
    // free just after.
    return AppUtils::GetGameTime() > _userData.FirstViewTime.GetOr(viewKey).AddHours(hours);
}

bool FirstViewController::ShowMysteryIsland() {
    // The immediate offer needs all four: the popup not recorded as seen, the island on sale, its
    // quest cleared and no purchase yet.
    if (!_userData.FirstViewTime.Contains(ViewDB::MysteryIslandPurchase) && IsIslandForSale() &&
        _quests.IsQuestClear(MysteryIslandQuest) && _shop.GetPurchaseCount("AreaMysteryIsland_0") == 0) {
        return TryShow(ViewDB::MysteryIslandPurchase, {true});
    }
    // When the offer is not made now, the completion of the quest is watched for. Other quests
    // pass by without using up the subscription, and the sale switch is read again at that moment.
    _userData.Quest->Completed.ObserveAdd()
        .First([](const ReactiveList<int>::Event& added) {
            return added.Value == MysteryIslandQuest && IsIslandForSale();
        })
        .Subscribe(this, [this] { ShowMysteryIslandAfterItsQuest(); });
    return false;
}

Task<> FirstViewController::ShowMysteryIslandAfterItsQuest() {
    // The quest's changes and dialogue begin a moment after it is marked complete; the area's own popup, which
    // waits for the same quiet, goes first.
    co_await Delay(1);
    // The scene may have been left during the delay.
    if (!SceneGame::Instance) co_return;
    co_await QuestStage::WaitUntilQuiet();
    // One more frame lets the area's popup appear, so that there is something for the next wait to
    // wait for.
    co_await NextFrame();
    co_await UIViewController::Instance->WaitUntilHide(ViewDB::CompleteArea);
    TryShow(ViewDB::MysteryIslandPurchase, {true});
}

bool FirstViewController::ShowChristmasPack() {
    // Offered at most once a day, and only while Christmas's shop is open.
    constexpr double CoolDownHours = 24;
    if (!_lobbyEvents.CanUseEventPoint("Christmas_0")) return false;
    const DateTime* last = _userData.FirstViewTime.Find(ViewDB::ChristmasPack);
    // A player who has no record yet passes. Last offered at 18:00, the pack is refused at 17:59
    // the next day and allowed again at 18:00.
    if (last && AppUtils::GetGameTime() < last->AddHours(CoolDownHours)) return false;
    const auto type = LobbyEventPackPopup::GetPackageType(LobbyEventPackPopup::packageSimple_Christmas_0,
                                                          LobbyEventPackPopup::packagePremium_Christmas_0);
    // None means there is no package to put in the popup, so nothing is queued and no time is
    // stored.
    if (type == LobbyEventPackPopup::PackageType::None) return false;
    if (!HasPopup(ViewDB::ChristmasPack)) return false;
    // The view is fetched only when the moment of rest comes, but the package type is the one
    // found now.
    ShowAtRest([type] {
        if (const auto popup = UIViewController::GetView<LobbyEventPackPopup>(ViewDB::ChristmasPack, false))
            popup->SetView(type);
    });
    _userData.FirstViewTime.Set(ViewDB::ChristmasPack, AppUtils::GetGameTime());
    return true;
}

bool FirstViewController::ShowShopAdvancedPopups() {
    // Only the first offer that is due is shown, so the order of the keys is the order of
    // preference. Keys without a design row are passed over.
    for (const std::string& key : _userData.Shop->GetAdvancedAppearedKeys()) {
        const auto* offer = Design::Find<Shop_AdvancedDesign>(key);
        if (!offer || !IsDue(*offer)) continue;
        _offers.ShowShopAdvancedPopup(offer);
        return true;
    }
    return false;
}

bool FirstViewController::IsDue(const Shop_AdvancedDesign& offer) const {
    using enum ShopAdvancedPopup;
    const auto type = static_cast<ShopAdvancedPopup>(offer.PopupType);
    // Offers with any other popup type are not shown at the start.
    if (type != TimeLimit && type != Multiple && type != Simple) return false;

    const DateTime lastShown = _userData.Shop->GetAdvanced(offer.ShopKey).PopupViewTime;
    // A cooltime of 0 means no waiting. With 12 hours and a last view at 08:00, the offer is held
    // back until 20:00 and due from that time on.
    if (offer.FirstPopupCooltime != 0 && AppUtils::GetGameTime() < lastShown.AddHours(offer.FirstPopupCooltime)) {
        return false;
    }
    const ShopData entry = DataShop::GetData(offer.ShopKey);
    // The shop entry may be empty, so it is tested before it is read.
    return entry && _shop.IsPurchasable(*entry) && entry->IsAvailableDate();
}

bool FirstViewController::ShowSubscribePopup() {
    // Only a cached status of True counts as a subscriber; every other status still gets the
    // offer.
    const bool isVip = _userData.SubscribeVIP->CacheVipStatus.Value() == SubscribeStatus::True;
    return _gates.PossibleShopSale() && !isVip && TrySell(ViewDB::Subscribe);
}

bool FirstViewController::TryShowNewProfilePopup() {
    const std::vector<int> recent = _userData.ProfileData->RecentProfileImageList.Items();
    // The recent pictures are handed to the popup as its argument, and without any there is
    // nothing to show.
    return !recent.empty() && TryShow(ViewDB::NewProfile, {recent});
}

bool FirstViewController::ShowPeriodicalEventPopups() {
    PeriodicalEventController* periodical = PeriodicalEventController::Instance.Get();
    if (!periodical) return false;
    bool shown = false;
    // A pass that is announced already gets its notice now. Otherwise the first change to true
    // brings the notice later in the session.
    if (periodical->IsPassComingSoon().Value()) {
        shown = ShowPeriodicalNotice();
    } else {
        periodical->IsPassComingSoon().Changes().WhereTrue().First().Subscribe(this,
                                                                               [this] { ShowPeriodicalLater(false); });
    }
    // The settlement of a past pass comes before the event's end popup, which is scheduled only if
    // the settlement check answers false.
    if (!periodical->CheckShowPassEndPopup() && periodical->IsEventEndPopupEnable()) ShowPeriodicalLater(true);
    return shown;
}

Task<> FirstViewController::ShowPeriodicalLater(bool endPopup) {
    co_await Delay(1);
    // The quest is waited for before the dialogue, because the quest's course may itself start
    // one.
    if (SceneGame::Instance->DoingQuest()) co_await SceneGame::Instance->WaitDoingQuestFinishedAsync();
    co_await DialogueController::Instance->isProgress.WhereFalse();
    if (endPopup) ShowPeriodicalEndPopup();
    else ShowPeriodicalNotice();
}

bool FirstViewController::ShowPeriodicalNotice() {
    PeriodicalEventController* periodical = PeriodicalEventController::Instance.Get();
    const PeriodicalEventDesign* row = periodical ? periodical->GetEventData() : nullptr;
    if (!row) return false;
    const DateTime now = AppUtils::GetGameTime();
    // Within the cooltime nothing is opened, but the answer is still true: the notice is current,
    // only seen too lately. Without a current event row the answer is false.
    if (const DateTime* seen = _userData.FirstViewTime.Find(row->NoticeName);
        seen && now <= seen->AddHours(row->NoticeFirstViewCoolTime))
        return true;
    periodical->CheckShowPassEndPopup();
    TryShow(row->NoticeName);
    _userData.FirstViewTime.Set(row->NoticeName, now);
    return true;
}

void FirstViewController::ShowPeriodicalEndPopup() {
    PeriodicalEventController* periodical = PeriodicalEventController::Instance.Get();
    if (!periodical) return;
    // The season is over by now, so its row is no longer the current one: the saved key still names it.
    PeriodicalEventLocal& saved = periodical->GetEventLocalData();
    const auto* row = Design::Find<PeriodicalEventDesign>(saved.EventKey.Value());
    if (!row) return;
    saved.IsEndPopupShown = true;
    // The end popup is recorded under its own name, so each event's end is handled once, whichever
    // of the two popups below comes up.
    if (_userData.FirstViewTime.Contains(row->EndPopupName)) return;
    if (!periodical->CheckShowPassEndPopup()) TryShow(row->EndPopupName);
    _userData.FirstViewTime.Set(row->EndPopupName, AppUtils::GetGameTime());
}

namespace {

bool BingoLoaded() { return GuildController::Instance && !GuildController::Instance->IsBingoEmpty(); }

bool BingoOver() {
    // An end time that was never set equals the default DateTime, which would otherwise compare as
    // long past and make an unknown bingo look finished.
    return BingoLoaded() && GuildBingoPopup::BingoEndTime != DateTime() &&
           GuildBingoPopup::BingoEndTime <= AppUtils::GetGameTime();
}

}  // namespace

Task<> FirstViewController::ShowBingoEndPopups() {
    if (_userData.Guild->BingoData.isEndPopupShowed) co_return;
    // A player whose bingo never loads stays waiting here, which holds up nothing else, since
    // ShowFirst does not await this task.
    if (!BingoLoaded()) co_await Clock::EveryUpdate().Where([] { return BingoLoaded(); });
    co_await Delay(1);
    if (BingoOver()) {
        if (_userData.Guild->BingoData.isEventParticipated) ShowBingoEndPopupLater();
        co_return;
    }
    // BingoOver was false, which leaves three cases: data gone again, end time unset, or end time
    // in the future. The first two leave here, the unset time because it compares as past, so only
    // a running bingo is watched.
    if (!BingoLoaded() || GuildBingoPopup::BingoEndTime <= AppUtils::GetGameTime()) co_return;
    // A card that ends while the game runs is offered at the next change of day.
    TimeUtil::IntervalDay().Where([] { return BingoOver(); }).First().Subscribe(this, [this] {
        // Participation is read when the bingo is over, not when the watch begins, so a player who
        // joins in the meantime is included.
        if (_userData.Guild->BingoData.isEventParticipated) ShowBingoEndPopupLater();
    });
}

Task<> FirstViewController::ShowBingoEndPopupLater() {
    co_await Delay(1);
    if (SceneGame::Instance->DoingQuest()) co_await SceneGame::Instance->WaitDoingQuestFinishedAsync();
    co_await DialogueController::Instance->isProgress.WhereFalse();
    // The callers do not await this task, so a failure is caught and logged here.
    try {
        co_await ShowBingoEndPopup();
    } catch (const std::exception& error) {
        Log::Error(std::string("the bingo's end popup failed: ") + error.what());
    }
}

Task<> FirstViewController::ShowBingoEndPopup() {
    // The empty callback opens nothing: the request serves only to wait for its turn at rest in
    // town, before the screen is made.
    co_await UIViewController::ShowAtRest(this, [] {}, UIViewController::InTown);
    if (const auto popup = UIViewController::GetView<GuildBingoPopup>("GuildBingo", false))
        co_await popup->ShowEventEnd();
}

// The name is taken by value because the caller's string may be gone by the time the waits are
// over.
Task<> FirstViewController::ShowDeferred(std::string viewName) {
    co_await Delay(1);
    if (SceneGame::Instance->DoingQuest()) co_await SceneGame::Instance->WaitDoingQuestFinishedAsync();
    co_await DialogueController::Instance->isProgress.WhereFalse();
    co_await UIViewController::ShowAtRest(this, viewName);
}

// The seasons.

bool FirstViewController::IsLobbyEventNoticeDue(const LobbyEventDesign& row) const {
    // Whole days are compared. If points begin on the 10th at 08:00, the notice is still due all
    // through the 10th, as that day's floor is 00:00; if they begin at 00:00, the 9th is the last
    // day.
    const DateTime today = AppUtils::GetFlooredGameTime_Day();
    return today < row.GetPointStartDate() && _lobbyEvents.AfterFirstStartDate(row) && !row.NoticeName.empty();
}

bool FirstViewController::ShowLobbyEventNoticePopups() {
    // The first season that is ready ends the walk. Seasons before it that are due but not ready
    // are left with a watcher; those after it are not looked at in this start.
    for (const LobbyEventDesign* row : _lobbyEvents.GetAllEventDatas()) {
        if (!IsLobbyEventNoticeDue(*row)) continue;
        // Captures by value, so the copy held by the subscription outlives the loop. An empty
        // StartNoticeQuest list counts as done.
        const auto questsDone = [this, row] {
            return std::ranges::all_of(row->StartNoticeQuest, [this](int id) { return _quests.IsQuestClear(id); });
        };
        if (questsDone() && !(AppUtils::GetFlooredGameTime_Day() < row->GetNoticeStartDate())) {
            ShowNoticePopup(*row);
            return true;
        }
        AnyOf(_userData.Quest->Completed.ObserveCountChanged().AsUnit(), TimeUtil::IntervalDay())
            .First([this, row, questsDone] {
                // Whether the notice is due is asked again, because days may have passed since the
                // watch began and the season's points may have started.
                return questsDone() && !(AppUtils::GetFlooredGameTime_Day() < row->GetNoticeStartDate()) &&
                       IsLobbyEventNoticeDue(*row);
            })
            .Subscribe(this, [this, row] { ShowLobbyEventNoticeLater(row); });
    }
    return false;
}

Task<> FirstViewController::ShowLobbyEventNoticeLater(const LobbyEventDesign* row) {
    co_await Delay(1);
    // Called from a subscription, possibly long after the start, so the scene is checked before it
    // is used.
    if (SceneGame::Instance && SceneGame::Instance->DoingQuest()) {
        co_await SceneGame::Instance->WaitDoingQuestFinishedAsync();
    }
    if (DialogueController::IsProgress()) co_await DialogueController::Instance->isProgress.WhereFalse();
    ShowNoticePopup(*row);
}

void FirstViewController::ShowNoticePopup(const LobbyEventDesign& row) {
    const DateTime now = AppUtils::GetGameTime();
    if (const DateTime* seen = _userData.FirstViewTime.Find(row.NoticeName);
        seen && !(now > seen->AddHours(row.NoticeFirstViewCoolTime))) {
        return;
    }
    TryShow(row.NoticeName);
    _userData.FirstViewTime.Set(row.NoticeName, now);
}

void FirstViewController::ShowHalloweenEnd() {
    const auto& row = Design::Get<LobbyEventDesign>("Halloween_0");
    const auto& seen = _userData.FirstViewTime;
    if (!(AppUtils::GetGameTime() > row.GetPointEndDate()) || seen.Contains("HalloweenEnd")) return;
    // Any one of the three views on record shows that the player met Halloween; without one, the
    // end is not announced and nothing is recorded.
    if (!seen.Contains("HalloweenNotice") && !seen.Contains("HalloweenPoint") && !seen.Contains("HalloweenShop"))
        return;
    _userData.FirstViewTime.Set("HalloweenEnd", AppUtils::GetGameTime());
    TryShow("HalloweenEnd");
}

bool FirstViewController::ShowLobbyEventEndPopups() {
    const DateTime now = AppUtils::GetGameTime();
    const auto& seen = _userData.FirstViewTime;
    const DateTime christmasEnd = _lobbyEvents.TryGetEventEndTime("Christmas_0");
    const auto* seasonSteps = SeasonPassStepController::Instance.Get();
    // The Christmas steps come before the other seasons, for a player who saw its shop or calendar
    // and still has rewards to collect. Without a template for the view, the walk below goes on as
    // usual.
    if (christmasEnd.IsSet() && now > christmasEnd &&
        (seen.Contains("ChristmasShop") || seen.Contains("ChristmasCalendar")) && seasonSteps &&
        seasonSteps->HaveUnreceivedRewardsWithoutVip()) {
        if (HasPopup("SeasonStep")) {
            ShowAtRest([] {
                if (const auto steps = UIViewController::GetView<SeasonStepPopup>("SeasonStep", true))
                    steps->ShowWithGuide(SeasonStepGuideViewType::AfterEvent);
            });
            return true;
        }
    }
    for (const LobbyEventDesign* row : _lobbyEvents.GetAllEventDatas()) {
        if (row->EndPopupName.empty()) continue;
        const DateTime end = _lobbyEvents.TryGetEventEndTime(row->Key);
        // An unset end time means that the end is unknown, so the season is not taken as over.
        if (!end.IsSet() || !(now > end)) continue;
        const int points = _userData.LobbyEventLocal->GetEventPoint(row->Key).Value();
        // The end popup needs points earned and appears once. At the next start the same season
        // gets past this test, and its pass may be offered instead.
        if (points > 0 && !seen.Contains(row->EndPopupName)) {
            _userData.FirstViewTime.Set(row->EndPopupName, now);
            TryShow(row->EndPopupName);
            return true;
        }
        if (row->EventType != LobbyEventType::EventPass || points <= 0) continue;
        // Filled in by the call below, which requires it; only the returned answer is used here.
        int step = 0;
        const bool unclaimed = _lobbyEvents.HaveUnreceivedRewardsWithoutVip(row->Key, step);
        // A season that ended on the 1st at 00:00 counts as recent until noon on the 2nd.
        const bool recent = now < end.AddHours(36);
        // Unclaimed rewards bring the pass back at any time after the end, while a player without
        // the VIP pass and with nothing to claim sees it only within the recent hours.
        if (unclaimed || (recent && !_userData.LobbyEventLocal->IsPassVip(row->Key))) {
            // If the pass has no template, the walk goes on to the next season instead of
            // answering true.
            if (TryShow("EventPass_" + row->Key, {row->Key, SeasonStepGuideViewType::AfterEvent})) return true;
        }
    }
    return false;
}

}  // namespace orvale
