/*
 * Runs the pass popup and the guide panel inside it, which together show the pass steps and settle
 * rewards still owed. Show reads the current keys, fills the strip, offers and banner, then hands
 * the guide two callbacks: one that prepares the claim and one that finishes it. The guide's
 * button fires them around StartReceiveAllRewardsFX, which plays the effects of the owed rows and
 * ends the settlement mode. The finishing callback waits briefly, then either shows the popup
 * again or hides it in favour of a notice or end popup. Both classes rely on the guide type, and
 * the static RewardClaimable switches the book and board buttons off during a settlement.
 */
#include "game/season/periodical/views/PeriodicalEventPassPopup.h"

#include "engine/base/Design.h"
#include "engine/base/Enum.h"
#include "engine/ui/Sprite.h"
#include "game/board/MergeBoardController.h"
#include "game/data/UserData.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/Disposables.h"
#include "game/foundation/ItemType.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/season/LobbyEventPassStepData.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <regex>

namespace orvale {

namespace {

constexpr float GuideTypingSpeed = 30;
// Waited in ClaimAllAfterPause before the event's state is read and the next popup chosen.
constexpr double ClaimAllPause = 0.8;

}  // namespace

// Guide.

void PeriodicalEventPassGuideView::Construct(PeriodicalEventController& eventManager,
                                             GetEffectController& getEffectManager) {
    _eventManager = &eventManager;
    _getEffectManager = &getEffectManager;
}

void PeriodicalEventPassGuideView::Bind(Refs& refs) {
    refs("guideText", _textDesc);
    refs.Optional("receiveAll", _btnReceiveAll);
    // The button is optional in the layout, so SetButton tests it again before touching its node.
    if (_btnReceiveAll) _btnReceiveAll->OnClick().Subscribe(this, [this] { OnReceiveAllButtonClicked(); });
}

// Sets the panel up for one mode and keeps both callbacks for the button. The panel and button are
// switched on before the type is looked at, so None also leaves them visible, with whatever text
// was there. Only AfterEvent goes on past the switch, because its text depends on what is owed and
// how far the pass got.
void PeriodicalEventPassGuideView::SetView(SeasonStepGuideViewType type, std::optional<OwedRewards> unreceived,
                                           std::function<void()> onRewardReceivedStep0,
                                           std::function<void()> onRewardReceivedStep1) {
    _stepTutorialType = type;
    _onRewardReceivedStep0 = std::move(onRewardReceivedStep0);
    _onRewardReceivedStep1 = std::move(onRewardReceivedStep1);
    GetNode()->SetActive(true);
    SetButton(true);
    switch (type) {
        case SeasonStepGuideViewType::None: return;
        case SeasonStepGuideViewType::AlreadyPurchased: return SetText("UIBotanicalPass_TutorialAlreadyPurchased");
        case SeasonStepGuideViewType::AfterPurchase: return SetText("UIBotanicalPass_TutorialAfterPurchase");
        case SeasonStepGuideViewType::AfterEvent: break;
    }
    // Owed rewards take precedence over progress. With nothing owed, a pass below its highest step
    // gets the AfterEvent text, and one at or above that step gets the purchase recommendation.
    if (unreceived && !unreceived->empty()) return SetText("UIBotanicalPass_TutorialReceiveAll");
    const std::string& passKey = _uiViewEventPassTutorial->GetPassKey();
    SetText(_eventManager->GetPassStep(passKey) < LobbyEventPassStepData::GetMaxStep(passKey)
                ? "UIBotanicalPass_TutorialAfterEvent"
                : "UIBotanicalPass_TutorialPurchaseRecommendation");
}

void PeriodicalEventPassGuideView::SetText(const std::string& key) {
    // The writer is created with the first text and reused for later ones.
    if (!_textWriter) _textWriter.emplace();
    _textWriter->StartWriter(_textDesc, AppUtils::LocFormat(key), GuideTypingSpeed);
}

void PeriodicalEventPassGuideView::SetButton(bool onOff) {
    if (_btnReceiveAll) _btnReceiveAll->GetNode()->SetActive(onOff);
}

// Collects everything for the current mode. The panel hides first and comes back only if SetView
// is called again. After a settlement the order is step 0, effects, step 1; in the other modes
// both callbacks follow the effects.
Task<> PeriodicalEventPassGuideView::OnReceiveAllButtonClicked() {
    GetNode()->SetActive(false);
    if (_stepTutorialType == SeasonStepGuideViewType::AfterEvent) {
        // The exchange empties the member before the call, so a callback runs at most once, and
        // one that leads back into SetView does not get its newly stored callbacks wiped
        // afterwards.
        if (auto first = std::exchange(_onRewardReceivedStep0, {})) first();
        // Asked after step 0 has run. With a VIP pass the panel reopens as AlreadyPurchased and
        // carries step 1 along, so the effects and step 1 wait for a second press. Step 0 is
        // passed empty because it has already been done.
        if (_eventManager->IsPassVip()) {
            SetView(SeasonStepGuideViewType::AlreadyPurchased, std::nullopt, {}, _onRewardReceivedStep1);
            co_return;
        }
        co_await _uiViewEventPassTutorial->StartReceiveAllRewardsFX();
        if (auto second = std::exchange(_onRewardReceivedStep1, {})) second();
        co_return;
    }
    if (_stepTutorialType == SeasonStepGuideViewType::AfterPurchase)
        GetEffectController::SpawnDespawnEffect("FX_Paperconfetti");
    co_await _uiViewEventPassTutorial->StartReceiveAllRewardsFX();
    // Empty when this press follows the VIP branch above, in which case only step 1 is left to
    // run.
    if (auto first = std::exchange(_onRewardReceivedStep0, {})) first();
    if (auto second = std::exchange(_onRewardReceivedStep1, {})) second();
}

// Popup.

void PeriodicalEventPassPopup::Construct(PeriodicalEventController& eventManager, UserData& userData,
                                         IMergeBoardController& boardManager, SceneDisposable&) {
    // Owned by the popup rather than the scene: the buttons go with it.
    _eventManager = &eventManager;
    _localData = userData.PeriodicalEventLocal.get();
    _boardManager = &boardManager;
    // The guide calls back into the popup for the pass key and the reward effects, so it needs
    // this pointer before its first SetView. The references must already be bound here.
    _eventPassTutorial->SetObject(this);
    if (_btnBook)
        _btnBook->OnClick().Subscribe(this, [] {
            // Read at click time, so one subscription serves both the normal and the settlement
            // showing.
            if (RewardClaimable) UIViewController::ShowView(ViewDB::PlantBook_General);
        });
    if (_btnGoMissiongame)
        _btnGoMissiongame->OnClick().Subscribe(this, [this] {
            if (!RewardClaimable) return;
            // The board is initialised in the callback given to Transition, while the popup hides
            // straight after the request.
            ScreenController::Instance->Transition(ScreenState::MissionGame,
                                                   [this] { _boardManager->Init(MergeBoardIdent::FlowerGarden); });
            Hide();
        });
    if (_payBtn) _textButton = _payBtn->GetComponentInChildren<Label>();
    if (_payBtn)
        _payBtn->OnClick().Subscribe(this, [this] {
            if (!_eventManager->IsPassVip()) UIViewController::ShowView(_eventManager->GetPurchaseViewDBName());
        });
}

void PeriodicalEventPassPopup::Bind(Refs& refs) {
    BasePopup::Bind(refs);
    refs("strip", _passStepScrollerController);
    refs("guide", _eventPassTutorial);
    refs("description", _textDescription);
    refs("complete", _goEventComplete);
    refs.Optional("book", _btnBook);
    refs.Optional("garden", _btnGoMissiongame);
    refs.Optional("pay", _payBtn);
    refs.Optional("offers", _goOffers);
    refs.Optional("offerInventory", _goItemInventory);
    refs.Optional("offerNormal", _goItemNormal);
    refs.Optional("offerComplete", _goItemComplete);
    refs.Optional("objectFx", _eventObjectFxPos);
    // Slots 0 to 5 are added even when the layout lacks them, so a banner's position in the list
    // equals its number and matches BannerIndexOf. Above 5, the first gap ends the loop. With only
    // banner2 to banner5 present, the list has six entries, the first two empty.
    for (int index = 0;; ++index) {
        Ref<Node> banner;
        refs.Optional("banner" + std::to_string(index), banner);
        if (!banner && index > 5) break;
        _bannerList.push_back(banner);
    }
}

// Refreshes the whole popup and may run many times on one instance, including from within itself.
// The optional second argument is the guide type; without it the type is None. The keys must be
// read before SetView, which looks its rows up by them.
void PeriodicalEventPassPopup::Show(bool instantAction, const ViewArgs& args) {
    if (!_setList) {
        _sliderPasses = GetComponentsInChildren<PeriodicalEventPassSliderView>(true);
        _setList = true;
    }
    _eventKey = _eventManager->GetEventKey();
    _passKey = _eventManager->GetSeasonPassDataKeyFromUserData();
    for (const auto& slider : _sliderPasses) slider->SetKey(_passKey);

    _eventPassTutorial->GetNode()->SetActive(false);
    _tutorialType = ArgAt<int>(args, 1) ? static_cast<SeasonStepGuideViewType>(*ArgAt<int>(args, 1))
                                        : SeasonStepGuideViewType::None;
    RewardClaimable = _tutorialType != SeasonStepGuideViewType::AfterEvent;
    SetView();

    for (const auto& mark : GetComponentsInChildren<PeriodicalEventPassIsVipView>(true)) mark->SetData();
    // Drops the subscriptions of the previous showing; otherwise each Show would add another
    // refresh per change.
    _disposable.Clear();
    Merge(_eventManager->GetObservablePassReceived(), _eventManager->GetPassEXP().AsUnit())
        .Subscribe(_disposable, [this] { _passStepScrollerController->Refresh(); });
    _passStepScrollerController->Refresh();

    if (_fxObject) _fxObject->SetActive(false);
    _fxObject = {};
    // Uses the event key saved in the player's data, which can differ from the current _eventKey.
    // The effect of an earlier showing has been switched off just above, so two do not overlap.
    const auto* saved = Design::Find<PeriodicalEventDesign>(_localData->EventKey.Value());
    if (saved && !saved->UIObjectFx.empty() && _eventObjectFxPos)
        _fxObject = GetEffectController::SpawnDespawnEffect(saved->UIObjectFx, _eventObjectFxPos);

    BasePopup::Show(instantAction, args);
    // The nested call passes AfterEvent, so this condition fails there and the recursion stops
    // after one level. It also does all the remaining setup, hence the return.
    if (_eventManager->HasUnreceivedRewardInPastPasses() && _tutorialType == SeasonStepGuideViewType::None) {
        // Last week still owes something: this showing becomes the settlement.
        Show(instantAction, {_localData->EventKey.Value(), static_cast<int>(SeasonStepGuideViewType::AfterEvent)});
        return;
    }
    // The event's town button watches this flag, and needs it to show when no pass is coming soon.
    _localData->IsEventStarted = true;
    if (_btnGoMissiongame) _btnGoMissiongame->GetNode()->SetActive(_eventManager->IsPassEnabled().Value());
    OnSetNewPassTypeStateInfo(_eventKey);
    if (_tutorialType == SeasonStepGuideViewType::None) {
        _eventPassTutorial->SetButton(false);
        return;
    }
    // Must precede the guide's SetView, which picks its text from _getAllUnreceived.
    SetUnreceivedRewards();
    _eventPassTutorial->SetView(
        _tutorialType, _getAllUnreceived, [this] { PrepareClaimAllPassRewards(); }, [this] { ClaimAllPassRewards(); });
}

void PeriodicalEventPassPopup::SetView() {
    std::vector<LobbyEventSeasonPassDesign> rows;
    for (const auto* row : LobbyEventPassStepData::GetAllData(_passKey)) rows.push_back(*row);
    // The table's first row is kept off the strip. Erasing from an empty vector would be
    // undefined, hence the check.
    if (!rows.empty()) rows.erase(rows.begin());
    _passStepScrollerController->SetData(std::move(rows));

    if (const auto* row = Design::Find<PeriodicalEventDesign>(_eventKey)) {
        const bool vip = _eventManager->IsPassVip();
        if (_payBtn) _payBtn->GetNode()->SetActive(!vip);
        if (_goOffers) _goOffers->SetActive(!vip);
        // Exactly one offer is meant at a time: inventory wins, then complete, then normal. With
        // addable false and a completed index of 3, only the complete node is on; with -1, only
        // the normal one. For a VIP pass the three nodes keep their earlier state.
        if (!vip) {
            const bool addable = _eventManager->IsInventoryAddable();
            const bool complete = _localData->EventCompletedPassIndex != -1;
            if (_goItemInventory) _goItemInventory->SetActive(addable);
            if (_goItemNormal) _goItemNormal->SetActive(!addable && !complete);
            if (_goItemComplete) _goItemComplete->SetActive(!addable && complete);
        }
        _goEventComplete->SetActive(false);
        if (_textButton)
            _textButton->SetTerm(_eventManager->IsPassCompleted() ? "UIBotanicalPass_Button_2"
                                                                  : "UIBotanicalPass_Button");
        SetDescription(*row);
    }
    _passStepScrollerController->MoveToStep();
}

std::string PeriodicalEventPassPopup::TitleKeyOf(const std::string& eventKey) {
    if (eventKey == "Botanical_Music_0") return "LittlePass_Title_Music";
    if (eventKey == "Botanical_Archaeology_0") return "LittlePass_Title_Archaeology";
    if (eventKey == "Botanical_Prays_0") return "LittlePass_Title_Prays";
    if (eventKey == "Botanical_Ocean_0") return "LittlePass_Title_Ocean";
    return {};
}

// Returns the text key and whether that text takes the theme title as an argument. For an
// uncollected plant, pass 3 of 4 not yet completed gives UIBotanicalPass_Desc_3 with a title. Once
// collected, no title is used and the position matters only for a completed pass.
std::pair<std::string, bool> PeriodicalEventPassPopup::DescriptionOf(bool collected, bool completed, int pass,
                                                                     int lastPass) {
    const bool isLast = pass == lastPass;
    const bool secondToLast = lastPass == pass + 1;
    if (collected)
        return {completed ? (isLast ? "UIBotanicalPass_Desc_9" : "UIBotanicalPass_Desc_8") : "UIBotanicalPass_Desc_7",
                false};
    if (isLast) return {completed ? "UIBotanicalPass_Desc_6" : "UIBotanicalPass_Desc_5", true};
    if (secondToLast) return {completed ? "UIBotanicalPass_Desc_4" : "UIBotanicalPass_Desc_3", true};
    return {completed ? "UIBotanicalPass_Desc_2" : "UIBotanicalPass_Desc_1", false};
}

void PeriodicalEventPassPopup::SetDescription(const PeriodicalEventDesign& row) {
    const auto last = EnumFromName<ItemType>(row.LastItemType);
    // An unknown item name or an absent collection controller counts as not collected.
    const bool collected =
        last && ItemCollectionController::Instance && ItemCollectionController::Instance->HasCollection(*last);
    const auto [key, titled] = DescriptionOf(collected, _eventManager->IsPassCompleted(), _eventManager->GetPassIndex(),
                                             _eventManager->GetMaximumPassIndex());
    const std::string titleKey = TitleKeyOf(row.Key);
    const std::string title = titleKey.empty() ? std::string() : AppUtils::LocFormat(titleKey);
    _textDescription->SetText(titled ? AppUtils::LocFormat(key, title) : AppUtils::LocFormat(key));
}

// Strips underscores and digits, so the number in a key does not affect the banner:
// "Botanical_Music_0" becomes "BotanicalMusic" and gives 2. Unmatched themes also get 2.
int PeriodicalEventPassPopup::BannerIndexOf(const std::string& eventKey) {
    const std::string theme =
        std::regex_replace(std::regex_replace(eventKey, std::regex("_"), ""), std::regex("\\d"), "");
    if (theme == "BotanicalMusic") return 2;
    if (theme == "BotanicalArchaeology") return 3;
    if (theme == "BotanicalPrays") return 4;
    if (theme == "BotanicalOcean") return 5;
    return 2;
}

void PeriodicalEventPassPopup::OnSetNewPassTypeStateInfo(const std::string& eventKey) {
    for (const auto& banner : _bannerList)
        if (banner) banner->SetActive(false);
    const size_t index = BannerIndexOf(eventKey);
    // The bounds and null checks let a layout without this banner simply show none.
    if (index < _bannerList.size() && _bannerList[index]) _bannerList[index]->SetActive(true);
}

void PeriodicalEventPassPopup::SetUnreceivedRewards() {
    std::optional<std::string> lobbyObject;
    OwedRewards owed = _eventManager->GetAllUnreceivedPassRewards(lobbyObject);
    // An empty result is not stored, so the optional keeps its earlier value until
    // StartReceiveAllRewardsFX resets it.
    if (!owed.empty()) _getAllUnreceived = std::move(owed);
}

Task<> PeriodicalEventPassPopup::StartReceiveAllRewardsFX() {
    // A copy, so the list handed to the rows stays intact across the awaits even if the member
    // changes.
    const OwedRewards owed = _getAllUnreceived.value_or(OwedRewards{});
    for (const auto& row : _passStepScrollerController->ShownRows()) {
        if (!row->GetNode()->ActiveInHierarchy()) continue;
        const int step = row->GetStep();
        // A step can be owed under either flag, or both; one match is enough, and the row receives
        // the full list. Awaiting here plays the rows one after another.
        if (std::ranges::count(owed, std::pair{step, false}) || std::ranges::count(owed, std::pair{step, true}))
            co_await row->GetEffectAsync(owed);
    }
    _getAllUnreceived.reset();
    // Ending the settlement mode makes CanHide true again, which has to happen before
    // ClaimAllAfterPause hides the popup.
    if (_tutorialType == SeasonStepGuideViewType::AfterEvent) _tutorialType = SeasonStepGuideViewType::None;
}

void PeriodicalEventPassPopup::PrepareClaimAllPassRewards() {
    _eventManager->TryStartPastPassRewards();
    _eventManager->TryResetLocalData(true);
}

// The task is not awaited, so the guide's callback returns without waiting for the pause.
void PeriodicalEventPassPopup::ClaimAllPassRewards() { ClaimAllAfterPause(); }

Task<> PeriodicalEventPassPopup::ClaimAllAfterPause() {
    co_await Delay(ClaimAllPause);
    // The season that owed these rewards may be gone by now; its saved key still names its popups.
    const auto* current = _eventManager->GetEventData();
    const auto* saved = Design::Find<PeriodicalEventDesign>(_localData->EventKey.Value());
    // Coming soon is tested before the event's end, so it wins if both hold. In either case the
    // pass end popup has priority, and the notice or end popup opens only if CheckShowPassEndPopup
    // returns false.
    if (_eventManager->IsPassComingSoon().Value()) {
        Hide();
        if (!_eventManager->CheckShowPassEndPopup() && current) UIViewController::ShowView(current->NoticeName);
    } else if (_eventManager->IsEventEnd().Value()) {
        Hide();
        if (!_eventManager->CheckShowPassEndPopup() && saved) UIViewController::ShowView(saved->EndPopupName);
    } else {
        // Without arguments the guide type is None, which makes rewards claimable again, unless
        // past passes still owe something and Show turns into another settlement.
        Show();
    }
}

ORVALE_COMPONENT(PeriodicalEventPassPopup)
ORVALE_COMPONENT(PeriodicalEventPassGuideView)

}  // namespace orvale
